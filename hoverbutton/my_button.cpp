// MyButton's creation, properties, persistence, dispatch and palette.
#include "hoverbutton/my_button.h"

#include "hoverbutton/access_key.h"

#include <atomic>

namespace lumbra {

namespace {

// Atomic, so that controls created and destroyed on different threads are still counted correctly.
std::atomic<int> liveInstances{0};

// System colour indices, in the order of the palette's columns.
constexpr int kSysFace = 15;
constexpr int kSysLight = 22;
constexpr int kSysHighlight = 20;
constexpr int kSysShadow = 16;
constexpr int kSysDarkShadow = 21;
constexpr int kSysText = 18;

// Saved values are read as the bag holds them; Booleans and whole numbers convert into each other as
// automation does (True is -1). A value of another kind counts as missing.
std::int32_t readInt(const PropertyBag& bag, std::string_view key, std::int32_t fallback) {
    const std::optional<PropertyValue> value = bag.read(key);
    if (!value) return fallback;
    if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
    if (const auto* flag = std::get_if<bool>(&*value)) return *flag ? -1 : 0;
    return fallback;
}

// Any number but 0 is true, so 1, 2 and -1 all read as true.
bool readBool(const PropertyBag& bag, std::string_view key, bool fallback) {
    const std::optional<PropertyValue> value = bag.read(key);
    if (!value) return fallback;
    if (const auto* flag = std::get_if<bool>(&*value)) return *flag;
    if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number != 0;
    return fallback;
}

// Text is not converted: a number 5 stored under the key gives the fallback, not "5".
std::string readText(const PropertyBag& bag, std::string_view key, std::string fallback) {
    const std::optional<PropertyValue> value = bag.read(key);
    if (!value) return fallback;
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    return fallback;
}

FontDesc readFont(const PropertyBag& bag, std::string_view key, FontDesc fallback) {
    const std::optional<PropertyValue> value = bag.read(key);
    if (!value) return fallback;
    if (const auto* font = std::get_if<FontDesc>(&*value)) return *font;
    return fallback;
}

// The bits are kept, so a colour with the top bit set becomes a negative number and casting it
// back restores it: 0x8000000F is stored as -2147483633.
std::int32_t asInt(OleColor colour) {
    return static_cast<std::int32_t>(colour);
}

} // namespace

// SetColors asks the host for system colours right away, so the host must be able to answer before
// the control is made, and it must outlive the control.
MyButton::MyButton(ButtonHost& host) : host_(host) {
    ++liveInstances;
    SetColors();
}

// The flag is in shared storage, so code holding a copy of the pointer can still read it after the
// control is gone.
MyButton::~MyButton() {
    *alive_ = false;
    --liveInstances;
}

int MyButton::instanceCount() {
    return liveInstances.load();
}

// ---- Persistence --------------------------------------------------------------------------------

void MyButton::InitProperties() {
    // The fields are set directly because the setters would send notices and, for most properties,
    // redraw.
    Enabled_ = true;
    ShowFocusRect_ = true;
    Hover_ = false;
    HoverFontBold_ = false;
    HoverResize_ = false;
    Font_ = host_.windowFont();
    ButtonType_ = button_type::Windows32;
    ColorScheme_ = color_type::UseWindows;
    // Both colours are stored whatever the scheme, so a later switch to Custom starts from the
    // system's face and text colours.
    BackColor_ = host_.systemColor(kSysFace);
    ForeColor_ = host_.systemColor(kSysText);
    Caption_.clear();
}

void MyButton::ReadProperties(const PropertyBag& bag) {
    // The keys here must match those in WriteProperties, or a saved value would silently come back
    // as its default.
    ButtonType_ = readInt(bag, "BTYPE", button_type::Windows32);
    Caption_ = readText(bag, "TX", "");
    // A saved control without the key hovers, unlike a newly placed one.
    Hover_ = readBool(bag, "HOV", true);
    HoverResize_ = readBool(bag, "HOVRES", false);
    Enabled_ = readBool(bag, "ENAB", true);
    HoverFontBold_ = readBool(bag, "PRELIT", false);
    Font_ = readFont(bag, "FONT", host_.windowFont());
    ColorScheme_ = readInt(bag, "COLTYPE", color_type::UseWindows);
    ShowFocusRect_ = readBool(bag, "FOCUSR", true);
    // The default goes through the signed form too, so saved and default colours take the same
    // path back to OleColor.
    BackColor_ = static_cast<OleColor>(readInt(bag, "BCOL", asInt(host_.systemColor(kSysFace))));
    ForeColor_ = static_cast<OleColor>(readInt(bag, "FCOL", asInt(host_.systemColor(kSysText))));
    host_.setWindowEnabled(Enabled_);
    host_.setWindowFont(Font_);
    SetColors();
    SetAccessKey();
    // Drawing is forced because the state may already be 0 and the caption unchanged, in which
    // case Redraw would do nothing.
    Redraw(0, true);
}

void MyButton::WriteProperties(PropertyBag& bag) const {
    bag.write("BTYPE", ButtonType_);
    bag.write("TX", Caption_);
    // The field is written rather than the result of Hover(), which could clear the two hover
    // flags, so saving leaves the control unchanged.
    bag.write("HOV", Hover_);
    bag.write("HOVRES", HoverResize_);
    bag.write("PRELIT", HoverFontBold_);
    bag.write("ENAB", Enabled_);
    bag.write("FONT", Font_);
    bag.write("COLTYPE", ColorScheme_);
    bag.write("FOCUSR", ShowFocusRect_);
    bag.write("BCOL", asInt(BackColor_));
    bag.write("FCOL", asInt(ForeColor_));
}

// ---- Properties ---------------------------------------------------------------------------------

void MyButton::setBackColor(OleColor colour) {
    // The colour is kept and announced under every scheme, but only Custom paints with it.
    BackColor_ = colour;
    SetColors();
    // Passing the current state keeps a hovered or pressed look; force is needed because that
    // state has not changed. The palette must be recomputed first, or the old shades would be
    // drawn.
    Redraw(mbytState, true);
    // The notice is the last step, here and in the other setters, so a container that reads the
    // property back gets the new value.
    changed("BCOL");
}

void MyButton::setForeColor(OleColor colour) {
    ForeColor_ = colour;
    SetColors();
    Redraw(mbytState, true);
    changed("FCOL");
}

void MyButton::setButtonType(std::int32_t type) {
    // The window's corners follow at the next resize.
    ButtonType_ = type;
    // Unlike the colour setters, this returns the control to its normal look, even while it is
    // hovered or pressed.
    Redraw(0, true);
    changed("BTYPE");
}

void MyButton::setCaption(std::string caption) {
    Caption_ = std::move(caption);
    // The access key is derived from Caption_, so the new text must be stored first.
    SetAccessKey();
    Redraw(0, true);
    changed("TX");
}

void MyButton::setEnabled(bool enabled) {
    Enabled_ = enabled;
    Redraw(0, true);
    host_.setWindowEnabled(enabled);
    changed("ENAB");
}

void MyButton::setHoverResize(bool on) {
    // Nothing is drawn: the flag only tells later hover steps whether to grow the button.
    HoverResize_ = on;
    changed("HOVRES");
}

void MyButton::setHoverFontBold(bool on) {
    HoverFontBold_ = on;
    changed("PRELIT");
}

bool MyButton::Hover() {
    // With HoverResize on and Hover off, one read turns HoverResize off, and the next
    // WriteProperties saves it that way. Merely calling setHover(false) leaves both flags as they
    // were.
    if (!Hover_) {
        HoverResize_ = false;
        HoverFontBold_ = false;
    }
    return Hover_;
}

void MyButton::setHover(bool on) {
    Hover_ = on;
    changed("HOV");
}

void MyButton::setFont(const FontDesc& font) {
    Font_ = font;
    host_.setWindowFont(font);
    Redraw(0, true);
    changed("FONT");
}

void MyButton::setColorScheme(std::int32_t scheme) {
    ColorScheme_ = scheme;
    // The palette depends on the scheme, so it is rebuilt before the drawing that uses it.
    SetColors();
    Redraw(0, true);
    changed("COLTYPE");
}

void MyButton::setShowFocusRect(bool on) {
    ShowFocusRect_ = on;
    Redraw(mbytState, true);
    changed("FOCUSR");
}

std::int32_t MyButton::hwnd() const {
    return host_.windowHandle();
}

std::optional<PropertyValue> MyButton::getProperty(std::int32_t dispId) {
    switch (dispId) {
    case dispid::BackColor:
        // Colours leave as signed 32-bit numbers, the form putProperty accepts.
        return asInt(BackColor_);
    case dispid::ForeColor:
        return asInt(ForeColor_);
    case dispid::ButtonType:
        return ButtonType_;
    case dispid::Caption:
        return Caption_;
    case dispid::Enabled:
        return Enabled_;
    case dispid::HoverResize:
        return HoverResize_;
    case dispid::HoverFontBold:
        return HoverFontBold_;
    case dispid::Hover:
        // This calls the accessor, not the field, so reading through the dispatch id clears the
        // hover flags as a direct read does.
        return Hover();
    case dispid::Font:
        return Font_;
    case dispid::ColorScheme:
        return ColorScheme_;
    case dispid::ShowFocusRect:
        return ShowFocusRect_;
    case dispid::Hwnd:
        return hwnd();
    default:
        return std::nullopt;
    }
}

bool MyButton::putProperty(std::int32_t dispId, const PropertyValue& value) {
    // The value holds one kind at a time, so at most one of these pointers is set. Nothing is
    // converted, unlike in the property bag: -1 for Enabled is refused with false and changes
    // nothing.
    const auto* number = std::get_if<std::int32_t>(&value);
    const auto* flag = std::get_if<bool>(&value);
    const auto* text = std::get_if<std::string>(&value);
    const auto* font = std::get_if<FontDesc>(&value);
    switch (dispId) {
    case dispid::BackColor:
        if (number == nullptr) return false;
        setBackColor(static_cast<OleColor>(*number));
        return true;
    case dispid::ForeColor:
        if (number == nullptr) return false;
        setForeColor(static_cast<OleColor>(*number));
        return true;
    case dispid::ButtonType:
        if (number == nullptr) return false;
        setButtonType(*number);
        return true;
    case dispid::Caption:
        if (text == nullptr) return false;
        setCaption(*text);
        return true;
    case dispid::ColorScheme:
        if (number == nullptr) return false;
        setColorScheme(*number);
        return true;
    case dispid::Font:
        if (font == nullptr) return false;
        setFont(*font);
        return true;
    default:
        break;
    }
    // Only the Boolean properties are left to match. Methods, hwnd and unknown ids also get here
    // and end in false, whatever the value.
    if (flag == nullptr) return false;
    switch (dispId) {
    case dispid::Enabled:
        setEnabled(*flag);
        return true;
    case dispid::HoverResize:
        setHoverResize(*flag);
        return true;
    case dispid::HoverFontBold:
        setHoverFontBold(*flag);
        return true;
    case dispid::Hover:
        setHover(*flag);
        return true;
    case dispid::ShowFocusRect:
        setShowFocusRect(*flag);
        return true;
    default:
        return false;
    }
}

// ---- Palette and access key ---------------------------------------------------------------------

void MyButton::SetColors() {
    // The fields change without a redraw, so callers that want the new colours on screen must draw
    // afterwards.
    switch (ColorScheme_) {
    case color_type::Custom:
        mlngFace = BackColor_;
        // The shades are fixed steps from the face. A face of 192 in each channel gives shadow
        // 128, light 223, highlight 239 and dark shadow 0; a channel of 240 gives light 255, since
        // 271 is clamped.
        mlngShadow = ShiftColor(mlngFace, -64, false);
        mlngLight = ShiftColor(mlngFace, 31, false);
        mlngHighlight = ShiftColor(mlngFace, 47, false);
        mlngDarkShadow = ShiftColor(mlngFace, -192, false);
        mlngText = ForeColor_;
        break;
    case color_type::ForceStandard:
        // These are constants, so neither BackColor_ nor the system's colours affect this scheme.
        mlngFace = rgb(192, 192, 192);
        mlngLight = rgb(223, 223, 223);
        mlngHighlight = rgb(255, 255, 255);
        mlngShadow = rgb(128, 128, 128);
        mlngDarkShadow = rgb(0, 0, 0);
        mlngText = rgb(0, 0, 0);
        break;
    // This also takes the initial 0 and any unknown number, since setColorScheme stores what it is
    // given.
    default:
        // The system's colours are copied, so a later change to them shows only after SetColors
        // runs again.
        mlngFace = host_.systemColor(kSysFace);
        mlngLight = host_.systemColor(kSysLight);
        mlngHighlight = host_.systemColor(kSysHighlight);
        mlngShadow = host_.systemColor(kSysShadow);
        mlngDarkShadow = host_.systemColor(kSysDarkShadow);
        mlngText = host_.systemColor(kSysText);
        break;
    }
}

void MyButton::SetAccessKey() {
    // The host's keys follow the caption only when this runs; setCaption and ReadProperties call
    // it after storing the text.
    host_.setAccessKeys(accessKeyOf(Caption_));
}

} // namespace lumbra
