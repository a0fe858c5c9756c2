// The pass table's smaller events (the array-count list of the active count cell, the pick from it, the
// tips of the internal values, focus) and the system temperature box, which sets every temperature box
// of the window.
#include "app/engine/engine_tables.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/input/feed_totals.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"
#include "app/tables/tables_globals.h"
#include "platform/base/number_format.h"
#include "platform/base/text.h"

namespace app {

using namespace app::tables;
using platform::CellType;

namespace {

bool isPassColumn(int col) {
    return col == PASS_COL_DISPLAY(1) || col == PASS_COL_DISPLAY(2);
}

// The system temperature checked and shown, and taken by the other four temperature boxes; false when
// the entry is refused.
bool takeSystemTemperature(frmSubMain& w) {
    platform::forms::TextBox& box = w.txtSysTemp;
    double value = 0;
    if (!gUnit::mCheckNumText(box, 0, 999.99, value)) return false;
    const bool fahrenheit = w.cboUnit[gUnit::kTemperature].listIndex() == 1;
    box.setText(platform::formatNumber(value, "###.00"));
    gInit::detail::setInternal(box, fahrenheit ? (value - 32) / 1.8 : value, "C = ");
    for (platform::forms::TextBox* other : {&w.txtScTemp, &w.txtTemp[0], &w.txtTemp[1], &w.txtTemp[2]})
        feedtotals::copyTemperature(box, *other);
    return true;
}

} // namespace

void frmSubMain::grdSSPass_LeaveCell(int col, int, int newCol, int newRow, bool&) {
    // The entry in the cell left is over, taken or refused.
    passEntryStart.forget();
    auto& t = grdSSPass.grid();
    // The count cell offers its list only while it is the active cell.
    if (newRow == PASS_ROW_ARRAY_COUNT && isPassColumn(newCol))
        t.setCellType(newCol, PASS_ROW_ARRAY_COUNT,
                      CellType::combo(gstrArrayCntList, false, platform::HAlign::Center));
    else if (isPassColumn(col))
        t.setCellType(col, PASS_ROW_ARRAY_COUNT, CellType::edit(platform::HAlign::Center, 2));
}

void frmSubMain::grdSSPass_ComboSelChange(int col, int row) {
    if (row != PASS_ROW_ARRAY_COUNT || !isPassColumn(col)) return;
    auto& t = grdSSPass.grid();
    const int count = gInit::clampArrayCount(engine::cellInt(t, col, row).value_or(1));
    chkSystem[input::kAutoDesign].setChecked(false);
    gArray::mSetArrayCols(col, count, true);
    gArray::mSetHybridCols(col, count, true);
    // More or fewer arrays change the membrane area of the pass.
    gArray::mCalcPassFlux(col);
    // Moving on closes the list: the count cell is a list only while it is the active cell.
    t.setActiveCell(col, PASS_ROW_BLENDING);
    bool cancel = false;
    grdSSPass_LeaveCell(col, row, col, PASS_ROW_BLENDING, cancel);
    gDrow::mRefreshSketch();
}

void frmSubMain::grdSSPass_TextTipFetch(int col, int row, platform::TipRequest& tip) {
    if (!isPassColumn(col)) return;
    const std::string value = grdSSPass.grid().text(PASS_COL_INTERNAL(col), row);
    switch (row) {
    case PASS_ROW_PERMEATE:
    case PASS_ROW_FEED:
    case PASS_ROW_BLENDING:
        tip.text = "GPM : " + value;
        break;
    case PASS_ROW_AVG_FLUX:
        tip.text = "gfd : " + value;
        break;
    case PASS_ROW_ARRAY_COUNT:
        tip.text = value;
        break;
    default:
        return;
    }
    tip.show = true;
}

void frmSubMain::grdSSPass_GotFocus() {
    grdSSPass.grid().setDisplaySetting(false);
}

void frmSubMain::grdSSPass_LostFocus() {
    passEntryStart.forget();
    grdSSPass.grid().setDisplaySetting(true);
}

void frmSubMain::grdSSPass_Change(int col, int row) {
    // The balance ran at every keystroke and may pass through flows below zero on the way; the entry
    // finished may not leave one there.
    if (const auto flow = passEntryStart.refuseNegative(*this, col, row))
        input::tellNegativeFlow(*this, *flow);
    passEntryStart.forget();
}

void frmSubMain::grdSSPass_EntryCancelled() {
    // The text put back was balanced again from its rounded digits: the table goes back exactly to how
    // it stood before the entry, as after a refusal.
    passEntryStart.putBack(*this);
}

void frmSubMain::grdSSPass_EntryRefused(const platform::EntryResult& result) {
    // The balance ran at every keystroke: the cells it rewrote go back with the refused cell's value.
    passEntryStart.putBack(*this);
    if (result.outOfRange() && result.row == PASS_ROW_RECOVERY && isPassColumn(result.column))
        gLanguage::mShowMessage("R", 304, std::to_string(result.column), "", "Error");
    else
        gUnit::mShowRefusedEntry(result);
}

void frmSubMain::txtSysTemp_GotFocus() {
    txtSysTemp.setSelStart(0);
    txtSysTemp.setSelLength(static_cast<int>(platform::trimBlanks(txtSysTemp.text()).size()));
}

void frmSubMain::txtSysTemp_Validate(bool& cancel) {
    if (!takeSystemTemperature(*this)) {
        cancel = true;
        return;
    }
    // The feeds are the water at this temperature: their carbonate splits anew, and with two feeds their
    // blend is made again, as after the Feed tab's own temperature box.
    feedtotals::temperatureFollowUp(*this, 0);
}

void frmSubMain::txtSysTemp_LostFocus() {
    // A temperature typed has been taken by the validate event, unless the focus went nowhere. A load
    // calls this with the temperature its stored feed chemistry was worked out at, which stays as stored
    // (each of two feeds had its own).
    if (txtSysTemp.text() != txtSysTemp.programText()) {
        bool cancel = false;
        txtSysTemp_Validate(cancel);
        return;
    }
    takeSystemTemperature(*this);
}

// The Scaling tab's recovery box sets pass 1's recovery: its checks are the pass table's.
void frmSubMain::txtSysRecv_Change() {
    input::systemRecoveryChanged(*this);
}

void frmSubMain::txtSysRecv_Validate(bool& cancel) {
    input::checkSystemRecovery(*this, cancel);
}

void frmSubMain::txtSysRecv_LostFocus() {
    bool cancel = false;
    input::checkSystemRecovery(*this, cancel);
}

namespace input {

void checkSystemRecovery(frmSubMain& window, bool& cancel) {
    // The range of pass 1's recovery cell: a recovery of 0 % or 100 % has no plant, here as there.
    platform::Grid& pass = window.grdSSPass.grid();
    const platform::CellType& cell = pass.cellType(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY);
    double value = 0;
    if (!gUnit::mCheckNumText(window.txtSysRecv, cell.minimum, cell.maximum, value)) {
        cancel = true;
        return;
    }
    // The recovery pass 1 already has (a box only passed through, or left a second time) balances
    // nothing again: the pass table keeps the flows it has, which its two-decimal cells would round.
    if (pass.number(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY) != value) {
        pass.setNumber(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, value);
        window.grdSSPass_EditChange(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY);
    }
    // The balance writes the recovery back in its plain form; the box keeps its own format.
    window.txtSysRecv.setText(platform::formatNumber(value, "###.00"));
}

void systemRecoveryChanged(frmSubMain& window) {
    if (window.cboCalOpt.listIndex() != 1) window.cmdScale_Click(1);
}

} // namespace input

} // namespace app
