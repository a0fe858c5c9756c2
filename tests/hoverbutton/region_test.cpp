// The window region: the rectangle less corner pixels, by look.
#include "hoverbutton/region.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Pixels = std::vector<std::pair<int, int>>;

// Takes its list by value, so the caller's stays as it was. Sorting both sides makes the
// comparison ignore the order of the cuts, while a pixel listed twice would still fail it.
Pixels sorted(Pixels pixels) {
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

TEST(MakeRegion, CutsTheCornersOfEachLook) {
    const int w = 20;
    const int h = 10;
    const Pixels three = {{0, 0}, {1, 0}, {0, 1}, {18, 0}, {19, 0}, {19, 1},
                          {0, 9}, {1, 9}, {0, 8}, {18, 9}, {19, 9}, {19, 8}};
    struct Case {
        std::int32_t look;
        Pixels removed;
    };
    // The last column is 19 and the last row 9. Look 42 stands for an unknown look, which keeps
    // the full rectangle.
    const Case cases[] = {
        {1, {{0, 0}, {19, 0}, {0, 9}, {19, 9}}},
        {2, {}},
        {3, three},
        {4, three},
        {5, {{0, 9}, {19, 0}}},
        {6, {}},
        {7, {}},
        {42, {}},
    };
    for (const Case& c : cases) {
        const lumbra::Region region = lumbra::MakeRegion(c.look, w, h);
        EXPECT_EQ(sorted(region.removed), sorted(c.removed)) << "look " << c.look;
        for (const auto& [x, y] : c.removed)
            EXPECT_FALSE(region.contains(x, y));
        EXPECT_TRUE(region.contains(10, 5));
    }
}

// At 1 by 1 all four corners fall on (0, 0), which must be listed once and not four times.
TEST(MakeRegion, TinySizesCutOnlyPixelsThatExist) {
    const lumbra::Region one = lumbra::MakeRegion(3, 1, 1);
    EXPECT_EQ(one.removed, Pixels({{0, 0}}));
    EXPECT_TRUE(lumbra::MakeRegion(3, 0, 0).removed.empty());
}

} // namespace
