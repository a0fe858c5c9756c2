// One whole projection (mResult) of the brackish reference design (2 arrays, 8:4 vessels x 6 elements)
// and of the two-pass design (seawater pass, second pass with array recycle, split, no pump before
// pass 2), written into the design window as the engine tests write them, the tables cleared as the
// "Result" command leaves them.
#include "app/engine/gResult.h"
#include "platform/forms/services/scripted_services.h"
#include "tests/app/engine/design_plan.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine_test;

void run(benchmark::State& state, const DesignPlan& design) {
    platform::forms::ScriptedServices services;
    if (!setUpDesignWindow(VELDRA_SOURCE_DIR)) {
        state.SkipWithError("the data file does not load");
        return;
    }
    applyDesign(design);
    for (auto _ : state) {
        state.PauseTiming();
        clearForRun();
        gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
        state.ResumeTiming();
        gResult::mResult();
    }
    app::resetAppWindows();
}

void BM_ProjectionBrackish(benchmark::State& state) {
    run(state, brackishDesign());
}
BENCHMARK(BM_ProjectionBrackish)->Unit(benchmark::kMicrosecond);

void BM_ProjectionTwoPass(benchmark::State& state) {
    run(state, twoPassDesign());
}
BENCHMARK(BM_ProjectionTwoPass)->Unit(benchmark::kMicrosecond);

} // namespace
