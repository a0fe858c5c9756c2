// The project header's commands (Save, Result, Open, add and delete case). The Result command is the road
// of one projection: it prepares the result window and the working tables, refreshes the feed, runs the
// engine and has the result window show the outcome. The others are the project files'.
#include "app/chemistry/gCalcIon_feed.h"
#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/engine/gResult.h"
#include "app/frame/frmCalcMsg.h"
#include "app/frame/frmMain.h"
#include "app/frame/gLanguage.h"
#include "app/input/feed_values.h"
#include "app/input/frmSubMain.h"
#include "app/projectfile/project_commands.h"
#include "app/results/frmResWarning.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/tables/design_tables.h"
#include "app/tables/unknown_value.h"
#include "platform/base/number_parse.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app {

using namespace platform::forms;
using namespace app::tables;

namespace {

void letPaintThrough() {
    eventPump().letPaintThrough();
}

// The engine takes pass 1's feed from the total feed box and every other flow from the pass table: the
// two must be one and the same flow.
bool feedAgreesWithPassTable(frmSubMain& w) {
    const auto passFeedGpm = w.grdSSPass.grid().number(PASS_COL_INTERNAL(1), PASS_ROW_FEED);
    const auto boxFeedGpm = platform::toNumber(w.txtGPM[0].tag());
    if (!passFeedGpm || !boxFeedGpm) return false;
    return std::abs(*passFeedGpm - *boxFeedGpm) <= 1e-9 * std::max(1.0, std::abs(*passFeedGpm));
}

// While a projection runs, every message box it shows (a refusal, a recommendation) comes without the
// notice "Working. Please wait..." behind it: the notice goes first, and the run ends without it.
class NoNoticeBehindMessages : public MessageBoxes {
public:
    NoNoticeBehindMessages() : shown_(messageBoxes()), scope_(ServiceSet{this}) {}
    MsgAnswer show(const MessageBoxRequest& request) override {
        appWindow<frmCalcMsg>().unload();
        return shown_.show(request);
    }

private:
    MessageBoxes& shown_;
    ScopedServices scope_;
};

// Clears the blocked-input state however the projection ends.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

void frmSubMain::cmdPJT_Click(int index) {
    // The event pump lets only painting through while a projection runs; this also refuses a header
    // command that something else would start in the middle of one, on half-filled tables.
    if (blnResultRunning) return;
    try {
        switch (index) {
        case 0:
            gFileHandle::mSaveProject();
            break;
        case 1:
            runResult();
            break;
        case 3:
            appWindow<frmMain>().mnuOpen_Click();
            break;
        case 4:
            gFileHandle::mAddCase();
            break;
        case 5:
            gFileHandle::mDeleteCase();
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // Every failure ends the command quietly; the closing steps below tidy up.
    }
    appWindow<frmCalcMsg>().unload();
    waitCursor().setWaiting(false);
}

void frmSubMain::runResult() {
    RunningFlag running(blnResultRunning);
    const NoNoticeBehindMessages noNotice;
    waitCursor().setWaiting(true);
    appWindow<frmCalcMsg>().show();
    frmResult& result = appWindow<frmResult>();
    // The last run's figures go before the window shows: a run refused below never shows them, not
    // even under its message.
    gDisplay::mResetMessageTable();
    gDisplay::mClearResultViews();
    result.show();

    grdSSError.grid().setRowCount(0);
    for (GridControl* t : {&grdSSpMain, &grdSSpArray, &grdSSpVessel, &grdSSpElement, &grdSSLesSCRes})
        t->grid().setNumber(-1, -1, 0.0);
    grdSSpVessel.grid().setColumnCount(3);
    grdSSpElement.grid().setColumnCount(3);
    for (int col :
         {RES_COL_SYS_VALUE, RES_COL_MAIN_VALUE, RES_COL_FLOW_ION_VALUE, RES_COL_PASS(1), RES_COL_PASS(2)})
        grdSSpMainRes.grid().setNumber(col, -1, 0.0);
    // The concentrates' indices and saturations are unknown until the engine forms them: a run it
    // refuses must not be checked on the cleared zeros (an LSI of 0 would warn of scaling).
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int row = RES_ROW_LSI; row <= RES_ROW_SAT_SRSO4; ++row)
            markUnknown(grdSSpMainRes.grid(), RES_COL_PASS(p), row);
    for (GridControl* t : {&grdSSpArrayRes, &grdSSpVesselRes, &grdSSpElementRes})
        t->grid().setNumber(-1, -1, 0.0);
    gintSplitPassCnt = 0;
    gintSys2ndDosedChem = -1;
    gintSysPostDosedChem = -1;
    // The tables of the last projection are gone: nothing to print until this one is shown.
    result.cmdRES[0].setEnabled(false);

    if (!feedAgreesWithPassTable(*this)) feedsFollowPassTable();
    // A TDS box that does not read as a number has no feed in it either.
    if (engine::textNumber(txtTDS[0].text()).value_or(0.0) == 0.0) {
        gLanguage::mShowMessage("P", 4, "", "", gLanguage::mGetMessage("P", 103));
        return;
    }
    letPaintThrough();
    if (chkIonAnalysis.isChecked()) {
        // Two feeds are both refreshed, in one order: the projection must not depend on which feed's
        // tab happens to be in front (after an Open it is another than after typing).
        if (feedvalues::boxNumber(txtFeedQty) == 2) {
            txtFeedpH_LostFocus(1);
            txtFeedpH_LostFocus(2);
        } else {
            txtFeedpH_LostFocus(sstFeed.tab());
        }
        cmdScale_Click(1);
    }
    letPaintThrough();
    gCalcIon::mRecalcFeedWater();
    letPaintThrough();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    letPaintThrough();
    const bool computed = gResult::mResult();
    if (!blnResultShown) {
        result.show();
        blnResultShown = true;
    } else {
        result.setFocus();
    }
    result.sstResult.setTab(1);
    letPaintThrough();
    gDisplay::mDisplayResult(false);
    // A refused projection computed nothing: its cleared tables are no report to print.
    if (!computed) result.cmdRES[0].setEnabled(false);
    appWindow<frmCalcMsg>().unload();
    result.zOrder(0);
    waitCursor().setWaiting(false);
    // A pass that did not converge left figures that are no design: the list of errors says so at once,
    // naming the pass. A refused run has said why in its own message already.
    int errors = 0, warnings = 0;
    gDisplay::mCountMessages(errors, warnings);
    if (computed && errors > 0) appWindow<frmResWarning>().show(ShowMode::Modal, &result);
}

} // namespace app
