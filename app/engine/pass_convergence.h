// When a pass's feed-pressure iteration ends: after every array pass it says whether the pass has
// converged, has not, or at which feed pressure the arrays are computed next. The pressure correction
// runs up to the data file's limit; a pass that has not converged by then is handed to the search of
// its feed pressure, and only a search that gives up leaves it unconverged.
#pragma once

#include "app/engine/pressure_search.h"

#include <cmath>
#include <optional>

namespace app::engine {

// The pass's own figures and the data file's limits, fixed for one call.
struct IterationRules {
    double targetGpm = 0; // the pass permeate asked for, less the blend
    double recovery = 0;  // fraction
    double flowTol = 0;
    double recycleTol = 0;
    int maxCorrections = 0;
    double stepFactor = 0;
};

// What one array pass gave.
struct ArrayPassOutcome {
    double feedPsi = 0;         // the pass feed pressure the arrays were computed at
    double feedGpm = 0;         // the pass feed flow
    double feedTdsMgL = 0;      // the pass feed TDS
    double permeateGpm = 0;     // the permeate sum of the arrays
    bool recycleSettled = true; // the recycle is one stream with its concentrate, or there is none
    double recycleOffBy = 0;    // how far the stream mixed in was from the concentrate (TDS ratio less 1)
};

enum class PassVerdict { Converged, NextPressure, NotConverged };

class FeedPressureIteration {
public:
    explicit FeedPressureIteration(const IterationRules& rules) : rules_(rules), step_(rules.stepFactor) {}

    PassVerdict after(const ArrayPassOutcome& pass);
    // The feed pressure of the next array pass (after NextPressure).
    double nextPsi() const { return nextPsi_; }
    // The halved error of the last array pass.
    double error() const { return error_; }

    // How many array passes a recycle may settle in once the pass has met the data file's tolerances.
    static constexpr int RECYCLE_SETTLING_PASSES = 500;

private:
    IterationRules rules_;
    double step_ = 0;
    double lastDirection_ = 0;
    double lastError_ = HUGE_VAL;
    int counted_ = 0;
    int settling_ = 0;
    bool converged_ = false; // within the data file's tolerances once
    double nextPsi_ = 0;
    double error_ = 0;
    PressureTrial previous_; // the array pass before the last
    std::optional<FeedPressureSearch> search_;
};

} // namespace app::engine
