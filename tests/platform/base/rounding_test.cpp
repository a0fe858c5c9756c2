// Round half to even and half away on the decimal form; CInt/CLng range checks.
#include "platform/base/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

// Checks rounding that judges ties on a number's decimal form instead of its stored binary value,
// with ties going either to the even digit or away from zero. The conversions to 16 and 32 bit
// integers round ties to even and return an empty optional when the result does not fit.
TEST(Rounding, HalfEvenAndHalfAwayOnTheDecimalForm) {
    struct Case {
        double value;
        int decimals;
        double even;
        double away;
    };
    // The two modes part only on a tie with an even digit before it: 1.005 to two places gives
    // 1.00 or 1.01, but 2.675 gives 2.68 both ways because 7 is odd.
    const Case cases[] = {
        {0.5, 0, 0, 1},
        {1.5, 0, 2, 2},
        {2.5, 0, 2, 3},
        {-2.5, 0, -2, -3},
        {-0.4, 0, 0, 0},
        {1.234567, 4, 1.2346, 1.2346}, // the number cell example
        {2.675, 2, 2.68, 2.68},        // a tie in decimal although stored just below it
        {0.125, 2, 0.12, 0.13},
        {0.135, 2, 0.14, 0.14},
        {1.005, 2, 1.0, 1.01},
        {9.995, 2, 10.0, 10.0},
        {99.5, 0, 100, 100},
        {1e-20, 2, 0, 0},
        {123456.789, 15, 123456.789, 123456.789},
        {1.23, -1, 1, 1}, // negative decimals count as 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.even) << c.value << " to " << c.decimals;
        EXPECT_EQ(roundHalfAway(c.value, c.decimals), c.away) << c.value << " to " << c.decimals;
    }
    // The table cannot catch this, as -0.0 and 0.0 compare equal.
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.4))); // never "-0" downstream
}

TEST(Rounding, NonFiniteValuesPassThrough) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(roundHalfEven(inf, 2), inf);
    // NaN is unequal even to itself, so an equality check would fail.
    EXPECT_TRUE(std::isnan(roundHalfAway(std::nan(""), 2)));
}

TEST(Rounding, WholeNumberConversionRefusesOverflow) {
    struct Case {
        double value;
        std::optional<std::int16_t> int16;
        std::optional<std::int32_t> int32;
    };
    // The range is checked after rounding: 32767.5 becomes 32768 and is refused for 16 bits, while
    // -32768.5 goes to the even -32768 and fits.
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {32767.4, 32767, 32767},
        {32767.5, std::nullopt, 32768},
        {-32768.5, -32768, -32768},
        {-32769, std::nullopt, -32769},
        {2147483647.4, std::nullopt, 2147483647},
        {2147483647.5, std::nullopt, std::nullopt},
        {-2147483648.5, std::nullopt, -2147483647 - 1},
        {std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toInt16(c.value), c.int16) << c.value;
        EXPECT_EQ(toInt32(c.value), c.int32) << c.value;
    }
}

} // namespace
} // namespace platform
