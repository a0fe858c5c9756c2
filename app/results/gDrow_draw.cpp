// Stream lines, arrow heads and position labels.
#include "app/results/gDrow_draw.h"

#include "app/results/gDrow_state.h"
#include "platform/diagram/scene.h"

#include <cmath>
#include <string>

namespace gDrow::draw {

using platform::diagram::loadCopy;
using platform::diagram::showInFront;
using namespace platform::forms;

// Returns the line so that the caller can set an arrow head or position label by its ends.
Line& streamLine(const DiagramCanvas& c, int index, double x1, double y1, double x2, double y2) {
    Line& line = loadCopy(c.linFlow, index);
    line.setEnds(x1, y1, x2, y2);
    line.setVisible(true);
    return line;
}

Image& arrowHead(ControlArray<Image>& heads, int index, double left, double top) {
    Image& head = loadCopy(heads, index);
    head.move(left, top);
    showInFront(head);
    return head;
}

// The head's right edge meets the line's end: with a mintArrowW of 90, a line ending at 1000 gets
// its head at 910. The line must therefore run left to right.
Image& arrowRight(const DiagramCanvas& c, int index, const Line& line) {
    return arrowHead(c.imgArrowRight, index, line.x2() - mintArrowW, line.y2() - mintArrowOfs);
}

Image& arrowUp(const DiagramCanvas& c, int index, const Line& line) {
    return arrowHead(c.imgArrowUp, index, line.x2() - mintArrowOfs, line.y2());
}

// The head begins at the line's lower end and reaches beyond it. Taking x1 is right for a vertical
// line only.
Image& arrowDown(const DiagramCanvas& c, int index, const Line& line) {
    return arrowHead(c.imgArrowDown, index, line.x1() - mintArrowOfs, line.y2());
}

void positionLabel(const DiagramCanvas& c, int lineIndex, std::string_view kind, double left, double top) {
    if (c.lblPos == nullptr) return;
    const int n = lineIndex - mintPosSkip;
    const std::string number = std::to_string(n);
    Label& label = loadCopy(*c.lblPos, n);
    label.setCaption(number);
    label.setTag(std::string(kind) + number);
    label.setTipText("Position [" + number + "]");
    label.move(left, top);
    showInFront(label);
}

// A vertical line is labelled from its start, a horizontal one from its end.
void positionLabelAt(const DiagramCanvas& c, int lineIndex, std::string_view kind, const Line& line,
                     bool vertical) {
    if (vertical)
        positionLabel(c, lineIndex, kind, line.x1() - mintPosOfsXV, line.y1() - mintPosOfsYV);
    else
        positionLabel(c, lineIndex, kind, line.x2() - mintPosOfsX, line.y1() - mintPosOfsY);
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int whole(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace gDrow::draw
