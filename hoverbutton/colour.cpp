// The colour-shift rule.
#include "hoverbutton/colour.h"

#include <algorithm>

namespace lumbra {

OleColor ShiftColor(OleColor colour, std::int32_t amount, bool proportionalBlue) {
    // Wider than 32 bits so that no amount can overflow before the clamp.
    const std::int64_t value = colour;
    std::int64_t red = value % 256;
    std::int64_t green = (value / 256) % 256;
    std::int64_t blue = (value / 65536) % 256;
    red += amount;
    green += amount;
    blue += proportionalBlue ? (blue * amount) / 192 : amount; // C++ division truncates toward zero
    auto clamp = [](std::int64_t channel) {
        return static_cast<int>(std::clamp<std::int64_t>(channel, 0, 255));
    };
    return rgb(clamp(red), clamp(green), clamp(blue));
}

} // namespace lumbra
