// The scaling table of the design window: the raw feed, the adjusted feed (after softening and pH
// adjustment) and the concentrate at the system recovery, each with pH, LSI, S&DSI, ionic strength,
// TDS, carbonate species and the five saturations; and the recovery at which the concentrate reaches
// a target LSI.
//
// Temperatures t in deg C and T in kelvin, recovery R as a fraction. A figure that cannot be computed
// leaves its cell empty, never stale.
#pragma once

#include <functional>
#include <optional>

namespace gCalcIon {

// The pretreatment that makes the adjusted water out of the raw feed: the softener's Na, Ca and Mg
// (mg/L, read only when `softened`), the mg/L of the ion a dose puts into the water
// (chem::doseIonIncrement of the product's dose) and that ion's row (11 SO4, 9 Cl, 1 Na; anything
// outside 1..18 means no dose), and the pH the water is put to.
struct Pretreatment {
    double pH = 7.0;
    bool softened = false;
    double naMgL = 0.0, caMgL = 0.0, mgMgL = 0.0;
    double doseMgL = 0.0;
    int doseRow = 0;
};

// Rows 2, 3 and 9-13 of the raw-feed column; false when its ionic strength or CO3 does not read.
bool mCalcScaleRawFeed(double tC, double tK, double pH);
// The adjusted column: the water pass 1 is fed (softened, dosed, with the raw feed's carbon, its carbonate
// and boric acid at the pH with its own constants), with that water's figures and TDS.
bool mCalcScaleAdjFeed(double tC, double tK, const Pretreatment& water);
// The concentrate column and the total feed's concentrate ion column: the adjusted water, every row of it
// concentrated at the recovery.
bool mCalcScaleConc(double tC, double tK, double recovery, const Pretreatment& water);
// The concentrate's LSI and S&DSI at a trial recovery; writes only the concentrate ion column.
bool mCalcConcAtRecovery(double tC, double tK, double recovery, const Pretreatment& water, double& lsi,
                         double& sdsi);

// The recovery (%) at which the concentrate's LSI comes within 0.1 of the target: from 15 % in steps
// of 10 %, down while the LSI is above the target and up while it is not, halving the step at every turn,
// held within 0..100 %. None when the LSI cannot be computed, when it stops changing at 0 % or 100 %, or
// after `maxTrials` trials.
std::optional<double>
searchRecoveryForLsi(double targetLsi, const std::function<std::optional<double>(double recoveryPct)>& lsiAt,
                     int maxTrials = 200);
// The search on the scaling table: on success the concentrate column is filled at the found recovery.
std::optional<double> mSearchRecoveryForLsi(double tC, double tK, const Pretreatment& water,
                                            double targetLsi);

} // namespace gCalcIon
