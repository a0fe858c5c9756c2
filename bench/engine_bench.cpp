// One whole projection (mResult) of the brackish reference design (2 arrays, 8:4 vessels x 6 elements)
// and of the two-pass design (seawater pass, second pass with array recycle, split, no pump before
// pass 2), the tables filled as the "Result" command leaves them.
#include "app/engine/engine_globals.h"
#include "app/engine/gResult.h"
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/forms/services/scripted_services.h"
#include "platform/grid/grid.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace app::tables;

struct Array {
    const char* model;
    int vessels, elements;
};
struct Pass {
    double recoveryPct;
    std::vector<Array> arrays;
    int recycleFrom = 0, recycleTo = 0;
    double recycleGpm = 0;
};

void setBox(platform::forms::TextBox& box, double value) {
    box.setTag(platform::numberText(value));
    box.setText(platform::numberText(value));
}

void check(platform::forms::CheckBox& box, bool on) {
    box.setValue(on ? platform::forms::CheckValue::Checked : platform::forms::CheckValue::Unchecked);
}

app::frmSubMain& prepare(double feedGpm, double tds, const std::vector<Pass>& passes, bool noPump,
                         double splitGpm) {
    app::resetAppWindows();
    app::resetFrameGlobals();
    app::resetEngineGlobals();
    gstrDataFile = std::string(VELDRA_SOURCE_DIR) + "/data/bin/Veldra.dat";
    gstrLangFolder = std::string(VELDRA_SOURCE_DIR) + "/data/language/";
    gstrLanguage = "English";
    auto& w = app::appWindow<app::frmSubMain>();
    w.grdSSData.grid().loadSheet(gstrDataFile);
    w.cboUnit[0].setListIndex(1);
    w.cboUnit[1].setListIndex(3);
    w.txtPassQty.setText(std::to_string(passes.size()));
    setBox(w.txtGPM[0], feedGpm);
    setBox(w.txtTDS[0], tds);
    setBox(w.txtTemp[0], 25);
    setBox(w.txtSysTemp, 25);
    check(w.chkIonAnalysis, false);
    for (int i = 0; i <= 10; ++i)
        check(w.chkSystem[i], false);
    check(w.chkSystem[1], noPump);
    check(w.chkSystem[8], splitGpm > 0);
    platform::Grid& table = w.grdSSPass.grid();
    double feed = feedGpm;
    for (int p = 1; p <= static_cast<int>(passes.size()); ++p) {
        const Pass& plan = passes[static_cast<size_t>(p - 1)];
        const double permeate = feed * plan.recoveryPct / 100;
        table.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_RECOVERY, plan.recoveryPct);
        table.setNumber(PASS_COL_INTERNAL(p), PASS_ROW_PERMEATE, permeate);
        for (int row :
             {PASS_ROW_FLUX_DECLINE, PASS_ROW_SP_INCREASE, PASS_ROW_MEMBRANE_AGE, PASS_ROW_BLENDING})
            table.setNumber(PASS_COL_DISPLAY(p), row, 0);
        table.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT, static_cast<double>(plan.arrays.size()));
        platform::Grid& recycle = w.grdSSArrRec.grid();
        recycle.setNumber(p, RECYCLE_ROW_FROM, plan.recycleFrom);
        recycle.setNumber(p, RECYCLE_ROW_TO, plan.recycleTo);
        recycle.setNumber(p, RECYCLE_ROW_FLOW, plan.recycleGpm);
        recycle.setNumber(p + 3, RECYCLE_ROW_FLOW, plan.recycleGpm);
        platform::Grid& arrays = w.grdSSArray[p].grid();
        arrays.setColumnCount(static_cast<int>(plan.arrays.size()));
        for (size_t a = 0; a < plan.arrays.size(); ++a) {
            const int col = static_cast<int>(a) + 1;
            arrays.setText(col, ARRAY_ROW_MODEL, plan.arrays[a].model);
            arrays.setNumber(col, ARRAY_ROW_VESSELS, plan.arrays[a].vessels);
            arrays.setNumber(col, ARRAY_ROW_ELEMENTS, plan.arrays[a].elements);
            arrays.setNumber(col, ARRAY_ROW_BOOST_PRESS, 0);
            arrays.setNumber(col, ARRAY_ROW_BACK_PRESS, 0);
        }
        feed = permeate - (p == 1 ? splitGpm : 0.0);
    }
    table.setNumber(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, splitGpm);
    return w;
}

// What the "Result" command does before the projection.
void clearForRun(app::frmSubMain& w) {
    for (auto* t :
         {&w.grdSSpMain, &w.grdSSpMainRes, &w.grdSSpArray, &w.grdSSpArrayRes, &w.grdSSpVessel,
          &w.grdSSpVesselRes, &w.grdSSpElement, &w.grdSSpElementRes, &w.grdSSpTmpArray, &w.grdSSLesSCRes})
        t->grid().setNumber(-1, -1, 0.0);
    w.grdSSError.grid().setRowCount(0);
    gintSplitPassCnt = 0;
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
}

void run(benchmark::State& state, app::frmSubMain& w) {
    for (auto _ : state) {
        state.PauseTiming();
        clearForRun(w);
        state.ResumeTiming();
        gResult::mResult();
    }
}

void BM_ProjectionBrackish(benchmark::State& state) {
    platform::forms::ScriptedServices services;
    auto& w = prepare(400, 2000, {Pass{75, {{"QV8040-HA", 8, 6}, {"QV8040-HA", 4, 6}}}}, false, 0);
    run(state, w);
    app::resetAppWindows();
}
BENCHMARK(BM_ProjectionBrackish)->Unit(benchmark::kMicrosecond);

void BM_ProjectionTwoPass(benchmark::State& state) {
    platform::forms::ScriptedServices services;
    auto& w = prepare(
        345, 35000,
        {Pass{45, {{"QV8040-SHR", 10, 7}}}, Pass{85, {{"QV8040-LPA", 4, 6}, {"QV8040-LPA", 2, 6}}, 2, 1, 10}},
        true, 20);
    run(state, w);
    app::resetAppWindows();
}
BENCHMARK(BM_ProjectionTwoPass)->Unit(benchmark::kMicrosecond);

} // namespace
