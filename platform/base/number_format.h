// Writing numbers as text: the pattern formatter (Format with "###,##0.00" and its family), the shortest
// general form (at most 15 significant digits) in the locale's form and in the file form, and dates.
#pragma once

#include "platform/base/number_locale.h"

#include <string>
#include <string_view>

namespace platform {

// Formats with a numeric pattern of the family the program uses: "#" optional digit, "0" required digit,
// "," in the integer part turns on grouping with the locale's thousands separator, "." places the locale's
// decimal separator; the count of "0"/"#" after "." is the number of decimals (rounded half away from
// zero). Leading "0"s give the minimum integer digits ("00" formats 5 as "05"); with no "0" before the
// point, a zero integer part is left out ("###.00" formats 0 as ".00" and 0.5 as ".50"; "#.0" formats
// 0.25 as ".3").
// Trailing "#" decimals drop trailing zeros ("#,###.###" formats 1234.5 as "1,234.5"), and the separator
// goes too when no decimal is left ("#,###.###" formats 1234 as "1,234"). A "#" before a "0" among the
// decimals is shown ("#.#0" formats 0 as ".00"). A negative value gets a leading "-" (before any literal
// text), unless it rounds to zero. Literal text around the digits is kept ("\x" and "..." quote it).
// An empty pattern or "General Number" gives numberText(value); a pattern without "#" or "0" gives its
// literal text. The largest doubles are written with the digits that read back exactly, as numberText
// writes them, so that their text reads back as a number.
// Examples (point locale): "###,##0.00" 1234567.891 -> "1,234,567.89"; "##0.00" 15.8197 -> "15.82";
// "#,##0" 1234.5 -> "1,235"; "0.0000" 1.5 -> "1.5000"; "000" 7 -> "007".
std::string formatNumber(double value, std::string_view pattern,
                         const NumberLocale& locale = currentLocale());

// A computed figure as every view shows it: with `decimals` decimals (0 to 15) and grouping
// ("###,##0.00"), rounded half to even on the value's shortest decimal form as roundHalfEven rounds, so
// that one value reads one text in a window and in a printed report (0.265 -> "0.26", 0.275 -> "0.28").
// Non-finite values are written as formatNumber writes them.
std::string formatFigure(double value, int decimals, const NumberLocale& locale = currentLocale());

// The shortest text that reads back as the value with at most 15 significant digits: no thousands
// separators, no trailing zeros, the locale's decimal separator, exponent form ("1.5E+20", "1E-05") for
// magnitudes from 1E15 up and below 1E-4 as the Windows runtime writes them. 0 is "0"; -0 is "0". The few
// largest doubles, whose 15 digits would round beyond the range, get the digits that read back exactly
// ("1.7976931348623157E+308"), so that every finite value's text reads back as a finite number.
// Non-finite values (which checked arithmetic keeps out of tables) are written "Inf", "-Inf" and "NaN",
// texts that no reader takes for a number; formatNumber writes them the same way.
std::string numberText(double value, const NumberLocale& locale = currentLocale());

// The same in the form files store: "." as decimal separator, never grouping.
std::string fileNumberText(double value);

// Dates with the patterns "YYYYMMDD" (also lower case) and "yyyy-mm-dd"-style patterns of Y, M, D and
// literal characters.
std::string formatDate(int year, int month, int day, std::string_view pattern);

} // namespace platform
