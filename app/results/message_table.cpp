// The message table of a projection's errors and warnings: its reset before each projection, its counts
// and the counter caption made of them.
#include "app/engine/engine_tables.h"
#include "app/frame/gLanguage.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <iterator>
#include <string>
#include <vector>

namespace gDisplay {

using namespace app::tables;
using namespace detail;

// Flag and value are cleared in each row from 1 to MSG_ROWS, so no mark of an earlier projection
// reaches mCountMessages or markScaleRows, which both read the flag column.
void mResetMessageTable() {
    platform::Grid& messages = app::engine::messageTable();
    for (int row = 1; row <= MSG_ROWS; ++row) {
        messages.setText(MSG_COL_FLAG, row, "0");
        messages.setText(MSG_COL_VALUE, row, "");
        // The saturation rows keep their "%" and remark: only their value changes.
        const bool saturation = (row >= 13 && row <= 17) || (row >= 20 && row <= 24);
        // Row 17 leaves here with its unit and model texts intact, while row 18 goes on and loses
        // both.
        if (saturation) continue;
        messages.setText(MSG_COL_UNIT, row, "");
        messages.setText(MSG_COL_MODEL, row, "");
    }
}

// Both counts restart at zero, so the caller's old values don't matter. Only a flag equal to 1
// counts, and the row number alone decides between error and warning.
void mCountMessages(int& errors, int& warnings) {
    const platform::Grid& messages = app::engine::messageTable();
    errors = 0;
    warnings = 0;
    for (int row = 1; row <= MSG_ROWS; ++row)
        if (cellCount(messages, MSG_COL_FLAG, row) == 1) ++(MSG_ROW_IS_ERROR(row) ? errors : warnings);
}

std::vector<int> mMessageRows(MessageGroup group) {
    if (group == MSG_GROUP_ERRORS) return {std::begin(MSG_ERROR_ROWS), std::end(MSG_ERROR_ROWS)};
    const int first = group == MSG_GROUP_PROJECTION ? MSG_ROW_WARN_BASE(1) : MSG_ROW_SCALE_BASE(1);
    // The projection group ends one row before the first pass's scale rows, so the two warning
    // groups never share a row. Any group other than errors and projection gets the scale range.
    const int last = group == MSG_GROUP_PROJECTION ? MSG_ROW_SCALE_BASE(1) - 1 : MSG_ROW_LAST_WARNING;
    std::vector<int> rows;
    for (int row = first; row <= last; ++row)
        rows.push_back(row);
    return rows;
}

// The caption is a snapshot: call this again after flags change.
void mSetCounterCaption() {
    int errors = 0, warnings = 0;
    mCountMessages(errors, warnings);
    resultWindow().cmdErrWarn.setCaption(
        gLanguage::mGetMessageArgs("R", 1, std::to_string(errors), std::to_string(warnings)));
}

} // namespace gDisplay
