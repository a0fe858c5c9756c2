// Pretreatment chemistry from plain values: ion-exchange softening and the acid or caustic dose that
// moves a water from one pH to another, with the ion that the dose puts into the water.
#pragma once

#include "app/chemistry/carbonate.h"

namespace chem {

// Na (mg/L) after a softener takes Ca and Mg down to their leakage, equivalent for equivalent; the
// feed's Na, Ca and Mg in meq/L and the ion table's mg/L-to-meq/L factors.
Calc softenedSodium(double naMeq, double caMeq, double mgMeq, double naFactor, double caFactor,
                    double mgFactor, double caLeakageMgL, double mgLeakageMgL);

// Fixed molar masses of the dosing chemicals (g/mol).
inline constexpr double kMwH2so4 = 98.0;
inline constexpr double kMwHcl = 36.5;
inline constexpr double kMwNaoh = 40.0;

struct ChemDose {
    double h2so4 = 0.0; // mg/L of the product as supplied
    double hcl = 0.0;
    double naoh = 0.0;
    CarbonateSpecies after; // mg/L at the new pH
};
// The dose of each chemical at concentration `fraction` (0.98 for 98 %) that moves the water from
// pHBefore to pHAfter. False (and `out` untouched) when a step cannot be computed.
bool chemDose(double ionicStrength, double pHBefore, double pHAfter, double tempK, double hco3MgL,
              double co3MgL, double fraction, ChemDose& out);

// The chemicals of the design window's list, in its order.
enum class DoseChemical { H2so4 = 0, Hcl = 1, Naoh = 2 };
// The ion row that a chemical's dose raises: 11 SO4, 9 Cl, 1 Na.
int doseIonRow(DoseChemical chemical);
// mg/L of that ion in a dose of the product (mg/L at concentration `fraction`): the pure chemical in
// the product converted by molar mass. A dose below 0 gives a negative increment as it stands.
double doseIonIncrement(DoseChemical chemical, double doseMgL, double fraction);

} // namespace chem
