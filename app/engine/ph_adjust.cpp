// The pH adjustment of a stream column by acid or caustic, as the system options apply it before pass 2
// and to the product.
#include "app/engine/ph_adjust.h"

#include "app/chemistry/carbonate.h"
#include "app/chemistry/dosing.h"
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

namespace gResult {
using namespace app::tables;

// Dose of a chemical that brings the stream to a target pH; the product's concentration in percent.
// Returns the dose of the chosen chemical (0 without a chemical); the carbonate rows take the new
// species and the chemical's ion its share of the dose.
double adjustStreamPh(platform::Grid& s, int col, int chemical, double targetPh, double concPct, int* dosed) {
    if (dosed) *dosed = -1;
    const double t = s.numberOr(col, ROW_TEMP, 0.0);
    double k1 = 0, k2 = 0, hco3 = 0, mw = 0, strength = 0;
    gCalcIon::mCalcIonicStrength(col, t, k1, k2, hco3, mw, strength, true, 0, true, &s);
    const double co2 = s.numberOr(col, ION_CO2, 0.0), co3 = s.numberOr(col, ION_CO3, 0.0);
    hco3 = s.numberOr(col, ION_HCO3, 0.0);
    const auto ph = chem::streamPh(hco3, co3, co2, k1, k2);
    if (!ph.ok()) return 0.0;
    // Below the carbonate switch a stream's pH comes from its HCO3 and CO2, while its CO3 row may be far
    // from what that water holds at that pH (a concentrate's CO3 is the feed's, concentrated). The dose
    // takes its carbonate total from the HCO3 at this pH, so the CO3 it starts from must be that total's
    // share too: the row itself could turn an acid dose that lowers the pH negative.
    chem::CarbonateSpecies held;
    if (!chem::carbonateAtPh(strength, ph.value, ph.value, t, hco3, held)) return 0.0;
    if (chemical == 2 && ph.value > targetPh)
        chemical = 0;
    else if ((chemical == 0 || chemical == 1) && ph.value < targetPh)
        chemical = 2;
    double doses[3] = {0, 0, 0}, hco3After = 0, co3After = 0, co2After = 0;
    const double fraction = concPct / 100.0;
    if (!gCalcIon::mCalcChemDose(strength, ph.value, targetPh, t + 273.15, hco3, held.co3, fraction, doses[0],
                                 doses[1], doses[2], hco3After, co3After, co2After))
        return 0.0;
    s.setNumber(col, ION_HCO3, hco3After);
    s.setNumber(col, ION_CO3, co3After);
    s.setNumber(col, ION_CO2, co2After);
    if (chemical < 0 || chemical > 2) return 0.0;
    if (dosed) *dosed = chemical;
    const auto kind = static_cast<chem::DoseChemical>(chemical);
    const int row = chem::doseIonRow(kind);
    // A dose below zero would take out ions the water may not hold: the ion takes only what a real
    // dose adds.
    if (doses[chemical] > 0.0)
        s.setNumber(col, row,
                    s.numberOr(col, row, 0.0) + chem::doseIonIncrement(kind, doses[chemical], fraction));
    return doses[chemical];
}

} // namespace gResult
