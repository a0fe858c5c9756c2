// The carbonate core of the water chemistry as the other modules call it: logarithm, boric acid, ionic
// strength with the carbonic-acid constants, the activity-weighted molar sum, stream pH, carbonate
// split and shift, the feed carbonate refresh and the TDS pressure terms of a pass.
//
// Forms: with `tableForm` set a routine reads ions 1-18 from column `n` of the handed table (values with
// their sign); otherwise from column `gridColumn` of the feed ion grid grdSSIons(n), where the ionic
// strength takes absolute values. Outputs that a routine does not reach keep the caller's values.
#pragma once

#include "platform/base/checked.h"
#include "platform/grid/grid.h"

namespace gCalcIon {

platform::Calc mLog10(double x);
platform::Calc mCalcBoricAcid(double pH, double boronMgL);

// I is set to 0 first; K1, K2, HCO3 and its molar mass are handed back when their steps compute.
void mCalcIonicStrength(int n, double tempC, double& k1, double& k2, double& hco3MgL, double& mwHco3,
                        double& ionicStrength, bool withCarbonate, int gridColumn, bool tableForm,
                        const platform::Grid* table);

// The sum is set to 0 first; false when a molar mass or charge of the ion table does not compute.
bool mCalcActivityMolality(int n, double ionicStrength, double& sum, int gridColumn, bool tableForm,
                           const platform::Grid* table);

// pH of a stream column of a working table at its temperature (deg C).
platform::Calc mCalcStreamPH(int column, const platform::Grid& table, double tempC);

// CO3 and CO2 beside HCO3 at a pH; false (outputs untouched) at the first step that fails.
bool mCalcCO3CO2(double pH, double k1, double k2, double hco3MgL, double& co3MgL, double& co2MgL);

// HCO3, CO3 and CO2 at a new pH; false (outputs untouched) when a step fails.
bool mCalcCarbonateAtPH(double ionicStrength, double oldPh, double newPh, double tempC, double hco3OldMgL,
                        double& hco3MgL, double& co3MgL, double& co2MgL);

// CO3 and CO2 of feed n from its HCO3, pH box and temperature tag; the total feed also updates the
// scaling table's raw column and the scaling temperature. False, with nothing written, when the
// temperature tag or the pH box does not read as a number.
bool mRefreshFeedCarbonate(int n);

// The TDS pressure term of pass p into the main-result table; false (nothing written) when it cannot
// be computed (a feed flow or recovery of 0, a seawater recovery of 1).
bool mCalcTdsPressureSW(int p);
bool mCalcTdsPressureBW(int p);

} // namespace gCalcIon
