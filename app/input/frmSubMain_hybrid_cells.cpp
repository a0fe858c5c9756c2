// Editing the hybrid tables: a model per element kind through the picker or a combo, and the vessels and
// elements of each kind; every kind of an array shares the array's vessels.
#include "app/engine/engine_tables.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/tables/design_tables.h"

namespace app {

using namespace app::tables;
using namespace app::input;

void frmSubMain::grdSSHybrid_Change(int, int, int row) {
    if (row >= ARRAY_ROW_MODEL && row <= ARRAY_ROW_ELEMENTS) chkSystem[kAutoDesign].setChecked(false);
}

void frmSubMain::grdSSHybrid_Click(int index, int col, int row) {
    if (row == ARRAY_ROW_MODEL && chkSelEleProp.isChecked()) pickModel(index, col, true);
}

void frmSubMain::grdSSHybrid_ComboSelChange(int index, int col, int row) {
    if (row == ARRAY_ROW_MODEL) chooseModel(index, col, true);
}

void frmSubMain::grdSSHybrid_EditChange(int index, int col, int row) {
    auto& h = grdSSHybrid[index].grid();
    if (row == ARRAY_ROW_MODEL) {
        gArray::mCalcPassFlux(index);
        return;
    }
    // A half-typed entry (an empty cell) waits for the next keystroke.
    const auto value = engine::cellInt(h, col, row);
    if (!value) return;
    switch (row) {
    case ARRAY_ROW_VESSELS: {
        const int array = input::headArrayNumber(h, col);
        grdSSArray[index].grid().setNumber(array, ARRAY_ROW_VESSELS, *value);
        for (int c = 1; c <= h.columnCount(); ++c)
            if (c != col && input::headArrayNumber(h, c) == array) h.setNumber(c, ARRAY_ROW_VESSELS, *value);
        gArray::mCalcPassFlux(index);
        break;
    }
    case ARRAY_ROW_ELEMENTS: {
        const int elements = *value == 0 ? 1 : *value;
        if (*value == 0) h.setNumber(col, row, elements);
        if (chkSystem[kSameVesselLength].isChecked())
            for (int c = 1; c <= h.columnCount(); ++c)
                if (c != col) h.setNumber(c, row, elements);
        gArray::mCalcPassFlux(index);
        break;
    }
    default:
        break;
    }
}

void frmSubMain::grdSSHybrid_LeaveCell(int index, int col, int row, int newCol, int newRow, bool&) {
    leaveArrayCell(index, col, row, newCol, newRow, true);
}

void frmSubMain::grdSSHybrid_GotFocus(int index) {
    grdSSHybrid[index].grid().setDisplaySetting(false);
}

void frmSubMain::grdSSHybrid_LostFocus(int index) {
    grdSSHybrid[index].grid().setDisplaySetting(true);
}

} // namespace app
