// Shared reads of the result display.
#include "app/results/display_support.h"

#include "app/engine/catalogue.h"
#include "app/engine/engine_tables.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace gDisplay::detail {

using namespace app::tables;
namespace engine = app::engine;

app::frmResult& resultWindow() {
    return app::appWindow<app::frmResult>();
}

double cellValue(const platform::Grid& table, int col, int row) {
    // A stored NaN or infinity reads as 0 as well, so sums and ratios built on the result stay
    // finite.
    const double v = table.numberOr(col, row, 0.0);
    return std::isfinite(v) ? v : 0.0;
}

int cellCount(const platform::Grid& table, int col, int row) {
    return engine::cellInt(table, col, row).value_or(0);
}

double toDisplay(int kind, double internal) {
    double result = 0.0;
    // The result starts at 0 and is what the user sees if the conversion leaves it untouched.
    gUnit::mConvertUnit(kind, internal, result, true);
    return std::isfinite(result) ? result : 0.0;
}

double toInternal(int kind, double shownValue) {
    return engine::toInternal(kind, shownValue);
}

std::string unitName(int kind) {
    return engine::designWindow().cboUnit[kind].text();
}

double ratio(double part, double whole) {
    if (whole == 0.0) return 0.0;
    // The zero test comes first; the finite test then catches an overflowing quotient or a NaN
    // operand. ratio(3, 12) gives 0.25.
    const double q = part / whole;
    return std::isfinite(q) ? q : 0.0;
}

int arraysOfPass(int pass) {
    // A negative count becomes 0, so loops from 1 to this number do not run.
    return std::max(cellCount(engine::passTable(), PASS_COL_DISPLAY(pass), PASS_ROW_ARRAY_COUNT), 0);
}

int arrayRecord(int pass, int array) {
    // With three arrays in pass 1, array 2 of pass 2 is record 5. A pass other than 1 is treated
    // as pass 2.
    return pass == 1 ? array : arraysOfPass(1) + array;
}

Vessel representativeVessel(int arrayRecord) {
    Vessel v;
    // Follows the records down: array record to its first vessel, then that vessel to its first
    // element and element count.
    v.record = cellCount(engine::arrayResTable(), arrayRecord, ARRAYRES_ROW_FIRST_VESSEL);
    v.firstElement = cellCount(engine::vesselResTable(), v.record, VESSELRES_ROW_FIRST_ELEMENT);
    v.elements = std::max(cellCount(engine::vesselResTable(), v.record, VESSELRES_ROW_ELEMENTS), 0);
    return v;
}

std::string elementModel(int elementRecord, int pass, int array) {
    std::string model = engine::elementResTable().text(elementRecord, ELEMRES_ROW_MODEL);
    // The pass is tested before it selects a design table; outside the range an empty model name
    // is returned.
    if (model.empty() && pass >= 1 && pass <= MAX_PASSES)
        model = engine::designArrays(pass).text(array, ARRAY_ROW_MODEL);
    return model;
}

int modelRow(std::string_view model) {
    // Blanks around a name are ignored as the projection ignores them, so that the display judges an
    // element by the model it was computed with.
    return engine::findModelRow(engine::dataTable(), model, true);
}

void step(const std::function<void()>& body) {
    try {
        // Exceptions derived from std::exception end here unreported; others pass on to the
        // caller.
        body();
    } catch (const std::exception&) {
    }
}

void writeShown(platform::Grid& table, int col, int row, double value) {
    table.setText(col, row, mFormatNumber(value));
}

void writeShownDecimals(platform::Grid& table, int col, int row, double value, int decimals) {
    table.setText(col, row, platform::formatFigure(std::isfinite(value) ? value : 0.0, decimals));
}

} // namespace gDisplay::detail
