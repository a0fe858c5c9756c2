// Bulk properties of a water from plain values: the conductivity correlation with TDS and the osmotic
// pressure of a TDS taken as sodium chloride, with the activity factor both osmotic forms share.
#pragma once

#include "platform/base/checked.h"

namespace chem {

using platform::Calc;

// Conductivity (uS/cm) from TDS (mg/L); two constant sets that split at 4090 mg/L and do not meet there.
double conductivityFromTds(double tdsMgL);

// psi per (mol/L * K): 14.69 psi/atm times 0.082054 L atm/(mol K).
inline constexpr double kOsmoticConstant = 1.20537326;

// gamma^0.14 of an ion of charge z at ionic strength I, log10 gamma = -0.5 z^2 sqrt(I) / (1 + sqrt(I)).
Calc osmoticActivity(double charge, double ionicStrength);
// Osmotic pressure (psi) of a TDS taken as NaCl (58.5 g/mol, two ions) at T in kelvin.
Calc osmoticPressureOfTds(double tdsMgL, double ionicStrength, double tempK);

} // namespace chem
