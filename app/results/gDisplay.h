// The result display: the driver that, after a projection, draws the diagram and fills every view of the
// result window (or, for the design window, draws only the sketch), and the two-decimal result format.
#pragma once

#include <string>
#include <string_view>

namespace gDisplay {

// isSubMain: draw only the design window's sketch; otherwise the result window's diagram and tables.
void mDisplayResult(bool isSubMain);

// "###,##0.00" in the locale's characters, half to even; an empty or blank text gives "0.00".
std::string mFormatNumber(double value);
std::string mFormatNumber(std::string_view cellText);

} // namespace gDisplay
