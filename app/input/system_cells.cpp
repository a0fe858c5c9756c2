// The System tab's shared cell reads, checked arithmetic and cell looks.
#include "app/input/system_cells.h"

#include "app/engine/engine_tables.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "app/tables/tables_globals.h"
#include "platform/base/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace app::input {

using namespace app::tables;

namespace {

// The cell's text travels in the fault as its unusable value, so a catcher can show what was
// written there. Being noreturn, it lets the strict reads dereference their optional right after
// the check.
[[noreturn]] void noNumberIn(const platform::Grid& table, int col, int row) {
    throw InputFault("cell (" + std::to_string(col) + ", " + std::to_string(row) + ") holds no number",
                     table.text(col, row));
}

} // namespace

double needNumber(const platform::Grid& table, int col, int row) {
    const auto value = table.number(col, row);
    if (!value) noNumberIn(table, col, row);
    return *value;
}

// Shares engine::cellInt with wholeOr, so the strict and the lenient read round the same cell
// alike.
int needWhole(const platform::Grid& table, int col, int row) {
    const auto value = engine::cellInt(table, col, row);
    if (!value) noNumberIn(table, col, row);
    return *value;
}

int wholeOr(const platform::Grid& table, int col, int row, int fallback) {
    return engine::cellInt(table, col, row).value_or(fallback);
}

double needNumber(std::string_view text) {
    const auto value = engine::textNumber(text);
    if (!value) throw InputFault("\"" + std::string(text) + "\" is not a number", std::string(text));
    return *value;
}

// The exact test also catches -0.0 and 0 / 0. A tiny divisor passes it, and finite then stops a
// result that has overflowed.
double quotient(double a, double b) {
    if (b == 0.0) throw InputFault("division by zero", "0");
    return finite(a / b);
}

double finite(double value) {
    // Stops NaN as well as both infinities; this fault carries no unusable value.
    if (!std::isfinite(value)) throw InputFault("overflow");
    return value;
}

double toInternal(int kind, double shown) {
    return finite(engine::toInternal(kind, shown));
}

// Any number comes down to one or two passes: 1.4 gives 1, 1.5 gives 2 and 7 gives 2.
int passCount(const frmSubMain& window) {
    return engine::textNumber(window.txtPassQty.text()).value_or(1.0) >= 1.5 ? 2 : 1;
}

// The count is not held to the table's columns, so a caller that walks the arrays has to bound it,
// as updateHybridAvailability does.
int arrayCount(const frmSubMain& window, int pass) {
    return wholeOr(window.grdSSPass.grid(), PASS_COL_DISPLAY(pass), PASS_ROW_ARRAY_COUNT, 1);
}

int catalogueRow(std::string_view model) {
    return engine::findModelRow(engine::dataTable(), model, false);
}

void writeModelData(frmSubMain& window, platform::Grid& table, int col, int catalogueRow) {
    const platform::Grid& data = window.grdSSData.grid();
    // The default goes into the tag itself, so later readers of the tag see the temperature used
    // here.
    if (platform::trimBlanks(window.txtSysTemp.tag()).empty()) window.txtSysTemp.setTag("25");
    // The fallback covers a tag that is filled but no number; such a tag stays as it is.
    const double tempC = engine::textNumber(window.txtSysTemp.tag()).value_or(25.0);
    table.setNumber(col, ARRAY_ROW_MODEL_SEQ, catalogueRow);
    engine::copyModelRows(data, catalogueRow, table, col, tempC);
}

void makeModelCellsText(platform::Grid& table) {
    const auto text = platform::CellType::edit(platform::HAlign::Left, 20);
    for (int col = 1; col <= table.columnCount(); ++col)
        if (!(table.cellType(col, ARRAY_ROW_MODEL) == text)) table.setCellType(col, ARRAY_ROW_MODEL, text);
}

// Clamping keeps at least one hybrid column per array, which the column sums of firstKindColumn
// rely on: 0 gives 1, 5 gives 3.
int elementKinds(const platform::Grid& arrays, int array) {
    return std::clamp(wholeOr(arrays, array, ARRAY_ROW_KINDS, 1), 1, 3);
}

int headArrayNumber(const platform::Grid& table, int col) {
    const std::string head = table.headText(col, 0);
    const std::size_t last = head.find_last_not_of(" \t");
    if (last == std::string::npos) return 0;
    std::size_t first = last + 1;
    // Walks back from the last non-blank over at most two digits: "Array 12 " gives 12, "Array
    // 123" gives 23. The limit also keeps std::stoi from overflowing, and the cast is needed
    // because isdigit is undefined for negative char values.
    while (first > 0 && last + 1 - first < 2 && std::isdigit(static_cast<unsigned char>(head[first - 1])))
        --first;
    return first > last ? 0 : std::stoi(head.substr(first, last + 1 - first));
}

void updateHybridAvailability(frmSubMain& window) {
    bool mixed = false;
    for (int p = 1; p <= MAX_PASSES && !mixed; ++p) {
        const platform::Grid& arrays = window.grdSSArray[p].grid();
        // The count cell can name more arrays than the table has columns, so the smaller of the
        // two ends the walk.
        const int count = std::min(arrayCount(window, p), arrays.columnCount());
        for (int a = 1; a <= count && !mixed; ++a) {
            const int kinds = wholeOr(arrays, a, ARRAY_ROW_KINDS, 1);
            mixed = kinds == 2 || kinds == 3;
        }
    }
    window.chkSystem[kHybrid].setEnabled(false);
    if (mixed) window.chkSystem[kHybrid].setEnabled(true);
}

void reachSecondPassPh(frmSubMain& window) {
    platform::forms::CheckBox& option = window.chkSystem[kPass2Ph];
    option.setEnabled(passCount(window) == 2 && window.chkIonAnalysis.isChecked());
    // Read after setEnabled, so that enabled() already reflects the current passes and analysis; a
    // ticked but disabled option leaves the dosing boxes disabled.
    const bool dosing = option.enabled() && option.isChecked();
    window.cboSysChem[0].setEnabled(dosing);
    window.txtSys2ndConc.setEnabled(dosing);
    window.txtSys2ndAdjusted.setEnabled(dosing);
}

} // namespace app::input
