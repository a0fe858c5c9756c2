// Colours as the control stores them: 32-bit values 0x00BBGGRR (red in the low byte), and the shift
// rule from which its palettes and several looks derive their shades.
#pragma once

#include "hoverbutton/lumbra_api.h"

#include <cstdint>

namespace lumbra {

using OleColor = std::uint32_t;

constexpr OleColor rgb(int red, int green, int blue) {
    return static_cast<OleColor>(red & 0xFF) | (static_cast<OleColor>(green & 0xFF) << 8) |
           (static_cast<OleColor>(blue & 0xFF) << 16);
}
constexpr int redOf(OleColor c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int greenOf(OleColor c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int blueOf(OleColor c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}

// Moves red and green by the amount and blue by the amount too, or, with proportionalBlue, by
// amount / 192 of blue itself (the product truncated toward zero); every channel is clamped to 0..255.
LUMBRA_API OleColor ShiftColor(OleColor colour, std::int32_t amount, bool proportionalBlue);

} // namespace lumbra
