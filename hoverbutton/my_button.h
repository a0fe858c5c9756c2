// MyButton: the self-drawn hover push button. It draws itself in one of seven looks with one of three
// colour schemes, changes its look while the pointer is over it, is clicked with the left mouse button,
// the Space key and its access key, moves the focus with the arrow keys, and keeps its eleven properties
// in its container's property bag. The model holds all of it; the window that shows it is its host.
#pragma once

#include "hoverbutton/button_host.h"
#include "hoverbutton/identity.h"
#include "hoverbutton/lumbra_api.h"
#include "hoverbutton/property_bag.h"
#include "hoverbutton/raster.h"
#include "hoverbutton/region.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lumbra {

class LUMBRA_API MyButton {
public:
    // Creation: the last mouse button is the left one and the palette is the system's.
    explicit MyButton(ButtonHost& host);
    ~MyButton();
    MyButton(const MyButton&) = delete;
    MyButton& operator=(const MyButton&) = delete;

    // ---- Persistence ----------------------------------------------------------------------------
    // A newly placed control: no bag; nothing is drawn, recomputed or notified.
    void InitProperties();
    // A control with saved properties: each key read with its default, then the window takes the
    // enabled state and font, and the control computes its palette and access key and draws.
    void ReadProperties(const PropertyBag& bag);
    // All eleven keys, every time, in their fixed order.
    void WriteProperties(PropertyBag& bag) const;

    // ---- Properties -----------------------------------------------------------------------------
    OleColor BackColor() const { return BackColor_; }
    void setBackColor(OleColor colour);
    OleColor ForeColor() const { return ForeColor_; }
    void setForeColor(OleColor colour);
    std::int32_t ButtonType() const { return ButtonType_; }
    void setButtonType(std::int32_t type);
    const std::string& Caption() const { return Caption_; }
    void setCaption(std::string caption);
    bool Enabled() const { return Enabled_; }
    void setEnabled(bool enabled);
    bool HoverResize() const { return HoverResize_; }
    void setHoverResize(bool on);
    bool HoverFontBold() const { return HoverFontBold_; }
    void setHoverFontBold(bool on);
    // Reading Hover while it is False clears HoverResize and HoverFontBold (without a notice): the
    // hover effects exist only with hover on.
    bool Hover();
    void setHover(bool on);
    const FontDesc& Font() const { return Font_; }
    void setFont(const FontDesc& font);
    std::int32_t ColorScheme() const { return ColorScheme_; }
    void setColorScheme(std::int32_t scheme);
    bool ShowFocusRect() const { return ShowFocusRect_; }
    void setShowFocusRect(bool on);
    std::int32_t hwnd() const;

    // The same through the interface's dispatch ids: null for an unknown id or a method; false when
    // the id names no property that can be written, or the value has the wrong type.
    std::optional<PropertyValue> getProperty(std::int32_t dispId);
    bool putProperty(std::int32_t dispId, const PropertyValue& value);

    // ---- Methods --------------------------------------------------------------------------------
    // Mouse-move processing: hover tracking with the capture, then the MouseMove event. Returns the
    // interface's empty VARIANT.
    std::optional<PropertyValue> HoverIt(std::int16_t& Button, std::int16_t& Shift, float& x, float& y);
    // Draws the state (0 normal, 1 hover, 2 pressed). Nothing for hover with Hover off, nothing at
    // height 0, and without Force nothing when neither the state nor the caption changed.
    void Redraw(std::uint8_t curStat, bool Force);

    // ---- Notifications from the window ----------------------------------------------------------
    void MouseDown(std::int16_t Button, std::int16_t Shift, float x, float y);
    void MouseUp(std::int16_t Button, std::int16_t Shift, float x, float y);
    void ClickNotified(); // the window's own click (press and release over it, any button)
    void DblClickNotified();
    void GotFocus();
    void LostFocus();
    void AmbientChanged();
    // repeat: the key's auto-repeat (Space clicks only on the first key-down).
    void KeyDown(std::int16_t KeyCode, std::int16_t Shift, bool repeat = false);
    void KeyPress(std::int16_t KeyAscii);
    void KeyUp(std::int16_t KeyCode, std::int16_t Shift);
    void AccessKeyPress();
    void Resize();

    // ---- Events (the container's handlers; arguments by reference) ------------------------------
    std::function<void()> onClick;
    std::function<void(std::int16_t&, std::int16_t&, float&, float&)> onMouseMove;
    std::function<void(std::int16_t&, std::int16_t&, float&, float&)> onMouseDown;
    std::function<void(std::int16_t&, std::int16_t&, float&, float&)> onMouseUp;
    std::function<void(std::int16_t&)> onKeyPress;
    std::function<void(std::int16_t&, std::int16_t&)> onKeyDown;
    std::function<void(std::int16_t&, std::int16_t&)> onKeyUp;

    // ---- Routines of the control (public so that tests and hosts can drive them) ----------------
    void SetColors();
    void SetAccessKey();
    void SetHoverBold();
    void GrowWidth();
    void RestoreWidth();
    void PressAndClick();

    // ---- Instance state, read by hosts and tests ------------------------------------------------
    const Raster& surface() const { return surface_; }
    const Region& region() const { return mhRgn; }
    std::uint8_t state() const { return mbytState; }
    bool over() const { return mblnOver; }
    std::uint8_t lastButton() const { return mbytLastButton; }
    bool keyClickPending() const { return mblnKeyClick; }
    std::int32_t savedWidth() const { return mlngSavedWidth; }
    OleColor face() const { return mlngFace; }
    OleColor light() const { return mlngLight; }
    OleColor highlight() const { return mlngHighlight; }
    OleColor shadow() const { return mlngShadow; }
    OleColor darkShadow() const { return mlngDarkShadow; }
    OleColor text() const { return mlngText; }
    OleColor xpBase() const { return mlngXPBase; }

    // Live instances in this process (the library may be unloaded when there are none).
    static int instanceCount();

private:
    // Drawing helpers and the looks (one function per look, all four appearances).
    void DrawLine(int x1, int y1, int x2, int y2, OleColor colour);
    void DrawPixel(int x, int y, OleColor colour);
    void DrawRect(int x, int y, int w, int h, OleColor colour, bool frameOnly);
    void caption(const Rect& rect);
    void embossedCaption();
    void focusRectangle();
    void drawWindows16(std::uint8_t appearance);
    void drawWindows32(std::uint8_t appearance);
    void drawXP(std::uint8_t appearance);
    void xpOutline(bool edges);
    void drawXPNormal();
    void drawXPHover();
    void drawXPPressed();
    void drawXPDisabled();
    void drawMac(std::uint8_t appearance);
    void drawJava(std::uint8_t appearance);
    void drawNetscape(std::uint8_t appearance);
    void drawSimpleFlat(std::uint8_t appearance);

    void pressed(std::int16_t button, std::int16_t shift, float x, float y);
    void released(std::int16_t button, std::int16_t shift, float x, float y);
    // The hover look after a keyboard click or on entering: bold and growth as the properties say.
    void hoverStep();
    void finishKeyClick();
    void changed(std::string_view key) { host_.propertyChanged(key); }
    // False when a handler destroyed the control while its event ran.
    template <class Handler, class... Args> bool raise(const Handler& handler, Args&... args);

    ButtonHost& host_;
    Raster surface_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    // Properties.
    OleColor BackColor_ = 0;
    OleColor ForeColor_ = 0;
    std::int32_t ButtonType_ = button_type::Windows32;
    std::string Caption_;
    bool Enabled_ = true;
    bool HoverResize_ = false;
    bool HoverFontBold_ = false;
    bool Hover_ = false;
    FontDesc Font_;
    std::int32_t ColorScheme_ = 0; // 0 until the properties are set: the system's colours
    bool ShowFocusRect_ = true;

    // Instance state.
    std::uint8_t mbytState = 0;
    std::string mstrLastCaption;
    bool mblnOver = false;
    bool mblnHasFocus = false;
    std::uint8_t mbytLastButton = 1;
    bool mblnKeyClick = false;
    bool mblnSavedBold = false;
    std::int32_t mlngSavedWidth = 0;
    std::int32_t mlngWidth = 0;
    std::int32_t mlngHeight = 0;
    Rect mrctCaption;
    Rect mrctCaptionDown{2, 2, 0, 0};
    Rect mrctFocus;
    Region mhRgn;
    OleColor mlngFace = 0;
    OleColor mlngLight = 0;
    OleColor mlngHighlight = 0;
    OleColor mlngShadow = 0;
    OleColor mlngDarkShadow = 0;
    OleColor mlngText = 0;
    OleColor mlngXPBase = 0;
    // The surface's current text colour and, during one drawing, the drawing focus flag.
    OleColor textColour_ = 0;
    bool drawFocus_ = false;
};

} // namespace lumbra
