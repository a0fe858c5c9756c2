// The identity of the control library and of its one control class: identifiers, version, the
// interface's members with their dispatch ids and saved-property keys, the events, and the names of the
// two enumerations. Windows and saved files refer to these values, so they never change.
#pragma once

#include "hoverbutton/lumbra_api.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumbra {

// A 128-bit class or interface identifier, written "{8-4-4-4-12}" in hexadecimal.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
    bool operator==(const Guid&) const = default;
};

// Reads "{DD73FBE2-337F-47EE-863D-7E400FEB9880}" (braces optional, any letter case); null when malformed.
LUMBRA_API std::optional<Guid> parseGuid(std::string_view text);
LUMBRA_API std::string toString(const Guid& guid); // braced, upper case

// ASCII letters compared without case (ProgIDs, member names).
LUMBRA_API bool sameLetters(std::string_view a, std::string_view b);

inline constexpr std::string_view kProgId = "Lumbra.MyButton";
inline constexpr std::string_view kLibraryName = "Lumbra";
inline constexpr std::string_view kFileVersion = "1.00";
inline constexpr std::string_view kLibId = "{83853C34-AAC0-4897-A15C-7D9B50E70B6C}";
inline constexpr std::string_view kClsidMyButton = "{DD73FBE2-337F-47EE-863D-7E400FEB9880}";
inline constexpr std::string_view kIidMyButton = "{D1CF424B-92F3-4F55-A81C-B8B739F83C0B}";       // _MyButton
inline constexpr std::string_view kIidMyButtonEvents = "{7CD32285-BC57-4C56-A5D1-18B21CD1BA72}"; // __MyButton
inline constexpr std::string_view kGuidButtonTypes = "{D1C304B5-57FB-4A2C-99ED-C0291EE6A0E4}";
inline constexpr std::string_view kGuidColorTypes = "{4FDDFE42-FC2A-44F2-BDF0-DB03D595ACDB}";
inline constexpr std::string_view kGuidPointApi = "{148FAC40-BAE4-45A4-A5C9-6AEE7F17DCBF}";

// The control's design extent in twips.
inline constexpr int kDesignWidthTwips = 1110;
inline constexpr int kDesignHeightTwips = 525;

// Dispatch ids of _MyButton.
namespace dispid {
inline constexpr std::int32_t HoverIt = 0x6003001A;
inline constexpr std::int32_t BackColor = 0x6803000B;
inline constexpr std::int32_t ForeColor = 0x6803000A;
inline constexpr std::int32_t ButtonType = 0x68030009;
inline constexpr std::int32_t Caption = 0x68030008;
inline constexpr std::int32_t Enabled = 0x68030007;
inline constexpr std::int32_t HoverResize = 0x68030006;
inline constexpr std::int32_t HoverFontBold = 0x68030005;
inline constexpr std::int32_t Hover = 0x68030004;
inline constexpr std::int32_t Font = 0x68030003;
inline constexpr std::int32_t ColorScheme = 0x68030002;
inline constexpr std::int32_t ShowFocusRect = 0x68030001;
inline constexpr std::int32_t Hwnd = 0x68030000;
inline constexpr std::int32_t Redraw = 0x60030023;
} // namespace dispid

enum class MemberKind : std::uint8_t { Method, Property, ReadOnlyProperty, PropertyByReference };

struct MemberInfo {
    std::string_view name;
    MemberKind kind;
    std::int32_t dispId;
    std::string_view bagKey; // empty for members that are not saved
};

// _MyButton's members in interface order.
inline constexpr std::array<MemberInfo, 14> kMembers{{
    {"HoverIt", MemberKind::Method, dispid::HoverIt, ""},
    {"BackColor", MemberKind::Property, dispid::BackColor, "BCOL"},
    {"ForeColor", MemberKind::Property, dispid::ForeColor, "FCOL"},
    {"ButtonType", MemberKind::Property, dispid::ButtonType, "BTYPE"},
    {"Caption", MemberKind::Property, dispid::Caption, "TX"},
    {"Enabled", MemberKind::Property, dispid::Enabled, "ENAB"},
    {"HoverResize", MemberKind::Property, dispid::HoverResize, "HOVRES"},
    {"HoverFontBold", MemberKind::Property, dispid::HoverFontBold, "PRELIT"},
    {"Hover", MemberKind::Property, dispid::Hover, "HOV"},
    {"Font", MemberKind::PropertyByReference, dispid::Font, "FONT"},
    {"ColorScheme", MemberKind::Property, dispid::ColorScheme, "COLTYPE"},
    {"ShowFocusRect", MemberKind::Property, dispid::ShowFocusRect, "FOCUSR"},
    {"hwnd", MemberKind::ReadOnlyProperty, dispid::Hwnd, ""},
    {"Redraw", MemberKind::Method, dispid::Redraw, ""},
}};

// The member of that name (any letter case) or dispatch id; null when there is none.
LUMBRA_API const MemberInfo* findMember(std::string_view name);
LUMBRA_API const MemberInfo* findMember(std::int32_t dispId);

struct EventInfo {
    std::int32_t dispId;
    std::string_view name;
    int argumentCount;
};

// __MyButton's events.
inline constexpr std::array<EventInfo, 7> kEvents{{
    {1, "Click", 0},
    {2, "MouseMove", 4},
    {3, "MouseDown", 4},
    {4, "MouseUp", 4},
    {5, "KeyPress", 1},
    {6, "KeyDown", 2},
    {7, "KeyUp", 2},
}};

// ButtonTypes: the seven looks. Values outside 1..7 are stored as given and draw only the face.
namespace button_type {
inline constexpr std::int32_t Windows16 = 1;
inline constexpr std::int32_t Windows32 = 2;
inline constexpr std::int32_t WindowsXP = 3;
inline constexpr std::int32_t Mac = 4;
inline constexpr std::int32_t JavaMetal = 5;
inline constexpr std::int32_t Netscape6 = 6;
inline constexpr std::int32_t SimpleFlat = 7;
} // namespace button_type

// ColorTypes: where the palette comes from. Any value but 2 and 3 means the system's colours.
namespace color_type {
inline constexpr std::int32_t UseWindows = 1;
inline constexpr std::int32_t Custom = 2;
inline constexpr std::int32_t ForceStandard = 3;
} // namespace color_type

// Member names of the two enumerations (their help strings are the same texts), by value - 1.
inline constexpr std::array<std::string_view, 7> kButtonTypeNames{
    "Windows 16-bit", "Windows 32-bit", "Windows XP chrome", "Mac",
    "Java metal",     "Netscape 6",     "Simple Flat"};
inline constexpr std::array<std::string_view, 3> kColorTypeNames{"Use Windows", "Custom", "Force Standard"};

} // namespace lumbra
