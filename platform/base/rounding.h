// Rounding and whole-number conversion with the Windows runtime's rules: Round and CInt/CLng round half
// to even; the display formatter rounds half away from zero (see number_format.h).
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Rounds to the given number of decimals (0..15), ties to even, judged on the value's shortest decimal
// form so that 0.125 -> 0.12 and 2.675 -> 2.68 (2.675 is a tie in decimal). Non-finite values are
// returned unchanged.
double roundHalfEven(double value, int decimals = 0);

// Rounds to the given number of decimals, ties away from zero, judged on the shortest decimal form.
double roundHalfAway(double value, int decimals = 0);

// CInt and CLng: round half to even, then refuse values outside the range (and non-finite values).
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

} // namespace platform
