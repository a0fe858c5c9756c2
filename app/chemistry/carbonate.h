// Carbonic-acid equilibria of a water stream: the dissociation constants, the split of carbonate into
// HCO3, CO3 and CO2 at a pH, the stream pH from those species, and the total alkalinity. Plain values
// in, checked values out: a result that cannot be computed comes back failed, never as inf or NaN.
#pragma once

#include "platform/base/checked.h"

#include <optional>

namespace chem {

using platform::Calc;

// Fixed molar masses (g/mol) of the carbonate formulas; the ion table's values are not used here.
inline constexpr double kMwHco3 = 61.0;
inline constexpr double kMwCo3 = 60.0;
inline constexpr double kMwCo2 = 44.0;
inline constexpr double kMwOh = 17.0;
inline constexpr double kKelvinOffset = 273.15;

// 10^x, checked.
Calc pow10(Calc x);

// First and second dissociation constants of carbonic acid at an absolute temperature and ionic
// strength (mol/L).
struct CarbonicConstants {
    Calc k1;
    Calc k2;
    bool ok() const { return k1.ok() && k2.ok(); }
};
CarbonicConstants carbonicConstants(double tempK, double ionicStrength);

// The B(OH)3 part of a boron concentration (mg/L) at a pH.
Calc boricAcid(double pH, double boronMgL);

// Carbonate species in mg/L.
struct CarbonateSpecies {
    double hco3 = 0.0;
    double co3 = 0.0;
    double co2 = 0.0;
};

// CO3 and CO2 in equilibrium with a given HCO3 at a pH. False (and `out` untouched) when any step fails.
bool co3Co2FromHco3(double pH, double k1, double k2, double hco3MgL, CarbonateSpecies& out);

// The species at a new pH, the total carbonate taken from the HCO3 at the old pH alone.
bool carbonateAtPh(double ionicStrength, double oldPh, double newPh, double tempC, double hco3OldMgL,
                   CarbonateSpecies& out);
// The species of a total inorganic carbon (mmol/L) at a pH. False (and `out` untouched) when a step fails.
bool carbonateOfCarbon(double carbonMmol, double pH, double k1, double k2, CarbonateSpecies& out);
// The total inorganic carbon (mmol/L) the species hold.
double carbonOf(const CarbonateSpecies& species);

// The pH of a stream from its species: from HCO3 and CO3 when CO3 / 2 exceeds HCO3, else from CO2 and
// HCO3. Every place that forms a stream pH goes through here, so the two branches stay one rule.
Calc streamPh(double hco3MgL, double co3MgL, double co2MgL, double k1, double k2);
// The CO2/HCO3 branch alone, for a concentrate whose pH is fixed by the feed's CO2.
Calc phFromCo2Hco3(double k1, double co2MgL, double hco3MgL);
// The HCO3/CO3 branch alone: [H] = K2 * (HCO3 / 61) / (CO3 / 60).
Calc phFromHco3Co3(double k2, double hco3MgL, double co3MgL);

// What two waters carry into their mixture, each in mmol/L: the carbonate alkalinity (HCO3 + 2 CO3 +
// OH - H) and the total inorganic carbon. Both add by flow, the pH does not.
struct CarbonateBalance {
    double alkalinityMmol = 0.0;
    double carbonMmol = 0.0;
};
// The balance of a water from its HCO3 at its pH, the species split as carbonateAtPh splits them.
std::optional<CarbonateBalance> carbonateBalance(double pH, double k1, double k2, double hco3MgL);
// The pH, from 1 to 14, at which a water with the constants of the mixture holds the balance: the
// alkalinity rises with the pH at a fixed carbon, so halving the range finds it. Empty when a step
// does not compute.
std::optional<double> phOfCarbonateBalance(const CarbonateBalance& balance, double k1, double k2);

// Total alkalinity in mg/L as CaCO3 from HCO3 (with its molar mass) at a pH, the CO3 taken in
// equilibrium with it.
Calc totalAlkalinity(double pH, double k1, double k2, double hco3MgL, double mwHco3, double ionicStrength);

} // namespace chem
