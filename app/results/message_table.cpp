// The message table of a projection's errors and warnings: its reset before each projection, its counts
// and the counter caption made of them.
#include "app/engine/engine_tables.h"
#include "app/frame/gLanguage.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <string>

namespace gDisplay {

using namespace app::tables;
using namespace detail;

void mResetMessageTable() {
    platform::Grid& messages = app::engine::messageTable();
    for (int row = 1; row <= MSG_ROWS; ++row) {
        messages.setText(MSG_COL_FLAG, row, "0");
        messages.setText(MSG_COL_VALUE, row, "");
        // The saturation rows keep their "%" and remark: only their value changes.
        const bool saturation = (row >= 13 && row <= 17) || (row >= 20 && row <= 24);
        if (saturation) continue;
        messages.setText(MSG_COL_UNIT, row, "");
        messages.setText(MSG_COL_MODEL, row, "");
    }
}

void mCountMessages(int& errors, int& warnings) {
    const platform::Grid& messages = app::engine::messageTable();
    errors = 0;
    warnings = 0;
    for (int row = 1; row <= MSG_ROWS; ++row)
        if (cellCount(messages, MSG_COL_FLAG, row) == 1) ++(row <= 2 ? errors : warnings);
}

void mSetCounterCaption() {
    int errors = 0, warnings = 0;
    mCountMessages(errors, warnings);
    resultWindow().cmdErrWarn.setCaption(
        gLanguage::mGetMessageArgs("R", 1, std::to_string(errors), std::to_string(warnings)));
}

} // namespace gDisplay
