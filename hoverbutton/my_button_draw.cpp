// MyButton's Redraw, its drawing helpers, and the four classic looks (Windows 16-bit and 32-bit,
// Netscape 6, Simple Flat). W and H are the drawing size; later operations paint over earlier ones.
#include "hoverbutton/my_button.h"

namespace lumbra {

namespace {

// Redraw turns the requested state into an appearance, one of these three or kDisabled, and each
// look receives that. The input code passes the plain numbers, as in Redraw(2, false) for a press,
// so these values cannot be changed here alone.
constexpr std::uint8_t kNormal = 0;
constexpr std::uint8_t kHover = 1;
constexpr std::uint8_t kPressed = 2;
// Internal: any state of a disabled control.
constexpr std::uint8_t kDisabled = 255;

} // namespace

// Requests pass the filters in order, and mbytState and mstrLastCaption change only after all of
// them, so a request dropped at zero height does not suppress a later one. A hover request with
// hover off is dropped even when forced and leaves the picture as it is. The repeat test compares
// just caption and state, so a caller that changed something else, such as the focus, must pass
// Force.
void MyButton::Redraw(std::uint8_t curStat, bool Force) {
    const bool hover = Hover(); // also clears the hover effects when hover is off
    if (curStat == kHover && !hover) return;
    if (!Force && Caption_ == mstrLastCaption && curStat == mbytState) return;
    // Besides skipping an empty surface, this protects the XP looks, which divide by the height to
    // get their shading per row.
    if (mlngHeight == 0) return;
    mbytState = curStat;
    mstrLastCaption = Caption_;
    // The focus shows only where the control is allowed to show it.
    drawFocus_ = mblnHasFocus && ShowFocusRect_;
    surface_.clear(mlngFace);
    DrawRect(0, 0, mlngWidth, mlngHeight, mlngFace, false);
    // The disabled looks and the sunk Mac look overwrite textColour_, so an enabled redraw starts
    // again from mlngText. A disabled redraw relies on its look to choose the colour.
    if (Enabled_) textColour_ = mlngText;
    // A disabled control shows its disabled look whatever the state; an enabled one in a state other
    // than normal, hover or pressed shows the bare face.
    const std::uint8_t appearance = Enabled_ ? curStat : kDisabled;
    if (!Enabled_ || curStat <= kPressed) {
        switch (ButtonType_) {
        case button_type::Windows16:
            drawWindows16(appearance);
            break;
        case button_type::Windows32:
            drawWindows32(appearance);
            break;
        case button_type::WindowsXP:
            drawXP(appearance);
            break;
        case button_type::Mac:
            drawMac(appearance);
            break;
        case button_type::JavaMetal:
            drawJava(appearance);
            break;
        case button_type::Netscape6:
            drawNetscape(appearance);
            break;
        case button_type::SimpleFlat:
            drawSimpleFlat(appearance);
            break;
        default:
            break;
        }
    }
    // The flag holds for one redraw only; the looks read it through focusRectangle() or directly
    // while they draw.
    drawFocus_ = false;
    host_.refresh();
}

// ---- Helpers ------------------------------------------------------------------------------------

void MyButton::DrawLine(int x1, int y1, int x2, int y2, OleColor colour) {
    surface_.line(x1, y1, x2, y2, colour);
}

void MyButton::DrawPixel(int x, int y, OleColor colour) {
    surface_.setPixel(x, y, colour);
}

// w and h are sizes, not a far corner: with W = 80, a rectangle at x = 1 with width W - 2 spans
// columns 1 to 78, one pixel in on both sides.
void MyButton::DrawRect(int x, int y, int w, int h, OleColor colour, bool frameOnly) {
    if (frameOnly)
        surface_.frame(x, y, w, h, colour);
    else
        surface_.fill(x, y, w, h, colour);
}

void MyButton::caption(const Rect& rect) {
    host_.drawText(surface_, Caption_, rect, textColour_);
}

// The highlight copy goes first so that the shadow copy lies on top where the two overlap.
// textColour_ is left at mlngShadow until the next enabled Redraw.
void MyButton::embossedCaption() {
    textColour_ = mlngHighlight;
    caption(mrctCaptionDown);
    textColour_ = mlngShadow;
    caption(mrctCaption);
}

// Resize keeps mrctFocus four pixels inside each edge, clear of the borders of the looks that call
// this, which are at most three pixels deep.
void MyButton::focusRectangle() {
    if (drawFocus_) surface_.focusRect(mrctFocus);
}

// ---- Look 1: Windows 16-bit ---------------------------------------------------------------------

void MyButton::drawWindows16(std::uint8_t appearance) {
    const int W = mlngWidth;
    const int H = mlngHeight;
    // Disabled counts as raised, and hover shares the sunk picture with pressed.
    const bool up = appearance != kHover && appearance != kPressed;
    if (appearance == kDisabled)
        embossedCaption();
    else
        caption(up ? mrctCaption : mrctCaptionDown);
    // The top line starts at column 1 and the left line at row 1, so the corner pixel (0, 0) keeps
    // the face colour from Redraw.
    DrawLine(1, 0, W - 1, 0, mlngDarkShadow);
    DrawLine(1, H - 1, W - 1, H - 1, mlngDarkShadow);
    DrawLine(0, 1, 0, H - 1, mlngDarkShadow);
    DrawLine(W - 1, 1, W - 1, H - 1, mlngDarkShadow);
    // Raised: light frames, shadow lines at the bottom right; sunk: the other way round.
    const OleColor frames = up ? mlngHighlight : mlngShadow;
    const OleColor lines = up ? mlngShadow : mlngHighlight;
    // The closed frames colour all four sides of a two-pixel bevel, and the lines after them
    // repaint its right and bottom sides. Drawn the other way round, the frames would hide the
    // lines.
    DrawRect(1, 1, W - 2, H - 2, frames, true);
    DrawRect(2, 2, W - 4, H - 4, frames, true);
    DrawLine(W - 2, 1, W - 2, H - 1, lines);
    DrawLine(W - 3, 2, W - 3, H - 1, lines);
    DrawLine(1, H - 2, W - 1, H - 2, lines);
    DrawLine(2, H - 3, W - 2, H - 3, lines);
    if (appearance != kDisabled) focusRectangle();
}

// ---- Look 2: Windows 32-bit ---------------------------------------------------------------------

void MyButton::drawWindows32(std::uint8_t appearance) {
    const int W = mlngWidth;
    const int H = mlngHeight;
    if (appearance == kHover || appearance == kPressed) {
        caption(mrctCaptionDown);
        DrawRect(0, 0, W, H, mlngDarkShadow, true);
        DrawRect(1, 1, W - 2, H - 2, mlngShadow, true);
        focusRectangle();
        return;
    }
    // The host is asked at each normal redraw, so a change of default status shows with the next
    // one; AmbientChanged forces one. The bevel here starts one pixel further in than in the plain
    // look below, which leaves the outer ring to the dark frame.
    if (appearance == kNormal && host_.displayAsDefault()) {
        caption(mrctCaption);
        DrawRect(1, 1, W - 2, H - 2, mlngHighlight, true);
        DrawRect(2, 2, W - 4, H - 4, mlngLight, true);
        DrawLine(W - 2, 1, W - 2, H - 1, mlngDarkShadow);
        DrawLine(W - 3, 2, W - 3, H - 1, mlngShadow);
        DrawLine(1, H - 2, W - 1, H - 2, mlngDarkShadow);
        DrawLine(2, H - 3, W - 2, H - 3, mlngShadow);
        focusRectangle();
        DrawRect(0, 0, W, H, mlngDarkShadow, true);
        return;
    }
    // Not the default button (and the disabled look): no focus rectangle, even with the focus.
    if (appearance == kDisabled)
        embossedCaption();
    else
        caption(mrctCaption);
    // The highlight frame stops one short of the right and bottom edges, which the dark lines
    // take. With W = 80, column 78 is painted highlight, then light, then shadow; the last two
    // start at row 1, so its top pixel stays highlight.
    DrawRect(0, 0, W - 1, H - 1, mlngHighlight, true);
    DrawRect(1, 1, W - 2, H - 2, mlngLight, true);
    DrawLine(W - 1, 0, W - 1, H, mlngDarkShadow);
    DrawLine(W - 2, 1, W - 2, H - 1, mlngShadow);
    DrawLine(0, H - 1, W - 1, H - 1, mlngDarkShadow);
    DrawLine(1, H - 2, W - 2, H - 2, mlngShadow);
}

// ---- Look 6: Netscape 6 -------------------------------------------------------------------------

void MyButton::drawNetscape(std::uint8_t appearance) {
    const int W = mlngWidth;
    const int H = mlngHeight;
    const OleColor lit = ShiftColor(mlngLight, 8, false);
    const bool up = appearance != kHover && appearance != kPressed;
    // The disabled caption is a single shadow-coloured copy here, not the embossed pair.
    if (appearance == kDisabled) {
        textColour_ = mlngShadow;
        caption(mrctCaption);
    } else {
        caption(up ? mrctCaption : mrctCaptionDown);
    }
    const OleColor frames = up ? lit : mlngShadow;
    const OleColor lines = up ? mlngShadow : lit;
    // There is no dark outline in this look, so the two-pixel bevel begins at the outermost
    // pixels. As in the 16-bit look, the lines must follow the frames.
    DrawRect(0, 0, W, H, frames, true);
    DrawRect(1, 1, W - 2, H - 2, frames, true);
    DrawLine(W - 1, 0, W - 1, H, lines);
    DrawLine(W - 2, 1, W - 2, H - 1, lines);
    DrawLine(0, H - 1, W, H - 1, lines);
    DrawLine(1, H - 2, W - 1, H - 2, lines);
    if (appearance != kDisabled) focusRectangle();
}

// ---- Look 7: Simple Flat ------------------------------------------------------------------------

void MyButton::drawSimpleFlat(std::uint8_t appearance) {
    const int W = mlngWidth;
    const int H = mlngHeight;
    if (appearance == kHover || appearance == kPressed) {
        caption(mrctCaptionDown);
        DrawRect(0, 0, W, H, mlngShadow, true);
        DrawLine(W - 1, 0, W - 1, H, mlngHighlight);
        DrawLine(0, H - 1, W - 1, H - 1, mlngHighlight);
        focusRectangle();
        return;
    }
    if (appearance == kDisabled) {
        embossedCaption();
        DrawRect(0, 0, W, H, mlngHighlight, true);
        DrawLine(W - 1, 0, W - 1, H, mlngShadow);
        DrawLine(0, H - 1, W - 1, H - 1, mlngShadow);
        return;
    }
    // The border colours match the disabled look; the plain caption and the focus rectangle tell
    // the two apart.
    caption(mrctCaption);
    DrawRect(0, 0, W, H, mlngHighlight, true);
    DrawLine(W - 1, 0, W - 1, H, mlngShadow);
    DrawLine(0, H - 1, W, H - 1, mlngShadow);
    focusRectangle();
}

} // namespace lumbra
