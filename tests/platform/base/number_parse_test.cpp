// Leading-number read against whole-text conversion, in both separator conventions.
#include "platform/base/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace platform {
namespace {

// Compares two ways of reading numbers from text. The leading-number read takes the longest
// numeric prefix, ignores the locale and gives 0 when nothing can be read, while the whole-text
// conversion accepts or refuses the complete text and returns an optional. The whole-text tables
// go through one shared checker that takes the locale as an argument; the last test replaces the
// current locale instead, to show which calls depend on it.
TEST(LeadingNumber, ReadsTheLongestNumericPrefix) {
    struct Case {
        const char* text;
        double expected;
    };
    // "-.5e1x" reads -0.5 times 10 and stops at "x", giving -5. "D" works as an exponent letter,
    // so "1.5D2" is 150. An exponent without digits is dropped, so "2e+" is still 2, and "0x1A"
    // ends after its first zero. A value beyond the range of a double gives 0 rather than
    // infinity.
    const Case cases[] = {
        {"", 0},        {"Na", 0},     {"12 mg", 12},  {"1,5", 1},   {"  -3.25", -3.25},
        {"-.5e1x", -5}, {"+7", 7},     {"1.5D2", 150}, {"2e", 2},    {"2e+", 2},
        {"1.2.3", 1.2}, {".", 0},      {"-", 0},       {"1e999", 0}, {"1e-999", 0},
        {"007", 7},     {"\t\n 4", 4}, {"&H10", 0},    {"5-", 5},    {"0x1A", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, IgnoresTheLocale) {
    ScopedLocale comma(NumberLocale::comma());
    // The read ends at the comma even while the comma is the current decimal sign.
    EXPECT_DOUBLE_EQ(leadingNumber("1,5"), 1.0);
    EXPECT_DOUBLE_EQ(leadingNumber("1.5"), 1.5);
}

TEST(LeadingNumber, LongDigitRunsLeaveTheStackBuffer) {
    // The significant digits come after 300 zeros, so a read cut off at a fixed length would give
    // 0 instead of 42.5.
    const std::string longZeros = std::string(300, '0') + "42.5tail";
    EXPECT_DOUBLE_EQ(leadingNumber(longZeros), 42.5);
    EXPECT_DOUBLE_EQ(
        toNumber(std::string(200, ' ') + "3" + std::string(200, ' '), NumberLocale::point()).value(), 3.0);
}

// The expected value counts only where ok is true; refused rows carry 0 as a filler.
struct WholeCase {
    const char* text;
    bool ok;
    double expected;
};

void checkWhole(const NumberLocale& locale, std::initializer_list<WholeCase> cases) {
    for (const WholeCase& c : cases) {
        const std::optional<double> value = toNumber(c.text, locale);
        EXPECT_EQ(value.has_value(), c.ok) << '"' << c.text << '"';
        // Both flags are tested so that a wrongly refused text is reported by the check above
        // without dereferencing an empty optional.
        if (value && c.ok) {
            EXPECT_DOUBLE_EQ(*value, c.expected) << '"' << c.text << '"';
        }
    }
}

TEST(ToNumber, PointLocale) {
    // Grouping commas are dropped wherever they stand between digits before the point, so "1,5"
    // becomes 15, but a comma at the start or after the point refuses the text. Unlike the
    // leading-number read, an unfinished exponent such as "1e" refuses the whole text. The two
    // ends of the range differ: overflow is refused, underflow is accepted as zero.
    checkWhole(NumberLocale::point(), {
                                          {"", false, 0},
                                          {"   ", false, 0},
                                          {"12 mg", false, 0},
                                          {"1,5", true, 15}, // grouping is not checked, as Windows accepts it
                                          {"1,234.5", true, 1234.5},
                                          {" -0.50 ", true, -0.5},
                                          {"+.5", true, 0.5},
                                          {"5.", true, 5},
                                          {"1.5E3", true, 1500},
                                          {"1.5e-3", true, 0.0015},
                                          {"2D2", true, 200},
                                          {"2d+2", true, 200},
                                          {"1e", false, 0},
                                          {"1e+", false, 0},
                                          {".", false, 0},
                                          {"-", false, 0},
                                          {",5", false, 0},
                                          {"1.2.3", false, 0},
                                          {"1.5,3", false, 0},
                                          {"$5", false, 0},
                                          {"5$", false, 0},
                                          {"(5)", false, 0},
                                          {"&H10", false, 0},
                                          {"0x10", false, 0},
                                          {"5-", false, 0},
                                          {"- 5", false, 0},
                                          {"inf", false, 0},
                                          {"nan", false, 0},
                                          {"1e999", false, 0},
                                          {"-1e999", false, 0},
                                          {"1e-999", true, 0}, // too small for a double: zero
                                          {"1.7976931348623157e308", true, 1.7976931348623157e308},
                                      });
}

TEST(ToNumber, CommaLocale) {
    // The locale form is tried first and the file form only when that fails. "1.5e2" therefore
    // loses its point as grouping and becomes 15 times 100, or 1500, while ".5" cannot start with
    // a group sign and falls through to 0.5. "1,234.5" fails both ways: a group sign follows the
    // decimal comma, and the file form takes no commas.
    checkWhole(NumberLocale::comma(), {
                                          {"1,5", true, 1.5},
                                          {"1.234,5", true, 1234.5},
                                          {"-0,50", true, -0.5},
                                          {"1.5", true, 15}, // "." groups first, as Windows reads it
                                          {"0.5", true, 5},
                                          {".5", true, 0.5}, // not a locale form: the file form reads it
                                          {"1.5e2", true, 1500},
                                          {"1,5E2", true, 150},
                                          {"1,234.5", false, 0},
                                          {"1,2,3", false, 0},
                                          {"12 mg", false, 0},
                                          {"1e999", false, 0},
                                      });
}

TEST(ToNumber, MultiByteSeparators) {
    // An Arabic decimal separator and a no-break space for grouping, as some system locales give them.
    const NumberLocale arabic{"\xD9\xAB", "\xC2\xA0"};
    // Each separator is two bytes long and has to match as a unit. The first literal is split
    // because a hex escape swallows the hex digits after it, so "\xA0" directly followed by "234"
    // would be read as one escape. In "2.5" the point is neither separator, so the file form reads
    // it.
    checkWhole(arabic, {
                           {"1\xC2\xA0"
                            "234\xD9\xAB"
                            "5",
                            true, 1234.5},
                           {"2.5", true, 2.5},
                           {"1\xD9", false, 0}, // half a separator
                       });
}

TEST(ToNumber, DefaultsToTheCurrentLocaleAndFileFormIgnoresIt) {
    ScopedLocale comma(NumberLocale::comma());
    EXPECT_DOUBLE_EQ(toNumber("1,5").value(), 1.5);
    EXPECT_TRUE(isNumericText("1.234,5"));
    EXPECT_DOUBLE_EQ(fileToNumber("1.5").value(), 1.5);
    // The file form has no grouping at all, so a comma refuses the text instead of being skipped
    // as in the point locale, where "1,5" gives 15.
    EXPECT_FALSE(fileToNumber("1,5").has_value());
    EXPECT_FALSE(fileToNumber("1.234,5").has_value());
    EXPECT_DOUBLE_EQ(fileToNumber(" -2.5E-3 ").value(), -0.0025);
}

} // namespace
} // namespace platform
