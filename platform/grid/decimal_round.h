// Rounding a number cell's value to its decimals on the write path of the working tables. The exact rule
// (ties to even, judged on the value's decimal form) is roundHalfEven; this front end settles the cases
// that are plainly not ties with one multiplication and hands near-ties and huge values to it.
#pragma once

#include "platform/base/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::gridstore {

inline double roundToDecimals(double value, int decimals) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    decimals = std::clamp(decimals, 0, 15);
    const double scale = kPow10[decimals];
    const double scaled = value * scale;
    if (!(std::fabs(scaled) < 1e15)) return roundHalfEven(value, decimals);
    // floor through a whole-number conversion: exact below 1e15, and no call into the maths library.
    double below = static_cast<double>(static_cast<std::int64_t>(scaled));
    if (below > scaled) below -= 1.0;
    const double fraction = scaled - below;
    // The decimal form of the value may differ from its binary value by up to about 1e-15 relative (and
    // the product adds half an ulp): inside that band around .5 only the digit-exact rule can tell.
    const double band = 1e-12 + std::fabs(scaled) * 1e-14;
    if (std::fabs(fraction - 0.5) <= band) return roundHalfEven(value, decimals);
    const double whole = fraction < 0.5 ? below : below + 1.0;
    // Both operands are exact, so the quotient is the double nearest the decimal result, which is what
    // reading the rounded digits back would give. "+ 0.0" turns -0 into 0.
    return whole / scale + 0.0;
}

} // namespace platform::gridstore
