// The window region of a control: its rectangle less single corner pixels, so that some looks show
// rounded corners. The window that receives a region owns it.
#pragma once

#include "hoverbutton/lumbra_api.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace lumbra {

struct LUMBRA_API Region {
    int width = 0;
    int height = 0;
    std::vector<std::pair<int, int>> removed; // (x, y) of each pixel cut out

    bool contains(int x, int y) const;
    bool operator==(const Region&) const = default;
};

// The region of a control of that look and size.
LUMBRA_API Region MakeRegion(std::int32_t buttonType, int width, int height);

} // namespace lumbra
