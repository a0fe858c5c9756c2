// The flow diagram of a two-pass plant with six arrays in each pass (boosters, back pressure, both array
// recycles, blending in both passes, split, concentration recycle): building the scene as the result
// display does, and building it and rendering it off-screen at the capture's size. Goal: at most 10 ms.
// A third case redraws it on the result window shown by the Qt host, painting included.
#include "app/frame/frmMain.h"
#include "app/results/gDrow.h"
#include "bench/bench_application.h"
#include "platform/forms/services/scripted_services.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/scene_painter.h"
#include "tests/app/engine/design_plan.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

using bench_support::application;

using namespace engine_test;

bool setUpPlant() {
    if (!setUpDesignWindow(VELDRA_SOURCE_DIR)) return false;
    DesignPlan d;
    for (int p = 0; p < 2; ++p) {
        PassPlan pass;
        for (int a = 1; a <= 6; ++a)
            pass.arrays.push_back(ArrayPlan{"QV8040-HA", 4, 6, a > 1 ? 20.0 : 0.0, 5});
        pass.recycleFrom = 4, pass.recycleTo = 2, pass.recycleGpm = 5, pass.blendGpm = 10;
        d.passes.push_back(pass);
    }
    d.splitGpm = 20;
    applyDesign(d);
    auto& w = app::appWindow<app::frmSubMain>();
    for (int option : {2, 5, 6, 9})
        setCheck(w.chkSystem[option], true);
    setCheck(w.chkScale[1], true);
    clearForRun();
    return true;
}

void drawResult() {
    int arrays2 = 6;
    gDrow::mClearDiagram(false);
    gDrow::mDrawPumpArray(2, 6, arrays2, false);
    gDrow::mDrawFlowLines(2, 6, arrays2, false);
    gDrow::mSetPositionTips(2, 6, arrays2);
    gDrow::mSetArrayTips(2, 6, arrays2);
}

void BM_DiagramBuild(benchmark::State& state) {
    application();
    platform::forms::ScriptedServices services;
    if (!setUpPlant()) {
        state.SkipWithError("the data file does not load");
        return;
    }
    for (auto _ : state)
        drawResult();
    state.counters["positions"] = app::appWindow<app::frmResult>().lblPos.ubound();
    app::resetAppWindows();
}
BENCHMARK(BM_DiagramBuild)->Unit(benchmark::kMillisecond);

void BM_DiagramBuildAndRender(benchmark::State& state) {
    application();
    platform::forms::ScriptedServices services;
    if (!setUpPlant()) {
        state.SkipWithError("the data file does not load");
        return;
    }
    // The capture's size for 6 + 6 arrays at 15 twips to the pixel.
    const QSize size((1500 + 17 * 1015) / 15 - 50, (2 * 800 + 6 * 500 + 950) / 15);
    for (auto _ : state) {
        drawResult();
        const QImage image =
            platform::qt::renderScene(app::appWindow<app::frmResult>().picMain, 0, 0, size, 96);
        benchmark::DoNotOptimize(image.constBits());
    }
    app::resetAppWindows();
}
BENCHMARK(BM_DiagramBuildAndRender)->Unit(benchmark::kMillisecond);

void BM_DiagramRedrawShown(benchmark::State& state) {
    application();
    platform::forms::ScriptedServices scripted;
    if (!setUpPlant()) {
        state.SkipWithError("the data file does not load");
        return;
    }
    platform::qt::QtServices qt;
    app::appWindow<app::frmMain>().show();
    app::appWindow<app::frmResult>().show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        drawResult();
        QCoreApplication::processEvents(); // the canvas paints
    }
    app::resetAppWindows();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_DiagramRedrawShown)->Unit(benchmark::kMillisecond);

} // namespace
