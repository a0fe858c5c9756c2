// The builders of the array and hybrid table columns: one array table column per array, one hybrid
// column per element kind of each array, each refreshed from the element catalogue.
#include "app/engine/engine_tables.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/input/vessel_kinds.h"
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "app/tables/table_layouts.h"
#include "app/tables/tables_globals.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace gArray {

using namespace app::tables;
using app::input::catalogueRow;
using app::input::elementKinds;
using app::input::wholeOr;
using app::input::writeModelData;

namespace {

constexpr const char* kDefaultModel = "QV8040-HA";

// The head of column 1 up to its first "1" ("Array 1" gives "Array "); no "1", no prefix.
std::string headPrefix(const platform::Grid& table) {
    const std::string head = table.headText(1, 0);
    const auto one = head.find('1');
    return one == std::string::npos ? std::string() : head.substr(0, one);
}

// A number cell that holds no number takes the value (and, for the pressures, its psig twin too).
void defaultIfEmpty(platform::Grid& table, int col, int row, double value, int twinRow = 0) {
    if (table.number(col, row)) return;
    table.setNumber(col, row, value);
    if (twinRow != 0) table.setNumber(col, twinRow, value);
}

void setModel(app::frmSubMain& w, platform::Grid& table, int col, const std::string& model, int row) {
    table.setText(col, ARRAY_ROW_MODEL, model);
    if (row != 0) writeModelData(w, table, col, row);
}

void markColumn(platform::Grid& table, int col, const std::string& head) {
    table.setColumnWidth(col, kArrayColumnWidth);
    table.setHeadText(col, 0, head);
}

void recordCount(app::frmSubMain& w, int pass, int count) {
    w.grdSSPass.grid().setNumber(PASS_COL_INTERNAL(pass), PASS_ROW_ARRAY_COUNT, count);
}

int sum(const std::vector<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// The elements of each kind of a vessel of several kinds. The counts the kinds held stay while the
// array keeps its kinds and, under "Same Vessel length" (passLength above 0), while they still make a
// vessel of the pass's length; otherwise the kinds share that length, or the array's own elements (its
// vessel's total), anew.
std::vector<int> kindElements(const std::vector<std::vector<int>>& held, int array, int kinds, int passLength,
                              int arrayElements) {
    if (array < static_cast<int>(held.size())) {
        const std::vector<int>& counts = held[static_cast<std::size_t>(array)];
        const bool whole = static_cast<int>(counts.size()) == kinds &&
                           std::all_of(counts.begin(), counts.end(), [](int n) { return n >= 1; });
        if (whole && (passLength == 0 || sum(counts) == passLength)) return counts;
    }
    const int elements = passLength > 0 ? passLength : arrayElements;
    std::vector<int> shared;
    for (int k = 1; k <= kinds; ++k)
        shared.push_back(app::input::kindShare(elements, kinds, k));
    return shared;
}

// The model of kind `kind` of array `array` after a rebuild that set the count: the kinds of a vessel of
// several keep the models they held, wherever the other arrays' kinds moved their columns; a single
// kind, or a kind the vessel did not have, takes the array's model (the default when it has none).
std::string kindModel(const std::vector<std::vector<std::string>>& held, const platform::Grid& arrays,
                      int array, int kind) {
    if (array < static_cast<int>(held.size())) {
        const std::vector<std::string>& models = held[static_cast<std::size_t>(array)];
        if (models.size() > 1 && kind <= static_cast<int>(models.size()) &&
            !models[static_cast<std::size_t>(kind - 1)].empty())
            return models[static_cast<std::size_t>(kind - 1)];
    }
    const std::string model = arrays.text(array, ARRAY_ROW_MODEL);
    return model.empty() ? kDefaultModel : model;
}

} // namespace

void mSetArrayCols(int pass, int count, bool setCount) {
    app::frmSubMain& w = app::engine::designWindow();
    platform::Grid& t = w.grdSSArray[pass].grid();
    gstrHybridCntList = "1\t2\t3\t";
    const std::string model1 = t.text(1, ARRAY_ROW_MODEL);
    const int elements1 = wholeOr(t, 1, ARRAY_ROW_ELEMENTS, 1);
    const int row1 = catalogueRow(model1);
    if (setCount)
        t.setColumnCount(count = gInit::clampArrayCount(count));
    else
        count = t.columnCount();
    recordCount(w, pass, count);
    const std::string prefix = headPrefix(t);
    const bool sameModel = w.chkSystem[app::input::kSameElementType].isChecked();
    const bool sameLength = w.chkSystem[app::input::kSameVesselLength].isChecked();
    for (int a = 1; a <= count; ++a) {
        markColumn(t, a, prefix + std::to_string(a));
        if (sameModel) {
            setModel(w, t, a, model1, row1);
        } else {
            std::string model = t.text(a, ARRAY_ROW_MODEL);
            if (model.empty()) model = kDefaultModel;
            setModel(w, t, a, model, catalogueRow(model));
        }
        defaultIfEmpty(t, a, ARRAY_ROW_VESSELS, 1);
        defaultIfEmpty(t, a, ARRAY_ROW_BOOST_PRESS, 0, ARRAY_ROW_BOOST_PSIG);
        defaultIfEmpty(t, a, ARRAY_ROW_BACK_PRESS, 0, ARRAY_ROW_BACK_PSIG);
        if (!t.number(a, ARRAY_ROW_KINDS)) {
            t.setCellType(a, ARRAY_ROW_KINDS,
                          platform::CellType::combo(gstrHybridCntList, false, platform::HAlign::Center));
            t.setComboIndex(a, ARRAY_ROW_KINDS, 0);
        }
        if (sameLength) t.setNumber(a, ARRAY_ROW_ELEMENTS, elements1);
    }
}

void mSetHybridCols(int pass, int count, bool setCount) {
    app::frmSubMain& w = app::engine::designWindow();
    platform::Grid& h = w.grdSSHybrid[pass].grid();
    platform::Grid& arrays = w.grdSSArray[pass].grid();
    const std::string model1 = h.text(1, ARRAY_ROW_MODEL);
    const int row1 = catalogueRow(model1);
    const std::vector<std::vector<int>> held = app::input::heldKindElements(h);
    const std::vector<std::vector<std::string>> heldModels = app::input::heldKindModels(h);
    if (setCount) {
        count = gInit::clampArrayCount(count);
        int columns = 0;
        for (int a = 1; a <= count; ++a)
            columns += elementKinds(arrays, a);
        h.setColumnCount(columns);
    } else {
        count = gInit::clampArrayCount(app::input::headArrayNumber(h, h.columnCount()));
    }
    recordCount(w, pass, count);
    const std::string prefix = headPrefix(h);
    const bool sameModel = w.chkSystem[app::input::kSameElementType].isChecked();
    const bool sameLength = w.chkSystem[app::input::kSameVesselLength].isChecked();
    // Every vessel of the pass is as long as array 1's, whose elements cell tells its whole vessel.
    const int passLength = wholeOr(arrays, 1, ARRAY_ROW_ELEMENTS, 1);
    int c = 0;
    for (int a = 1; a <= count; ++a) {
        const int kinds = elementKinds(arrays, a);
        const int vessels = wholeOr(arrays, a, ARRAY_ROW_VESSELS, 1);
        const std::vector<int> counts = kindElements(held, a, kinds, sameLength ? passLength : 0,
                                                     wholeOr(arrays, a, ARRAY_ROW_ELEMENTS, kinds));
        for (int k = 1; k <= kinds; ++k) {
            ++c;
            markColumn(h, c, prefix + std::to_string(a));
            if (sameModel) {
                setModel(w, h, c, model1, row1);
            } else {
                // Without a new count the columns stay where they are, each with its model.
                const std::string model =
                    setCount ? kindModel(heldModels, arrays, a, k) : h.text(c, ARRAY_ROW_MODEL);
                const int row = catalogueRow(model);
                setModel(w, h, c, model, row);
                // A single kind is its array: a model chosen for it here is the array's, which a rebuild
                // with a count gives the kind back.
                if (!setCount && kinds == 1) setModel(w, arrays, a, model, row);
            }
            if (kinds == 1)
                h.setText(c, ARRAY_ROW_ELEMENTS, arrays.text(a, ARRAY_ROW_ELEMENTS));
            else
                h.setNumber(c, ARRAY_ROW_ELEMENTS, counts[static_cast<std::size_t>(k - 1)]);
            h.setNumber(c, ARRAY_ROW_VESSELS, vessels);
            defaultIfEmpty(h, c, ARRAY_ROW_VESSELS, 1);
            defaultIfEmpty(h, c, ARRAY_ROW_ELEMENTS, 1);
            defaultIfEmpty(h, c, ARRAY_ROW_BOOST_PRESS, 0, ARRAY_ROW_BOOST_PSIG);
            defaultIfEmpty(h, c, ARRAY_ROW_BACK_PRESS, 0, ARRAY_ROW_BACK_PSIG);
        }
        // The array's elements cell tells the whole vessel, which under "Same Vessel length" is the pass's.
        if (sameLength && kinds > 1) arrays.setNumber(a, ARRAY_ROW_ELEMENTS, sum(counts));
    }
}

} // namespace gArray
