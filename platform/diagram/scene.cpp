// Copies, order and hit test of the diagram scene.
#include "platform/diagram/scene.h"

#include "platform/forms/form.h"
#include "platform/forms/graphics.h"

#include <algorithm>
#include <cmath>

namespace platform::diagram {

using forms::Control;
using forms::ControlKind;

// Makes the item visible, then moves it to the front. An item that is already visible still gets a
// new front number, so the order of calls to this function becomes the stacking order.
void showInFront(Control& item) {
    item.setVisible(true);
    item.zOrder(0);
}

// Rereads the bounds after each removal, so gaps don't matter: with indices 0, 3 and 7 it unloads
// 7, then 3, and stops once the highest index equals the lowest.
void unloadCopies(forms::ControlArrayBase& array) {
    while (array.count() > 1 && array.ubound() > array.lbound())
        array.unload(array.ubound());
}

namespace {

bool isDrawnKind(ControlKind kind) {
    return kind == ControlKind::Image || kind == ControlKind::Line || kind == ControlKind::Shape ||
           kind == ControlKind::Label;
}

// Distance from a point to the segment between the line's ends.
double distanceToLine(const forms::Line& line, double x, double y) {
    const double ax = line.x1(), ay = line.y1(), bx = line.x2(), by = line.y2();
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // The projection of the point as a fraction of the line. A line of zero length takes 0 instead
    // of dividing by zero, which gives the distance to its single point.
    double t = length2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / length2 : 0.0;
    // Limits the foot of the perpendicular to the segment. For a line from (0,0) to (100,0) and
    // the point (130,40), 1.3 becomes 1 and the distance is 50, measured from the end.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

} // namespace

std::vector<Control*> sceneItems(const forms::PictureBox& canvas) {
    std::vector<Control*> items;
    canvas.form().forEachControl([&](Control& c) {
        // Only the item's own visible flag counts here; whether the canvas itself is showing plays
        // no part.
        if (c.container() == &canvas && isDrawnKind(c.kind()) && c.visible()) items.push_back(&c);
    });
    // A stable sort keeps the form's own order for items with equal z values, so repeated calls
    // list them alike.
    std::stable_sort(items.begin(), items.end(),
                     [](const Control* a, const Control* b) { return a->zOrderValue() < b->zOrderValue(); });
    return items;
}

Control* tipItemAt(const forms::PictureBox& canvas, forms::Twips x, forms::Twips y,
                   forms::Twips lineTolerance) {
    const std::vector<Control*> items = sceneItems(canvas);
    // Walks from front to back, so the first hit is the one on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Control* c = *it;
        // Items without a tip let the point through to whatever lies behind them.
        if (c->tipText().empty()) continue;
        if (c->kind() == ControlKind::Line) {
            if (distanceToLine(static_cast<const forms::Line&>(*c), x, y) <= lineTolerance) return c;
        } else if (x >= c->left() && x < c->left() + c->width() && y >= c->top() &&
                   y < c->top() + c->height()) {
            return c;
        }
    }
    return nullptr;
}

} // namespace platform::diagram
