// A design window with a reference design written into its inputs, run through the engine the way the
// "Result" command runs it (working tables cleared, feed set up, then the projection), and checks on the
// working tables that every projection must pass.
#pragma once

#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/engine/gResult.h"
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/forms/services/scripted_services.h"
#include "platform/grid/grid.h"
#include "tests/app/engine/design_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine_test {

using namespace app::tables;

class ProjectionTest : public ::testing::Test {
public:
    platform::forms::ScriptedServices services;

    void SetUp() override { ASSERT_TRUE(setUpDesignWindow(VELDRA_SOURCE_DIR)); }
    void TearDown() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
        app::resetEngineGlobals();
    }

    app::frmSubMain& window() { return app::appWindow<app::frmSubMain>(); }
    platform::Grid& main() { return window().grdSSpMain.grid(); }
    platform::Grid& mainRes() { return window().grdSSpMainRes.grid(); }
    platform::Grid& msg() { return app::appWindow<app::frmResult>().grdSSEWMsg.grid(); }
    double S(int col, int row) { return main().numberOr(col, row, 0.0); }

    void run(const DesignPlan& d) {
        applyDesign(d);
        clearForRun();
        gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
        gResult::mResult();
    }

    // An ion analysis (mg/L, ions 1-18) in the total feed's ion table, with its carbonate system at the pH
    // in the scaling table's raw-feed column.
    void putIonAnalysis(const double (&mg)[ION_COUNT + 1], double ph) {
        app::frmSubMain& w = window();
        ensure(w.grdSSIons, 0, 2);
        platform::Grid& ions = w.grdSSIons[0].grid();
        ions.setColumnCount(std::max(ions.columnCount(), IONS_COL_UNIT));
        ions.setRowCount(std::max(ions.rowCount(), IONS_ROWS));
        for (int i = 1; i <= ION_COUNT; ++i) {
            ions.setNumber(IONS_COL_MGL, i, mg[i]);
            ions.setText(IONS_COL_UNIT, i, "as Ion");
        }
        platform::Grid& scale = w.grdSSScale.grid();
        scale.setNumber(SCALE_COL_RAW, 1, ph);
        scale.setNumber(SCALE_COL_RAW, 6, mg[ION_HCO3]);
        scale.setNumber(SCALE_COL_RAW, 7, mg[ION_CO3]);
        scale.setNumber(SCALE_COL_RAW, 8, mg[ION_CO2]);
    }

    // A brackish well water (mg/L, 1921.8 mg/L in all) with its carbonate system at pH 7.6.
    void putWellWater() {
        const double mg[ION_COUNT + 1] = {0,  450, 8,   0,   110, 35, 0.05, 0.05, 2, 640,
                                          15, 380, 0.8, 240, 0.6, 18, 0.7,  0.65, 22};
        putIonAnalysis(mg, 7.6);
    }

    bool flagged(int pass) { return msg().numberOr(MSG_COL_FLAG, MSG_ROW_ERROR(pass), 0.0) == 1.0; }
    std::vector<std::string> errorRows() {
        std::vector<std::string> rows;
        platform::Grid& e = window().grdSSError.grid();
        for (int r = 1; r <= e.rowCount(); ++r)
            rows.push_back(e.text(1, r));
        return rows;
    }
    bool hasError(const std::string& code) {
        for (const auto& r : errorRows())
            if (r == code) return true;
        return false;
    }
};

} // namespace engine_test
