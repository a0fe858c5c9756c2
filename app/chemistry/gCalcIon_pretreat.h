// Softening, chemical dosing, osmotic pressure and the cubic solver, as the other modules call them.
#pragma once

#include "platform/grid/grid.h"

#include <array>

namespace gCalcIon {

// Na, Ca and Mg (mg/L) of the total feed after ion-exchange softening to the given leakages; reads the
// total feed's meq/L column. False (outputs untouched) when it cannot be computed.
bool mCalcSoftener(double caLeakageMgL, double mgLeakageMgL, double& naMgL, double& caMgL, double& mgMgL);

// Doses (mg/L of each product at concentration `fraction`) that move the water from pHBefore to
// pHAfter, and HCO3, CO3, CO2 at pHAfter; the water's boron (mg/L) adds the base its borate takes.
// False (outputs untouched) when it cannot be computed, e.g. a concentration of 0.
bool mCalcChemDose(double ionicStrength, double pHBefore, double pHAfter, double tempK, double hco3MgL,
                   double co3MgL, double fraction, double boronMgL, double& h2so4MgL, double& hclMgL,
                   double& naohMgL, double& hco3AfterMgL, double& co3AfterMgL, double& co2AfterMgL);

// The chemical the pretreatment doses, as a position of the scaling tab's list (-1 none): the one chosen
// when it moves the total feed's pH (its pH box) towards the adjusted feed's target pH, else the one
// that does. A pH or target that does not read keeps the choice.
int mPretreatChemical();

// Osmotic pressure (psi) of a column of the handed table; column 0 takes the TDS as NaCl and reads
// nothing. False (output untouched) when it cannot be computed.
bool mCalcOsmoticPressure(const platform::Grid* table, int column, double tdsMgL, double ionicStrength,
                          double tempK, double& osmoticPsi);

// Roots of a x^3 + b x^2 + c x + d = 0; false when a is 0 (arrays untouched).
bool mSolveCubic(double a, double b, double c, double d, std::array<double, 3>& re,
                 std::array<double, 3>& im);

} // namespace gCalcIon
