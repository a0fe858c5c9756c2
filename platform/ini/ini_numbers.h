// The number rules of INI values: files hold numbers with "." and no grouping, the windows show them in
// the user's locale. Values are cut to what the program has always been able to read.
#pragma once

#include "platform/base/number_locale.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Longest value, in UTF-8 bytes, that the normalising read returns; longer values are cut there, backing
// off to the start of a character that would be split.
inline constexpr std::size_t kIniValueMaxBytes = 749;

// What the normalising read makes of a stored value: cut to kIniValueMaxBytes, keep the text up to a NUL;
// then, if the text is a number under the locale, drop every "," (files never group), read its leading
// number with "." and return it in the locale's shortest form ("1,234.5" -> "1234.5", "0.50" -> "0,5"
// with a decimal comma, "1,5" -> "15"). Anything else comes back as it is ("12 mg", "Na", "").
std::string normaliseIniValue(std::string_view stored, const NumberLocale& locale = currentLocale());

// What a value box shows of a stored value: a number the file holds in its own form (an optional "-",
// digits, at most one "." and digits) keeps every digit as written, with the locale's decimal
// separator ("2130.00" -> "2130,00" with a decimal comma), so that a box saved and read back shows the
// digits it showed; anything else is read as normaliseIniValue reads it.
std::string shownFormOfIniValue(std::string_view stored, const NumberLocale& locale = currentLocale());

// The form a value is written in: when it is a number under the locale, every thousands separator is
// removed and every decimal separator becomes "."; an empty separator changes nothing. A text that only
// the file form reads (".5" under a decimal comma) is already in the form files store, and other text
// is returned unchanged. The separators are passed apart from the locale because the program keeps its
// own copies of them, which may still be empty.
std::string fileFormOfNumber(std::string_view value, std::string_view decimalSep,
                             std::string_view thousandsSep, const NumberLocale& locale = currentLocale());
inline std::string fileFormOfNumber(std::string_view value, const NumberLocale& locale = currentLocale()) {
    return fileFormOfNumber(value, locale.decimal, locale.thousands, locale);
}

} // namespace platform
