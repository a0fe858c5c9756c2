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
// Boron (g/mol): the B and B(OH)3 rows hold mg/L of boron.
inline constexpr double kMwBoron = 10.81;

struct ChemDose {
    double h2so4 = 0.0; // mg/L of the product as supplied
    double hcl = 0.0;
    double naoh = 0.0;
    CarbonateSpecies after; // mg/L at the new pH
};
// The dose of each chemical at concentration `fraction` (0.98 for 98 %) that moves the water from
// pHBefore to pHAfter. The water's boron (mg/L) takes its share too: the borate that the boric-acid split
// forms or gives back between the two pHs is base the dose must bring or take (none without boron).
// False (and `out` untouched) when a step cannot be computed.
bool chemDose(double ionicStrength, double pHBefore, double pHAfter, double tempK, double hco3MgL,
              double co3MgL, double fraction, double boronMgL, ChemDose& out);

// The chemicals of the design window's list, in its order.
enum class DoseChemical { H2so4 = 0, Hcl = 1, Naoh = 2 };
// The chemical that moves a water the asked way, from the list position chosen (-1 none): caustic for a
// water below the target whatever acid was chosen, sulfuric acid for one above it when caustic was
// chosen. An equal pH keeps the choice; so does a position outside the list.
int chemicalMovingPh(int chosen, double pHBefore, double pHTarget);
// The dose of one chemical out of the three.
double doseOf(const ChemDose& dose, DoseChemical chemical);
// The ion row that a chemical's dose raises: 11 SO4, 9 Cl, 1 Na.
int doseIonRow(DoseChemical chemical);
// mg/L of that ion in a dose of the product (mg/L at concentration `fraction`): the pure chemical in
// the product converted by molar mass. A dose below 0 gives a negative increment as it stands.
double doseIonIncrement(DoseChemical chemical, double doseMgL, double fraction);

} // namespace chem
