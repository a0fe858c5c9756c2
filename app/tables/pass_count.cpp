// Applying a pass count to the System tab: which pass columns and tables show, which cells are open, and
// the defaults of a second pass.
#include "app/frame/gUnit.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"

namespace gInit {

using namespace app::tables;
using detail::setOpen;

namespace {

constexpr int kPassTableWidthOnePass = 4305;
// Two passes widen the table up to the array tables beside it, never under them.
constexpr int kPassTableWidthTwoPasses = 4560;

void showTable(platform::forms::GridControl& table, bool shown) {
    table.setEnabled(shown);
    table.setVisible(shown);
}

// Pass 2 is hidden and locked but its figures stay in the table; they are replaced when
// applyTwoPasses runs again.
void applyOnePass(app::frmSubMain& w, bool blending, bool split, bool hybrid) {
    showTable(w.grdSSArray[2], false);
    if (hybrid) {
        showTable(w.grdSSHybrid[1], true);
        w.grdSSHybrid[2].setEnabled(false);
    } else {
        showTable(w.grdSSHybrid[1], false);
        w.grdSSHybrid[2].setEnabled(false);
    }
    w.grdSSHybrid[2].setVisible(false);

    auto& pass = w.grdSSPass.grid();
    pass.setColumnHidden(PASS_COL_DISPLAY(2), true);
    w.grdSSPass.setWidth(kPassTableWidthOnePass);
    setOpen(pass, PASS_COL_DISPLAY(2), -1, false);
    // The whole column is opened first and the blending and split cells are closed afterwards. In
    // the other order the column setting would open them again whatever the options say.
    setOpen(pass, PASS_COL_DISPLAY(1), -1, true);
    if (!blending) setOpen(pass, PASS_COL_DISPLAY(1), PASS_ROW_BLENDING, false);
    if (!split) setOpen(pass, PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, false);

    auto& recycle = w.grdSSArrRec.grid();
    setOpen(recycle, PASS_COL_DISPLAY(2), -1, false);
    recycle.setLocked(PASS_COL_UNIT, -1, true);
    setOpen(recycle, PASS_COL_DISPLAY(1), -1, true);

    w.cboSysChem[0].setEnabled(false);
    w.txtSys2ndAdjusted.setEnabled(false);
}

// Every call writes pass 2's defaults anew, even when two passes were already set. Values of pass
// 2 that are to be kept, such as those of an opened project, have to be written after the call.
void applyTwoPasses(app::frmSubMain& w, bool blending, bool split, bool hybrid) {
    showTable(w.grdSSArray[2], true);
    showTable(w.grdSSHybrid[1], hybrid);
    showTable(w.grdSSHybrid[2], hybrid);

    auto& pass = w.grdSSPass.grid();
    pass.setColumnHidden(PASS_COL_DISPLAY(2), false);
    w.grdSSPass.setWidth(kPassTableWidthTwoPasses);
    pass.setLocked(PASS_COL_DISPLAY(2), -1, false);
    // This paints every cell in the open colour, so the closed cells must get their lock and
    // colour below it.
    pass.setBackColor(-1, -1, COLOR_OPEN);
    for (int p = 1; p <= MAX_PASSES; ++p) {
        if (!blending) setOpen(pass, PASS_COL_DISPLAY(p), PASS_ROW_BLENDING, false);
        if (!split) setOpen(pass, PASS_COL_DISPLAY(p), PASS_ROW_SPLIT, false);
    }
    // The second pass's feed follows from the first pass's permeate.
    setOpen(pass, PASS_COL_DISPLAY(2), PASS_ROW_FEED, false);

    auto& recycle = w.grdSSArrRec.grid();
    setOpen(recycle, -1, -1, true);
    recycle.setLocked(PASS_COL_UNIT, -1, true);

    const int in2 = PASS_COL_INTERNAL(2);
    // Pass 2 is fed with all of pass 1's permeate and recovers 85 % of it: 22.5 gpm gives a
    // permeate of 19.125 gpm, and the feed below, 19.125 * 100 / 85, comes back to 22.5 gpm.
    const double permeate = pass.numberOr(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 0.0) * 0.85;
    pass.setNumber(in2, PASS_ROW_RECOVERY, 85);
    pass.setNumber(in2, PASS_ROW_FLUX_DECLINE, 5);
    pass.setNumber(in2, PASS_ROW_SP_INCREASE, 5);
    pass.setNumber(in2, PASS_ROW_MEMBRANE_AGE, 0);
    pass.setNumber(in2, PASS_ROW_PERMEATE, permeate);
    pass.setNumber(in2, PASS_ROW_FEED, permeate * 100 / 85);
    pass.setNumber(in2, PASS_ROW_BLENDING, 0);
    pass.setNumber(in2, PASS_ROW_SPLIT, 0);
    pass.setNumber(in2, PASS_ROW_AVG_FLUX, 81);

    const int shown2 = PASS_COL_DISPLAY(2);
    // Percentages and years read the same in every unit system and are copied as they are. The
    // flows and the flux that follow go through the shared converter, so 19.125 gpm shows as 4.34
    // when m3/hr is chosen.
    for (int row : {PASS_ROW_RECOVERY, PASS_ROW_FLUX_DECLINE, PASS_ROW_SP_INCREASE, PASS_ROW_MEMBRANE_AGE})
        pass.setNumber(shown2, row, pass.numberOr(in2, row, 0.0));
    for (int row : {PASS_ROW_PERMEATE, PASS_ROW_FEED, PASS_ROW_BLENDING, PASS_ROW_SPLIT})
        pass.setNumber(shown2, row, detail::shownValue(gUnit::kFlow, pass.numberOr(in2, row, 0.0)));
    pass.setNumber(shown2, PASS_ROW_AVG_FLUX,
                   detail::shownValue(gUnit::kFlux, pass.numberOr(in2, PASS_ROW_AVG_FLUX, 0.0)));
    pass.setText(shown2, PASS_ROW_ARRAY_COUNT, "1");

    for (int row : {RECYCLE_ROW_FROM, RECYCLE_ROW_TO, RECYCLE_ROW_FLOW})
        recycle.setNumber(PASS_COL_DISPLAY(2), row, 0);

    // Without an ion analysis the two controls are left as they are, not switched off; switching
    // off is done by applyOnePass.
    if (w.chkIonAnalysis.isChecked()) {
        w.cboSysChem[0].setEnabled(true);
        w.txtSys2ndAdjusted.setEnabled(true);
    }
}

} // namespace

// The options are read from the check boxes as they stand at the call, so a caller sets boxes 2, 8
// and 10 before it applies the count.
void mSetPassCount(int passCount) {
    if (passCount != 1 && passCount != 2) return;
    auto& w = detail::window();
    const bool blending = w.chkSystem[2].isChecked();
    const bool split = w.chkSystem[8].isChecked();
    const bool hybrid = w.chkSystem[10].isChecked();
    if (passCount == 1)
        applyOnePass(w, blending, split, hybrid);
    else
        applyTwoPasses(w, blending, split, hybrid);
}

} // namespace gInit
