// Editing the array tables: models through the picker or a combo, the element kinds of a hybrid vessel,
// typed vessels, elements and pressures with their copies and psig twins, and leaving a cell. The steps
// the hybrid tables share with them live here too.
#include "app/engine/engine_tables.h"
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gUnit.h"
#include "app/input/frmEleProp.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/input/vessel_kinds.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"
#include "app/tables/init_support.h"
#include "app/tables/tables_globals.h"

#include <algorithm>

namespace app {

using namespace app::tables;
using namespace app::input;

namespace {

// Picker row r shows catalogue row r + 10.
constexpr int kPickerRowOffset = DATA_ROW_FIRST_ELEMENT - 1;

// The model and its catalogue row into one column, or into every column.
void writeModel(platform::Grid& table, int col, bool everyColumn, const std::string& model, int row) {
    const int first = everyColumn ? 1 : col;
    const int last = everyColumn ? table.columnCount() : col;
    for (int c = first; c <= last; ++c) {
        table.setText(c, ARRAY_ROW_MODEL, model);
        table.setNumber(c, ARRAY_ROW_MODEL_SEQ, row);
    }
}

} // namespace

void frmSubMain::pickModel(int pass, int col, bool hybrid) {
    auto& t = (hybrid ? grdSSHybrid[pass] : grdSSArray[pass]).grid();
    const std::string old = t.text(col, ARRAY_ROW_MODEL);
    gintSelEleIdx = 0;
    frmEleProp& picker = appWindow<frmEleProp>();
    picker.show(platform::forms::ShowMode::Modal, this);
    if (gintSelEleIdx == 0) return;
    const std::string model = picker.grdssEleProp.grid().text(1, gintSelEleIdx);
    if (model != old) chkSystem[kAutoDesign].setChecked(false);
    writeModel(t, col, chkSystem[kSameElementType].isChecked(), model, gintSelEleIdx + kPickerRowOffset);
    if (hybrid)
        gArray::mSetHybridCols(pass, col, false);
    else
        gArray::mSetArrayCols(pass, col, false);
    gArray::mCalcPassFlux(pass);
    t.setActiveCell(col, ARRAY_ROW_MODEL);
}

void frmSubMain::chooseModel(int pass, int col, bool hybrid) {
    auto& t = (hybrid ? grdSSHybrid[pass] : grdSSArray[pass]).grid();
    const std::string model = t.text(col, ARRAY_ROW_MODEL);
    // The hybrid rebuild itself gives every kind column 1's model under "Same Element type".
    writeModel(t, col, !hybrid && chkSystem[kSameElementType].isChecked(), model, input::catalogueRow(model));
    if (hybrid)
        gArray::mSetHybridCols(pass, arrayCount(*this, pass), false);
    else
        gArray::mSetArrayCols(pass, col, false);
    gArray::mCalcPassFlux(pass);
}

void frmSubMain::leaveArrayCell(int pass, int col, int row, int newCol, int newRow, bool hybrid) {
    auto& t = (hybrid ? grdSSHybrid[pass] : grdSSArray[pass]).grid();
    // No array goes without vessels or elements: a 0 left behind becomes 1, with all that follows.
    if ((row == ARRAY_ROW_VESSELS || row == ARRAY_ROW_ELEMENTS) && t.number(col, row) == 0.0) {
        t.setNumber(col, row, 1);
        if (hybrid)
            grdSSHybrid_EditChange(pass, col, row);
        else
            grdSSArray_EditChange(pass, col, row);
    }
    if (newRow != ARRAY_ROW_MODEL) input::makeModelCellsText(t);
    if (!chkSelEleProp.isChecked() && newRow == ARRAY_ROW_MODEL)
        t.setCellType(newCol, ARRAY_ROW_MODEL, platform::CellType::combo(gstrModelList));
}

void frmSubMain::grdSSArray_Change(int, int, int row) {
    if (row >= ARRAY_ROW_MODEL && row <= ARRAY_ROW_ELEMENTS) chkSystem[kAutoDesign].setChecked(false);
}

void frmSubMain::grdSSArray_Click(int index, int col, int row) {
    if (row == ARRAY_ROW_MODEL && chkSelEleProp.isChecked()) pickModel(index, col, false);
}

void frmSubMain::grdSSArray_ComboSelChange(int index, int col, int row) {
    if (row == ARRAY_ROW_MODEL) {
        chooseModel(index, col, false);
        return;
    }
    if (row != ARRAY_ROW_KINDS) return;
    auto& t = grdSSArray[index].grid();
    int kinds = wholeOr(t, col, ARRAY_ROW_KINDS, 1);
    // The kinds it had: the hybrid table still holds one column per kind of every array, the other
    // arrays' kinds are as they were. The list also reports the pick of the entry already shown, which
    // changes nothing.
    auto& hybrid = grdSSHybrid[index].grid();
    int otherKinds = 0;
    for (int a = 1; a <= t.columnCount(); ++a)
        if (a != col) otherKinds += wholeOr(t, a, ARRAY_ROW_KINDS, 1);
    const int previousKinds = std::clamp(hybrid.columnCount() - otherKinds, 1, 3);
    if (kinds == previousKinds) return;
    // The vessel keeps its length, the pass's under "Same Vessel length", and its kinds share it. It
    // cannot hold more kinds than elements: under the option the kinds come down to the pass's length,
    // without it the vessel takes one element of each kind.
    const bool sameLength = chkSystem[kSameVesselLength].isChecked();
    int elements = wholeOr(t, sameLength ? 1 : col, ARRAY_ROW_ELEMENTS, 1);
    if (kinds > elements) {
        if (sameLength)
            t.setNumber(col, ARRAY_ROW_KINDS, kinds = elements);
        else
            elements = kinds;
    }
    t.setNumber(col, ARRAY_ROW_ELEMENTS, elements);
    gInit::detail::setOpen(t, col, ARRAY_ROW_ELEMENTS, kinds == 1);
    input::updateHybridAvailability(*this);
    gArray::mSetHybridCols(index, arrayCount(*this, index), true);
    gArray::mCalcPassFlux(index);
}

void frmSubMain::grdSSArray_EditChange(int index, int col, int row) {
    auto& t = grdSSArray[index].grid();
    if (row == ARRAY_ROW_MODEL) {
        gArray::mCalcPassFlux(index);
        return;
    }
    // A half-typed entry (an empty cell) waits for the next keystroke.
    const auto value = t.number(col, row);
    if (!value) return;
    switch (row) {
    case ARRAY_ROW_VESSELS:
        if (*value == 0) t.setNumber(col, row, 1);
        gArray::mSetHybridCols(index, arrayCount(*this, index), true);
        gArray::mCalcPassFlux(index);
        break;
    case ARRAY_ROW_ELEMENTS: {
        int elements = wholeOr(t, col, row, 1);
        if (elements == 0) t.setNumber(col, row, elements = 1);
        const bool everyColumn = chkSystem[kSameVesselLength].isChecked();
        bool lowered = false;
        for (int c = 1; c <= t.columnCount(); ++c) {
            if (c != col && !everyColumn) continue;
            if (c != col) t.setNumber(c, row, elements);
            lowered = input::lowerKindsTo(t, c, elements) || lowered;
        }
        if (lowered) input::updateHybridAvailability(*this);
        // The hybrid table follows: an array of one kind takes the count, the kinds of a longer or
        // shorter vessel share it anew.
        gArray::mSetHybridCols(index, arrayCount(*this, index), true);
        auto& hybrid = grdSSHybrid[index].grid();
        if (!everyColumn && elements != input::vesselElements(t, hybrid, col))
            input::shareVesselElements(t, hybrid, col, elements);
        gArray::mCalcPassFlux(index);
        break;
    }
    case ARRAY_ROW_BOOST_PRESS:
        t.setNumber(col, ARRAY_ROW_BOOST_PSIG, engine::toInternal(gUnit::kPressure, *value));
        gDrow::mRefreshSketch();
        break;
    case ARRAY_ROW_BACK_PRESS: {
        const double psig = engine::toInternal(gUnit::kPressure, *value);
        const bool everyColumn = chkSystem[kSameBackPressure].isChecked();
        for (int c = 1; c <= t.columnCount(); ++c) {
            if (c != col && !everyColumn) continue;
            if (c != col) t.setNumber(c, row, *value);
            t.setNumber(c, ARRAY_ROW_BACK_PSIG, psig);
        }
        gDrow::mRefreshSketch();
        break;
    }
    default:
        break;
    }
}

void frmSubMain::grdSSArray_LeaveCell(int index, int col, int row, int newCol, int newRow, bool&) {
    leaveArrayCell(index, col, row, newCol, newRow, false);
}

void frmSubMain::grdSSArray_GotFocus(int index) {
    grdSSArray[index].grid().setDisplaySetting(false);
}

void frmSubMain::grdSSArray_LostFocus(int index) {
    grdSSArray[index].grid().setDisplaySetting(true);
}

void frmSubMain::grdSSArray_TextTipFetch(int index, int col, int row, platform::TipRequest& tip) {
    if (row != ARRAY_ROW_BOOST_PRESS && row != ARRAY_ROW_BACK_PRESS) return;
    const int twin = row == ARRAY_ROW_BOOST_PRESS ? ARRAY_ROW_BOOST_PSIG : ARRAY_ROW_BACK_PSIG;
    tip.text = "psig : " + grdSSArray[index].grid().text(col, twin);
    tip.show = true;
}

} // namespace app
