// Corner cut-outs by look.
#include "hoverbutton/region.h"

#include "hoverbutton/identity.h"

#include <algorithm>

namespace lumbra {

// Describes a control's outline as a full rectangle plus a list of pixels taken out of it.
// MakeRegion chooses those pixels from the button type and size, and contains tests a point
// against the rectangle first and the list second. A type without a case of its own keeps the
// whole rectangle.
bool Region::contains(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return std::find(removed.begin(), removed.end(), std::pair{x, y}) == removed.end();
}

Region MakeRegion(std::int32_t buttonType, int width, int height) {
    Region region{width, height, {}};
    const int w = width;
    const int h = height;
    // Small sizes make corners coincide: at width 1, (0, 0) and (w - 1, 0) are one pixel, which is
    // listed once.
    auto cut = [&region](int x, int y) {
        // A pixel outside the rectangle takes nothing away, as subtracting it from the region would not.
        if (x >= 0 && y >= 0 && x < region.width && y < region.height &&
            std::find(region.removed.begin(), region.removed.end(), std::pair{x, y}) == region.removed.end())
            region.removed.emplace_back(x, y);
    };
    switch (buttonType) {
    case button_type::Windows16:
        cut(0, 0);
        cut(w - 1, 0);
        cut(0, h - 1);
        cut(w - 1, h - 1);
        break;
    // Each corner loses its own pixel and the neighbour along both edges; at w = 10 the top right
    // loses (8, 0), (9, 0) and (9, 1).
    case button_type::WindowsXP:
    case button_type::Mac:
        cut(0, 0);
        cut(1, 0);
        cut(0, 1);
        cut(w - 2, 0);
        cut(w - 1, 0);
        cut(w - 1, 1);
        cut(0, h - 1);
        cut(1, h - 1);
        cut(0, h - 2);
        cut(w - 2, h - 1);
        cut(w - 1, h - 1);
        cut(w - 1, h - 2);
        break;
    case button_type::JavaMetal:
        cut(0, h - 1);
        cut(w - 1, 0);
        break;
    default:
        break;
    }
    return region;
}

} // namespace lumbra
