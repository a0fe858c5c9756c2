// The result format: two decimals half to even, grouped, in the locale's characters; anything without a
// finite value shows 0.00.
#include "app/results/gDisplay.h"
#include "platform/base/number_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(FormatNumber, TwoDecimalsHalfToEvenGrouped) {
    platform::ScopedLocale locale{platform::NumberLocale::point()};
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {0, "0.00"},      {1234.5, "1,234.50"}, {1234567.891, "1,234,567.89"},
        {0.125, "0.12"},  {0.375, "0.38"},      {-1234.567, "-1,234.57"},
        {-0.001, "0.00"}, {-0.005, "0.00"},     {999999.995, "1,000,000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gDisplay::mFormatNumber(c.value), c.shown) << c.value;
    EXPECT_EQ(gDisplay::mFormatNumber(std::numeric_limits<double>::quiet_NaN()), "0.00");
    EXPECT_EQ(gDisplay::mFormatNumber(std::numeric_limits<double>::infinity()), "0.00");
}

// Blanks around a number and group commas are accepted on reading, so "1,234.5" is 1234.5. "-0"
// shows no sign.
TEST(FormatNumber, CellTextsReadAsNumbersAndAnythingElseShowsZero) {
    platform::ScopedLocale locale{platform::NumberLocale::point()};
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"", "0.00"},    {"   ", "0.00"},         {"12.3", "12.30"},
                 {" 7 ", "7.00"}, {"1,234.5", "1,234.50"}, {"abc", "0.00"},
                 {"inf", "0.00"}, {"-0", "0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(gDisplay::mFormatNumber(std::string_view(c.text)), c.shown) << c.text;
}

TEST(FormatNumber, CommaLocaleWritesItsOwnSeparators) {
    platform::ScopedLocale locale{platform::NumberLocale::comma()};
    EXPECT_EQ(gDisplay::mFormatNumber(1234567.891), "1.234.567,89");
    // The comma is read as the decimal mark here; taken as a group separator, "12,5" would come
    // out as 125,00.
    EXPECT_EQ(gDisplay::mFormatNumber(std::string_view("12,5")), "12,50");
    // The tie survives the reading: 0,375 goes to the even 8.
    EXPECT_EQ(gDisplay::mFormatNumber(std::string_view("0,375")), "0,38");
}

} // namespace
