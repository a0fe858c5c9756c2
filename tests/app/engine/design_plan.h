// Reference designs as plans, and writing a plan into the design window's inputs the way a user would,
// then clearing the working tables as the "Result" command does. Shared by the engine tests and the
// engine benchmark, so that the benchmark times the designs the tests check.
#pragma once

#include "app/engine/engine_globals.h"
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/grid/grid.h"

#include <algorithm>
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

// Fresh windows and shared values, the shipped data file loaded from the source tree, and display units
// equal to the internal ones so that a plan's numbers read as they stand. False when the data file
// does not load.
inline bool setUpDesignWindow(const std::string& sourceDir) {
    app::resetAppWindows();
    app::resetFrameGlobals();
    app::resetEngineGlobals();
    gstrDataFile = sourceDir + "/data/bin/Veldra.dat";
    gstrLangFolder = sourceDir + "/data/language/";
    gstrLanguage = "English";
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    ensure(w.grdSSArray, 1, 2);
    ensure(w.grdSSHybrid, 1, 2);
    ensure(w.chkSystem, 0, 10);
    ensure(w.cboSysChem, 0, 1);
    ensure(w.chkScale, 0, 2);
    if (!w.grdSSData.grid().loadSheet(gstrDataFile).ok) return false;
    // A plan goes straight into the tables: the option handlers, which re-balance the pass table as a
    // user's click does, would move the plan's flows.
    for (int i = 0; i <= 10; ++i)
        w.chkSystem[i].onClick = nullptr;
    w.cboUnit[0].setListIndex(1);
    w.cboUnit[1].setListIndex(3);
    return true;
}

inline void setBox(platform::forms::TextBox& box, double value) {
    const std::string text = platform::numberText(value);
    box.setTag(text);
    box.setText(text);
}
inline void setCheck(platform::forms::CheckBox& box, bool on) {
    box.setValue(on ? platform::forms::CheckValue::Checked : platform::forms::CheckValue::Unchecked);
}

inline void applyDesign(const DesignPlan& d) {
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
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
    const bool blending =
        std::any_of(d.passes.begin(), d.passes.end(), [](const PassPlan& p) { return p.blendGpm > 0; });
    setCheck(w.chkSystem[2], blending);
    platform::Grid& pass = w.grdSSPass.grid();
    platform::Grid& recycle = w.grdSSArrRec.grid();
    // The pass table as its mass balance leaves it: a pass's permeate is what its membranes make of the
    // feed less the blending flow, plus that flow; the internal pass-1 permeate includes the split, which
    // the shown one leaves to the final product, and the pass-2 feed is the pass-1 permeate without it.
    double passFeed = d.feedGpm;
    for (int p = 1; p <= 2; ++p) {
        const bool used = p <= passes;
        const PassPlan plan = used ? d.passes[static_cast<size_t>(p - 1)] : PassPlan{};
        const double permeate =
            used ? (passFeed - plan.blendGpm) * plan.recoveryPct / 100.0 + plan.blendGpm : 0.0;
        const double shown = permeate + (p == 1 ? -d.splitGpm : d.splitGpm);
        pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_RECOVERY, plan.recoveryPct);
        pass.setNumber(PASS_COL_INTERNAL(p), PASS_ROW_RECOVERY, plan.recoveryPct);
        pass.setNumber(PASS_COL_INTERNAL(p), PASS_ROW_PERMEATE, permeate);
        pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_PERMEATE, used ? shown : 0.0);
        pass.setNumber(PASS_COL_INTERNAL(p), PASS_ROW_FEED, used ? passFeed : 0.0);
        pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_FEED, used ? passFeed : 0.0);
        pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_FLUX_DECLINE, plan.fluxDeclinePct);
        pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_SP_INCREASE, plan.spIncreasePct);
        pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_MEMBRANE_AGE, plan.ageYears);
        pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_BLENDING, plan.blendGpm);
        pass.setNumber(PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT, static_cast<double>(plan.arrays.size()));
        recycle.setNumber(p, RECYCLE_ROW_FROM, plan.recycleFrom);
        recycle.setNumber(p, RECYCLE_ROW_TO, plan.recycleTo);
        recycle.setNumber(p, RECYCLE_ROW_FLOW, plan.recycleGpm);
        recycle.setNumber(p + 3, RECYCLE_ROW_FLOW, plan.recycleGpm);
        platform::Grid& arrays = w.grdSSArray[p].grid();
        arrays.setColumnCount(std::max<int>(static_cast<int>(plan.arrays.size()), 1));
        // The arrays beyond the first start empty, whatever layout the window had before.
        for (int col = 2; col <= arrays.columnCount(); ++col)
            arrays.setText(col, -1, "");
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
        pass.setNumber(PASS_COL_INTERNAL(p), PASS_ROW_BLENDING, plan.blendGpm);
        passFeed = permeate - (p == 1 ? d.splitGpm : 0.0);
    }
    pass.setNumber(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, d.splitGpm);
    // The split's twins, as the Split option writes them: a change of units shows them again.
    pass.setNumber(PASS_COL_INTERNAL(1), PASS_ROW_SPLIT, d.splitGpm);
    pass.setNumber(PASS_COL_INTERNAL(2), PASS_ROW_SPLIT, d.splitGpm);
}

// What the "Result" command does before it hands over to the engine.
inline void clearForRun() {
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    for (auto* t :
         {&w.grdSSpMain, &w.grdSSpMainRes, &w.grdSSpArray, &w.grdSSpArrayRes, &w.grdSSpVessel,
          &w.grdSSpVesselRes, &w.grdSSpElement, &w.grdSSpElementRes, &w.grdSSpTmpArray, &w.grdSSLesSCRes})
        t->grid().setNumber(-1, -1, 0.0);
    w.grdSSError.grid().setRowCount(0);
    app::appWindow<app::frmResult>().grdSSEWMsg.grid().setNumber(MSG_COL_FLAG, -1, 0.0);
    gintSplitPassCnt = 0;
}

} // namespace engine_test
