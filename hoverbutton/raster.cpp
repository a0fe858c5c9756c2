// Drawing on the control's surface.
#include "hoverbutton/raster.h"

#include <algorithm>
#include <cstdlib>

namespace lumbra {

namespace {

// Turns drawing calls into writes on one row-major pixel buffer, packing colours through stored on
// the way in and unpacking them through shown on the way out. Lines, frames and single pixels go
// through setPixel, which drops coordinates outside the surface, while fill clips its rectangle
// first and then writes directly. The buffer starts empty, so drawing has no effect until resize
// has given it a size.
std::uint32_t stored(OleColor c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(redOf(c)) << 16) |
           (static_cast<std::uint32_t>(greenOf(c)) << 8) | static_cast<std::uint32_t>(blueOf(c));
}

OleColor shown(std::uint32_t p) {
    return rgb(static_cast<int>((p >> 16) & 0xFFu), static_cast<int>((p >> 8) & 0xFFu),
               static_cast<int>(p & 0xFFu));
}

} // namespace

void Raster::resize(int width, int height, OleColor fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * height, stored(fill));
    // The copy runs before width_ and height_ change, because at still finds old pixels by the old
    // width. Growing from 2x2 to 3x2 moves pixel (0, 1) from index 2 to index 3.
    for (int y = 0; y < std::min(height, height_); ++y)
        for (int x = 0; x < std::min(width, width_); ++x)
            next[static_cast<std::size_t>(y) * width + x] = at(x, y);
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
}

void Raster::clear(OleColor colour) {
    std::fill(pixels_.begin(), pixels_.end(), stored(colour));
}

OleColor Raster::pixel(int x, int y) const {
    if (!inside(x, y)) return 0;
    return shown(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Raster::setPixel(int x, int y, OleColor colour) {
    if (inside(x, y)) at(x, y) = stored(colour);
}

void Raster::line(int x1, int y1, int x2, int y2, OleColor colour) {
    // Bresenham's walk from the start, one pixel per step along the longer axis, stopping before the end.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    // Equal start and end points draw nothing. From (0, 0) to (3, 1) error starts at 2, and the
    // walk draws (0, 0), (1, 0) and (2, 1).
    while (x != x2 || y != y2) {
        setPixel(x, y, colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Raster::frame(int x, int y, int w, int h, OleColor colour) {
    if (w <= 0 || h <= 0) return;
    const int right = x + w - 1;
    const int bottom = y + h - 1;
    for (int i = x; i <= right; ++i) {
        setPixel(i, y, colour);
        setPixel(i, bottom, colour);
    }
    for (int j = y; j <= bottom; ++j) {
        setPixel(x, j, colour);
        setPixel(right, j, colour);
    }
}

void Raster::fill(int x, int y, int w, int h, OleColor colour) {
    if (w <= 0 || h <= 0) return;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // With x = -2 and w = 5 on a wide enough surface, left becomes 0 and right 3, so columns 0 to
    // 2 are filled.
    const int right = std::min(x + w, width_);
    const int bottom = std::min(y + h, height_);
    const std::uint32_t value = stored(colour);
    for (int j = top; j < bottom; ++j)
        for (int i = left; i < right; ++i)
            at(i, j) = value;
}

void Raster::invert(int x, int y) {
    // The mask flips the three colour bytes and leaves the top byte at 0xFF.
    if (inside(x, y) && (x + y) % 2 == 0) at(x, y) ^= 0x00FFFFFFu;
}

void Raster::focusRect(const Rect& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    // Top and bottom rows, then the sides between them, so that no corner is inverted twice.
    for (int x = rect.left; x < rect.right; ++x) {
        invert(x, rect.top);
        // In a rectangle one row high the top and bottom rows coincide, and a second inversion
        // would undo the first.
        if (rect.bottom - 1 != rect.top) invert(x, rect.bottom - 1);
    }
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        invert(rect.left, y);
        if (rect.right - 1 != rect.left) invert(rect.right - 1, y);
    }
}

} // namespace lumbra
