// Decimal digit strings of doubles for the rounding and formatting rules.
#include "platform/base/decimal_digits.h"

#include <charconv>

namespace platform::detail {

namespace {

// Splits a double into decimal digits and a power of ten, rounds on those digits, and reads them
// back into a double. The digits come from std::to_chars, are rounded in place, and return through
// std::from_chars. Both producing steps end by stripping zeros, so equal values share one form.
void stripTrailingZeros(DecimalDigits& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    // Zero loses its sign and exponent, so -0.001 rounded to two decimals is plain zero.
    if (d.count == 0) {
        d.exponent = 0;
        d.negative = false;
    }
}

} // namespace

DecimalDigits toDecimalDigits(double value, int significantDigits) {
    DecimalDigits d;
    if (value == 0.0) return d;
    char buffer[48];
    const auto result =
        significantDigits > 0
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                            significantDigits - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const char* p = buffer;
    const char* end = result.ptr;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.' && d.count < static_cast<int>(sizeof d.digits)) d.digits[d.count++] = *p;
    }
    // std::from_chars accepts a minus but no leading plus, so the plus is skipped.
    if (p < end) std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, d.exponent);
    stripTrailingZeros(d);
    return d;
}

void roundDecimals(DecimalDigits& d, int decimals, TieRule rule) {
    if (d.count == 0) return;
    // For 15.8197 and two decimals, 1 + 1 + 2 keeps "1581" and the next digit, 9, makes it "1582".
    const int keep = d.exponent + 1 + decimals; // digits that stay
    if (keep >= d.count) return;
    // The value is below a tenth of the last kept unit, so it cannot round up. At exactly 0 it
    // still can: 0.06 to one decimal gives 0.1.
    if (keep < 0) {
        d.count = 0;
        stripTrailingZeros(d);
        return;
    }
    const char next = d.digits[keep];
    const bool beyond = d.count > keep + 1; // nonzero digits after `next` (trailing zeros are stripped)
    bool up = false;
    if (rule == TieRule::HalfAway) {
        up = next >= '5';
    } else if (next > '5' || (next == '5' && beyond)) {
        up = true;
    } else if (next == '5') {
        // With no digit kept, the preceding digit counts as an even 0, so 0.5 becomes 0.
        const int last = keep > 0 ? d.digits[keep - 1] - '0' : 0;
        up = (last % 2) == 1;
    }
    d.count = keep;
    if (up) {
        int k = keep - 1;
        // The carry runs left through nines: 9.996 to two decimals becomes "1" with exponent 1.
        while (k >= 0 && d.digits[k] == '9') {
            d.digits[k] = '0';
            --k;
        }
        if (k >= 0) {
            ++d.digits[k];
        } else {
            // Every kept digit was 9 (or none was kept): the value gains a digit in front.
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    stripTrailingZeros(d);
}

double toDouble(const DecimalDigits& d) {
    if (d.count == 0) return 0.0;
    char buffer[48];
    char* p = buffer;
    if (d.negative) *p++ = '-';
    for (int k = 0; k < d.count; ++k)
        *p++ = d.digits[k];
    *p++ = 'e';
    // The digits are written without a point, so the exponent drops by count - 1: 15.82 is
    // "1582e-2".
    p = std::to_chars(p, buffer + sizeof buffer, d.exponent - (d.count - 1)).ptr;
    double value = 0.0;
    std::from_chars(buffer, p, value);
    return value;
}

} // namespace platform::detail
