// Alignment codes and length texts of the print document.
#include "platform/printdoc/types.h"

#include "platform/base/number_parse.h"
#include "platform/base/text.h"

#include <array>
#include <cctype>
#include <utility>

namespace platform::printdoc {

// Code 0 and all codes not listed fall to the default, so no number is refused. Justify is never
// returned from here.
Align alignFromCode(int code) {
    switch (code) {
    case 2:
    case 4:
    case 7:
        return Align::Center;
    case 1:
    case 5:
    case 8:
        return Align::Right;
    default:
        return Align::Left;
    }
}

namespace {

// The number and the unit of a length or percentage text; the unit lower-cased.
std::optional<std::pair<double, std::string>> splitQuantity(std::string_view text) {
    text = trimBlanks(text);
    // Walks back from the end over letters and "%", so the unit is whatever trails the number:
    // "4.5 CM" splits into 4.5 and "cm". The blanks between them go with the number part and are
    // trimmed there. The casts to unsigned char are needed because the character functions are
    // undefined for negative values.
    std::size_t unitStart = text.size();
    while (unitStart > 0 &&
           (std::isalpha(static_cast<unsigned char>(text[unitStart - 1])) != 0 || text[unitStart - 1] == '%'))
        --unitStart;
    const std::optional<double> number = fileToNumber(trimBlanks(text.substr(0, unitStart)));
    if (!number) return std::nullopt;
    std::string unit;
    for (char c : text.substr(unitStart))
        unit += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::make_pair(*number, unit);
}

} // namespace

// "2cm" gives 2 times 566.93, about 1133.86 twips. The empty unit in the table lets a bare number
// count as twips. "%" has no entry, so a percentage falls through to nothing.
std::optional<Twips> parseLength(std::string_view text) {
    const auto quantity = splitQuantity(text);
    if (!quantity || quantity->first < 0) return std::nullopt;
    static const std::array<std::pair<std::string_view, double>, 6> units{{{"cm", kTwipsPerCm},
                                                                           {"mm", kTwipsPerCm / 10},
                                                                           {"in", kTwipsPerInch},
                                                                           {"pt", kTwipsPerPoint},
                                                                           {"tw", 1.0},
                                                                           {"", 1.0}}};
    for (const auto& [unit, factor] : units)
        if (quantity->second == unit) return quantity->first * factor;
    return std::nullopt;
}

// The "%" is required: "80" alone gives nothing. There is no upper limit, so "150%" gives 1.5.
std::optional<double> parsePercent(std::string_view text) {
    const auto quantity = splitQuantity(text);
    if (!quantity || quantity->second != "%" || quantity->first < 0) return std::nullopt;
    return quantity->first / 100.0;
}

} // namespace platform::printdoc
