// The whole Result command, headless, from the header button to the result window's tables filled (the
// flow diagram excluded: its steps draw nothing without a canvas host), for the brackish reference and
// the two-pass design that the engine tests check.
#include "app/input/frmSubMain.h"
#include "platform/base/number_locale.h"
#include "platform/forms/services/scripted_services.h"
#include "tests/app/engine/design_plan.h"
#include "tests/app/results/feed_entry.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine_test;

void run(benchmark::State& state, const DesignPlan& design) {
    platform::ScopedLocale locale{platform::NumberLocale::point()};
    platform::forms::ScriptedServices services;
    if (!setUpDesignWindow(VELDRA_SOURCE_DIR)) {
        state.SkipWithError("the data file does not load");
        return;
    }
    result_test::enterAsUser(design);
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    w.cmdPJT_Click(1); // the result window loaded and shown once, as after the first press
    for (auto _ : state)
        w.cmdPJT_Click(1);
    app::resetAppWindows();
}

void BM_ResultCommandBrackish(benchmark::State& state) {
    run(state, brackishDesign());
}
BENCHMARK(BM_ResultCommandBrackish)->Unit(benchmark::kMillisecond);

void BM_ResultCommandTwoPass(benchmark::State& state) {
    run(state, twoPassDesign());
}
BENCHMARK(BM_ResultCommandTwoPass)->Unit(benchmark::kMillisecond);

} // namespace
