// Editing the hybrid tables: a model per element kind through the picker or a combo, and the vessels and
// elements of each kind; every kind of an array shares the array's vessels.
#include "app/engine/engine_tables.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/input/vessel_kinds.h"
#include "app/tables/design_tables.h"

#include <algorithm>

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
    case ARRAY_ROW_ELEMENTS:
        kindElementsTyped(index, col, *value == 0 ? 1 : *value);
        break;
    default:
        break;
    }
}

// A kind's elements make its vessel's total with the other kinds' (a single kind is the whole vessel),
// which the array's elements cell tells; under "Same Vessel length" that total is the pass's length, which
// every other vessel takes. A vessel holds at most nine elements: the cell's range says how many this
// kind may have, and the entry is refused on leaving, keeping the last value, when it asks for more.
void frmSubMain::kindElementsTyped(int pass, int col, int elements) {
    platform::Grid& h = grdSSHybrid[pass].grid();
    platform::Grid& arrays = grdSSArray[pass].grid();
    const int array = input::headArrayNumber(h, col);
    if (array < 1 || array > arrays.columnCount()) return;
    int others = input::vesselElements(arrays, h, array) - input::wholeOr(h, col, ARRAY_ROW_ELEMENTS, 0);
    if (elementKinds(arrays, array) == 1) others = 0;
    const int most = std::max(kMaxVesselElements - others, 1);
    h.setCellType(col, ARRAY_ROW_ELEMENTS, platform::CellType::number(1, most, 0));
    if (elements > most) return;
    if (h.number(col, ARRAY_ROW_ELEMENTS) != elements) h.setNumber(col, ARRAY_ROW_ELEMENTS, elements);
    const int total = others + elements;
    if (!chkSystem[kSameVesselLength].isChecked()) {
        arrays.setNumber(array, ARRAY_ROW_ELEMENTS, total);
    } else {
        bool lowered = false;
        for (int a = 1; a <= arrays.columnCount(); ++a) {
            arrays.setNumber(a, ARRAY_ROW_ELEMENTS, total);
            lowered = input::lowerKindsTo(arrays, a, total) || lowered;
        }
        if (lowered) input::updateHybridAvailability(*this);
        gArray::mSetHybridCols(pass, input::arrayCount(*this, pass), true);
    }
    gArray::mCalcPassFlux(pass);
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
