// The eleven system options of the System tab with what each does to the tables it governs, the pass
// count with its up-down control, and the chemical boxes of the second-pass pH adjustment and the post
// treatment.
#include "app/engine/engine_tables.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/input/vessel_kinds.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"
#include "platform/base/number_format.h"

namespace app {

using namespace app::tables;
using gInit::detail::setOpen;
using namespace app::input;

namespace {

// A value copied from column 1 into one row of every column of a table.
void copyFirstColumn(platform::Grid& table, int row) {
    // Column 1 is the source, so the copy begins at column 2 and a table of one column stays as it
    // is.
    const std::string value = table.text(1, row);
    for (int col = 2; col <= table.columnCount(); ++col)
        table.setText(col, row, value);
}

void copyFirstWhole(platform::Grid& table, int row) {
    // Without a whole number in column 1 there is nothing to copy, and every column keeps its own
    // value.
    const auto value = engine::cellInt(table, 1, row);
    if (!value) return;
    // Column 1 is written too, so that its cell holds the same whole number as the others.
    for (int col = 1; col <= table.columnCount(); ++col)
        table.setNumber(col, row, *value);
}

void enablePostDosing(frmSubMain& w, bool on) {
    w.cboSysChem[1].setEnabled(on);
    w.txtSysPostConc.setEnabled(on);
    w.txtSysPostAdjusted.setEnabled(on);
}

void showHybrid(frmSubMain& w, int pass, bool shown) {
    w.grdSSHybrid[pass].setVisible(shown);
    w.grdSSHybrid[pass].setEnabled(shown);
}

} // namespace

// Applies the state the box already has instead of toggling it, so other code may call it
// directly. The pass-table options work by setting the cell, its note and its internal twin and
// then running grdSSPass_EditChange, which takes the note as the amount already counted in pass
// 1's permeate. The order of these writes therefore decides how much flow moves.
void frmSubMain::chkSystem_Click(int index) {
    const int passes = input::passCount(*this);
    auto& pass = grdSSPass.grid();
    const bool on = chkSystem[index].isChecked();
    bool redraw = false;
    switch (index) {
    case kSameBackPressure:
        if (on)
            for (int p = 1; p <= passes; ++p)
                copyFirstColumn(grdSSArray[p].grid(), ARRAY_ROW_BACK_PRESS);
        break;
    case kNoPumpPass2:
        // Without a pump before pass 2, pass 1 cannot blend feed into the permeate that pass 2 takes.
        if (chkSystem[kBlending].isChecked()) {
            // The note still holds the old blending here, and that is what gives the flow back:
            // with a permeate of 95 and a note of 5, a cell of 0 makes 95 + 5 - 0 = 100. Clearing
            // the note before the edit handler runs would lose those 5.
            if (on) {
                pass.setNumber(1, PASS_ROW_BLENDING, 0);
                pass.setNumber(PASS_COL_INTERNAL(1), PASS_ROW_BLENDING, 0);
                grdSSPass_EditChange(1, PASS_ROW_BLENDING);
                pass.setNote(1, PASS_ROW_BLENDING, "0");
            }
            // The cell is open to typing just when pass 2 has its own pump.
            setOpen(pass, 1, PASS_ROW_BLENDING, !on);
        }
        redraw = true;
        break;
    case kBlending:
        for (int p = 1; p <= passes; ++p) {
            if (on && p == 1 && chkSystem[kNoPumpPass2].isChecked()) {
                // Here the note goes to 0 before the handler runs, unlike under the pump option:
                // blending was off until now, so no flow was taken from the permeate and none may
                // be given back.
                pass.setNote(1, PASS_ROW_BLENDING, "0");
                pass.setNumber(1, PASS_ROW_BLENDING, 0);
                pass.setNumber(PASS_COL_INTERNAL(1), PASS_ROW_BLENDING, 0);
                grdSSPass_EditChange(1, PASS_ROW_BLENDING);
                setOpen(pass, 1, PASS_ROW_BLENDING, false);
            } else if (on) {
                setOpen(pass, p, PASS_ROW_BLENDING, true);
                // The internal twin takes the shown flow in gpm.
                pass.setNumber(PASS_COL_INTERNAL(p), PASS_ROW_BLENDING,
                               engine::toInternal(gUnit::kFlow, pass.numberOr(p, PASS_ROW_BLENDING, 0)));
                // A note of 0 says that nothing is blended yet, so the handler takes the whole
                // cell from pass 1's permeate: 100 + 0 - 5 = 95.
                pass.setNote(p, PASS_ROW_BLENDING, "0");
                grdSSPass_EditChange(p, PASS_ROW_BLENDING);
            } else {
                // With the option off the handler adds both the note and the cell to pass 1's
                // permeate. The note must be 0 first: 95 + 0 + 5 = 100, while a note left at 5
                // would return the flow twice and give 105.
                pass.setNote(p, PASS_ROW_BLENDING, "0");
                setOpen(pass, p, PASS_ROW_BLENDING, false);
                grdSSPass_EditChange(p, PASS_ROW_BLENDING);
            }
        }
        break;
    case kSameElementType:
        // Switching the option off leaves the models as they stand.
        if (!on) break;
        for (int p = 1; p <= passes; ++p) {
            copyFirstColumn(grdSSArray[p].grid(), ARRAY_ROW_MODEL);
            gArray::mSetArrayCols(p, grdSSArray[p].grid().columnCount(), true);
        }
        for (int p = 1; p <= passes; ++p) {
            // Column 1 of the hybrid table gives its model to every kind of every array. The flux
            // follows once both tables of the pass have their models.
            copyFirstColumn(grdSSHybrid[p].grid(), ARRAY_ROW_MODEL);
            gArray::mSetHybridCols(p, arrayCount(*this, p), true);
            gArray::mCalcPassFlux(p);
        }
        break;
    case kSameVesselLength:
        if (!on) break;
        // Every vessel of a pass takes array 1's length; the kinds of a vessel of several share it, and a
        // vessel cannot hold more kinds than elements.
        for (int p = 1; p <= passes; ++p) {
            platform::Grid& arrays = grdSSArray[p].grid();
            copyFirstWhole(arrays, ARRAY_ROW_ELEMENTS);
            // A length that does not read as a whole number counts as 1 for the kinds.
            const int elements = input::wholeOr(arrays, 1, ARRAY_ROW_ELEMENTS, 1);
            for (int a = 1; a <= arrays.columnCount(); ++a)
                input::lowerKindsTo(arrays, a, elements);
        }
        // Comes after the kinds of all passes are lowered and before the hybrid columns are laid
        // out again from them.
        input::updateHybridAvailability(*this);
        for (int p = 1; p <= passes; ++p) {
            gArray::mSetHybridCols(p, arrayCount(*this, p), true);
            gArray::mCalcPassFlux(p);
        }
        break;
    case kPass2Ph:
        reachSecondPassPh(*this);
        // Switching off redraws in any case; switching on redraws only when there is a second
        // pass.
        redraw = !on || txtPassQty.text() == "2";
        break;
    case kPostTreatment:
        enablePostDosing(*this, on);
        redraw = true;
        break;
    case kSplit:
        if (on) {
            setOpen(pass, 1, PASS_ROW_SPLIT, true);
            const double split = pass.numberOr(1, PASS_ROW_SPLIT, 0);
            const double splitGpm = engine::toInternal(gUnit::kFlow, split);
            // Both passes' internal columns carry the same split, because the balance of pass 2
            // subtracts its own copy from that pass's permeate.
            pass.setNumber(PASS_COL_INTERNAL(1), PASS_ROW_SPLIT, splitGpm);
            pass.setNumber(PASS_COL_INTERNAL(2), PASS_ROW_SPLIT, splitGpm);
            grdSSPass_EditChange(1, PASS_ROW_SPLIT);
            // The note now equals the cell, so a later edit moves only the difference: from 20 to
            // 25 takes 5 more from pass 1's permeate.
            pass.setNote(1, PASS_ROW_SPLIT, platform::numberText(split));
        } else {
            // The note is cleared first because the handler adds note and cell when the option is
            // off: 80 + 0 + 20 = 100, where a note of 20 would make 120. The handler then sets the
            // split cells to 0 itself.
            pass.setNote(1, PASS_ROW_SPLIT, "0");
            setOpen(pass, 1, PASS_ROW_SPLIT, false);
            grdSSPass_EditChange(1, PASS_ROW_SPLIT);
        }
        break;
    case kConcentrateRecycle:
        redraw = true;
        break;
    case kHybrid: {
        const int hybridPasses = input::passCount(*this);
        showHybrid(*this, 1, on);
        // Pass 2's hybrid table shows only while the plant has two passes.
        showHybrid(*this, 2, on && hybridPasses == 2);
        lblHybrid.setVisible(on);
        frmHybrid.setVisible(on);
        layoutSystemTables();
        if (on) {
            // Hybrid vessels mix models, which one common element type would overwrite.
            chkSystem[kSameElementType].setChecked(false);
            chkSystem_Click(kSameElementType);
            for (int p = 1; p <= hybridPasses; ++p)
                gArray::mSetHybridCols(p, arrayCount(*this, p), true);
        }
        // The flux follows the tables that now count: the hybrid kinds or the arrays.
        for (int p = 1; p <= hybridPasses; ++p)
            gArray::mCalcPassFlux(p);
        break;
    }
    default:
        break;
    }
    // One redraw after the switch, when the tables have their final values.
    if (redraw) gDrow::mRefreshSketch();
}

void frmSubMain::udcPass_UpClick() {
    // Remembered before the pass-2 tables are built, since that step clears the box.
    const bool autoDesign = chkSystem[kAutoDesign].isChecked();
    const int passes = input::passCount(*this);
    if (passes + 1 > MAX_PASSES) return;
    txtPassQty.setText(std::to_string(passes + 1));
    if (passes == 1)
        for (int option : {kSplit, kConcentrateRecycle})
            chkSystem[option].setEnabled(true);
    gInit::mSetPassCount(2);
    reachSecondPassPh(*this);
    layoutSystemTables();
    // Building the pass-2 tables takes the design over from the automatic design; a new pass does not.
    grdSSPass_ComboSelChange(2, PASS_ROW_ARRAY_COUNT);
    if (autoDesign) chkSystem[kAutoDesign].setChecked(true);
    gArray::mCalcPassFlux(2);
    gArray::mCalcPassFlux(1);
    gDrow::mRefreshSketch();
}

void frmSubMain::udcPass_DownClick() {
    const int passes = input::passCount(*this);
    if (passes - 1 <= 0) return;
    txtPassQty.setText(std::to_string(passes - 1));
    if (passes == 2) {
        // Split and concentrate recycle both need a second pass, so they are locked and switched
        // off with it.
        chkSystem[kSplit].setEnabled(false);
        // Switching Split off gives its flow back to pass 1 before the cell is cleared.
        chkSystem[kSplit].setChecked(false);
        grdSSPass.grid().setNumber(1, PASS_ROW_SPLIT, 0);
        chkSystem[kConcentrateRecycle].setEnabled(false);
        chkSystem[kConcentrateRecycle].setChecked(false);
        auto& recycle = grdSSArrRec.grid();
        // The shown and the internal cells are both cleared, so no recycle flow stays behind in
        // gpm.
        for (int row : {RECYCLE_ROW_FROM, RECYCLE_ROW_TO, RECYCLE_ROW_FLOW})
            for (int col : {PASS_COL_DISPLAY(2), PASS_COL_INTERNAL(2)})
                recycle.setNumber(col, row, 0);
    }
    gInit::mSetPassCount(1);
    reachSecondPassPh(*this);
    layoutSystemTables();
    gArray::mCalcPassFlux(passes - 1);
    gDrow::mRefreshSketch();
}

void frmSubMain::cboSysChem_Click(int index) {
    static const char* const kConcentrations[] = {"98", "37", "100"};
    const int chemical = cboSysChem[index].listIndex();
    // Only list positions 0 to 2 have an entry in the table; anything else leaves the
    // concentration box alone.
    if (chemical < 0 || chemical > 2) return;
    (index == 0 ? txtSys2ndConc : txtSysPostConc).setText(kConcentrations[chemical]);
}

void frmSubMain::txtSys2ndConc_GotFocus() {
    // Selects the whole text, so that typing replaces the old value.
    txtSys2ndConc.setSelStart(0);
    txtSys2ndConc.setSelLength(static_cast<int>(txtSys2ndConc.text().size()));
}

} // namespace app
