// The control's persistent drawing surface: 32-bit pixels that keep their picture until the control
// draws again, with the drawing primitives of the desktop the control was designed on (lines that cover
// their start pixel and stop before their end pixel, rectangles whose right and bottom are excluded).
// Pixels are stored 0xFFRRGGBB, so that a painter can show the buffer as it is; the calls take and give
// the control's 0x00BBGGRR colours.
#pragma once

#include "hoverbutton/colour.h"
#include "hoverbutton/lumbra_api.h"

#include <cstdint>
#include <vector>

namespace lumbra {

// Left, top, right, bottom in pixels; right and bottom are outside.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const Rect&) const = default;
};

class LUMBRA_API Raster {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // The stored pixels, row after row (0xFFRRGGBB), for the painter that shows them.
    std::uint32_t* bits() { return pixels_.data(); }
    const std::uint32_t* bits() const { return pixels_.data(); }

    // A new size keeps the picture where both sizes overlap and gives the rest the colour.
    void resize(int width, int height, OleColor fill);
    void clear(OleColor colour);
    // The colour of one pixel; 0 outside the surface.
    OleColor pixel(int x, int y) const;
    void setPixel(int x, int y, OleColor colour);
    // The line from (x1, y1) towards (x2, y2): the start pixel drawn, the end pixel not.
    void line(int x1, int y1, int x2, int y2, OleColor colour);
    // The one-pixel border, or the whole area, of the rectangle (x, y)-(x + w, y + h); nothing when
    // either side is empty.
    void frame(int x, int y, int w, int h, OleColor colour);
    void fill(int x, int y, int w, int h, OleColor colour);
    // The dotted focus rectangle: every other pixel of the rectangle's border inverted, in a pattern
    // fixed to the surface, so that drawing it twice takes it away.
    void focusRect(const Rect& rect);

private:
    std::uint32_t& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void invert(int x, int y);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace lumbra
