// The pictures of the flow diagram, drawn as vector symbols in their own pixel boxes (the host paints
// them at the control's size): pumps, the array icon, arrow heads, the back-pressure valve, the junction
// and split marks, the dosing mark and the brand logo.
#pragma once

#include "platform/forms/picture.h"

namespace gDrow::symbols {

enum class Arrow { Right, Left, Up, Down };

// The high-pressure pump in a square of `pixels` (25 on the result window, 18 on the sketch).
platform::forms::Picture pump(double pixels);
// The array icon, 31 pixels square, stretched to the icon's size.
platform::forms::Picture array();
// The booster pump in a square of `pixels` (16, 10).
platform::forms::Picture booster(double pixels);
// An arrow head: 6 x 5 pixels pointing right or left, 5 x 5 up or down.
platform::forms::Picture arrow(Arrow direction);
// The permeate back-pressure valve (15 x 8, 9 x 5).
platform::forms::Picture valve(double width, double height);
// The junction (A) and split (S) marks in a square of `pixels` (20, 10).
platform::forms::Picture mark(char letter, double pixels);
// The chemical dosing mark (22 x 16, 16 x 10).
platform::forms::Picture dosing(double width, double height);
// The brand logo at the canvas's top-left corner, 150 x 46 pixels.
platform::forms::Picture logo();

} // namespace gDrow::symbols
