// The report of the two-pass reference projection: building the English and the localized document
// (with their RTF exports) and writing the PDF file of the English one through the desktop's backend,
// offscreen. Goal: at most 300 ms.
#include "app/engine/gResult.h"
#include "app/report/frmReport.h"
#include "bench/bench_application.h"
#include "platform/forms/services/scripted_services.h"
#include "platform/qt/printdoc_paint.h"
#include "tests/app/engine/design_plan.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <cstdlib>
#include <memory>

namespace {

using bench_support::application;

using namespace engine_test;

void BM_ReportTwoPass(benchmark::State& state) {
    application();
    const std::string scratch = QDir::tempPath().toStdString() + "/veldra-report-bench";
    QDir().mkpath(QString::fromStdString(scratch));
    ::setenv("XDG_CACHE_HOME", scratch.c_str(), 1);
    platform::forms::ScriptedServices services;
    platform::qt::QtPrintBackend backend;
    platform::printdoc::ScopedBackend useBackend(&backend);
    if (!setUpDesignWindow(VELDRA_SOURCE_DIR)) {
        state.SkipWithError("the data file does not load");
        return;
    }
    gstrLangFile = gstrLangFolder + "English.ini";
    applyDesign(twoPassDesign());
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    app::frmReport& report = app::appWindow<app::frmReport>();
    for (auto _ : state) {
        report.BuildReport2(2);
        report.BuildReport(2);
        const std::string error = backend.writePdf(report.vp2, scratch + "/report.pdf");
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
    app::resetAppWindows();
    QDir(QString::fromStdString(scratch)).removeRecursively();
}
BENCHMARK(BM_ReportTwoPass)->Unit(benchmark::kMillisecond);

} // namespace
