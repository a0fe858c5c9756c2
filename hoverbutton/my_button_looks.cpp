// MyButton's XP chrome, Mac and Java metal looks. The design program's buttons all use XP chrome: a
// fixed blue frame, blue focus edges, an orange hover frame and a beige pressed face over a gradient
// derived from the face colour.
#include "hoverbutton/my_button.h"

#include <cmath>

namespace lumbra {

namespace {

// These must equal the values in Redraw's file, because the appearance passed to the looks comes
// from there. Normal has no constant here: it falls to the default case or the last branch of each
// look.
constexpr std::uint8_t kHover = 1;
constexpr std::uint8_t kPressed = 2;
constexpr std::uint8_t kDisabled = 255;

// These are fixed colours, so changing the control's face colour leaves the XP frame and corner
// dots as they are.
constexpr OleColor kXPFrame = rgb(0, 60, 115);
constexpr OleColor kXPCorner = rgb(16, 77, 123);

// X and S differ only in the last argument to ShiftColor: the XP shades pass true, the Mac and
// Java shades false.
OleColor X(OleColor colour, int amount) {
    return ShiftColor(colour, amount, true);
}

OleColor S(OleColor colour, int amount) {
    return ShiftColor(colour, amount, false);
}

// The gradient steps are single-precision quotients, multiplied in single precision and rounded
// half to even, so that the rows shade exactly as the look was designed.
int steps(float perRow, int row) {
    // With perRow = 0.625, row 4 gives 2.5 and becomes 2, while row 12 gives 7.5 and becomes 8.
    // This relies on the default floating-point rounding mode.
    return static_cast<int>(std::nearbyint(perRow * static_cast<float>(row)));
}

int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

// ---- Look 3: Windows XP chrome ------------------------------------------------------------------

void MyButton::drawXP(std::uint8_t appearance) {
    switch (appearance) {
    case kHover:
        drawXPHover();
        break;
    case kPressed:
        drawXPPressed();
        break;
    case kDisabled:
        drawXPDisabled();
        break;
    default:
        drawXPNormal();
        break;
    }
}

// The blue edges that stop short of the corners, and the dark dot inside each corner.
void MyButton::xpOutline(bool edges) {
    // The edges start two pixels from the top-left corner and the dot sits at (1, 1), which makes
    // the corner look rounded; (0, 0), (1, 0) and (0, 1) are not painted here. The pressed look
    // passes false because it has already drawn a closed frame.
    const int W = mlngWidth;
    const int H = mlngHeight;
    if (edges) {
        DrawLine(2, 0, W - 2, 0, kXPFrame);
        DrawLine(2, H - 1, W - 2, H - 1, kXPFrame);
        DrawLine(0, 2, 0, H - 2, kXPFrame);
        DrawLine(W - 1, 2, W - 1, H - 2, kXPFrame);
    }
    DrawPixel(1, 1, kXPCorner);
    DrawPixel(1, H - 2, kXPCorner);
    DrawPixel(W - 2, 1, kXPCorner);
    DrawPixel(W - 2, H - 2, kXPCorner);
}

void MyButton::drawXPNormal() {
    const int W = mlngWidth;
    const int H = mlngHeight;
    // The base is derived again on each normal redraw, so a new face colour takes effect without
    // further bookkeeping.
    mlngXPBase = X(mlngFace, 48);
    // The shift grows to 25 over the full height. With H = 50 the step is 0.5: row 2 shifts by -1
    // and row 3, at 1.5, by -2. Row 0 is not part of the gradient and shows the face colour
    // wherever the outline leaves it free.
    const float step = 25.0f / static_cast<float>(H);
    for (int i = 1; i <= H; ++i)
        DrawLine(0, i, W, i, X(mlngXPBase, -steps(step, i)));
    textColour_ = mlngText;
    caption(mrctCaption);
    xpOutline(true);
    // A default button gets the blue edges even without the focus. Both halves depend on
    // ShowFocusRect_, since drawFocus_ already includes it. These edges replace the focus
    // rectangle, which this look does not draw.
    if ((ShowFocusRect_ && host_.displayAsDefault()) || drawFocus_) {
        // With H = 25 this frame covers rows 2 to 22. The later line at row 2 recolours its top
        // side, so the frame has to come first.
        DrawRect(1, 2, W - 2, H - 4, rgb(140, 174, 231), true);
        DrawLine(2, H - 2, W - 2, H - 2, rgb(107, 130, 239));
        DrawLine(2, 1, W - 2, 1, rgb(206, 231, 255));
        DrawLine(1, 2, W - 1, 2, rgb(189, 215, 247));
        DrawLine(2, 3, 2, H - 3, rgb(181, 209, 240));
        DrawLine(W - 3, 3, W - 3, H - 3, rgb(181, 209, 240));
        return;
    }
    // These edges are shifted from the base colour, not from the gradient row beneath, so each
    // line has one even shade. They occupy the same pixels as the blue edges, hence the return
    // above.
    DrawLine(2, H - 2, W - 2, H - 2, X(mlngXPBase, -48));
    DrawLine(1, H - 3, W - 2, H - 3, X(mlngXPBase, -32));
    DrawLine(W - 2, 2, W - 2, H - 2, X(mlngXPBase, -36));
    DrawLine(W - 3, 3, W - 3, H - 3, X(mlngXPBase, -24));
    DrawLine(2, 1, W - 2, 1, X(mlngXPBase, 16));
    DrawLine(1, 2, W - 2, 2, X(mlngXPBase, 10));
    DrawLine(1, 2, 1, H - 2, X(mlngXPBase, -5));
    DrawLine(2, 3, 2, H - 3, X(mlngXPBase, -10));
}

void MyButton::drawXPHover() {
    const int W = mlngWidth;
    const int H = mlngHeight;
    const float a = 70.0f / static_cast<float>(H);
    const float b = 80.0f / static_cast<float>(H);
    // Blue falls faster than red and green, which warms the lower rows: with H = 20, row 10 gives
    // p = 35 and q = 40, so the colour is (220, 220, 215). The loop can start at row 2 because the
    // frames below cover rows 0 and 1.
    for (int i = 2; i <= H; ++i) {
        const int p = steps(a, i);
        const int q = steps(b, i);
        DrawLine(0, i, W, i, rgb(255 - p, 255 - p, 255 - q));
    }
    caption(mrctCaption);
    DrawRect(0, 0, W, H, kXPFrame, true);
    // The orange frame and the lines after it cover most of this ring. It stays visible at (1, 1)
    // and (1, H - 2), where it serves as the corner dots that xpOutline draws in other states.
    DrawRect(1, 1, W - 2, H - 2, rgb(33, 85, 132), true);
    DrawRect(1, 2, W - 2, H - 4, rgb(255, 178, 49), true);
    DrawLine(2, H - 2, W - 2, H - 2, rgb(231, 150, 0));
    DrawLine(2, 1, W - 2, 1, rgb(255, 243, 206));
    DrawLine(1, 2, W - 1, 2, rgb(255, 219, 140));
    DrawLine(2, 3, 2, H - 3, rgb(255, 199, 90));
    DrawLine(W - 3, 3, W - 3, H - 3, rgb(255, 199, 90));
}

void MyButton::drawXPPressed() {
    const int W = mlngWidth;
    const int H = mlngHeight;
    // Two one-pixel rings surround the flat fill, which starts at pixel 3; no gradient and no face
    // colour are involved. The three lines further down then recolour rows H - 2 to H - 4, so they
    // must follow the fill.
    DrawRect(1, 1, W - 2, H - 2, rgb(214, 207, 198), true);
    DrawRect(2, 2, W - 4, H - 4, rgb(222, 219, 210), true);
    DrawRect(3, 3, W - 6, H - 6, rgb(231, 231, 222), false);
    DrawRect(0, 0, W, H, kXPFrame, true);
    DrawLine(2, H - 2, W - 2, H - 2, rgb(247, 243, 239));
    DrawLine(2, H - 3, W - 2, H - 3, rgb(239, 235, 231));
    DrawLine(1, H - 4, W - 1, H - 4, rgb(231, 227, 221));
    // The caption stays in its normal place, so the text does not move on a press as it does in
    // the classic looks.
    caption(mrctCaption);
    // The dots come last because the first beige ring runs through the same corner pixels.
    xpOutline(false);
}

void MyButton::drawXPDisabled() {
    const int W = mlngWidth;
    const int H = mlngHeight;
    const float a = 60.0f / static_cast<float>(H);
    const float b = 40.0f / static_cast<float>(H);
    // Here red and green fall faster than blue, the reverse of the hover gradient: with H = 20,
    // row 10 gives p = 30 and q = 20, so the colour is (225, 225, 235).
    for (int i = 1; i <= H; ++i) {
        const int p = steps(a, i);
        const int q = steps(b, i);
        DrawLine(0, i, W, i, rgb(255 - p, 255 - p, 255 - q));
    }
    embossedCaption();
    xpOutline(true);
    // The frame starts at row 2 and ends at row H - 3, so the corner dots in rows 1 and H - 2
    // survive it.
    DrawRect(1, 2, W - 2, H - 4, rgb(153, 186, 253), true);
    DrawLine(2, H - 2, W - 2, H - 2, rgb(113, 138, 254));
    DrawLine(2, 1, W - 2, 1, rgb(208, 234, 255));
    DrawLine(1, 2, W - 1, 2, rgb(191, 217, 250));
}

// ---- Look 4: Mac --------------------------------------------------------------------------------

void MyButton::drawMac(std::uint8_t appearance) {
    const int W = mlngWidth;
    const int H = mlngHeight;
    auto outline = [&] {
        DrawLine(2, 0, W - 2, 0, mlngDarkShadow);
        DrawLine(2, H - 1, W - 2, H - 1, mlngDarkShadow);
        DrawLine(0, 2, 0, H - 2, mlngDarkShadow);
        DrawLine(W - 1, 2, W - 1, H - 2, mlngDarkShadow);
    };
    auto cornerDots = [&] {
        DrawPixel(1, 1, mlngDarkShadow);
        DrawPixel(1, H - 2, mlngDarkShadow);
        DrawPixel(W - 2, 1, mlngDarkShadow);
        DrawPixel(W - 2, H - 2, mlngDarkShadow);
    };
    if (appearance == kHover || appearance == kPressed) {
        DrawRect(1, 1, W - 2, H - 2, S(mlngShadow, -16), false);
        // The light text colour lasts until the next enabled Redraw sets mlngText again.
        textColour_ = mlngLight;
        caption(mrctCaptionDown);
        outline();
        DrawRect(1, 1, W - 2, H - 2, S(mlngShadow, -64), true);
        DrawRect(2, 2, W - 4, H - 4, S(mlngShadow, -32), true);
        DrawPixel(2, 2, S(mlngShadow, -64));
        DrawPixel(3, 3, S(mlngShadow, -32));
        // The dots follow the frames because the outer one passes through all four corner pixels.
        cornerDots();
        DrawLine(W - 3, 1, W - 3, H - 3, mlngShadow);
        DrawLine(1, H - 3, W - 2, H - 3, mlngShadow);
        DrawPixel(W - 4, H - 4, mlngShadow);
        DrawLine(W - 2, 3, W - 2, H - 2, S(mlngShadow, -16));
        DrawLine(3, H - 2, W - 2, H - 2, S(mlngShadow, -16));
        // The single pixels from here on recolour the ends of the edge lines and frames just
        // drawn, to soften the corners, so they have to stay behind them.
        DrawPixel(W - 2, H - 3, S(mlngShadow, -32));
        DrawPixel(W - 3, H - 2, S(mlngShadow, -32));
        DrawPixel(2, H - 2, S(mlngShadow, -32));
        DrawPixel(W - 2, 2, S(mlngShadow, -32));
        DrawPixel(2, H - 3, S(mlngShadow, -16));
        DrawPixel(1, H - 3, S(mlngShadow, -16));
        DrawPixel(W - 3, 2, S(mlngShadow, -16));
        DrawPixel(W - 3, 1, S(mlngShadow, -16));
        return;
    }
    DrawRect(1, 1, W - 2, H - 2, mlngLight, false);
    if (appearance == kDisabled)
        embossedCaption();
    else
        caption(mrctCaption);
    outline();
    cornerDots();
    DrawPixel(1, 2, mlngFace);
    DrawPixel(2, 1, mlngFace);
    DrawLine(3, 2, W - 3, 2, mlngHighlight);
    DrawLine(2, 2, 2, H - 3, mlngHighlight);
    DrawPixel(3, 3, mlngHighlight);
    DrawLine(W - 3, 1, W - 3, H - 3, mlngFace);
    DrawLine(1, H - 3, W - 3, H - 3, mlngFace);
    DrawPixel(W - 4, H - 4, mlngFace);
    DrawLine(W - 2, 3, W - 2, H - 2, mlngShadow);
    DrawLine(3, H - 2, W - 2, H - 2, mlngShadow);
    DrawPixel(W - 3, H - 3, mlngShadow);
    // As in the sunk picture, these pixels blend the corners and must follow the lines: (2, H -
    // 3), for one, lies on the face-coloured line drawn above.
    DrawPixel(2, H - 2, mlngFace);
    DrawPixel(2, H - 3, mlngLight);
    DrawPixel(W - 2, 2, mlngFace);
    DrawPixel(W - 3, 2, mlngLight);
}

// ---- Look 5: Java metal -------------------------------------------------------------------------

void MyButton::drawJava(std::uint8_t appearance) {
    const int W = mlngWidth;
    const int H = mlngHeight;
    // The caption of this look is always bold; the font gets its own flag back at the end.
    host_.setFontBold(true);
    // Stands in for the focus rectangle and fits the measured text, so it must run while the bold
    // flag is set. With W = 100 and a text width of 41, 59 / 2 gives 29 and x = 26; the frame is
    // 47 wide and leaves about three pixels on either side.
    auto captionFrame = [&] {
        if (!drawFocus_) return;
        const double tw = host_.textWidth(Caption_);
        const double th = host_.textHeight(Caption_);
        const int x = roundHalfEven(W - tw) / 2 - 3;
        const int y = roundHalfEven(H - th) / 2 - 1;
        DrawRect(x, y, roundHalfEven(tw + 6), roundHalfEven(th + 2), rgb(153, 153, 204), true);
    };
    if (appearance == kDisabled) {
        textColour_ = mlngShadow;
        caption(mrctCaption);
        DrawRect(0, 0, W, H, mlngShadow, true);
    } else if (appearance == kHover || appearance == kPressed) {
        // The fill and frame change on a press but the caption keeps its place. The highlight
        // lines take the last column and row, which the dark frame leaves free.
        DrawRect(1, 1, W - 2, H - 2, S(mlngShadow, 16), false);
        DrawRect(0, 0, W - 1, H - 1, S(mlngShadow, -26), true);
        DrawLine(W - 1, 1, W - 1, H, mlngHighlight);
        DrawLine(1, H - 1, W - 1, H - 1, mlngHighlight);
        caption(mrctCaption);
        captionFrame();
    } else {
        DrawRect(1, 1, W - 1, H - 1, S(mlngFace, 12), false);
        caption(mrctCaption);
        // The two frames are the same size but one pixel apart diagonally, and the dark one is
        // drawn second. They cross at (1, H - 2) and (W - 2, 1), where the two pixels below put a
        // shade of their own.
        DrawRect(1, 1, W - 1, H - 1, mlngHighlight, true);
        DrawRect(0, 0, W - 1, H - 1, S(mlngShadow, -26), true);
        DrawPixel(1, H - 2, S(mlngShadow, 26));
        DrawPixel(W - 2, 1, S(mlngShadow, 26));
        captionFrame();
    }
    // Each branch must reach this line: an early return would leave the host's font bold. The flag
    // comes from Font_, not from its value on entry; hoverStep puts its own saved value back after
    // Redraw.
    host_.setFontBold(Font_.bold);
}

} // namespace lumbra
