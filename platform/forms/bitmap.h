// A plain in-memory picture (32-bit ARGB, row by row from the top), the form in which pictures travel
// between the headless layer, the clipboard and the host.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::forms {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, width * height entries

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Bitmap&) const = default;
};

} // namespace platform::forms
