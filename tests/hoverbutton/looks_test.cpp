// Pixel probes of each look's appearances on a 20 x 10 surface: corners, edges, frames and faces.
// Expected colours follow from the looks' drawing rules (lines cover their start pixel, not their end;
// rectangles exclude right and bottom); the standard grey scheme gives face 192, light 223, highlight
// 255, shadow 128 and dark shadow 0.
#include "scripted_host.h"

#include <gtest/gtest.h>

namespace lumbra_test {
namespace {

constexpr std::uint8_t kDisabled = 9;

struct Probe {
    int x;
    int y;
    OleColor colour;
};

struct LookCase {
    std::int32_t look;
    std::int32_t scheme;
    std::uint8_t state; // 0, 1, 2 or kDisabled
    bool focused;
    std::vector<Probe> probes;
};

void check(const LookCase& c) {
    Shown shown;
    lumbra::MyButton& b = shown.button;
    b.setButtonType(c.look);
    b.setColorScheme(c.scheme);
    b.setHover(true);
    b.setCaption("OK");
    if (c.focused) b.GotFocus();
    if (c.state == kDisabled)
        b.setEnabled(false);
    else
        b.Redraw(c.state, true);
    for (const Probe& p : c.probes)
        EXPECT_EQ(b.surface().pixel(p.x, p.y), p.colour)
            << "look " << c.look << " state " << int(c.state) << " at (" << p.x << ", " << p.y << ")";
}

const OleColor F = rgb(192, 192, 192);
const OleColor L = rgb(223, 223, 223);
const OleColor HL = rgb(255, 255, 255);
const OleColor SH = rgb(128, 128, 128);
const OleColor DK = rgb(0, 0, 0);

TEST(Looks, ClassicLooks) {
    const OleColor lit = rgb(231, 231, 231); // light + 8
    const LookCase cases[] = {
        // Windows 16-bit: dark outline without its corners, raised or sunk double edge.
        {1,
         3,
         0,
         false,
         {{0, 0, F}, {1, 0, DK}, {19, 5, DK}, {10, 9, DK}, {1, 1, HL}, {2, 2, HL}, {18, 5, SH}, {10, 8, SH}}},
        {1, 3, 1, false, {{1, 0, DK}, {1, 1, SH}, {2, 2, SH}, {18, 5, HL}, {10, 8, HL}}},
        {1, 3, kDisabled, false, {{1, 1, HL}, {18, 5, SH}, {10, 9, DK}}},
        // Windows 32-bit: raised, as default button (dark outer frame), pressed.
        {2,
         3,
         0,
         false,
         {{0, 0, HL}, {18, 0, HL}, {1, 1, L}, {19, 0, DK}, {18, 1, SH}, {0, 9, DK}, {18, 9, DK}, {1, 8, SH}}},
        {2, 3, 2, false, {{0, 0, DK}, {19, 9, DK}, {1, 1, SH}, {18, 8, SH}, {10, 5, F}}},
        // Netscape 6: light double frame with shadow at the bottom right, swapped when pressed.
        {6, 3, 0, false, {{0, 0, lit}, {1, 1, lit}, {19, 0, SH}, {18, 5, SH}, {0, 9, SH}, {1, 8, SH}}},
        {6, 3, 2, false, {{0, 0, SH}, {1, 1, SH}, {19, 0, lit}, {18, 5, lit}}},
        {6, 3, kDisabled, false, {{0, 0, lit}, {19, 0, SH}}},
        // Simple Flat.
        {7, 3, 0, false, {{0, 0, HL}, {0, 5, HL}, {19, 0, SH}, {0, 9, SH}, {19, 9, SH}}},
        {7, 3, 1, false, {{0, 0, SH}, {19, 0, HL}, {0, 9, HL}, {19, 9, HL}}},
        {7, 3, kDisabled, false, {{0, 0, HL}, {19, 9, SH}, {18, 9, SH}}},
    };
    for (const LookCase& c : cases)
        check(c);
}

TEST(Looks, Windows32AsDefaultButtonHasItsOuterFrameAndFocus) {
    Shown shown;
    shown.host.isDefault = true;
    shown.button.setButtonType(2);
    shown.button.setColorScheme(3);
    shown.button.GotFocus();
    const lumbra::Raster& s = shown.button.surface();
    EXPECT_EQ(s.pixel(0, 0), DK);
    EXPECT_EQ(s.pixel(1, 1), HL);
    EXPECT_EQ(s.pixel(2, 2), L);
    EXPECT_EQ(s.pixel(18, 1), DK);
    EXPECT_EQ(s.pixel(17, 2), SH);
    EXPECT_NE(s.pixel(4, 4), F); // a dot of the focus rectangle
}

TEST(Looks, MacAndJavaMetal) {
    const LookCase cases[] = {
        {4,
         3,
         0,
         false,
         {{0, 0, F},
          {5, 0, DK},
          {1, 1, DK},
          {1, 2, F},
          {2, 1, F},
          {10, 2, HL},
          {3, 3, HL},
          {10, 5, L},
          {17, 5, F},
          {18, 5, SH},
          {2, 7, L},
          {17, 2, L}}},
        {4,
         3,
         2,
         false,
         {{10, 5, rgb(112, 112, 112)},
          {1, 1, DK},
          {2, 2, rgb(64, 64, 64)},
          {3, 3, rgb(96, 96, 96)},
          {17, 5, SH},
          {18, 5, rgb(112, 112, 112)}}},
        {5,
         3,
         0,
         false,
         {{10, 5, rgb(204, 204, 204)},
          {19, 5, HL},
          {5, 9, HL},
          {1, 5, HL},
          {0, 5, rgb(102, 102, 102)},
          {18, 5, rgb(102, 102, 102)},
          {1, 8, rgb(154, 154, 154)},
          {18, 1, rgb(154, 154, 154)}}},
        {5, 3, 1, false, {{10, 5, rgb(144, 144, 144)}, {0, 0, rgb(102, 102, 102)}, {19, 5, HL}, {5, 9, HL}}},
        {5, 3, kDisabled, false, {{0, 0, SH}, {19, 9, SH}, {10, 5, F}}},
    };
    for (const LookCase& c : cases)
        check(c);
}

TEST(Looks, JavaMetalCaptionIsBoldAndFramedWithTheFocus) {
    Shown shown(40, 20);
    lumbra::MyButton& b = shown.button;
    b.setButtonType(5);
    b.setColorScheme(3);
    b.setCaption("OK");
    shown.host.texts.clear();
    b.GotFocus();
    ASSERT_EQ(shown.host.texts.size(), 1u);
    EXPECT_TRUE(shown.host.texts[0].bold);
    EXPECT_FALSE(shown.host.bold); // the font's own flag afterwards
    // Caption 12 x 13 pixels: frame at x = (40 - 12) \ 2 - 3 = 11, y = (20 - 13) \ 2 - 1 = 2, 18 x 15.
    const OleColor frame = rgb(153, 153, 204);
    for (const Probe& p :
         {Probe{11, 10, frame}, Probe{28, 10, frame}, Probe{20, 2, frame}, Probe{20, 16, frame},
          Probe{10, 10, rgb(204, 204, 204)}, Probe{29, 10, rgb(204, 204, 204)}})
        EXPECT_EQ(b.surface().pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(Looks, XPChromeWithTheSystemFace) {
    // System face RGB(236, 233, 216): the gradient base is white; row i of 10 is shifted by
    // -round(2.5 i), halves to even: row 3 by -8, row 5 by -12.
    const OleColor frame = rgb(0, 60, 115);
    const OleColor corner = rgb(16, 77, 123);
    const OleColor face = rgb(236, 233, 216);
    const LookCase cases[] = {
        {3,
         1,
         0,
         false,
         {{10, 3, rgb(247, 247, 245)},
          {10, 5, rgb(243, 243, 240)},
          {1, 0, face},
          {5, 0, frame},
          {0, 5, frame},
          {19, 5, frame},
          {5, 9, frame},
          {1, 1, corner},
          {18, 8, corner},
          {10, 8, rgb(207, 207, 192)},
          {10, 1, HL},
          {1, 5, rgb(250, 250, 249)},
          {18, 5, rgb(219, 219, 208)}}},
        {3,
         1,
         0,
         true,
         {{10, 8, rgb(107, 130, 239)},
          {1, 5, rgb(140, 174, 231)},
          {2, 5, rgb(181, 209, 240)},
          {10, 2, rgb(189, 215, 247)},
          {10, 1, rgb(206, 231, 255)},
          {10, 5, rgb(243, 243, 240)}}},
        // Hover: rows shade by 7 and 8 per row of 10; orange inner frame.
        {3,
         1,
         1,
         false,
         {{10, 5, rgb(220, 220, 215)},
          {0, 0, frame},
          {19, 9, frame},
          {1, 1, rgb(33, 85, 132)},
          {10, 1, rgb(255, 243, 206)},
          {1, 5, rgb(255, 178, 49)},
          {10, 8, rgb(231, 150, 0)},
          {2, 5, rgb(255, 199, 90)},
          {10, 2, rgb(255, 219, 140)}}},
        {3,
         1,
         2,
         false,
         {{10, 5, rgb(231, 231, 222)},
          {1, 1, corner},
          {1, 5, rgb(214, 207, 198)},
          {2, 5, rgb(222, 219, 210)},
          {10, 8, rgb(247, 243, 239)},
          {10, 7, rgb(239, 235, 231)},
          {10, 6, rgb(231, 227, 221)},
          {0, 0, frame}}},
        {3,
         1,
         kDisabled,
         false,
         {{10, 5, rgb(225, 225, 235)},
          {1, 5, rgb(153, 186, 253)},
          {10, 8, rgb(113, 138, 254)},
          {10, 1, rgb(208, 234, 255)},
          {5, 0, frame},
          {1, 1, corner}}},
    };
    for (const LookCase& c : cases)
        check(c);
}

TEST(Looks, XPChromeShowsFocusEdgesAsDefaultButtonWithoutTheFocus) {
    Shown shown;
    shown.host.isDefault = true;
    shown.button.setButtonType(3);
    shown.button.setColorScheme(1);
    EXPECT_EQ(shown.button.surface().pixel(10, 8), rgb(107, 130, 239));
    EXPECT_EQ(shown.button.xpBase(), rgb(255, 255, 255));
}

TEST(Looks, XPGradientRowsRoundHalvesToEven) {
    // Height 20: 1.25 per row, so rows 2, 6, 10 and 14 fall on halves; the last shade, for row 20, is
    // RGB(230, 230, 222).
    Shown shown(30, 20);
    shown.button.setButtonType(3);
    shown.button.setColorScheme(1);
    const lumbra::Raster& s = shown.button.surface();
    auto shade = [](int n) { return lumbra::ShiftColor(rgb(255, 255, 255), -n, true); };
    EXPECT_EQ(s.pixel(15, 6), shade(8));   // 7.5 -> 8
    EXPECT_EQ(s.pixel(15, 10), shade(12)); // 12.5 -> 12
    EXPECT_EQ(s.pixel(15, 14), shade(18)); // 17.5 -> 18
    EXPECT_EQ(shade(25), rgb(230, 230, 222));
}

} // namespace
} // namespace lumbra_test
