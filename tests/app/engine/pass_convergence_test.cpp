// The stop rules of a pass's feed-pressure iteration, pass by pass.
#include "app/engine/pass_convergence.h"

#include <gtest/gtest.h>

using namespace app::engine;

namespace {

IterationRules brackishRules() {
    IterationRules r;
    r.targetGpm = 300;
    r.recovery = 0.75;
    r.flowTol = 0.001; // the shipped data file's tolerances
    r.recycleTol = 0.01;
    r.maxCorrections = 50;
    r.stepFactor = 0.92;
    return r;
}

} // namespace

// A pass with a recycle meets the data file's tolerances once; its recycle then has up to 500 passes to
// become one stream with its concentrate. A pass that drifted off those tolerances meanwhile has not
// converged, however long it settled.
TEST(PassConvergence, RecycleThatSettlesEndsAsThePassStandsAtTheSettlingCap) {
    struct Case {
        const char* what;
        double permeateGpm, offBy;
        PassVerdict verdict;
    };
    const Case cases[] = {
        {"still within both tolerances", 300.15, 0.005, PassVerdict::Converged}, // error 0.0005
        {"the flow drifted off", 301.5, 0.005, PassVerdict::NotConverged},       // error 0.005
        {"the recycle drifted off", 300.15, 0.02, PassVerdict::NotConverged},    // 2 % off its concentrate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FeedPressureIteration iteration(brackishRules());
        ArrayPassOutcome pass;
        pass.feedPsi = 150;
        pass.feedGpm = 400;
        pass.feedTdsMgL = 2000;
        pass.permeateGpm = 300.15;
        pass.recycleSettled = false; // never one stream with its concentrate to the last digit
        pass.recycleOffBy = 0.005;
        ASSERT_EQ(iteration.after(pass), PassVerdict::NextPressure);
        pass.permeateGpm = c.permeateGpm;
        pass.recycleOffBy = c.offBy;
        for (int settling = 2; settling <= FeedPressureIteration::RECYCLE_SETTLING_PASSES; ++settling) {
            pass.feedPsi = iteration.nextPsi();
            ASSERT_EQ(iteration.after(pass), PassVerdict::NextPressure) << "settling pass " << settling;
        }
        EXPECT_EQ(iteration.after(pass), c.verdict);
    }
}
