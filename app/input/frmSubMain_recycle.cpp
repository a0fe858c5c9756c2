// The array recycle table: per pass the array whose concentrate goes back, the array that takes it, and
// the recycle flow. The two array numbers are checked at every keystroke; the flow is kept in gpm.
#include "app/engine/engine_tables.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/input/system_cells.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"

namespace app {

using namespace app::tables;
using input::wholeOr;

void frmSubMain::grdSSArrRec_EditChange(int col, int row) {
    auto& t = grdSSArrRec.grid();
    // A cell being emptied or half-typed ("-") is no entry yet: no message for it.
    const auto typed = t.number(col, row);
    if (!typed) return;
    const double x = *typed;
    double internal = 0;
    switch (row) {
    case RECYCLE_ROW_FROM: {
        // The source may be any array of the pass from the target on: concentrate only flows forward.
        const int arrays = wholeOr(grdSSPass.grid(), col, PASS_ROW_ARRAY_COUNT, 0);
        const int target = wholeOr(t, col, RECYCLE_ROW_TO, 0);
        if (x > 0 && x <= arrays && x >= target)
            internal = x;
        else
            gLanguage::mShowMessage("S", 1, "\n", "", "Data Error");
        break;
    }
    case RECYCLE_ROW_TO: {
        const int source = wholeOr(t, col, RECYCLE_ROW_FROM, 0);
        if (x > 0 && x <= source)
            internal = x;
        else
            gLanguage::mShowMessage("S", 2, "", "", "Data Error");
        break;
    }
    case RECYCLE_ROW_FLOW:
        internal = engine::toInternal(gUnit::kFlow, x);
        break;
    default:
        break;
    }
    if (col == PASS_COL_DISPLAY(1) || col == PASS_COL_DISPLAY(2))
        t.setNumber(PASS_COL_INTERNAL(col), row, internal);
    gDrow::mRefreshSketch();
}

void frmSubMain::grdSSArrRec_TextTipFetch(int col, int row, platform::TipRequest& tip) {
    if (row != RECYCLE_ROW_FLOW || (col != PASS_COL_DISPLAY(1) && col != PASS_COL_DISPLAY(2))) return;
    tip.text = "GPM : " + grdSSArrRec.grid().text(PASS_COL_INTERNAL(col), RECYCLE_ROW_FLOW);
    tip.show = true;
}

void frmSubMain::grdSSArrRec_GotFocus() {
    grdSSArrRec.grid().setDisplaySetting(false);
}

void frmSubMain::grdSSArrRec_LostFocus() {
    grdSSArrRec.grid().setDisplaySetting(true);
}

} // namespace app
