// Reading numbers from text with the two rules the program relies on: the leading-number read, which
// never fails, and the whole-text conversion, which fails on anything that is not a number.
#pragma once

#include "platform/base/number_locale.h"

#include <optional>
#include <string_view>

namespace platform {

// Reads the longest numeric prefix of the text, "." being the decimal separator whatever the locale:
// leading blanks, an optional sign, digits, one ".", digits, and an exponent (E or D, optional sign,
// digits) when digits follow it. "" or text without a leading number gives 0. "12 mg" gives 12,
// "1,5" gives 1, "-.5e1x" gives -5. A result that would overflow a double gives 0.
double leadingNumber(std::string_view text);

// Converts the whole text, blanks around it allowed: optional sign, digits that may contain the locale's
// thousands separator anywhere in the integer part (as Windows accepts "1,5"), at most one locale decimal
// separator, an optional exponent (E or D, optional sign, digits). The text must hold at least one digit.
// When the locale's decimal separator is not ".", a text that fails the locale form is tried again in the
// file form ("." decimal, no grouping). Currency signs, parentheses, trailing signs, hex and octal forms,
// inf and nan are refused. A value beyond the range of a double is refused.
std::optional<double> toNumber(std::string_view text, const NumberLocale& locale = currentLocale());

// The locale's form only, without the file-form fallback of toNumber.
std::optional<double> localeToNumber(std::string_view text, const NumberLocale& locale = currentLocale());

// The file form only: optional sign, digits, optional "." and digits, optional exponent; blanks around.
std::optional<double> fileToNumber(std::string_view text);

// True when toNumber would succeed.
inline bool isNumericText(std::string_view text, const NumberLocale& locale = currentLocale()) {
    return toNumber(text, locale).has_value();
}

} // namespace platform
