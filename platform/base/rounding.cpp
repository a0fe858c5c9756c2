// Round, CInt and CLng of the Windows runtime.
#include "platform/base/rounding.h"

#include "platform/base/decimal_digits.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double roundOnDecimalForm(double value, int decimals, detail::TieRule rule) {
    if (!std::isfinite(value)) return value;
    decimals = std::clamp(decimals, 0, 15);
    // Whole numbers (the common case for counts and indices) need no digit work.
    if (value == std::trunc(value)) return value == 0.0 ? 0.0 : value;
    // Fast path: scale, round to a whole number, scale back. n / 10^d of an exact whole n and an exact power
    // of ten is the double nearest to the decimal result, as the digit path gives. The whole number is
    // beyond doubt unless the scaled fraction lies within rounding noise of one half.
    const double scaled = value * kPowersOfTen[decimals];
    if (std::fabs(scaled) < 0x1p52) {
        const double below = std::floor(scaled);
        const double fraction = scaled - below;
        const double noise = std::fabs(scaled) * 0x1p-50 + 0x1p-1000;
        if (std::fabs(fraction - 0.5) > noise) {
            const double whole = fraction > 0.5 ? below + 1.0 : below;
            const double result = whole / kPowersOfTen[decimals];
            return result == 0.0 ? 0.0 : result;
        }
    }
    detail::DecimalDigits d = detail::toDecimalDigits(value);
    detail::roundDecimals(d, decimals, rule);
    return detail::toDouble(d);
}

// CInt and CLng round the binary value itself, ties to even: 2.5 -> 2, 3.5 -> 4.
double roundBinaryHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1.0;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

template <typename Int> std::optional<Int> toWhole(double value, double minimum, double maximum) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = roundBinaryHalfEven(value);
    if (rounded < minimum || rounded > maximum) return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

double roundHalfEven(double value, int decimals) {
    return roundOnDecimalForm(value, decimals, detail::TieRule::HalfEven);
}

double roundHalfAway(double value, int decimals) {
    return roundOnDecimalForm(value, decimals, detail::TieRule::HalfAway);
}

std::optional<std::int16_t> toInt16(double value) {
    return toWhole<std::int16_t>(value, -32768.0, 32767.0);
}

std::optional<std::int32_t> toInt32(double value) {
    return toWhole<std::int32_t>(value, -2147483648.0, 2147483647.0);
}

} // namespace platform
