// The element picker's layout, its loading and its two handlers.
#include "app/input/frmEleProp.h"

#include "app/frame/frame_globals.h"
#include "app/input/frmSubMain.h"
#include "app/tables/data_file.h"

namespace app {

using namespace platform::forms;

namespace {
// The last column the user can reach: the others carry the model's data out of sight.
constexpr int kLastShownColumn = 6;
} // namespace

frmEleProp::frmEleProp(WindowKey) : Form("frmEleProp") {
    grdssEleProp.events().doubleClick = [this](int col, int row) { grdssEleProp_Pick(col, row); };
    grdssEleProp.events().leaveCell = [this](int col, int row, int newCol, int newRow, bool& cancel) {
        grdssEleProp_LeaveCell(col, row, newCol, newRow, cancel);
    };
}

void frmEleProp::design() {
    setCaption("Element Property Select");
    setBorderStyle(FormBorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setFont(Font{"Verdana", 9});
    // Wide enough for every head at its whole width beside the list's scroll bar; the list fills the
    // window inside its frame, so that its last rows scroll into view instead of lying under the edge.
    move(0, 0, 11100, 5460);
    grdssEleProp.move(0, 0, scaleWidth(), scaleHeight());
    auto& g = grdssEleProp.grid();
    g.setColumnCount(15);
    g.setRowCount(0);
    struct Head {
        const char* text;
        double width;
    };
    static const Head kHeads[] = {{"Model", 16.12},
                                  {"Se(ft2)", 11.5},
                                  {"Test Press(psi)", 11.62},
                                  {"Nominal Flow(gal/day)", 16.75},
                                  {"NaCl Rejection(%)", 13.5},
                                  {"MgSO4 Rejection(%)", 15.25},
                                  {"Max.Feed Flow Rate", 0},
                                  {"A", 0},
                                  {"B", 0},
                                  {"DpCoef", 0},
                                  {"dpAlpha", 0},
                                  {"U1", 0},
                                  {"U2", 0},
                                  {"C", 0},
                                  {"Ref_P", 0}};
    for (int c = 1; c <= 15; ++c) {
        g.setHeadText(c, 0, kHeads[c - 1].text);
        g.setColumnWidth(c, kHeads[c - 1].width);
        g.setColumnHidden(c, c > kLastShownColumn);
    }
    // The rows are the catalogue's, in its order: their heads would show nothing.
    g.setColumnHidden(0, true);
    g.setLocked(-1, -1, true);
}

void frmEleProp::Form_Load() {
    // The model list of the model cells is the design window's business; only the grid is filled here.
    gDataFile::fillPickerGrid(grdssEleProp.grid(), appWindow<frmSubMain>().grdSSData.grid());
}

void frmEleProp::grdssEleProp_Pick(int, int row) {
    if (row < 1) return;
    gintSelEleIdx = row;
    hide();
}

void frmEleProp::grdssEleProp_LeaveCell(int, int row, int newCol, int, bool& cancel) {
    if (newCol > kLastShownColumn) {
        cancel = true;
        grdssEleProp.grid().setActiveCell(kLastShownColumn, row);
    }
}

} // namespace app
