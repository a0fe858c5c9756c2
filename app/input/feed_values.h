// Reading the numbers of the design window's value boxes the way its handlers need them: a box's text
// or its second value (tag) in internal units.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/text_box.h"

#include <stdexcept>
#include <string>

namespace app::feedvalues {

// A box that a calculation needs holds a text that is not a number.
class TypeMismatch : public std::runtime_error {
public:
    explicit TypeMismatch(const std::string& what) : std::runtime_error(what + " is not a number") {}
};

// The second value (gpm, deg C) of a box; a tag that is not a number reads as 0.
double tagNumber(const platform::forms::Control& box);
// The number a box shows (locale form, grouping allowed); 0 when it holds none.
double boxNumber(const platform::forms::TextBox& box);
// The same, for a calculation that cannot go on without it: TypeMismatch when the text is no number.
double requireNumber(const platform::forms::TextBox& box);
// The tag, for a calculation: an empty tag reads as 0, any other text that is no number is a mismatch.
double requireTag(const platform::forms::Control& box);

// Entering a box selects its text, without the blanks at its end.
void selectEntry(platform::forms::TextBox& box);

} // namespace app::feedvalues
