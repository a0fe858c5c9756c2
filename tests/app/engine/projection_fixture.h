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

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine_test {

using namespace app::tables;

struct ArrayPlan {
    std::string model;
    int vessels = 1;
    int elements = 6;
    double boostPsi = 0;
    double backPsi = 0;
};

struct PassPlan {
    double recoveryPct = 75;
    std::vector<ArrayPlan> arrays;
    double fluxDeclinePct = 0, spIncreasePct = 0, ageYears = 0;
    double blendGpm = 0;
    int recycleFrom = 0, recycleTo = 0;
    double recycleGpm = 0;
};

struct DesignPlan {
    double feedGpm = 400;
    double feedTds = 2000;
    double tempC = 25;
    std::vector<PassPlan> passes;
    bool noPumpBeforePass2 = false;
    double splitGpm = 0; // split on when above 0
    bool ionAnalysis = false;
};

// The three reference designs of the validation.
inline DesignPlan brackishDesign() {
    DesignPlan d;
    d.feedGpm = 400;
    d.feedTds = 2000;
    d.passes = {PassPlan{75, {{"QV8040-HA", 8, 6}, {"QV8040-HA", 4, 6}}}};
    return d;
}

inline DesignPlan seawaterDesign() {
    DesignPlan d;
    d.feedGpm = 345;
    d.feedTds = 35000;
    d.passes = {PassPlan{45, {{"QV8040-SHR", 10, 7}}}};
    return d;
}

inline DesignPlan twoPassDesign() {
    DesignPlan d = seawaterDesign();
    PassPlan second{85, {{"QV8040-LPA", 4, 6}, {"QV8040-LPA", 2, 6}}};
    second.recycleFrom = 2;
    second.recycleTo = 1;
    second.recycleGpm = 10;
    d.passes.push_back(second);
    d.noPumpBeforePass2 = true;
    d.splitGpm = 20;
    return d;
}

template <class Array> void ensure(Array& array, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (!array.exists(i)) array.add(i);
}

class ProjectionTest : public ::testing::Test {
public:
    platform::forms::ScriptedServices services;

    void SetUp() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
        app::resetEngineGlobals();
        gstrDataFile = std::string(VELDRA_SOURCE_DIR) + "/data/bin/Veldra.dat";
        gstrLangFolder = std::string(VELDRA_SOURCE_DIR) + "/data/language/";
        gstrLanguage = "English";
        app::frmSubMain& w = window();
        ensure(w.grdSSArray, 1, 2);
        ensure(w.grdSSHybrid, 1, 2);
        ensure(w.chkSystem, 0, 10);
        ensure(w.cboSysChem, 0, 1);
        ensure(w.chkScale, 0, 2);
        ASSERT_TRUE(w.grdSSData.grid().loadSheet(gstrDataFile).ok);
        // Display units equal to the internal ones, so that the inputs below read as they stand.
        w.cboUnit[0].setListIndex(1);
        w.cboUnit[1].setListIndex(3);
    }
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

    static void setBox(platform::forms::TextBox& box, double value) {
        const std::string text = platform::numberText(value);
        box.setTag(text);
        box.setText(text);
    }
    static void setCheck(platform::forms::CheckBox& box, bool on) {
        box.setValue(on ? platform::forms::CheckValue::Checked : platform::forms::CheckValue::Unchecked);
    }

    void applyDesign(const DesignPlan& d) {
        app::frmSubMain& w = window();
        const int passes = static_cast<int>(d.passes.size());
        w.txtPassQty.setText(std::to_string(passes));
        setBox(w.txtGPM[0], d.feedGpm);
        setBox(w.txtTDS[0], d.feedTds);
        setBox(w.txtTemp[0], d.tempC);
        setBox(w.txtSysTemp, d.tempC);
        w.txtEcond[0].setText("");
        w.txtFeedpH[0].setText("7");
        setCheck(w.chkIonAnalysis, d.ionAnalysis);
        for (int i = 0; i <= 10; ++i)
            setCheck(w.chkSystem[i], false);
        setCheck(w.chkSystem[1], d.noPumpBeforePass2);
        setCheck(w.chkSystem[8], d.splitGpm > 0);
        platform::Grid& pass = w.grdSSPass.grid();
        platform::Grid& recycle = w.grdSSArrRec.grid();
        double passFeed = d.feedGpm;
        for (int p = 1; p <= 2; ++p) {
            const bool used = p <= passes;
            const PassPlan plan = used ? d.passes[static_cast<size_t>(p - 1)] : PassPlan{};
            const double permeate = passFeed * plan.recoveryPct / 100.0;
            pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_RECOVERY, plan.recoveryPct);
            pass.setNumber(PASS_COL_INTERNAL(p), PASS_ROW_PERMEATE, used ? permeate : 0.0);
            pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_PERMEATE, used ? permeate : 0.0);
            pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_FLUX_DECLINE, plan.fluxDeclinePct);
            pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_SP_INCREASE, plan.spIncreasePct);
            pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_MEMBRANE_AGE, plan.ageYears);
            pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_BLENDING, plan.blendGpm);
            pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT,
                           static_cast<double>(plan.arrays.size()));
            recycle.setNumber(p, RECYCLE_ROW_FROM, plan.recycleFrom);
            recycle.setNumber(p, RECYCLE_ROW_TO, plan.recycleTo);
            recycle.setNumber(p, RECYCLE_ROW_FLOW, plan.recycleGpm);
            recycle.setNumber(p + 3, RECYCLE_ROW_FLOW, plan.recycleGpm);
            platform::Grid& arrays = w.grdSSArray[p].grid();
            arrays.setColumnCount(std::max<int>(static_cast<int>(plan.arrays.size()), 1));
            for (size_t a = 0; a < plan.arrays.size(); ++a) {
                const int col = static_cast<int>(a) + 1;
                const ArrayPlan& as = plan.arrays[a];
                arrays.setText(col, ARRAY_ROW_MODEL, as.model);
                arrays.setNumber(col, ARRAY_ROW_VESSELS, as.vessels);
                arrays.setNumber(col, ARRAY_ROW_ELEMENTS, as.elements);
                arrays.setNumber(col, ARRAY_ROW_BOOST_PRESS, as.boostPsi);
                arrays.setNumber(col, ARRAY_ROW_BACK_PRESS, as.backPsi);
                arrays.setNumber(col, ARRAY_ROW_KINDS, 1);
            }
            passFeed = permeate - (p == 1 ? d.splitGpm : 0.0);
        }
        pass.setNumber(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, d.splitGpm);
    }

    // What the "Result" command does before it hands over to the engine.
    void clearForRun() {
        app::frmSubMain& w = window();
        for (auto* t :
             {&w.grdSSpMain, &w.grdSSpMainRes, &w.grdSSpArray, &w.grdSSpArrayRes, &w.grdSSpVessel,
              &w.grdSSpVesselRes, &w.grdSSpElement, &w.grdSSpElementRes, &w.grdSSpTmpArray, &w.grdSSLesSCRes})
            t->grid().setNumber(-1, -1, 0.0);
        w.grdSSError.grid().setRowCount(0);
        msg().setNumber(MSG_COL_FLAG, -1, 0.0);
        gintSplitPassCnt = 0;
    }

    void run(const DesignPlan& d) {
        applyDesign(d);
        clearForRun();
        gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
        gResult::mResult();
    }

    // A brackish well water (mg/L, 1921.8 mg/L in all) in the total feed's ion table, with its carbonate
    // system at pH 7.6 in the scaling table's raw-feed column.
    void putWellWater() {
        app::frmSubMain& w = window();
        ensure(w.grdSSIons, 0, 2);
        platform::Grid& ions = w.grdSSIons[0].grid();
        ions.setColumnCount(std::max(ions.columnCount(), IONS_COL_UNIT));
        ions.setRowCount(std::max(ions.rowCount(), IONS_ROWS));
        const double mg[19] = {0,  450, 8,   0,   110, 35, 0.05, 0.05, 2, 640,
                               15, 380, 0.8, 240, 0.6, 18, 0.7,  0.65, 22};
        for (int i = 1; i <= ION_COUNT; ++i) {
            ions.setNumber(IONS_COL_MGL, i, mg[i]);
            ions.setText(IONS_COL_UNIT, i, "as Ion");
        }
        platform::Grid& scale = w.grdSSScale.grid();
        scale.setNumber(SCALE_COL_RAW, 1, 7.6);
        scale.setNumber(SCALE_COL_RAW, 6, 240);
        scale.setNumber(SCALE_COL_RAW, 7, 0.6);
        scale.setNumber(SCALE_COL_RAW, 8, 18);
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
