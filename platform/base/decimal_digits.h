// Internal to platform/base: a double as decimal digits, the form in which the runtime's rounding and
// formatting rules are judged.
#pragma once

#include <string>

namespace platform::detail {

// value = (negative ? -1 : 1) * 0.d1 d2 ... dn * 10^(exponent + 1), that is d1.d2...dn * 10^exponent.
// Trailing zeros are stripped; zero has count 0.
struct DecimalDigits {
    char digits[24] = {};
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// Precision 0 gives the shortest digits that read back as the same double; otherwise that many
// significant digits, correctly rounded. The value must be finite.
DecimalDigits toDecimalDigits(double value, int significantDigits = 0);

enum class TieRule { HalfEven, HalfAway };

// Rounds to the given number of decimals (may be negative for tens, hundreds...).
void roundDecimals(DecimalDigits& d, int decimals, TieRule rule);

double toDouble(const DecimalDigits& d);

} // namespace platform::detail
