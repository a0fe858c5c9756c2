// Handlers of the result window: tab change, Print and Close, the counter, the scroll bars of the
// diagram, and the buttons and tables of the tables tab (their work is the result display's).
#include "app/input/frmSubMain.h"
#include "app/report/gReport.h"
#include "app/results/frmResWarning.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"
#include "platform/forms/services/message_box.h"

#include <string>
#include <vector>

namespace app {

using namespace platform::forms;
using namespace app::tables;

void frmResult::sstResult_Click(int) {
    if (sstResult.tab() == 1) {
        cmdRES[0].setVisible(true);
        return;
    }
    const platform::Grid& messages = grdSSEWMsg.grid();
    bool failed = false;
    for (int row : MSG_ERROR_ROWS)
        failed = failed || messages.numberOr(MSG_COL_FLAG, row, 0.0) == 1.0;
    grdSSPassRes[0].zOrder(0);
    grdSSPassRes[0].setVisible(true);
    cmdPass1_Click();
    // Only a failed calculation opens the list by itself; warnings just count on the button.
    if (failed) appWindow<frmResWarning>().show(ShowMode::Modal, this);
}

void frmResult::cmdRES_Click(int index) {
    if (index == 1) {
        appWindow<frmSubMain>().setFocus();
        return;
    }
    if (index != 0) return;
    // The diagram is captured as it is shown, with its stream labels shortened.
    if (sstResult.tab() == 0) sstResult.setTab(1);
    const std::string feed = lblFeed.caption(), product = lblProd.caption();
    const std::string conc = lblConc.exists(0) ? lblConc[0].caption() : std::string();
    lblFeed.setCaption("F");
    lblProd.setCaption("P");
    lblConc.forEach([](Label& label) { label.setCaption("C"); });
    const bool saved = gDrow::mSaveDiagramBitmap();
    lblFeed.setCaption(feed);
    lblProd.setCaption(product);
    lblConc.forEach([&](Label& label) { label.setCaption(conc); });
    // Without the bitmap the report still opens; it only leaves the picture out.
    if (!saved)
        msgBox("The flow diagram could not be saved for the report.", MsgButtons::OK, MsgIcon::Exclamation);
    gReport::mShowReport();
}

void frmResult::cmdErrWarn_Click() {
    appWindow<frmResWarning>().show(ShowMode::Modal, this);
}

void frmResult::scrGH_Change() {
    picMain.setLeft(1 - 600 * scrGH.value());
}

void frmResult::scrGV_Change() {
    picMain.setTop(1 - 355 * scrGV.value());
}

void frmResult::vaSpread3_Click(int, int) {}

void frmResult::Command3_Click() {
    picCopyGraph.setVisible(!picCopyGraph.visible());
    grdSSEWMsg.setVisible(false);
}

void frmResult::cmdPass1_Click() {
    gDisplay::mShowPass(1);
}

void frmResult::cmdPass2_Click() {
    gDisplay::mShowPass(2);
}

void frmResult::cmdArr1_Click(int index) {
    gDisplay::mShowArray(1, index - 10);
}

void frmResult::cmdArr2_Click(int index) {
    gDisplay::mShowArray(2, index - 20);
}

void frmResult::cmdResScanUnit_Click() {
    gDisplay::mNextIonUnit();
}

void frmResult::grdSSArrRes_Click(int index, int col, int) {
    gDisplay::mPickElementColumn(index, col);
}

void frmResult::grdSSArrRes_TextTipFetch(int index, int col, int row, platform::TipRequest& tip) {
    gDisplay::mElementLimitTip(index, col, row, tip);
}

void frmResult::grdSSLESRes_TextTipFetch(int, int row, platform::TipRequest& tip) {
    gDisplay::mScaleTip(row, tip);
}

} // namespace app
