// The colour-shift rule and the palette of each colour scheme.
#include "scripted_host.h"

#include <gtest/gtest.h>

namespace lumbra_test {
namespace {

using lumbra::ShiftColor;

TEST(ShiftColor, MovesRedAndGreenByTheAmountAndBlueByTheRuleThenClamps) {
    struct Case {
        OleColor colour;
        int amount;
        bool proportional;
        OleColor expected;
    };
    // Values from the control's own examples; the last rows are the plain shift and its clamping.
    const Case cases[] = {
        {rgb(236, 233, 216), 48, true, rgb(255, 255, 255)},
        {rgb(255, 255, 255), -25, true, rgb(230, 230, 222)}, // blue -= 6375 / 192 = 33.2, truncated
        {rgb(255, 255, 255), -48, true, rgb(207, 207, 192)},
        {rgb(255, 255, 255), -5, true, rgb(250, 250, 249)},
        {rgb(236, 233, 216), -64, false, rgb(172, 169, 152)},
        {rgb(10, 20, 30), -192, false, rgb(0, 0, 0)},
        {rgb(250, 5, 128), 31, false, rgb(255, 36, 159)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftColor(c.colour, c.amount, c.proportional), c.expected)
            << std::hex << c.colour << " by " << std::dec << c.amount;
}

struct Palette {
    OleColor face, light, highlight, shadow, darkShadow, text;
};

Palette paletteOf(std::int32_t scheme, OleColor back, OleColor fore) {
    Shown shown;
    lumbra::MyButton& b = shown.button;
    b.setBackColor(back);
    b.setForeColor(fore);
    b.setColorScheme(scheme);
    return {b.face(), b.light(), b.highlight(), b.shadow(), b.darkShadow(), b.text()};
}

TEST(SetColors, EachSchemeGivesItsPalette) {
    const OleColor back = rgb(236, 233, 216);
    const OleColor fore = rgb(10, 20, 30);

    const Palette custom = paletteOf(2, back, fore);
    EXPECT_EQ(custom.face, back);
    EXPECT_EQ(custom.shadow, rgb(172, 169, 152));
    EXPECT_EQ(custom.light, rgb(255, 255, 247));
    EXPECT_EQ(custom.highlight, rgb(255, 255, 255));
    EXPECT_EQ(custom.darkShadow, rgb(44, 41, 24));
    EXPECT_EQ(custom.text, fore);

    // The standard grey, whatever the control's own colours.
    const Palette standard = paletteOf(3, rgb(1, 2, 3), rgb(200, 100, 50));
    EXPECT_EQ(standard.face, rgb(192, 192, 192));
    EXPECT_EQ(standard.light, rgb(223, 223, 223));
    EXPECT_EQ(standard.highlight, rgb(255, 255, 255));
    EXPECT_EQ(standard.shadow, rgb(128, 128, 128));
    EXPECT_EQ(standard.darkShadow, rgb(0, 0, 0));
    EXPECT_EQ(standard.text, rgb(0, 0, 0));

    // "Use Windows" and any value it does not know take the system's colours.
    for (std::int32_t scheme : {1, 0, 9}) {
        const Palette system = paletteOf(scheme, rgb(1, 2, 3), rgb(200, 100, 50));
        EXPECT_EQ(system.face, rgb(236, 233, 216)) << scheme;
        EXPECT_EQ(system.light, rgb(241, 239, 226)) << scheme;
        EXPECT_EQ(system.highlight, rgb(255, 255, 255)) << scheme;
        EXPECT_EQ(system.shadow, rgb(172, 168, 153)) << scheme;
        EXPECT_EQ(system.darkShadow, rgb(113, 111, 100)) << scheme;
        EXPECT_EQ(system.text, rgb(0, 0, 0)) << scheme;
    }
}

TEST(SetColors, SystemColoursAreReadWhenThePaletteIsComputedNotBefore) {
    Shown shown;
    shown.button.setColorScheme(1);
    shown.host.system[15] = rgb(200, 200, 200);
    EXPECT_EQ(shown.button.face(), rgb(236, 233, 216)); // a change of the desktop shows later
    shown.button.setBackColor(rgb(0, 0, 0));            // any put of a colour property recomputes
    EXPECT_EQ(shown.button.face(), rgb(200, 200, 200));
}

} // namespace
} // namespace lumbra_test
