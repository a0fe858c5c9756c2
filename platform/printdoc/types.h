// Value types of the print document: lengths in twips, colours, alignments, and the font of a run of
// text. Lengths that the report gives as texts ("2cm", "4.5cm", "80%") are read here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::printdoc {

// 1440 twips to the inch, 567 (rounded) to the centimetre.
using Twips = double;
inline constexpr Twips kTwipsPerInch = 1440.0;
inline constexpr Twips kTwipsPerCm = 1440.0 / 2.54;
inline constexpr Twips kTwipsPerPoint = 20.0;
// Pictures carry no resolution of their own: a pixel is drawn at 96 dpi, as on the screen.
inline constexpr Twips kTwipsPerPixel = 15.0;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

enum class Align : std::uint8_t { Left, Center, Right, Justify };

// The alignment codes the report passes (0 body text, 4 section titles, 6, 7 and 8 in table cells).
// Each code always gives the same alignment: 0, 3 and 6 left; 2, 4 and 7 centred; 1, 5 and 8 right;
// any other code left.
Align alignFromCode(int code);

// A length text: a number with the unit "cm", "mm", "in", "pt" or "tw" (twips, also without a unit),
// blanks allowed around the number and the unit, "." as the decimal point. Nothing for any other text,
// for a negative length and for a percentage.
std::optional<Twips> parseLength(std::string_view text);
// A percentage text such as "80%": the fraction (0.8). Nothing when the text is not a percentage.
std::optional<double> parsePercent(std::string_view text);

struct FontSpec {
    std::string name = "Arial";
    double sizePoints = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

} // namespace platform::printdoc
