// The design window's working tables as the engine reaches them: a stream-table cell written and read
// through the window (window lookup and lazy-load check included), and the clear before a projection with
// record tables grown to a large plant.
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "platform/forms/services/scripted_services.h"

#include <benchmark/benchmark.h>

namespace {

using namespace app::tables;

app::frmSubMain& loadedWindow() {
    static platform::forms::ScriptedServices services;
    gstrDataFile = std::string(VELDRA_STAGE_DIR) + "/bin/Veldra.dat";
    gstrLangFolder = std::string(VELDRA_STAGE_DIR) + "/language/";
    gstrLanguage = "English";
    auto& w = app::appWindow<app::frmSubMain>();
    w.ensureLoaded();
    return w;
}

void BM_StreamCellThroughWindow(benchmark::State& state) {
    loadedWindow();
    double sum = 0.0;
    int row = 1;
    for (auto _ : state) {
        platform::Grid& main = app::appWindow<app::frmSubMain>().grdSSpMain.grid();
        main.setNumber(MAIN_COL_WORK, row, sum + 1.5);
        sum += main.numberOr(MAIN_COL_WORK, row, 0.0);
        row = row == MAIN_ROWS ? 1 : row + 1;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_StreamCellThroughWindow);

void BM_ClearWorkTables(benchmark::State& state) {
    auto& w = loadedWindow();
    const int records = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        w.grdSSpVessel.grid().setColumnCount(3 * records);
        w.grdSSpElement.grid().setColumnCount(3 * records);
        w.grdSSpElementRes.grid().setColumnCount(records);
        state.ResumeTiming();
        gInit::mClearWorkTables();
    }
}
BENCHMARK(BM_ClearWorkTables)->Arg(100)->Arg(10000);

} // namespace
