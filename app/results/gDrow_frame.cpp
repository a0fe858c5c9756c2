// The diagram's shared layout, the clearing of a canvas before it is drawn again, and the refresh of the
// design window's sketch after an input change.
#include "app/engine/engine_tables.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gLanguage.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/gDrow.h"
#include "app/results/gDrow_canvas.h"
#include "app/results/gDrow_state.h"
#include "platform/diagram/scene.h"

#include <cmath>

namespace gDrow {

// Holds the layout as plain globals that the pump, flow-line and side-stream routines read, so one
// canvas has to be finished before the other is begun. mClearDiagram comes first, since it
// measures the icons and zeroes the count of unnumbered lines; mSetDrawMetrics then picks the
// lengths for the canvas. mRefreshSketch decides whether the sketch is redrawn or emptied.
int mintStepX = 700;
int mintArrowOfs = 30;
int mintPosOfsX = 500;
int mintPosOfsY = 100;
int mintPosOfsXV = 120;
int mintPosOfsYV = 900;
int mintMarginX = 200;
int mintTopY = 1500;
int mintArrayStepY = 400;
int mintPassStepY = 800;
int mintTipGap = 30;
int mintArrowW = 90;
int mintArrayW = 315;
int mintArrayH = 285;
int mintPumpW = 375;
int mintPosSkip = 0;

namespace {

// The sketch's values derive from the result window's, each quotient taken to the nearest whole twip.
int reduced(int fullScale, double divisor, bool isSubMain) {
    // Rounding matters because the cast alone would truncate: 500 / 3.5 = 142.86 becomes 143, not
    // 142.
    return isSubMain ? static_cast<int>(std::nearbyint(fullScale / divisor)) : fullScale;
}

} // namespace

// Each length is computed from its full-scale literal, not from its current value, so repeated
// calls never shrink the layout further. Icon sizes and mintPosSkip stay untouched, which lets
// mDrawBlendLine call this in the middle of a drawing. mDrawRecycleLine makes no such call and
// uses the lengths set last.
void mSetDrawMetrics(bool isSubMain) {
    mintStepX = reduced(700, 2, isSubMain);
    mintArrowOfs = 30;
    mintPosOfsX = reduced(500, 3.5, isSubMain);
    mintPosOfsY = reduced(100, 3.5, isSubMain);
    mintPosOfsXV = 120;
    mintPosOfsYV = 900;
    mintMarginX = 200;
    mintTopY = reduced(1500, 1.2, isSubMain);
    mintArrayStepY = reduced(400, 2, isSubMain);
    mintPassStepY = reduced(800, 3.5, isSubMain);
    mintTipGap = 30;
}

void mClearDiagram(bool isSubMain) {
    const DiagramCanvas c = canvasOf(isSubMain);
    mintPosSkip = 0;
    mintArrowW = static_cast<int>(c.imgArrowRight[0].width());
    mintArrayW = static_cast<int>(c.imgArray[0].width());
    mintArrayH = static_cast<int>(c.imgArray[0].height());
    mintPumpW = static_cast<int>(c.imgPump[0].width());
    // These two are single labels, not copies in a control array, so unloading copies would leave
    // them showing.
    if (!isSubMain) {
        c.lblFeed.setVisible(false);
        c.lblProd.setVisible(false);
    }
    using platform::diagram::unloadCopies;
    for (platform::forms::ControlArrayBase* copies :
         std::initializer_list<platform::forms::ControlArrayBase*>{
             &c.imgPump, &c.imgBoostPump, &c.imgArray, &c.linFlow, &c.linTemp, &c.imgArrowRight,
             &c.imgArrowRightTemp, &c.imgArrowLeft, &c.imgArrowUp})
        unloadCopies(*copies);
    // Null on a canvas that has no position labels.
    if (c.lblPos != nullptr) unloadCopies(*c.lblPos);
    unloadCopies(c.lblConc);
    if (!isSubMain) {
        auto& w = app::appWindow<app::frmResult>();
        for (platform::forms::ControlArrayBase* copies :
             std::initializer_list<platform::forms::ControlArrayBase*>{
                 &w.lblTipIndex, &w.lblTipGPM, &w.lblTipTDS, &w.lblTipPress, &w.sapTipIndex, &w.sapTipGPM,
                 &w.sapTipTDS, &w.sapTipPress, &w.lblArrRec})
            unloadCopies(*copies);
    }
    for (platform::forms::ControlArrayBase* copies :
         std::initializer_list<platform::forms::ControlArrayBase*>{&c.imgPermBackP, &c.imgArrowDown, &c.imgA,
                                                                   &c.imgS, &c.imgCham, &c.linCham})
        unloadCopies(*copies);
}

void mRefreshSketch() {
    auto& w = app::appWindow<app::frmSubMain>();
    w.lblMsg.setCaption("");
    // The box's own check keeps it numeric; should it hold no number, there is no feed to draw.
    const double tdsMgL = app::engine::textNumber(w.txtTDS[0].text()).value_or(0.0);
    // A nonzero value leaves here with lblMsg empty, whether or not drawing is enabled.
    if (tdsMgL != 0) {
        if (gblnDrawEnable) {
            platform::forms::eventPump().letPaintThrough();
            gDisplay::mDisplayResult(true);
        } else {
            w.sstIF.setTab(0);
        }
        return;
    }
    w.lblMsg.setCaption(gLanguage::mGetMessage("P", 13));
    // Clearing precedes fitting because mFitSketch measures the visible controls; old copies would
    // keep the canvas and its scroll range at the former plant's size.
    mClearDiagram(true);
    mFitSketch();
}

} // namespace gDrow
