// When Redraw draws, and what it draws of the caption, the focus and the disabled look.
#include "scripted_host.h"

#include <gtest/gtest.h>

namespace lumbra_test {
namespace {

using lumbra::MyButton;
using lumbra::Rect;

// An XP-chrome control with the system colours, as the program's windows have it.
void designAsProgram(MyButton& b, bool hover = true) {
    b.setButtonType(3);
    b.setColorScheme(1);
    b.setHover(hover);
    b.setHoverFontBold(hover);
    b.setCaption("&Save");
}

TEST(Redraw, SkipsHoverWithHoverOffUnchangedStatesAndZeroHeight) {
    Shown shown;
    designAsProgram(shown.button, false);
    shown.clearRecords();

    shown.button.Redraw(1, true); // hover with Hover off
    EXPECT_TRUE(shown.host.refreshedStates.empty());
    EXPECT_EQ(shown.button.state(), 0);

    shown.button.Redraw(0, false); // same state, same caption
    EXPECT_TRUE(shown.host.refreshedStates.empty());
    shown.button.Redraw(0, true);
    EXPECT_EQ(shown.host.refreshedStates, std::vector<int>{0});

    shown.button.setCaption("Open"); // a new caption draws even unforced
    shown.clearRecords();
    shown.button.Redraw(2, false);
    EXPECT_EQ(shown.host.refreshedStates, std::vector<int>{2});

    shown.resize(20, 0);
    shown.clearRecords();
    shown.button.Redraw(0, true);
    EXPECT_TRUE(shown.host.refreshedStates.empty());
    EXPECT_EQ(shown.button.state(), 2);
}

TEST(Redraw, AnUnknownStateLeavesOnlyTheFace) {
    Shown shown;
    designAsProgram(shown.button);
    shown.clearRecords();
    shown.button.Redraw(3, true);
    EXPECT_TRUE(shown.host.texts.empty());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(shown.button.surface().pixel(x, y), rgb(236, 233, 216)) << x << "," << y;
}

TEST(Redraw, ADisabledControlDrawsItsDisabledLookInEveryState) {
    for (std::int32_t look = 1; look <= 7; ++look) {
        Shown reference;
        reference.button.setButtonType(look);
        reference.button.setCaption("Go");
        reference.button.setEnabled(false);
        for (std::uint8_t state : {0, 1, 2}) {
            Shown shown;
            shown.button.setButtonType(look);
            shown.button.setHover(true);
            shown.button.setCaption("Go");
            shown.button.setEnabled(false);
            shown.clearRecords();
            shown.button.Redraw(state, true);
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 20; ++x)
                    ASSERT_EQ(shown.button.surface().pixel(x, y), reference.button.surface().pixel(x, y))
                        << "look " << look << " state " << int(state) << " at " << x << "," << y;
        }
    }
}

TEST(Redraw, EmbossedCaptionOfDisabledLooks) {
    Shown shown;
    designAsProgram(shown.button);
    shown.button.setEnabled(false);
    ASSERT_GE(shown.host.texts.size(), 2u);
    const auto& light = shown.host.texts[shown.host.texts.size() - 2];
    const auto& dark = shown.host.texts.back();
    // Highlight one pixel right of and below the shadow caption.
    EXPECT_EQ(light.colour, rgb(255, 255, 255));
    EXPECT_EQ(light.rect, (Rect{2, 2, 20, 10}));
    EXPECT_EQ(dark.colour, rgb(172, 168, 153));
    EXPECT_EQ(dark.rect, (Rect{0, 0, 20, 10}));
}

TEST(Redraw, CaptionPlaceAndColourByLookAndState) {
    struct Case {
        std::int32_t look;
        std::uint8_t state;
        Rect rect;
        OleColor colour;
    };
    const Rect up{0, 0, 20, 10};
    const Rect down{2, 2, 20, 10};
    const OleColor text = rgb(0, 0, 0);
    const Case cases[] = {
        {1, 0, up, text}, {1, 2, down, text}, {2, 1, down, text},
        {3, 1, up, text}, {3, 2, up, text},   {4, 1, down, rgb(241, 239, 226)},
        {5, 2, up, text}, {6, 2, down, text}, {7, 1, down, text},
    };
    for (const Case& c : cases) {
        Shown shown;
        shown.button.setButtonType(c.look);
        shown.button.setHover(true);
        shown.button.setCaption("Go");
        shown.clearRecords();
        shown.button.Redraw(c.state, true);
        ASSERT_EQ(shown.host.texts.size(), 1u) << "look " << c.look;
        EXPECT_EQ(shown.host.texts[0].rect, c.rect) << "look " << c.look << " state " << int(c.state);
        EXPECT_EQ(shown.host.texts[0].colour, c.colour) << "look " << c.look;
    }
}

// The pixels that the focus changes, drawn once without and once with it.
std::vector<std::pair<int, int>> focusPixels(std::int32_t look, bool showFocusRect, bool isDefault = false) {
    Shown shown(20, 12);
    shown.host.isDefault = isDefault;
    shown.button.setButtonType(look);
    shown.button.setColorScheme(3);
    shown.button.setCaption("Go");
    shown.button.setShowFocusRect(showFocusRect);
    const lumbra::Raster without = shown.button.surface();
    shown.button.GotFocus();
    std::vector<std::pair<int, int>> changed;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            if (shown.button.surface().pixel(x, y) != without.pixel(x, y)) changed.emplace_back(x, y);
    return changed;
}

TEST(Redraw, TheFocusShowsOnlyWhereTheControlMayShowIt) {
    // Look 7: the dotted rectangle on (4, 4)-(16, 8): every other pixel of its border, nothing inside.
    const auto dots = focusPixels(7, true);
    EXPECT_EQ(dots.size(), 14u); // 2 * 12 + 2 * 2 = 28 border pixels, half of them
    for (const auto& [x, y] : dots) {
        EXPECT_TRUE(x == 4 || x == 15 || y == 4 || y == 7) << x << "," << y;
        EXPECT_TRUE(x >= 4 && x < 16 && y >= 4 && y < 8) << x << "," << y;
    }
    // XP chrome shows its focus edges, Java metal its caption frame.
    EXPECT_FALSE(focusPixels(3, true).empty());
    EXPECT_FALSE(focusPixels(5, true).empty());
    // Without ShowFocusRect nothing shows the focus.
    for (std::int32_t look = 1; look <= 7; ++look)
        EXPECT_TRUE(focusPixels(look, false).empty()) << "look " << look;
    // Look 2 shows it only as the container's default button.
    EXPECT_TRUE(focusPixels(2, true).empty());
    EXPECT_FALSE(focusPixels(2, true, true).empty());
}

} // namespace
} // namespace lumbra_test
