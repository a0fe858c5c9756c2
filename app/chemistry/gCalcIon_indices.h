// Saturation ratios and the calcium-carbonate indices of one ion column, as the other modules call
// them. With `tableForm` set the column is read from the handed table, otherwise from the total-feed
// ion grid grdSSIons(0). A ratio of 1 is saturation; a ratio that cannot be computed comes back failed.
#pragma once

#include "platform/base/checked.h"
#include "platform/grid/grid.h"

namespace gCalcIon {

// `addedSo4MgL` is added to the column's SO4 before the ion product is formed.
platform::Calc mSatBaSO4(double ionicStrength, int column, double addedSo4MgL, bool tableForm,
                         const platform::Grid* table);
platform::Calc mSatCaSO4(double ionicStrength, int column, double addedSo4MgL, bool tableForm,
                         const platform::Grid* table);
platform::Calc mSatSrSO4(double ionicStrength, int column, double addedSo4MgL, bool tableForm,
                         const platform::Grid* table);
platform::Calc mSatCaF2(double ionicStrength, int column, bool tableForm, const platform::Grid* table);
platform::Calc mSatSiO2(double pH, double tempC, int column, bool tableForm, const platform::Grid* table);

// LSI and S&DSI; HCO3 and Ca come from the handed table (table form), else with `adjustedFeed` HCO3
// from the scaling table's adjusted feed and Ca from grdSSIons(0), else both from grdSSIons(0). False
// (outputs untouched) when a step cannot be computed.
bool mCalcLsiSdsi(double ionicStrength, double pH, double tempK, double co3MgL, int column, bool adjustedFeed,
                  bool tableForm, const platform::Grid* table, double& lsi, double& sdsi);

} // namespace gCalcIon
