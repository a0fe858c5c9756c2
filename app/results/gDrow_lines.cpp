// The flow lines of the plant: feed lines, each array's permeate and concentrate, the permeate header and
// product lines of each pass, the feed of pass 2, with their arrow heads, the symbols on the streams and
// the stream labels; on the result window every stream gets its numbered position. The drawing order
// fixes the position numbers that the tips and the report read, so it is kept step for step.
#include "app/engine/engine_tables.h"
#include "app/input/frmSubMain.h"
#include "app/results/gDrow.h"
#include "app/results/gDrow_canvas.h"
#include "app/results/gDrow_draw.h"
#include "app/results/gDrow_state.h"
#include "app/tables/design_tables.h"
#include "platform/diagram/scene.h"

#include <algorithm>
#include <functional>
#include <string>

namespace gDrow {

using namespace platform::forms;
using namespace app::tables;
using platform::diagram::loadCopy;
using platform::diagram::showInFront;

namespace {

// A cell the drawing tests only for its sign; one that holds no number counts as 0.
double cellValue(const GridControl& table, int col, int row) {
    return table.grid().number(col, row).value_or(0.0);
}

bool scaleOption(int index) {
    return app::engine::isChecked(app::appWindow<app::frmSubMain>().chkScale[index]);
}

// The geometry of one pass's staircase: centre of array a, level of its concentrate, level of the
// permeate header.
struct PassRow {
    int pass;
    int arrays;
    std::function<double(int)> centreX;
    std::function<double(int)> concY;
    double headY;
};

// Indices of the lines that later steps hang their symbols on.
struct PassLines {
    int lastConc = 0;
    int permeate = 0;
    int product = 0;
};

class FlowDrawing {
public:
    explicit FlowDrawing(const DiagramCanvas& canvas) : c(canvas) {}

    const DiagramCanvas& c;
    int i = 1; // the running line index

    Line& line(double x1, double y1, double x2, double y2) { return draw::streamLine(c, i, x1, y1, x2, y2); }

    // A dosing point on the stream whose right arrow is imgArrowRight(k), under the current index: the
    // dosing mark above the arrow, its feed line down to the arrow and a down-pointing head.
    void dosing(int k) {
        if (k <= 0 || !c.imgArrowRight.exists(k)) return;
        const Image& reference = c.imgArrowRight[k];
        Image& mark = loadCopy(c.imgCham, i);
        const double w = mark.width(), h = mark.height();
        mark.move(reference.left() + mintArrowW - w / 2, reference.top() - h - mintArrayH - mintArrowOfs);
        showInFront(mark);
        Line& feed = loadCopy(c.linCham, i);
        const double x = mark.left() + w / 2;
        feed.setEnds(x, mark.top() + h / 2, x, reference.top() - 2 * mintArrowOfs);
        feed.setVisible(true);
        draw::arrowDown(c, i, feed);
    }

    // The arrays of one pass with their permeate and concentrate lines, the header segments between
    // them and, after the last, the pass's permeate and product lines.
    PassLines passArrays(const PassRow& row) {
        const GridControl& arrays = app::appWindow<app::frmSubMain>().grdSSArray[row.pass];
        const std::string p = std::to_string(row.pass);
        PassLines out;
        for (int a = 1; a <= row.arrays; ++a) {
            const std::string digit = std::to_string(a);
            const double cx = row.centreX(a), cy = row.concY(a);
            Line& permeate = line(cx, cy, cx, row.headY);
            draw::arrowUp(c, i, permeate);
            draw::positionLabelAt(c, i, p + "P" + digit, permeate, true);
            if (cellValue(arrays, a, ARRAY_ROW_BACK_PRESS) > 0) {
                Image& valve = loadCopy(c.imgPermBackP, i);
                valve.move(permeate.x1() - valve.width() / 2, permeate.y2() + mintArrayW / 2.0);
                valve.setVisible(true);
            }
            ++i;
            Line& conc = line(cx, cy, cx + mintStepX + mintArrayW / 2.0, cy);
            draw::arrowRight(c, i, conc);
            draw::positionLabelAt(c, i, p + "C" + digit, conc, false);
            if (cellValue(arrays, a, ARRAY_ROW_BOOST_PRESS) > 0) {
                // The booster stands on the stream that enters array a.
                Image& booster = loadCopy(c.imgBoostPump, i);
                const double lift = c.isSubMain ? 100 : 0;
                booster.move(conc.x1() - mintStepX - mintArrayW / 2.0 - mintArrowW,
                             conc.y1() - booster.height() / 2 - mintPassStepY / 2.0 - lift);
                showInFront(booster);
            }
            out.lastConc = i;
            if (a < row.arrays) {
                Line& header = loadCopy(c.linTemp, i);
                header.setEnds(cx, row.headY, cx + mintStepX + mintArrayW, row.headY);
                header.setVisible(true);
                draw::arrowHead(c.imgArrowRightTemp, i, header.x2() - mintArrowW, header.y2() - mintArrowOfs);
                ++i;
                continue;
            }
            ++i;
            Line& passPermeate = line(cx, row.headY, cx + mintStepX + mintArrayW / 2.0, row.headY);
            draw::arrowRight(c, i, passPermeate);
            draw::positionLabelAt(c, i, row.pass == 1 ? "1IP" : "2L1", passPermeate, false);
            out.permeate = i;
            ++i;
            Line& product = line(passPermeate.x2(), row.headY, passPermeate.x2() + mintStepX, row.headY);
            draw::arrowRight(c, i, product);
            draw::positionLabelAt(c, i, row.pass == 1 ? "1LP" : "2L2", product, false);
            out.product = i;
        }
        return out;
    }

    // A stream label beside the right arrow of line k.
    void labelAtArrow(Label& label, int k, double dx, double dy) {
        if (k <= 0 || !c.imgArrowRight.exists(k)) return;
        const Image& arrow = c.imgArrowRight[k];
        label.move(arrow.left() + dx, arrow.top() + dy);
        label.setVisible(true);
    }
};

} // namespace

void mDrawFlowLines(int passes, int arrays1, int& arrays2, bool isSubMain) {
    mSetDrawMetrics(isSubMain);
    const DiagramCanvas c = canvasOf(isSubMain);
    if (passes < 2) arrays2 = 0;
    // A position tag carries the array as one character, so a pass has at most as many arrays as the
    // result window holds.
    const int n1 = std::clamp(arrays1, 0, MAX_ARRAYS_PER_PASS);
    const int n2 = std::clamp(arrays2, 0, MAX_ARRAYS_PER_PASS);
    const bool twoPasses = passes >= 2;
    const auto& design = app::appWindow<app::frmSubMain>();

    const int S = mintStepX, O = mintArrowOfs, W = mintArrayW, H = mintArrayH, P = mintPumpW, A = mintArrowW;
    const int xFeed = 2 * mintMarginX + S;
    const int rowTop1 = mintTopY + (passes - 1) * mintPassStepY;
    const int yFeed = draw::whole(rowTop1 + H / 2.0);
    const int xArr1 = draw::whole(xFeed + P + W / 2.0);
    const auto cx1 = [&](int a) -> double { return xArr1 + (a + 1) * S + (a - 1) * W; };
    const auto yConc1 = [&](int a) -> double { return yFeed + a * mintArrayStepY; };
    const int yHead1 = yFeed - mintPassStepY;
    const int xFeed2 = static_cast<int>(cx1(n1)) + S - A;
    const double yFeed2 = mintTopY + H / 2.0;
    const int xArr2 = draw::whole(xFeed2 + S + W + P / 2.0);
    const auto cx2 = [&](int a) -> double { return xArr2 + a * (S + W); };
    const auto yConc2 = [&](int a) -> double { return mintTopY + a * mintArrayStepY + H / 2.0; };
    const int yHead2 = mintTopY - mintPassStepY;
    const int xSplit = draw::whole(xArr2 + (n1 + 1) * O - P / 2.0 - 1000);

    FlowDrawing d(c);
    // The feed: to the pump, through it, on to the first array.
    for (int k = 1; k <= 3; ++k) {
        const double x1 = xFeed + (k - 2) * S + (k == 3 ? P : 0);
        Line& feed = d.line(x1, yFeed, x1 + S, yFeed);
        draw::arrowRight(c, d.i, feed);
        draw::positionLabelAt(c, d.i, "1F" + std::to_string(k), feed, false);
        if (k == 1) {
            c.lblFeed.move(xFeed - (isSubMain ? 500 : 800), yFeed - (isSubMain ? 120 : 300));
            c.lblFeed.setVisible(true);
        }
        ++d.i;
    }
    if (scaleOption(1)) d.dosing(2);

    const PassLines pass1 = d.passArrays(PassRow{1, n1, cx1, yConc1, static_cast<double>(yHead1)});
    if (pass1.product > 0) {
        d.labelAtArrow(loadCopy(c.lblConc, 1), pass1.lastConc, 110, -50);
        ++d.i;
        if (!twoPasses) {
            d.labelAtArrow(c.lblProd, pass1.product, 110, -50);
            mDrawRecycleLine(xFeed, yFeed, d.i, 1, n1, isSubMain);
        }
    }
    if (!twoPasses) {
        if (app::engine::systemOption(6)) d.dosing(pass1.permeate);
    } else {
        // The feed of pass 2: from its pump (or, without one, a pump width further left) to its first array.
        const bool noPump = app::engine::systemOption(1);
        const double x1 = noPump ? xFeed2 + S + W - P / 2.0 : xFeed2 + S + W + P / 2.0;
        Line& feed2 = d.line(x1, yFeed2, x1 + S + W / 2.0 + (noPump ? P : 0), yFeed2);
        draw::arrowRight(c, d.i, feed2);
        draw::positionLabelAt(c, d.i, "2F1", feed2, false);
        ++d.i;
        if (app::engine::systemOption(5)) d.dosing(pass1.product);

        const PassLines pass2 = d.passArrays(PassRow{2, n2, cx2, yConc2, static_cast<double>(yHead2)});
        if (pass2.product > 0) {
            // The junction where pass 2's concentrate returns to the feed of pass 1; it takes its line
            // index and counts as unnumbered even while the concentration recycle is off and it is hidden.
            const bool recycle = app::engine::systemOption(9);
            const Image& lastArrow = c.imgArrowRight[pass2.lastConc];
            const Image& feedArrow = c.imgArrowRight[1];
            Image& mark1 = loadCopy(c.imgA, 1);
            mark1.move(lastArrow.left() + 110, lastArrow.top() - 100);
            Image& mark2 = loadCopy(c.imgA, 2);
            mark2.move(feedArrow.left() - mark2.width() / 2 - A, mintTopY);
            ++d.i;
            Line& junction = loadCopy(c.linFlow, d.i);
            const double x = mark2.left() + mark2.width() / 2;
            junction.setEnds(x, mark2.top() + mark2.height(), x, feedArrow.top() - 2 * O);
            Image& down = loadCopy(c.imgArrowDown, d.i);
            down.move(junction.x1() - O, junction.y2());
            for (Control* part : std::initializer_list<Control*>{&mark1, &mark2, &junction, &down})
                part->setVisible(recycle);
            junction.zOrder(0);
            down.zOrder(0);
            ++mintPosSkip;
            Label& conc2 = loadCopy(c.lblConc, 2);
            d.labelAtArrow(conc2, pass2.lastConc, 110 + mark1.width() + A - (recycle ? 0 : 250), -100);
            d.labelAtArrow(c.lblProd, pass2.product, 110, -50);
            ++d.i;
        }
        if (app::engine::systemOption(6)) d.dosing(pass2.permeate);
        mDrawRecycleLine(xFeed, yFeed, d.i, 1, n1, isSubMain);
        mDrawRecycleLine(xArr2 + (n1 + 1) * O, yHead1, d.i, 2, n2, isSubMain);
    }

    const GridControl& passTable = design.grdSSPass;
    const bool blending = app::engine::systemOption(2);
    if (blending && cellValue(passTable, PASS_COL_DISPLAY(1), PASS_ROW_BLENDING) > 0)
        mDrawBlendLine(draw::whole(xFeed - P / 2.0 - A / 2.0), yFeed, d.i, 1, n1, isSubMain);
    if (twoPasses && blending && cellValue(passTable, PASS_COL_DISPLAY(2), PASS_ROW_BLENDING) > 0)
        mDrawBlendLine(xSplit + (isSubMain ? 90 : 0), yHead1, d.i, 2, n2, isSubMain);

    if (!twoPasses || !app::engine::systemOption(8) ||
        cellValue(passTable, PASS_COL_DISPLAY(1), PASS_ROW_SPLIT) <= 0)
        return;
    // The split: its mark over pass 2 with the split position, a second mark over the pass-1 feed and
    // the three short lines that join them to the streams.
    Image& split1 = loadCopy(c.imgS, 1);
    split1.move((W + S) * (n2 + 1) + xSplit + (isSubMain ? 1000 : 920), yHead1 - (isSubMain ? 630 : 1600));
    split1.setVisible(true);
    draw::positionLabel(c, d.i, "2S1", split1.left() + 350, split1.top() + 50);
    const Image& feed3 = c.imgArrowRight[3];
    const Image& feed2 = c.imgArrowRight[2];
    Image& split2 = loadCopy(c.imgS, 2);
    split2.move(feed3.left() - split2.width() / 2, feed3.top() - (isSubMain ? 350 : 900));
    split2.setVisible(true);
    ++d.i;
    const double x1 = split1.left() + split1.width() / 2;
    const double y1 = split1.top() + split1.height();
    Line& down = d.line(x1, y1, x1, y1 + (isSubMain ? 100 : 280));
    down.zOrder(0);
    draw::arrowDown(c, d.i, down);
    ++d.i;
    const double x2 = split2.left() + split2.width() / 2;
    const double y2 = split2.top() + split2.height();
    Line& up = d.line(x2, y2, x2, feed2.top() - O);
    up.zOrder(0);
    draw::arrowHead(c.imgArrowUp, d.i, x2 - O, y2);
    ++d.i;
    d.line(x2, feed2.top() - O, x2 + 2 * O, feed2.top() - O).zOrder(0);
}

} // namespace gDrow
