// The side streams of a pass: the array recycle (concentrate of array "from" led back, one array step
// below, to the inlet of array "to"; into array 1 it ends on the feed ahead of the pump) and the
// permeate-blending by-pass (feed taken ahead of the pump, over the pass, down onto its product line).
// Each takes one position number, after the numbers of the main streams.
#include "app/engine/engine_tables.h"
#include "app/input/frmSubMain.h"
#include "app/results/gDrow.h"
#include "app/results/gDrow_canvas.h"
#include "app/results/gDrow_draw.h"
#include "app/results/gDrow_state.h"
#include "app/tables/design_tables.h"

namespace gDrow {

using namespace platform::forms;
using namespace app::tables;

void mDrawRecycleLine(int x0, int y0, int& lineIndex, int pass, int arrays, bool isSubMain) {
    const DiagramCanvas c = canvasOf(isSubMain);
    const platform::Grid& recycle = app::appWindow<app::frmSubMain>().grdSSArrRec.grid();
    const double flow = recycle.number(pass, RECYCLE_ROW_FLOW).value_or(0.0);
    const int from = app::engine::cellInt(recycle, pass, RECYCLE_ROW_FROM).value_or(0);
    const int to = app::engine::cellInt(recycle, pass, RECYCLE_ROW_TO).value_or(0);
    // The recycle table refuses arrays outside the pass, but keeps what was typed in the shown cell: such
    // a recycle has no place in the drawing.
    if (!(flow > 0 && to >= 1 && from >= to && from <= arrays)) return;

    const int S = mintStepX, W = mintArrayW;
    const int intoFirst = to == 1 ? 1 : 0;
    const int shifted = (pass == 2 || to == 1) ? 1 : 0;
    const int span = from - to + 1;
    const double base = x0 + S + W / 2.0 + shifted * mintArrowW / 2.0;
    double xFrom = base + (from - 1) * (W + S);
    double xTo = base + (to - 2) * (W + S) - intoFirst * mintPumpW;
    if (pass == 1) {
        xFrom += 2 * S;
        xTo += 1.5 * S;
    }
    double y = y0 + from * mintArrayStepY;
    if (isSubMain && pass == 2) y += mintPosOfsY / 2.0;

    int k = lineIndex;
    Line& back = draw::streamLine(c, k, xFrom, y, xTo, y);
    draw::arrowHead(c.imgArrowLeft, k, xTo, y - mintArrowOfs);
    draw::positionLabel(c, k, std::to_string(pass) + "R1", xTo + mintPosOfsX, back.y1() - mintPosOfsY);
    lineIndex = ++k;
    Line& rise = draw::streamLine(c, k, xTo, y, xTo, y - span * mintArrayStepY);
    rise.zOrder(0);
    draw::arrowUp(c, k, rise);
    ++mintPosSkip;
    ++lineIndex;
}

void mDrawBlendLine(int x0, int y0, int& lineIndex, int pass, int arrays, bool isSubMain) {
    mSetDrawMetrics(isSubMain);
    const DiagramCanvas c = canvasOf(isSubMain);
    const int S = mintStepX, O = mintArrowOfs, W = mintArrayW, H = mintArrayH, A = mintArrowW;

    int k = lineIndex;
    const double xv = isSubMain && pass == 2 ? x0 + S + 50 : x0 + S / 3.0;
    Line& rise = draw::streamLine(c, k, xv, y0, xv, y0 - mintPassStepY - 2 * H + (pass % 2) * H / 2.0);
    const Image& up = draw::arrowUp(c, k, rise);
    ++mintPosSkip;
    k = ++lineIndex;

    const int tail = isSubMain ? 500 : (pass == 1 ? 1000 : 870);
    const double x1 = up.left();
    const double x2 =
        x1 + mintPumpW / 2.0 + S + (pass * A) / 2 + S + W - A - O + (arrays - 1) * (W + S) + tail;
    Line& over = draw::streamLine(c, k, x1, up.top(), x2, up.top());
    const Image& right = draw::arrowRight(c, k, over);
    draw::positionLabel(c, k, std::to_string(pass) + "B1", x1 + mintPosOfsX - W / 2.0,
                        over.y1() - mintPosOfsY);
    k = ++lineIndex;

    Line& fall =
        draw::streamLine(c, k, x2, right.top() + O, x2, y0 - mintPassStepY - (pass / 2) * H / 2.0 - A);
    fall.zOrder(0);
    draw::arrowHead(c.imgArrowDown, k, fall.x1() - A / 2.0 + O / 2.0, fall.y2());
    ++mintPosSkip;
    ++lineIndex;
}

} // namespace gDrow
