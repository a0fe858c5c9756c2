// Stand-in for the result display until the result window is filled: the sketch calls the driver
// through it already.
#include "app/results/gDisplay.h"

#include "platform/base/number_format.h"

namespace gDisplay {

void mDisplayResult(bool) {}
std::string mFormatNumber(double value) {
    return platform::formatNumber(value, "###,##0.00");
}
std::string mFormatNumber(std::string_view) {
    return "0.00";
}

} // namespace gDisplay
