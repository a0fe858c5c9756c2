// Scaling figures of one water from plain values: the solubility products and saturation ratios of the
// sulfates, calcium fluoride and silica, and the Langelier and Stiff & Davis indices. A ratio of 1 means
// saturated. Concentrations in mg/L, molar masses in g/mol, ionic strength in mol/L.
#pragma once

#include "platform/base/checked.h"

namespace chem {

using platform::Calc;

Calc kspBaSO4(double ionicStrength);
Calc kspCaSO4(double ionicStrength);
Calc kspSrSO4(double ionicStrength); // switches polynomials above 0.3

// Ion product of a metal sulfate over its solubility product.
Calc sulfateRatio(double metalMgL, double metalMw, double so4MgL, double so4Mw, Calc ksp);
Calc caF2Ratio(double ionicStrength, double caMgL, double caMw, double fMgL, double fMw);
Calc silicaRatio(double pH, double tempC, double sio2MgL);

struct CalciumIndices {
    double lsi = 0.0;
    double sdsi = 0.0;
};
struct CalciumInputs {
    double ionicStrength = 0.0;
    double pH = 0.0;
    double tempK = 0.0;
    double co3MgL = 0.0;
    double hco3MgL = 0.0;
    double hco3Mw = 0.0;
    double caMgL = 0.0;
    double caMw = 0.0;
};
// False (and `out` untouched) when a step cannot be computed.
bool calciumIndices(const CalciumInputs& in, CalciumIndices& out);

} // namespace chem
