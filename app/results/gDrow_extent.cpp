// Where a drawn diagram ends on its canvas: the position table goes under its lowest item, the report's
// picture stops above that table, and the design window's sketch scrolls to show the whole plant.
#include "app/input/frmSubMain.h"
#include "app/results/gDrow.h"
#include "app/results/gDrow_canvas.h"
#include "app/results/gDrow_state.h"

#include <algorithm>
#include <cmath>

namespace gDrow {

using namespace platform::forms;

namespace {

// Between the diagram's lowest item and the position table under it.
constexpr Twips kTableGap = 200;
// Canvas colour left right of and under the plant in the sketch.
constexpr Twips kSketchMargin = 150;
// One step of the sketch's scroll bars.
constexpr int kSketchStep = 150;
constexpr Twips kBarThickness = 255;

bool isTipBox(const Control& c) {
    return c.name().starts_with("lblTip") || c.name().starts_with("sapTip");
}

} // namespace

DiagramExtent mDiagramExtent(const PictureBox& canvas) {
    DiagramExtent extent;
    canvas.form().forEachControl([&](Control& c) {
        if (c.container() != &canvas || !c.visible() || isTipBox(c)) return;
        if (const auto* line = dynamic_cast<const Line*>(&c)) {
            extent.right = std::max({extent.right, line->x1(), line->x2()});
            extent.bottom = std::max({extent.bottom, line->y1(), line->y2()});
        } else {
            extent.right = std::max(extent.right, c.left() + c.width());
            extent.bottom = std::max(extent.bottom, c.top() + c.height());
        }
    });
    return extent;
}

Twips mTipTableTop(const PictureBox& canvas) {
    return std::max(Twips{kTipTableTop}, std::ceil(mDiagramExtent(canvas).bottom + kTableGap));
}

void mFitSketch() {
    auto& w = app::appWindow<app::frmSubMain>();
    const DiagramExtent plant = mDiagramExtent(w.PicBgrd);
    const Twips viewW = w.picSketchView.width(), viewH = w.picSketchView.height();
    // A bar takes room from the other direction, which may then need its own bar.
    bool across = plant.right + kSketchMargin > viewW;
    const bool down = plant.bottom + kSketchMargin > viewH - (across ? kBarThickness : 0);
    across = across || plant.right + kSketchMargin > viewW - (down ? kBarThickness : 0);
    const Twips shownW = viewW - (down ? kBarThickness : 0), shownH = viewH - (across ? kBarThickness : 0);
    w.PicBgrd.setWidth(std::max(shownW, plant.right + kSketchMargin));
    w.PicBgrd.setHeight(std::max(shownH, plant.bottom + kSketchMargin));
    const auto fit = [](ScrollBar& bar, bool shown, Twips canvas, Twips view) {
        bar.setMax(shown ? static_cast<int>(std::ceil((canvas - view) / kSketchStep)) : 0);
        bar.setValue(std::min(bar.value(), bar.max()));
        bar.setVisible(shown);
    };
    w.scrSketchH.setWidth(shownW);
    w.scrSketchV.setHeight(shownH);
    fit(w.scrSketchH, across, w.PicBgrd.width(), shownW);
    fit(w.scrSketchV, down, w.PicBgrd.height(), shownH);
    w.PicBgrd.move(-kSketchStep * w.scrSketchH.value(), -kSketchStep * w.scrSketchV.value());
}

void mScrollSketch() {
    auto& w = app::appWindow<app::frmSubMain>();
    w.PicBgrd.move(-kSketchStep * w.scrSketchH.value(), -kSketchStep * w.scrSketchV.value());
}

void mDesignSketchView(app::frmSubMain& w) {
    w.picSketchView.setContainer(&w.sstIF, 2);
    w.picSketchView.move(240, 7050, 6435, 3345);
    w.picSketchView.setBorderStyle(BorderStyle::None);
    w.picSketchView.setBackColor(Color::rgb(238, 248, 255));
    w.PicBgrd.setContainer(&w.picSketchView);
    w.PicBgrd.move(0, 0, 6435, 3345);
    w.scrSketchH.setContainer(&w.picSketchView);
    w.scrSketchH.setOrientation(Orientation::Horizontal);
    w.scrSketchH.move(0, 3345 - kBarThickness, 6435, kBarThickness);
    w.scrSketchV.setContainer(&w.picSketchView);
    w.scrSketchV.setOrientation(Orientation::Vertical);
    w.scrSketchV.move(6435 - kBarThickness, 0, kBarThickness, 3345);
    for (ScrollBar* bar : {&w.scrSketchH, &w.scrSketchV}) {
        bar->setMin(0);
        bar->setMax(0);
        bar->setSmallChange(1);
        bar->setLargeChange(5);
        bar->setVisible(false);
        bar->onChange = [] { mScrollSketch(); };
        bar->onScroll = [] { mScrollSketch(); };
        bar->zOrder(0);
    }
}

} // namespace gDrow
