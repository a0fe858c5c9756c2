// Binds the design window's controls to its handlers, as the design wires each event to its procedure.
#include "app/input/frmSubMain.h"

namespace app {

using namespace platform::forms;

// Fills the event slots of the form's controls with small lambdas that pass each event on to a
// member function of the form. The constructor runs four binding routines, one per group of
// controls, and no control is bound in two of them. Members of a control array share one handler
// and are told apart by the index put first in the call. The lambdas hold the bare this pointer,
// so the form must stay at its address for as long as a control can raise an event.
frmSubMain::frmSubMain(WindowKey) : Form("frmSubMain") {
    bindWindowEvents();
    bindFeedEvents();
    bindScaleEvents();
    bindSystemEvents();
}

void frmSubMain::bindWindowEvents() {
    sstIF.onTabClick = [this](int previous) { sstIF_Click(previous); };
    // The inner lambda copies index because it runs long after the outer call has returned;
    // capturing it by reference would leave it dangling.
    cboUnit.bindEvents(
        [this](ComboBox& box, int index) { box.onClick = [this, index] { cboUnit_Click(index); }; });
    lblPJT.bindEvents(
        [this](Label& label, int index) { label.onClick = [this, index] { lblPJT_Click(index); }; });
    lblFeed.bindEvents(
        [this](Label& label, int index) { label.onClick = [this, index] { lblFeed_Click(index); }; });
    cmdView.bindEvents([this](CommandButton& button, int index) {
        button.onClick = [this, index] { cmdView_Click(index); };
    });
    // keyCode stays a reference all the way through, so a change made by the handler reaches the
    // code that raised the event. A by-value parameter here would still compile and lose that
    // change.
    txtCaseInfo.onKeyDown = [this](int& keyCode, int shift) { txtCaseInfo_KeyDown(keyCode, shift); };
    cmdPJT.bindEvents([this](CommandButton& button, int index) {
        button.onClick = [this, index] { cmdPJT_Click(index); };
    });
    cboCase.onDropDown = [this] { cboCase_DropDown(); };
    cboCase.onClick = [this] { cboCase_Click(); };
    cboCase.onLostFocus = [this] { cboCase_LostFocus(); };
}

void frmSubMain::bindFeedEvents() {
    // The handler sets the selection of sibling lists, which can come back through this same slot.
    // Choosing in list 0 locks lists 1 and 2 before setting them, so a nested call for either
    // finds its list locked and returns after the water-type check.
    cboFeed.bindEvents(
        [this](ComboBox& box, int index) { box.onClick = [this, index] { cboFeed_Click(index); }; });
    chkIonAnalysis.onClick = [this] { chkIonAnalysis_Click(); };
    // The handler ignores previous and asks sstFeed which tab is in front; when that is tab 0 it
    // also recalculates the total feed.
    sstFeed.onTabClick = [this](int previous) { sstFeed_Click(previous); };
    // Both handlers read the feed count from the text of txtFeedQty and keep it at 1 or 2: at 2 an
    // up click would give 3 and returns, at 1 a down click would give 0 and returns.
    udcFeed.onUpClick = [this] { udcFeed_UpClick(); };
    udcFeed.onDownClick = [this] { udcFeed_DownClick(); };
    // Buttons 1 to 3 work from the extra-ion box and 4 zeroes the table. With 10 in the box and a
    // charge of 1, button 1 lowers sodium by 10 / 1 * 23 = 230, while button 3 lowers sodium and
    // raises chloride by 139.57 each. A negative result is refused before either ion is written.
    cmdFeed.bindEvents([this](CommandButton& button, int index) {
        button.onClick = [this, index] { cmdFeed_Click(index); };
    });
    grdSSIons.bindEvents([this](GridControl& table, int index) {
        // The reference matters: with plain auto the slots would be set on a copy and the table
        // would never call them.
        auto& on = table.events();
        // The handler is also called directly, by the balancing buttons and after a change in the
        // number of feeds, so it must not rely on a user's edit being in progress.
        on.editChange = [this, index](int col, int row) { grdSSIons_EditChange(index, col, row); };
        // The handler writes 0 into an emptied value cell and then calls grdSSIons_EditChange, so
        // both events end in the same recalculation.
        on.change = [this, index](int col, int row) { grdSSIons_Change(index, col, row); };
        // Tables 1 and 2 return at once. Table 0 uses the destination cell to put a combo in the
        // unit column when it is entered, and turns the whole column back to edit cells when the
        // move goes elsewhere.
        on.leaveCell = [this, index](int col, int row, int newCol, int newRow, bool& cancel) {
            grdSSIons_LeaveCell(index, col, row, newCol, newRow, cancel);
        };
        // This and lostFocus work as a pair: the first turns the grid's display setting off, the
        // second turns it on again. Without the second it would stay off.
        on.gotFocus = [this, index] { grdSSIons_GotFocus(index); };
        on.lostFocus = [this, index] { grdSSIons_LostFocus(index); };
    });
    auto& info = grdSSFeedInfo.events();
    // The SDI unit cell becomes a combo when it is the destination; a move to another cell makes
    // it an edit cell again.
    info.leaveCell = [this](int col, int row, int newCol, int newRow, bool& cancel) {
        grdSSFeedInfo_LeaveCell(col, row, newCol, newRow, cancel);
    };
    info.gotFocus = [this] { grdSSFeedInfo_GotFocus(); };
    info.lostFocus = [this] { grdSSFeedInfo_LostFocus(); };
    txtFeedpH.bindEvents([this](TextBox& box, int index) {
        box.onGotFocus = [this, index] { txtFeedpH_GotFocus(index); };
        // cancel is passed by reference so that the handler's verdict on the entry gets back to
        // the box.
        box.onValidate = [this, index](bool& cancel) { txtFeedpH_Validate(index, cancel); };
        box.onLostFocus = [this, index] { txtFeedpH_LostFocus(index); };
    });
    txtGPM.bindEvents([this](TextBox& box, int index) {
        box.onGotFocus = [this, index] { txtGPM_GotFocus(index); };
        box.onValidate = [this, index](bool& cancel) { txtGPM_Validate(index, cancel); };
        box.onKeyDown = [this, index](int& keyCode, int shift) { txtGPM_KeyDown(index, keyCode, shift); };
        box.onLostFocus = [this, index] { txtGPM_LostFocus(index); };
    });
    txtPercent.bindEvents([this](TextBox& box, int index) {
        box.onValidate = [this, index](bool& cancel) { txtPercent_Validate(index, cancel); };
        box.onLostFocus = [this, index] { txtPercent_LostFocus(index); };
    });
    txtTDS.bindEvents([this](TextBox& box, int index) {
        box.onGotFocus = [this, index] { txtTDS_GotFocus(index); };
        box.onValidate = [this, index](bool& cancel) { txtTDS_Validate(index, cancel); };
        box.onLostFocus = [this, index] { txtTDS_LostFocus(index); };
    });
    txtTemp.bindEvents([this](TextBox& box, int index) {
        box.onGotFocus = [this, index] { txtTemp_GotFocus(index); };
        box.onValidate = [this, index](bool& cancel) { txtTemp_Validate(index, cancel); };
        box.onLostFocus = [this, index] { txtTemp_LostFocus(index); };
    });
}

void frmSubMain::bindScaleEvents() {
    cmdScale.bindEvents([this](CommandButton& button, int index) {
        button.onClick = [this, index] { cmdScale_Click(index); };
    });
    chkScale.bindEvents(
        [this](CheckBox& box, int index) { box.onClick = [this, index] { chkScale_Click(index); }; });
    cboCalOpt.onClick = [this] { cboCalOpt_Click(); };
    cboDoChem.onClick = [this] { cboDoChem_Click(); };
    grdSSScale.events().editChange = [this](int col, int row) { grdSSScale_EditChange(col, row); };
    txtCaLeakage.onGotFocus = [this] { txtCaLeakage_GotFocus(); };
    txtCaLeakage.onValidate = [this](bool& cancel) { txtCaLeakage_Validate(cancel); };
    txtCaLeakage.onLostFocus = [this] { txtCaLeakage_LostFocus(); };
    txtMgLeakage.onValidate = [this](bool& cancel) { txtMgLeakage_Validate(cancel); };
    txtMgLeakage.onLostFocus = [this] { txtMgLeakage_LostFocus(); };
    txtChemConce.onValidate = [this](bool& cancel) { txtChemConce_Validate(cancel); };
    txtChemConce.onLostFocus = [this] { txtChemConce_LostFocus(); };
    txtChemDoRate.onValidate = [this](bool& cancel) { txtChemDoRate_Validate(cancel); };
    txtChemDoRate.onLostFocus = [this] { txtChemDoRate_LostFocus(); };
    txtDoRate.onValidate = [this](bool& cancel) { txtDoRate_Validate(cancel); };
    txtDoRate.onLostFocus = [this] { txtDoRate_LostFocus(); };
    txtScTemp.onValidate = [this](bool& cancel) { txtScTemp_Validate(cancel); };
    txtScTemp.onLostFocus = [this] { txtScTemp_LostFocus(); };
    txtSysRecv.onChange = [this] { txtSysRecv_Change(); };
    txtSysRecv.onValidate = [this](bool& cancel) { txtSysRecv_Validate(cancel); };
    txtSysRecv.onLostFocus = [this] { txtSysRecv_LostFocus(); };
}

void frmSubMain::bindSystemEvents() {
    udcPass.onUpClick = [this] { udcPass_UpClick(); };
    udcPass.onDownClick = [this] { udcPass_DownClick(); };
    chkSystem.bindEvents(
        [this](CheckBox& box, int index) { box.onClick = [this, index] { chkSystem_Click(index); }; });
    cboSysChem.bindEvents(
        [this](ComboBox& box, int index) { box.onClick = [this, index] { cboSysChem_Click(index); }; });
    txtSys2ndConc.onGotFocus = [this] { txtSys2ndConc_GotFocus(); };
    txtSysTemp.onGotFocus = [this] { txtSysTemp_GotFocus(); };
    txtSysTemp.onValidate = [this](bool& cancel) { txtSysTemp_Validate(cancel); };
    txtSysTemp.onLostFocus = [this] { txtSysTemp_LostFocus(); };

    // The lambdas below capture this and not the local reference, so nothing depends on pass once
    // the function returns.
    auto& pass = grdSSPass.events();
    pass.editChange = [this](int col, int row) { grdSSPass_EditChange(col, row); };
    pass.comboSelChange = [this](int col, int row) { grdSSPass_ComboSelChange(col, row); };
    pass.leaveCell = [this](int col, int row, int newCol, int newRow, bool& cancel) {
        grdSSPass_LeaveCell(col, row, newCol, newRow, cancel);
    };
    pass.gotFocus = [this] { grdSSPass_GotFocus(); };
    pass.lostFocus = [this] { grdSSPass_LostFocus(); };
    // tip goes through by reference because the handler answers by changing the request itself.
    pass.textTipFetch = [this](int col, int row, platform::TipRequest& tip) {
        grdSSPass_TextTipFetch(col, row, tip);
    };
    pass.change = [this](int col, int row) { grdSSPass_Change(col, row); };
    // The slot supplies a column and row that the handler does not take; the unnamed parameters
    // keep the lambda callable with them.
    pass.entryCancelled = [this](int, int) { grdSSPass_EntryCancelled(); };
    // The table's own words for a refused recovery; every other refusal as every table says it.
    pass.entryRefused = [this](const platform::EntryResult& result) { grdSSPass_EntryRefused(result); };

    auto& recycle = grdSSArrRec.events();
    recycle.editChange = [this](int col, int row) { grdSSArrRec_EditChange(col, row); };
    recycle.gotFocus = [this] { grdSSArrRec_GotFocus(); };
    recycle.lostFocus = [this] { grdSSArrRec_LostFocus(); };
    recycle.textTipFetch = [this](int col, int row, platform::TipRequest& tip) {
        grdSSArrRec_TextTipFetch(col, row, tip);
    };

    grdSSArray.bindEvents([this](GridControl& table, int index) {
        auto& on = table.events();
        // Index, column and row are all plain ints, so a swapped pair would compile without
        // complaint; the order is index, then column, then row.
        on.change = [this, index](int col, int row) { grdSSArray_Change(index, col, row); };
        on.click = [this, index](int col, int row) { grdSSArray_Click(index, col, row); };
        on.comboSelChange = [this, index](int col, int row) { grdSSArray_ComboSelChange(index, col, row); };
        on.editChange = [this, index](int col, int row) { grdSSArray_EditChange(index, col, row); };
        on.leaveCell = [this, index](int col, int row, int newCol, int newRow, bool& cancel) {
            grdSSArray_LeaveCell(index, col, row, newCol, newRow, cancel);
        };
        on.gotFocus = [this, index] { grdSSArray_GotFocus(index); };
        on.lostFocus = [this, index] { grdSSArray_LostFocus(index); };
        on.textTipFetch = [this, index](int col, int row, platform::TipRequest& tip) {
            grdSSArray_TextTipFetch(index, col, row, tip);
        };
    });
    // These tables get the same slots as grdSSArray except textTipFetch.
    grdSSHybrid.bindEvents([this](GridControl& table, int index) {
        auto& on = table.events();
        on.change = [this, index](int col, int row) { grdSSHybrid_Change(index, col, row); };
        on.click = [this, index](int col, int row) { grdSSHybrid_Click(index, col, row); };
        on.comboSelChange = [this, index](int col, int row) { grdSSHybrid_ComboSelChange(index, col, row); };
        on.editChange = [this, index](int col, int row) { grdSSHybrid_EditChange(index, col, row); };
        on.leaveCell = [this, index](int col, int row, int newCol, int newRow, bool& cancel) {
            grdSSHybrid_LeaveCell(index, col, row, newCol, newRow, cancel);
        };
        on.gotFocus = [this, index] { grdSSHybrid_GotFocus(index); };
        on.lostFocus = [this, index] { grdSSHybrid_LostFocus(index); };
    });
}

} // namespace app
