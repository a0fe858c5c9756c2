// MyButton's behaviour between its window's notifications and its events: hover tracking with the
// mouse capture, bold caption and width growth while hovering, press and release, which clicks raise
// Click, focus, arrow keys, the keyboard click of Space and the access key, and resizing.
#include "hoverbutton/my_button.h"

#include <cmath>

namespace lumbra {

namespace {

constexpr std::int16_t kLeft = 1;
constexpr std::int16_t kRight = 2;
constexpr std::int16_t kKeySpace = 32;
constexpr std::int16_t kKeyLeft = 37;
constexpr std::int16_t kKeyUp = 38;
constexpr std::int16_t kKeyRight = 39;
constexpr std::int16_t kKeyDown = 40;
// How long a keyboard click shows before it clicks.
constexpr int kKeyClickPauseMs = 150;

} // namespace

template <class Handler, class... Args> bool MyButton::raise(const Handler& handler, Args&... args) {
    if (!handler) return true;
    const std::shared_ptr<bool> alive = alive_;
    Handler call = handler; // the handler may replace itself while it runs
    call(args...);
    return *alive;
}

// ---- Hover --------------------------------------------------------------------------------------

std::optional<PropertyValue> MyButton::HoverIt(std::int16_t& Button, std::int16_t& Shift, float& x,
                                               float& y) {
    if (!host_.hasCapture()) {
        mblnOver = false;
        host_.setCapture();
    }
    // The top row and the left column count as outside.
    const bool inside = x > 0 && x < host_.scaleWidth() && y > 0 && y < host_.scaleHeight();
    if (inside) {
        if (!mblnOver) {
            mblnOver = true;
            host_.setCapture();
            // While a button is held, entering shows no hover look.
            if (Button == 0) hoverStep();
        }
    } else {
        mblnOver = false;
        if (host_.hasCapture()) {
            if (host_.containerWidth() != static_cast<double>(mlngSavedWidth)) RestoreWidth();
            host_.releaseCapture();
            Redraw(0, true);
        }
    }
    raise(onMouseMove, Button, Shift, x, y);
    return std::nullopt;
}

void MyButton::hoverStep() {
    bool boldSet = false;
    if (Hover()) {
        if (HoverFontBold_) {
            SetHoverBold();
            boldSet = true;
        }
        if (HoverResize_ && mlngSavedWidth == 0) GrowWidth();
    }
    Redraw(1, false);
    // The surface keeps the bold caption just drawn; the font ends as it began.
    if (boldSet) host_.setFontBold(mblnSavedBold);
}

void MyButton::SetHoverBold() {
    mblnSavedBold = host_.fontBold();
    host_.setFontBold(true);
}

void MyButton::GrowWidth() {
    const double width = host_.containerWidth();
    mlngSavedWidth = static_cast<std::int32_t>(std::nearbyint(width));
    // Eleven tenths rather than 1.1 times: whole widths grow by exactly ten per cent.
    host_.setContainerWidth(width * 11.0 / 10.0);
}

void MyButton::RestoreWidth() {
    if (mlngSavedWidth == 0) return;
    host_.setContainerWidth(mlngSavedWidth);
    mlngSavedWidth = 0;
}

// ---- Mouse --------------------------------------------------------------------------------------

void MyButton::pressed(std::int16_t button, std::int16_t shift, float x, float y) {
    mbytLastButton = static_cast<std::uint8_t>(button);
    mblnOver = false;
    if (button != kRight) Redraw(2, false);
    raise(onMouseDown, button, shift, x, y);
}

void MyButton::released(std::int16_t button, std::int16_t shift, float x, float y) {
    // The normal look also with the pointer still over the control: the press cleared mblnOver, so the
    // next move inside brings the hover look back.
    if (button != kRight) Redraw(0, false);
    raise(onMouseUp, button, shift, x, y);
}

void MyButton::MouseDown(std::int16_t Button, std::int16_t Shift, float x, float y) {
    pressed(Button, Shift, x, y);
}

void MyButton::MouseUp(std::int16_t Button, std::int16_t Shift, float x, float y) {
    released(Button, Shift, x, y);
}

void MyButton::ClickNotified() {
    // Only the left button clicks: after a right or middle press the click is the container's menu
    // business, and the access key stays dead until the next left press.
    if (mbytLastButton != kLeft || !Enabled_) return;
    if (!raise(onClick)) return;
    if (mblnKeyClick) {
        Redraw(2, false);
        host_.refresh();
    }
}

void MyButton::DblClickNotified() {
    if (mbytLastButton == kLeft) pressed(1, 1, 1.0f, 1.0f);
}

// ---- Focus and container ------------------------------------------------------------------------

void MyButton::GotFocus() {
    mblnHasFocus = true;
    Redraw(mbytState, true);
}

void MyButton::LostFocus() {
    mblnHasFocus = false;
    Redraw(mbytState, true);
}

void MyButton::AmbientChanged() {
    Redraw(mbytState, true);
}

// ---- Keys ---------------------------------------------------------------------------------------

void MyButton::KeyDown(std::int16_t KeyCode, std::int16_t Shift, bool repeat) {
    switch (KeyCode) {
    case kKeyLeft:
    case kKeyUp:
        host_.sendFocusKey(true);
        break;
    case kKeyRight:
    case kKeyDown:
        host_.sendFocusKey(false);
        break;
    case kKeySpace:
        // One click per press of Space, at key-down: the pressed look, then the keyboard click. A
        // right-button press before does not block it.
        if (!repeat) {
            const std::shared_ptr<bool> alive = alive_;
            pressed(kLeft, 1, 1.0f, 1.0f);
            if (!*alive) return;
            PressAndClick();
        }
        break;
    default:
        break;
    }
    raise(onKeyDown, KeyCode, Shift);
}

void MyButton::KeyPress(std::int16_t KeyAscii) {
    raise(onKeyPress, KeyAscii);
}

void MyButton::KeyUp(std::int16_t KeyCode, std::int16_t Shift) {
    // The release of Space only shows the release; the click came at key-down.
    if (KeyCode == kKeySpace) {
        const std::shared_ptr<bool> alive = alive_;
        released(kLeft, 1, 1.0f, 1.0f);
        if (!*alive) return;
    }
    raise(onKeyUp, KeyCode, Shift);
}

void MyButton::AccessKeyPress() {
    mblnKeyClick = true;
    PressAndClick();
}

void MyButton::PressAndClick() {
    // The pause is a one-shot timer, so the window's events (the key's release, mouse moves) run while
    // the flag tells the click handler that a keyboard click is pending.
    mblnKeyClick = true;
    const std::weak_ptr<bool> alive = alive_;
    host_.startTimer(kKeyClickPauseMs, [this, alive] {
        if (const auto live = alive.lock(); live && *live) finishKeyClick();
    });
}

void MyButton::finishKeyClick() {
    mblnKeyClick = false;
    const std::shared_ptr<bool> alive = alive_;
    ClickNotified();
    if (!*alive) return;
    if (mblnOver)
        hoverStep();
    else
        Redraw(0, false);
}

// ---- Size and region ----------------------------------------------------------------------------

void MyButton::Resize() {
    mlngHeight = static_cast<std::int32_t>(std::nearbyint(host_.scaleHeight()));
    mlngWidth = static_cast<std::int32_t>(std::nearbyint(host_.scaleWidth()));
    mrctCaption.right = mlngWidth;
    mrctCaption.bottom = mlngHeight;
    mrctCaptionDown.right = mlngWidth;
    mrctCaptionDown.bottom = mlngHeight;
    mrctFocus = Rect{4, 4, mlngWidth - 4, mlngHeight - 4};
    surface_.resize(mlngWidth, mlngHeight, mlngFace);
    mhRgn = MakeRegion(ButtonType_, mlngWidth, mlngHeight);
    host_.setWindowRegion(mhRgn);
    // A resize caused by the hover growth keeps the hover look.
    if (!mblnOver) Redraw(0, true);
}

} // namespace lumbra
