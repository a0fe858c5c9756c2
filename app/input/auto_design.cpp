// Automatic array design: arrays and elements per vessel of each pass from its recovery, and the vessel
// counts from its permeate, the feed-water type's two design fluxes and the element area. Every designed
// array gets at least one vessel, and a vessel of several element kinds holds the pass's elements in all.
#include "app/engine/engine_tables.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/input/vessel_kinds.h"
#include "app/tables/design_tables.h"
#include "platform/base/rounding.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace gArray {

using namespace app::tables;
using app::input::InputFault;
using app::input::needNumber;
using app::input::needWhole;
using app::input::quotient;

namespace {

// Pass 2 polishes permeate: it always takes the low-pressure model.
constexpr const char* kPass2Model = "QV8040-LPA";
// Below these permeate flows (gpm) a pass is too small to size: its vessels stay as they were.
constexpr double kPass1MinFlowGpm = 45;
constexpr double kPass2MinFlowGpm = 40;

struct Layout {
    int arrays;
    int elements;
};

// Pass 1: the higher the recovery, the longer the path through the membranes.
Layout pass1Layout(double recovery) {
    if (recovery < 55) return {1, 6};
    if (recovery < 60) return {1, 7};
    if (recovery < 80) return {2, 6};
    if (recovery < 82) return {2, 7};
    return {3, 6};
}

int pass2Arrays(double recovery) {
    if (recovery < 60) return 1;
    if (recovery < 80) return 2;
    return 3;
}

// Vessels per array: the averaged total split 1, 2/3 + 1/3, or 4/7 + 2/7 + 1/7 over the arrays (a tapered
// design); other counts are not sized. A single array holds at least one vessel.
std::array<int, 3> vesselSplit(int arrays, double vessels) {
    const auto round = [](double v) { return static_cast<int>(platform::roundHalfEven(v)); };
    switch (arrays) {
    case 1:
        return {std::max(round(vessels), 1), 0, 0};
    case 2:
        return {round(vessels * 2 / 3), round(vessels / 3), 0};
    case 3:
        return {round(vessels * 4 / 7), round(vessels * 2 / 7), round(vessels / 7)};
    default:
        return {0, 0, 0};
    }
}

// The arrays the vessels can fill: a share that rounds to no vessel would leave an array that no
// projection can run, so the pass takes one array fewer until every array has a vessel.
int arraysWithVessels(int arrays, double vessels) {
    while (arrays > 1 && arrays <= 3) {
        const std::array<int, 3> split = vesselSplit(arrays, vessels);
        if (std::all_of(split.begin(), split.begin() + arrays, [](int v) { return v >= 1; })) break;
        --arrays;
    }
    return arrays;
}

// The vessels at the two design fluxes, averaged, and the model they are sized for.
struct Sizing {
    std::string model;
    int modelRow = 0;
    double vessels = 0.0;
};

Sizing size(int pass, int elements, int typeColumn, double flowGpm) {
    const platform::Grid& data = app::engine::designWindow().grdSSData.grid();
    const double fluxA = needNumber(data, typeColumn, DATA_ROW_WT_FLUX_1);
    const double fluxB = needNumber(data, typeColumn, DATA_ROW_WT_FLUX_2);
    Sizing s;
    s.model = pass == 1 ? data.text(typeColumn, DATA_ROW_WT_MODEL) : kPass2Model;
    s.modelRow = app::input::catalogueRow(s.model);
    if (s.modelRow == 0)
        throw InputFault("model " + s.model + " is not in the catalogue", s.model,
                         InputFault::Subject::Model);
    const double area = needNumber(data, DATA_COL_AREA, s.modelRow);
    const double gpd = flowGpm * 60 * 24;
    s.vessels = (quotient(quotient(quotient(gpd, fluxB), area), elements) +
                 quotient(quotient(quotient(gpd, fluxA), area), elements)) /
                2;
    return s;
}

void writeModel(platform::Grid& table, int col, const Sizing& s) {
    table.setText(col, ARRAY_ROW_MODEL, s.model);
    app::input::writeModelData(app::engine::designWindow(), table, col, s.modelRow);
}

// A vessel of several element kinds still holds the pass's elements per vessel in all: its kinds share
// them as evenly as they go, the first kinds one more, so that the hybrid table and the array table tell
// of the same vessel (7 over 3 kinds is 3 + 2 + 2).
void shareElementsOverKinds(int pass, int arrays, int elements) {
    app::frmSubMain& w = app::engine::designWindow();
    const platform::Grid& arrayTable = w.grdSSArray[pass].grid();
    for (int a = 1; a <= arrays; ++a)
        if (app::input::elementKinds(arrayTable, a) > 1)
            app::input::shareVesselElements(arrayTable, w.grdSSHybrid[pass].grid(), a, elements);
}

// Arrays, elements and (above the flow threshold) vessels of one pass.
void designPass(int pass, Layout layout, double flowGpm, double minFlowGpm, int typeColumn) {
    app::frmSubMain& w = app::engine::designWindow();
    const bool sized = flowGpm > minFlowGpm;
    const Sizing sizing = sized ? size(pass, layout.elements, typeColumn, flowGpm) : Sizing{};
    if (sized) layout.arrays = arraysWithVessels(layout.arrays, sizing.vessels);
    w.grdSSPass.grid().setNumber(PASS_COL_DISPLAY(pass), PASS_ROW_ARRAY_COUNT, layout.arrays);
    mSetArrayCols(pass, layout.arrays, true);
    // The elements go in before the hybrid table is built, so that its single-kind columns take them.
    platform::Grid& arrays = w.grdSSArray[pass].grid();
    for (int col = 1; col <= arrays.columnCount(); ++col)
        arrays.setNumber(col, ARRAY_ROW_ELEMENTS, layout.elements);
    mSetHybridCols(pass, layout.arrays, true);
    shareElementsOverKinds(pass, layout.arrays, layout.elements);
    if (sized) {
        mDesignArrayVessels(pass, layout.arrays, layout.elements, typeColumn, flowGpm);
        mDesignHybridVessels(pass, layout.arrays, layout.elements, typeColumn, flowGpm);
    }
    // The new layout changes the membrane area, whatever edit started the design.
    mCalcPassFlux(pass);
}

} // namespace

void mAutoDesignArray() {
    app::frmSubMain& w = app::engine::designWindow();
    const platform::Grid& pass = w.grdSSPass.grid();
    const double flow1 = needNumber(pass, PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE);
    const Layout layout1 = pass1Layout(needNumber(pass, PASS_COL_INTERNAL(1), PASS_ROW_RECOVERY));
    designPass(1, layout1, flow1, kPass1MinFlowGpm, DATA_COL_WATER_TYPE(1 + w.cboFeed[1].listIndex()));
    if (w.txtPassQty.text() != "2") return;
    const double flow2 = needNumber(pass, PASS_COL_INTERNAL(2), PASS_ROW_PERMEATE);
    const Layout layout2{pass2Arrays(needNumber(pass, PASS_COL_INTERNAL(2), PASS_ROW_RECOVERY)),
                         layout1.elements};
    const int lastType =
        needWhole(w.grdSSData.grid(), DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW);
    designPass(2, layout2, flow2, kPass2MinFlowGpm, DATA_COL_WATER_TYPE(lastType));
}

bool designWhenAutomatic() {
    if (!app::engine::designWindow().chkSystem[app::input::kAutoDesign].isChecked()) return false;
    try {
        mAutoDesignArray();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void mDesignArrayVessels(int pass, int arrays, int elements, int typeColumn, double flowGpm) {
    const Sizing s = size(pass, elements, typeColumn, flowGpm);
    const std::array<int, 3> split = vesselSplit(arrays, s.vessels);
    platform::Grid& table = app::engine::designWindow().grdSSArray[pass].grid();
    for (int col = 1; col <= table.columnCount(); ++col)
        writeModel(table, col, s);
    if (arrays < 1 || arrays > 3) return;
    for (int a = 1; a <= arrays; ++a)
        table.setNumber(a, ARRAY_ROW_VESSELS, split[static_cast<std::size_t>(a - 1)]);
}

void mDesignHybridVessels(int pass, int arrays, int elements, int typeColumn, double flowGpm) {
    const Sizing s = size(pass, elements, typeColumn, flowGpm);
    const std::array<int, 3> split = vesselSplit(arrays, s.vessels);
    app::frmSubMain& w = app::engine::designWindow();
    platform::Grid& table = w.grdSSHybrid[pass].grid();
    for (int col = 1; col <= table.columnCount(); ++col)
        writeModel(table, col, s);
    if (arrays < 1 || arrays > 3) return;
    // Every element kind of an array shares the array's vessels: the columns follow the kinds of the
    // array table, as the hybrid builder laid them out.
    const platform::Grid& arrayTable = w.grdSSArray[pass].grid();
    int col = 0;
    for (int a = 1; a <= arrays; ++a)
        for (int k = app::input::elementKinds(arrayTable, a); k > 0; --k)
            table.setNumber(++col, ARRAY_ROW_VESSELS, split[static_cast<std::size_t>(a - 1)]);
}

} // namespace gArray
