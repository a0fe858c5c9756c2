// The drawing steps that the flow lines, the recycle and the blending lines share: a stream line under
// the running line index, arrow heads on it, and its numbered position label (result window only).
#pragma once

#include "app/results/gDrow_canvas.h"

#include <string_view>

namespace gDrow::draw {

// A stream line linFlow(index), shown, behind what was drawn before.
platform::forms::Line& streamLine(const DiagramCanvas& c, int index, double x1, double y1, double x2,
                                  double y2);
// An arrow head of the given array under `index`, at (left, top), shown in front.
platform::forms::Image& arrowHead(platform::forms::ControlArray<platform::forms::Image>& heads, int index,
                                  double left, double top);
// The right-pointing head at a line's end, and the up-pointing head at a vertical line's upper end.
platform::forms::Image& arrowRight(const DiagramCanvas& c, int index, const platform::forms::Line& line);
platform::forms::Image& arrowUp(const DiagramCanvas& c, int index, const platform::forms::Line& line);
// The down-pointing head at the lower end of a line going down.
platform::forms::Image& arrowDown(const DiagramCanvas& c, int index, const platform::forms::Line& line);

// The position label of line `lineIndex` on the result window: number n = lineIndex - mintPosSkip as
// caption and index, the tag `kind` followed by n, a placeholder tip. Nothing on the sketch.
void positionLabel(const DiagramCanvas& c, int lineIndex, std::string_view kind, double left, double top);
// The label's place by a horizontal line (left of its end, above it) or a vertical one.
void positionLabelAt(const DiagramCanvas& c, int lineIndex, std::string_view kind,
                     const platform::forms::Line& line, bool vertical);

// A whole number as the diagram's 16-bit layout keeps it: the nearest, an exact half to the even one.
int whole(double value);

} // namespace gDrow::draw
