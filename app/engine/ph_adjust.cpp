// The pH adjustment of a stream column by acid or caustic, as the system options apply it before pass 2
// and to the product, and the split that puts a column's carbonate and boric acid at a pH.
#include "app/engine/ph_adjust.h"

#include "app/chemistry/carbonate.h"
#include "app/chemistry/column_chemistry.h"
#include "app/chemistry/design_access.h"
#include "app/chemistry/dosing.h"
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace gResult {
using namespace app::tables;

namespace {

double strengthOf(const platform::Grid& s, int col, double tempC, double& k1, double& k2) {
    double hco3 = 0, mw = 0, strength = 0;
    gCalcIon::mCalcIonicStrength(col, tempC, k1, k2, hco3, mw, strength, true, 0, true, &s);
    return strength;
}

// The rows a split changes, to put back when a step fails.
class Kept {
public:
    Kept(const platform::Grid& s, int col) {
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            numbers_[i] = s.number(col, kRows[i]);
            texts_[i] = s.text(col, kRows[i]);
        }
    }
    void restore(platform::Grid& s, int col) const {
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            if (numbers_[i])
                s.setNumber(col, kRows[i], *numbers_[i]);
            else
                s.setText(col, kRows[i], texts_[i]);
        }
    }

private:
    static constexpr std::array<int, 4> kRows{ION_HCO3, ION_CO3, ION_CO2, ION_BOH3};
    std::array<std::optional<double>, 4> numbers_;
    std::array<std::string, 4> texts_;
};

bool splitAt(platform::Grid& s, int col, double carbonMmol, double pH, double tempC) {
    chem::IonColumn water = chem::readTableIons(s, col);
    if (!chem::settleWaterAtPh(water, chem::ionTable(), carbonMmol, pH, tempC)) return false;
    for (int row : {ION_HCO3, ION_CO3, ION_CO2, ION_BOH3})
        s.setNumber(col, row, water[row]);
    return true;
}

} // namespace

bool settleColumnAtPh(platform::Grid& s, int col, double carbonMmol, double pH) {
    const Kept kept(s, col);
    if (splitAt(s, col, carbonMmol, pH, s.numberOr(col, ROW_TEMP, 0.0))) return true;
    kept.restore(s, col);
    return false;
}

double adjustStreamPh(platform::Grid& s, int col, int chemical, double targetPh, double concPct, int* dosed) {
    if (dosed) *dosed = -1;
    const double t = s.numberOr(col, ROW_TEMP, 0.0);
    double k1 = 0, k2 = 0;
    const double strength = strengthOf(s, col, t, k1, k2);
    const double hco3 = s.numberOr(col, ION_HCO3, 0.0);
    const auto ph =
        chem::streamPh(hco3, s.numberOr(col, ION_CO3, 0.0), s.numberOr(col, ION_CO2, 0.0), k1, k2);
    if (!ph.ok()) return 0.0;
    // Below the carbonate switch a stream's pH comes from its HCO3 and CO2, while its CO3 row may be far
    // from what that water holds at that pH (a concentrate's CO3 is the feed's, concentrated). The dose
    // starts from the species of the carbonate total that the HCO3 holds at this pH: the row itself
    // could turn an acid dose that lowers the pH negative.
    chem::CarbonateSpecies held;
    if (!chem::carbonateAtPh(strength, ph.value, ph.value, t, hco3, held)) return 0.0;
    chemical = chem::chemicalMovingPh(chemical, ph.value, targetPh);
    chem::ChemDose doses;
    const double fraction = concPct / 100.0;
    if (!chem::chemDose(strength, ph.value, targetPh, t + 273.15, hco3, held.co3, fraction,
                        s.numberOr(col, ION_B, 0.0), doses))
        return 0.0;
    double dose = 0.0;
    if (chemical >= 0 && chemical <= 2) {
        // A dose below zero would take out ions the water may not hold: the chemical moves the pH the
        // asked way, and what is left below zero is nothing to dose.
        const auto kind = static_cast<chem::DoseChemical>(chemical);
        dose = std::max(chem::doseOf(doses, kind), 0.0);
        const int row = chem::doseIonRow(kind);
        s.setNumber(col, row, s.numberOr(col, row, 0.0) + chem::doseIonIncrement(kind, dose, fraction));
    }
    // The dosed water holds more ions than the water before, so its carbonic-acid constants differ: its
    // carbonate is split at the target with its own, so that it reads the target as every view forms its
    // pH. (The dose keeps the constants of the water it is worked out from.)
    if (!settleColumnAtPh(s, col, chem::carbonOf(held), targetPh)) {
        s.setNumber(col, ION_HCO3, doses.after.hco3);
        s.setNumber(col, ION_CO3, doses.after.co3);
        s.setNumber(col, ION_CO2, doses.after.co2);
    }
    if (chemical >= 0 && chemical <= 2 && dosed) *dosed = chemical;
    return dose;
}

} // namespace gResult
