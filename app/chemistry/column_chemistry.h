// Chemistry of one ion column with the ion table: ionic strength, the activity-weighted molar sums and
// the scaling figures. Shared by the table form and the grid form of every routine, so the two forms
// differ only in where the column is read.
#pragma once

#include "app/chemistry/carbonate.h"
#include "app/chemistry/ion_column.h"
#include "app/chemistry/saturation.h"

#include <optional>

namespace chem {

struct IonicStrength {
    double value = 0.0;            // mol/L, never below 0
    std::optional<double> hco3MgL; // the HCO3 row, when it reads
    std::optional<double> mwHco3;  // its molar mass, when it reads
};
// Half of sum z^2 c / M / 1000 over the ions but CO2, CO3 only when asked. An ion whose cell or whose
// charge or molar mass does not read (or a molar mass of 0) adds nothing.
IonicStrength ionicStrengthOf(const IonColumn& ions, const IonTable& table, bool withCarbonate);

// The ionic strength (mol/L) of a water with its carbonate, every concentration counted by its size.
double strengthWithCarbonate(const IonColumn& water, const IonTable& table);

// Sum of gamma^0.14 c / M / 1000 over the ions, CO3 and CO2 left out unless `allRows`. Fails on a
// molar mass or charge that does not read or a molar mass of 0.
Calc activityMolarSum(const IonColumn& ions, const IonTable& table, double ionicStrength, bool allRows);

// TDS of a column: every ion row but CO3 and CO2, values with their sign.
double ionSumTds(const IonColumn& ions);

// Puts a water's total inorganic carbon (mmol/L) at a pH, split with the carbonic-acid constants of the
// water as it then stands, and its boron's boric acid at the same pH: the water reads that pH. The
// species count in the ionic strength they are split with, so the split is repeated until the strength
// settles. False, with the water as it was, when a step cannot be computed.
bool settleWaterAtPh(IonColumn& water, const IonTable& table, double carbonMmol, double pH, double tempC);

// Saturation ratios; they fail when an ion they need does not read.
Calc sulfateSaturation(int metalRow, const IonColumn& ions, const IonTable& table, double ionicStrength,
                       double addedSo4MgL);
Calc caF2Saturation(const IonColumn& ions, const IonTable& table, double ionicStrength);
Calc silicaSaturation(const IonColumn& ions, double pH, double tempC);

// The five saturations in the order of the scaling tables (CaSO4, BaSO4, SrSO4, CaF2, SiO2).
struct Saturations {
    std::array<Calc, 5> ratio;
};
Saturations saturationsOf(const IonColumn& ions, const IonTable& table, double ionicStrength,
                          double addedSo4MgL, double pH, double tempC);

// LSI and S&DSI from the HCO3 and Ca given, with the ion table's molar masses.
bool calciumIndicesOf(double hco3MgL, double caMgL, const IonTable& table, double ionicStrength, double pH,
                      double tempK, double co3MgL, CalciumIndices& out);

} // namespace chem
