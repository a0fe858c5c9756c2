// Value types shared by every form and control: positions in twips, colours as the windows store them
// (RGB or a system colour), fonts, pointers, mouse buttons and shift states.
#pragma once

#include <cstdint>
#include <string>

namespace platform::forms {

// Positions and sizes are in twips: 1440 to the inch, 15 to a pixel at 96 dpi. Fractions are kept
// because drawn diagrams compute their places in twips.
using Twips = double;

// The colours of the windows' own Windows-era system palette that designs refer to; the host maps each
// to the desktop's palette.
enum class SystemColor : std::uint8_t {
    ScrollBar = 0,
    Desktop = 1,
    ActiveTitle = 2,
    InactiveTitle = 3,
    MenuBar = 4,
    WindowBackground = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    TitleBarText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    ApplicationWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20,
    InfoText = 23,
    InfoBackground = 24,
};

// A colour as an OLE colour value: 0x00BBGGRR for an RGB colour, 0x800000nn for system colour nn.
// Design data gives colours in that form (&H00C0C0FF& is RGB(255, 192, 192)).
class Color {
public:
    constexpr Color() = default;
    static constexpr Color rgb(int red, int green, int blue) {
        return Color((static_cast<std::uint32_t>(blue & 0xFF) << 16) |
                     (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                     static_cast<std::uint32_t>(red & 0xFF));
    }
    static constexpr Color system(SystemColor which) {
        return Color(0x80000000u | static_cast<std::uint32_t>(which));
    }
    // From a stored OLE colour (either form).
    static constexpr Color fromOle(std::uint32_t ole) { return Color(ole); }

    constexpr std::uint32_t ole() const { return value_; }
    constexpr bool isSystem() const { return (value_ & 0x80000000u) != 0; }
    constexpr SystemColor systemColor() const { return static_cast<SystemColor>(value_ & 0xFFu); }
    constexpr int red() const { return static_cast<int>(value_ & 0xFFu); }
    constexpr int green() const { return static_cast<int>((value_ >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>((value_ >> 16) & 0xFFu); }
    constexpr bool operator==(const Color&) const = default;

private:
    constexpr explicit Color(std::uint32_t value) : value_(value) {}
    std::uint32_t value_ = 0x80000000u | static_cast<std::uint32_t>(SystemColor::ButtonFace);
};

struct Font {
    std::string name = "MS Sans Serif"; // the host substitutes a font of the desktop for a missing name
    double sizePoints = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const Font&) const = default;
};

// The mouse pointer shapes a window or control can ask for (values as designs store them).
enum class MousePointer : std::uint8_t {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWSE = 8,
    SizeWE = 9,
    UpArrow = 10,
    Hourglass = 11,
    NoDrop = 12,
    ArrowHourglass = 13,
    ArrowQuestion = 14,
    SizeAll = 15,
};

enum class MouseButton : std::uint8_t { None = 0, Left = 1, Right = 2, Middle = 4 };

// Shift state bits of key and mouse events.
namespace shift {
inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace shift

enum class Alignment : std::uint8_t { Left = 0, Right = 1, Center = 2 };

enum class BorderStyle : std::uint8_t { None = 0, FixedSingle = 1 };

// Whether a label, shape or picture paints its background or lets the container show through.
enum class BackStyle : std::uint8_t { Transparent = 0, Opaque = 1 };

} // namespace platform::forms
