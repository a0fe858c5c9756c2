// The System tab's initial state: one pass with one array of one vessel holding one element, the pass
// table's operating defaults, the recycle table, the model and count lists, the system temperature and the
// options.
#include "app/frame/gLanguage.h"
#include "app/tables/data_file.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"
#include "app/tables/tables_globals.h"

namespace gInit {

using namespace app::tables;
using detail::setOpen;
using platform::CellType;

namespace {

using gUnit::kLmhPerGfd;
using gUnit::kM3hrPerGpm;

// Works from the whole table down to single cells, since a setting for a whole column (row -1)
// would overwrite what was set for its cells. It also empties every text, so it has to run before
// writePassDefaults.
void resetPassTable(app::frmSubMain& w) {
    auto& t = w.grdSSPass.grid();
    t.setText(-1, -1, "");
    t.setBackColor(-1, -1, COLOR_OPEN);
    t.setLocked(PASS_COL_UNIT, -1, true);
    setOpen(t, PASS_COL_DISPLAY(2), -1, false);
    t.setLocked(PASS_COL_DISPLAY(1), -1, false);
    setOpen(t, PASS_COL_DISPLAY(1), PASS_ROW_BLENDING, false);
    setOpen(t, PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, false);
    setOpen(t, PASS_COL_DISPLAY(2), PASS_ROW_FEED, false);
    // Boxes 2 and 8 are what mSetPassCount reads to open the blending and split rows, so they are
    // cleared together with the locking of those rows above.
    w.chkSystem[2].setChecked(false);
    w.chkSystem[8].setChecked(false);
    w.chkSystem[10].setEnabled(false);
}

// The table uses the pass table's column numbers, PASS_COL_DISPLAY and PASS_COL_UNIT. The "0"
// written to every cell also lands in the unit column, so the array word and the flow unit have to
// be written after it.
void resetRecycleTable(app::frmSubMain& w) {
    auto& t = w.grdSSArrRec.grid();
    t.setText(-1, -1, "0");
    t.setBackColor(-1, -1, COLOR_OPEN);
    setOpen(t, PASS_COL_DISPLAY(2), -1, false);
    t.setLocked(PASS_COL_UNIT, -1, true);
    t.setLocked(PASS_COL_DISPLAY(1), -1, false);
    const std::string arrayWord = gLanguage::langText("System", "SS3R04");
    t.setText(PASS_COL_UNIT, RECYCLE_ROW_FROM, arrayWord);
    t.setText(PASS_COL_UNIT, RECYCLE_ROW_TO, arrayWord);
    t.setText(PASS_COL_UNIT, RECYCLE_ROW_FLOW, w.cboUnit[0].text());
    t.setTipStyle(detail::tableTipStyle());
}

// Each row is written twice, as an internal value in gpm or gfd and as a display value in m3/hr or
// lmh: 22.5 gpm shows as 22.5 * 0.22712 = 5.11 m3/hr, and 81 gfd as 137.51 lmh. The three main
// figures agree with one another, as 22.5 of 30 gpm is 75 %. The display values do not follow the
// chosen unit; mInitProjectTab runs later and re-expresses them when it picks the first units.
void writePassDefaults(app::frmSubMain& w) {
    auto& t = w.grdSSPass.grid();
    const std::string flowUnit = w.cboUnit[0].text();
    struct Row {
        int row;
        double display;
        double internal;
        std::string unit;
    };
    const Row rows[] = {{PASS_ROW_PERMEATE, 22.5 * kM3hrPerGpm, 22.5, flowUnit},
                        {PASS_ROW_RECOVERY, 75, 75, "%"},
                        {PASS_ROW_FEED, 30 * kM3hrPerGpm, 30, flowUnit},
                        // The fouling rates are the water source's, written below.
                        {PASS_ROW_FLUX_DECLINE, 0, 0, "%"},
                        {PASS_ROW_SP_INCREASE, 0, 0, "%"},
                        {PASS_ROW_MEMBRANE_AGE, 0, 0, "yr"},
                        {PASS_ROW_AVG_FLUX, 81 * kLmhPerGfd, 81, w.cboUnit[2].text()},
                        {PASS_ROW_BLENDING, 0, 0, flowUnit},
                        {PASS_ROW_ARRAY_COUNT, 1, 1, ""},
                        {PASS_ROW_SPLIT, 0, 0, flowUnit}};
    for (const Row& r : rows) {
        t.setNumber(PASS_COL_DISPLAY(1), r.row, r.display);
        t.setNumber(PASS_COL_INTERNAL(1), r.row, r.internal);
        // Pass 2 starts at 0 except for its array count, whose internal cell accepts nothing below
        // 1.
        t.setNumber(PASS_COL_INTERNAL(2), r.row, r.row == PASS_ROW_ARRAY_COUNT ? 1 : 0);
        t.setText(PASS_COL_UNIT, r.row, r.unit);
    }
    for (int pass = 1; pass <= MAX_PASSES; ++pass)
        for (int row : {PASS_ROW_BLENDING, PASS_ROW_SPLIT})
            t.setNote(PASS_COL_DISPLAY(pass), row, "0");
    // A new design is fouled as the water source it shows: the feed tab has chosen that source by now,
    // and the rates are the ones choosing it from the list gives, so that a new plant's report never
    // carries another water type's rates.
    mSetFoulingByWaterType(1);
}

// Each count cell is a combo just long enough to choose item 0, the count 1, and is then left as a
// centred edit cell of at most two characters. The list is built from MAX_ARRAYS_PER_PASS with a
// tab after every number, the last one included.
void setArrayCountCells(app::frmSubMain& w) {
    auto& t = w.grdSSPass.grid();
    gstrArrayCntList.clear();
    for (int n = 1; n <= MAX_ARRAYS_PER_PASS; ++n)
        gstrArrayCntList += std::to_string(n) + "\t";
    for (int pass = 1; pass <= MAX_PASSES; ++pass) {
        t.setCellType(PASS_COL_DISPLAY(pass), PASS_ROW_ARRAY_COUNT,
                      CellType::combo(gstrArrayCntList, false, platform::HAlign::Center));
        t.setComboIndex(PASS_COL_DISPLAY(pass), PASS_ROW_ARRAY_COUNT, 0);
        t.setCellType(PASS_COL_DISPLAY(pass), PASS_ROW_ARRAY_COUNT,
                      CellType::edit(platform::HAlign::Center, 2));
    }
    t.setTipStyle(detail::tableTipStyle());
}

// Brings an array or hybrid table back to a single column with one vessel of one element. Both
// global lists must be filled before the call, as the combos take their items from them.
// arrayTable is false for the hybrid tables, which layoutHybridTable gives no kinds row.
void resetArrayColumn(platform::forms::GridControl& table, bool arrayTable) {
    auto& t = table.grid();
    t.setColumnCount(1);
    t.setActiveCell(1, 1);
    t.setCellType(1, ARRAY_ROW_MODEL, CellType::combo(gstrModelList));
    // The model list is empty when no element was loaded, and then there is no item to choose.
    if (!t.comboItems(1, ARRAY_ROW_MODEL).empty()) t.setComboIndex(1, ARRAY_ROW_MODEL, 0);
    setOpen(t, 1, ARRAY_ROW_BOOST_PRESS, false);
    for (int row : {ARRAY_ROW_VESSELS, ARRAY_ROW_ELEMENTS, ARRAY_ROW_MODEL_SEQ})
        t.setNumber(1, row, 1);
    // The pump and back pressures are held twice, as shown and in psig; both copies are set so
    // that they agree from the start.
    for (int row : {ARRAY_ROW_BOOST_PRESS, ARRAY_ROW_BACK_PRESS, ARRAY_ROW_BOOST_PSIG, ARRAY_ROW_BACK_PSIG})
        t.setNumber(1, row, 0);
    if (arrayTable) {
        t.setCellType(1, ARRAY_ROW_KINDS,
                      CellType::combo(gstrHybridCntList, false, platform::HAlign::Center));
        if (!t.comboItems(1, ARRAY_ROW_KINDS).empty()) t.setComboIndex(1, ARRAY_ROW_KINDS, 0);
    }
    t.setTipStyle(detail::tableTipStyle());
}

// The position in the list is the index of the check box, so boxes 3, 4 and 7 start checked. Boxes
// 9 and 10 are skipped and keep the state they had; their entries only keep the list as long as
// the row of boxes.
void setOptions(app::frmSubMain& w) {
    const bool checked[] = {false, false, false, true, true, false, false, true, false, false, false};
    for (int i = 0; i <= 10; ++i)
        if (i != 9 && i != 10) w.chkSystem[i].setChecked(checked[i]);
    w.chkSystem[5].setEnabled(false);
    w.chkSystem[8].setEnabled(false);
    w.chkSystem[9].setEnabled(false);
    w.chkSelEleProp.setChecked(true);
    w.chkSystem[8].setTipText(
        "A portion of the lead-end permeate of the 1st pass can be blended with the 2nd pass permeate");
    w.chkSystem[10].setTipText("A maximum of 3 kinds of membranes can be selected within a vessel");
    w.chkSystem[9].setTipText("An optional concentrate recycle from the 2nd pass to the 1st pass feed");
}

// The boxes are given their values although they are disabled, so they hold a number when they are
// opened. mSetPassCount opens the second-pass chemical and its adjusted value once there are two
// passes and the ion analysis is checked.
void switchOffDosing(app::frmSubMain& w) {
    w.cboSysChem[0].setEnabled(false);
    w.txtSys2ndAdjusted.setEnabled(false);
    w.txtSys2ndAdjusted.setText("7");
    w.txtSys2ndConc.setEnabled(false);
    w.txtSys2ndConc.setText("0");
    w.cboSysChem[1].setEnabled(false);
    w.txtSysPostAdjusted.setEnabled(false);
    w.txtSysPostAdjusted.setText("7");
    w.txtSysPostConc.setEnabled(false);
    w.txtSysPostConc.setText("0");
}

} // namespace

// Runs after mInitFeedTab, whose water source sets the fouling rates, and before mInitProjectTab.
// Within it, resetPassTable must come before writePassDefaults, and the model and kinds lists must
// be ready before the array tables are reset.
void mInitSystemTab() {
    auto& w = detail::window();
    w.txtPassQty.setText("1");
    resetPassTable(w);
    resetRecycleTable(w);
    writePassDefaults(w);
    setArrayCountCells(w);

    gstrModelList.clear();
    gDataFile::mFillElementList();

    // The first water-source choice normally sets the kinds list through the array design; without that
    // design it must still offer its three items.
    if (gstrHybridCntList.empty()) gstrHybridCntList = "1\t2\t3\t";
    // All four tables are reset, the hidden ones too, because applyTwoPasses shows them without
    // filling them.
    resetArrayColumn(w.grdSSArray[1], true);
    resetArrayColumn(w.grdSSHybrid[1], false);
    resetArrayColumn(w.grdSSArray[2], true);
    resetArrayColumn(w.grdSSHybrid[2], false);
    w.grdSSArray[2].setEnabled(false);
    w.grdSSHybrid[2].setEnabled(false);
    w.grdSSArray[2].setVisible(false);
    w.grdSSHybrid[1].setVisible(false);
    w.grdSSHybrid[2].setVisible(false);

    detail::setInternal(w.txtSysTemp, 25, "C = ");
    w.txtSysTemp.setText(platform::formatNumber(25, "##.0"));
    w.lblTemp[2].setCaption("C");

    setOptions(w);
    switchOffDosing(w);
}

} // namespace gInit
