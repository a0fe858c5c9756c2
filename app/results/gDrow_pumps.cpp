// The high-pressure pumps and the array icons of both passes: each pass a staircase of icons, pass 2's
// on a row above pass 1's, right of pass 1's last array. The flow lines compute the same places from the
// same layout, so these formulas and theirs go together.
#include "app/engine/engine_tables.h"
#include "app/results/gDrow.h"
#include "app/results/gDrow_canvas.h"
#include "app/results/gDrow_state.h"
#include "app/tables/design_tables.h"
#include "platform/diagram/scene.h"

#include <algorithm>

namespace gDrow {

using platform::diagram::loadCopy;
using platform::forms::Image;

namespace {

void placeIcon(const DiagramCanvas& c, int index, double left, double top) {
    Image& icon = loadCopy(c.imgArray, index);
    icon.move(left, top);
    icon.setVisible(true);
    if (c.lblArrRec == nullptr) return;
    platform::forms::Label& recovery = loadCopy(*c.lblArrRec, index);
    recovery.move(icon.left() + icon.width() + 20, icon.top() + 30);
    recovery.setVisible(true);
}

} // namespace

void mDrawPumpArray(int passes, int arrays1, int arrays2, bool isSubMain) {
    // The index ranges of the two passes (11.., 21..) stay apart with at most as many arrays a pass as
    // the result window holds.
    arrays1 = std::clamp(arrays1, 0, app::tables::MAX_ARRAYS_PER_PASS);
    arrays2 = std::clamp(arrays2, 0, app::tables::MAX_ARRAYS_PER_PASS);
    mSetDrawMetrics(isSubMain);
    const DiagramCanvas c = canvasOf(isSubMain);
    const int rowTop1 = mintTopY + (passes - 1) * mintPassStepY;

    Image& pump1 = loadCopy(c.imgPump, 1);
    pump1.move(2 * mintStepX + 2 * mintMarginX, rowTop1);
    pump1.setVisible(true);
    for (int a = 1; a <= arrays1; ++a)
        placeIcon(c, 10 + a, 3 * mintStepX + 2 * mintMarginX + mintPumpW + (a - 1) * (mintArrayW + mintStepX),
                  rowTop1 + (a - 1) * mintArrayStepY);
    if (passes < 2) return;

    const int base2 = 4 * mintStepX + 2 * mintMarginX + mintPumpW;
    Image& pump2 = loadCopy(c.imgPump, 2);
    pump2.move(base2 + arrays1 * (mintArrayW + mintStepX), rowTop1 - mintPassStepY);
    // Without a pump before pass 2 the copy stays hidden at its place.
    pump2.setVisible(!app::engine::systemOption(1));
    const int rowTop2 = rowTop1 - mintPassStepY;
    for (int a = 1; a <= arrays2; ++a)
        placeIcon(c, 20 + a, base2 + (arrays1 + a) * (mintArrayW + mintStepX) - mintArrowW + mintPumpW / 2.0,
                  rowTop2 + (a - 1) * mintArrayStepY);
}

} // namespace gDrow
