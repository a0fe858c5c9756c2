// Feed-water totals as the design window and the engine call them: the blend of the two feeds into
// the total, TDS with conductivity and the water-type check, total alkalinity and ion balance.
//
// None of these handles a failure itself: a step that cannot be computed ends the routine (false is
// returned) and what was written before stays; no cell ever receives inf or NaN.
#pragma once

#include "platform/base/checked.h"
#include "platform/grid/grid.h"

namespace gCalcIon {

// Feed n > 0 changed: refreshes the blend column of the total; then always mRecalcFeedWater.
bool mBlendFeedSources(int n);
bool mRecalcFeedWater();
// TDS of ions 1-18 but CO3 and CO2. Table form: column n of the handed table, only handed back. Grid
// form: feed n's TDS and conductivity boxes (and the scaling table for the total), then the water-type
// check.
platform::Calc mSumIonTds(int n, bool tableForm, const platform::Grid* table);
void mCheckTdsWaterType(int n);
// While a project or a case goes into the design window, its boxes pass through states that are no one's
// (the TDS of what was shown before beside the water source being put in): the water-type check waits,
// and the loader runs it once on what it has put in.
class WaterTypeCheckHold {
public:
    WaterTypeCheckHold();
    ~WaterTypeCheckHold();
    WaterTypeCheckHold(const WaterTypeCheckHold&) = delete;
    WaterTypeCheckHold& operator=(const WaterTypeCheckHold&) = delete;
};
// Total alkalinity (mg/L as CaCO3). Table form: column n of the handed table at `pH`, handed back;
// grid form: feed n at its pH box, written to row 19 of grdSSIons(n).
platform::Calc mCalcTotalAlkalinity(int n, bool tableForm, const platform::Grid* table, double pH);
bool mCalcIonBalance(int n);

// The conductivity correlation the feed boxes and every computed stream use (uS/cm from mg/L).
double mCalcConductivity(double tdsMgL);

} // namespace gCalcIon
