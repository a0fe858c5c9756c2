// The pattern formatter, the shortest number text and dates, under both separator conventions.
#include "platform/base/number_format.h"

#include "platform/base/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace platform {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* point;
    const char* comma;
};

TEST(FormatNumber, PatternFamily) {
    const FormatCase cases[] = {
        {1234567.891, "###,##0.00", "1,234,567.89", "1.234.567,89"},
        {0, "###,##0.00", "0.00", "0,00"},
        {-1234.5, "###,##0.00", "-1,234.50", "-1.234,50"},
        {999.995, "###,##0.00", "1,000.00", "1.000,00"}, // rounding carries across a group
        {15.8197, "##0.00", "15.82", "15,82"},
        {999.995, "##0.00", "1000.00", "1000,00"},
        {1.005, "##0.00", "1.01", "1,01"},  // judged on 15 digits: 1.005, a tie, goes away from zero
        {-0.004, "##0.00", "0.00", "0,00"}, // rounds to zero: no sign
        {-0.005, "##0.00", "-0.01", "-0,01"},
        {1234.5, "#,##0", "1,235", "1.235"},
        {2.5, "#,##0", "3", "3"},
        {-2.5, "#,##0", "-3", "-3"},
        {0.4, "#,##0", "0", "0"},
        {1234.5, "#,###.###", "1,234.5", "1.234,5"},
        {1234, "#,###.###", "1,234", "1.234"},
        {0.0005, "#,###.###", ".001", ",001"},
        {1.5, "0.0000", "1.5000", "1,5000"},
        {-0.00005, "0.0000", "-0.0001", "-0,0001"},
        {0, "###.00", ".00", ",00"},
        {0.5, "###.00", ".50", ",50"},
        {6.81024, "###.00", "6.81", "6,81"}, // 30 gpm in m3/hr
        {25, "##.00", "25.00", "25,00"},
        {0.25, "#.0", ".3", ",3"},
        {7, "#.0", "7.0", "7,0"},
        {25, "##.0", "25.0", "25,0"},
        {0, "#.#0", ".00", ",00"}, // "#" before a "0" decimal is shown
        {75, "##.#0", "75.00", "75,00"},
        {100, "###.#0", "100.00", "100,00"},
        {5, "00", "05", "05"},
        {123, "00", "123", "123"},
        {7, "000", "007", "007"},
        {1234567.5, "###,###,##0.000", "1,234,567.500", "1.234.567,500"},
        {1e20, "#,##0", "100,000,000,000,000,000,000", "100.000.000.000.000.000.000"},
        {12.345, "0.00 mg/L", "12.35 mg/L", "12,35 mg/L"}, // 12.345 to 15 digits is a tie
        {-3, "\"pH \"0.0", "-pH 3.0", "-pH 3,0"},
        {0.1 + 0.2, "", "0.3", "0,3"},
        {1.5, "General Number", "1.5", "1,5"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.pattern, NumberLocale::point()), c.point)
            << c.value << " \"" << c.pattern << '"';
        EXPECT_EQ(formatNumber(c.value, c.pattern, NumberLocale::comma()), c.comma)
            << c.value << " \"" << c.pattern << '"';
    }
}

TEST(FormatNumber, TakesTheSeparatorsFromTheCurrentLocale) {
    // How the design window learns the separators: characters 2 and 6 of 1234.5 as "#,###.###".
    ScopedLocale comma(NumberLocale::comma());
    const std::string probe = formatNumber(1234.5, "#,###.###");
    EXPECT_EQ(probe.substr(1, 1), ".");
    EXPECT_EQ(probe.substr(5, 1), ",");
}

TEST(NumberText, ShortestFormWithFifteenDigits) {
    struct Case {
        double value;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {0.1 + 0.2, "0.3", "0,3"},
        {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667", "-0,666666666666667"},
        {7.5, "7.5", "7,5"},
        {25, "25", "25"},
        {1234.5, "1234.5", "1234,5"},
        {123456789012345, "123456789012345", "123456789012345"},
        {999999999999999.9, "1E+15", "1E+15"}, // rounds up into the exponent range
        {1e15, "1E+15", "1E+15"},
        {1.5e20, "1.5E+20", "1,5E+20"},
        {-1.5e20, "-1.5E+20", "-1,5E+20"},
        {1.23e100, "1.23E+100", "1,23E+100"},
        {0.0001, "0.0001", "0,0001"},
        {0.00012345, "0.00012345", "0,00012345"},
        {1e-5, "1E-05", "1E-05"},
        {-2.5e-7, "-2.5E-07", "-2,5E-07"},
        {5e-324, "4.94065645841247E-324", "4,94065645841247E-324"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberText(c.value, NumberLocale::point()), c.point) << c.value;
        EXPECT_EQ(numberText(c.value, NumberLocale::comma()), c.comma) << c.value;
        EXPECT_EQ(fileNumberText(c.value), c.point) << c.value;
    }
}

TEST(NumberText, ReadsBackThroughTheReaders) {
    ScopedLocale comma(NumberLocale::comma());
    for (const double value : {1234.5, -0.001, 1.5e20, 1e-5, 0.1 + 0.2}) {
        EXPECT_DOUBLE_EQ(toNumber(numberText(value)).value(), std::stod(fileNumberText(value))) << value;
        EXPECT_DOUBLE_EQ(fileToNumber(fileNumberText(value)).value(), std::stod(fileNumberText(value)))
            << value;
    }
}

// At the ends of the range: fifteen digits of the largest doubles round beyond the range, which no reader
// takes for a number; the text must read back as a finite number near the value in every reader.
TEST(NumberText, ExtremeValuesReadBackAsFiniteNumbers) {
    using limits = std::numeric_limits<double>;
    const double values[] = {limits::max(),
                             -limits::max(),
                             std::nextafter(limits::max(), 0.0),
                             1.797693134862315e308, // the first value whose 15 digits round up
                             1.79769313486231e308,
                             limits::min(),
                             limits::denorm_min(),
                             -limits::denorm_min(),
                             3 * limits::denorm_min(),
                             limits::min() / 3};
    for (const double value : values) {
        for (const NumberLocale& locale : {NumberLocale::point(), NumberLocale::comma()}) {
            const std::string text = numberText(value, locale);
            const std::optional<double> read = toNumber(text, locale);
            ASSERT_TRUE(read.has_value()) << text;
            EXPECT_TRUE(std::isfinite(*read)) << text;
            // Fifteen digits where they read back, else the exact shortest form: 1e-14 relative at most.
            EXPECT_NEAR(*read, value, std::fabs(value) * 1e-14) << text;
        }
        const std::string file = fileNumberText(value);
        ASSERT_TRUE(fileToNumber(file).has_value()) << file;
        EXPECT_NEAR(*fileToNumber(file), value, std::fabs(value) * 1e-14) << file;
        EXPECT_NEAR(leadingNumber(file), value, std::fabs(value) * 1e-14) << file;
    }
    EXPECT_EQ(fileNumberText(limits::max()), "1.7976931348623157E+308");
}

// The digit patterns too: fifteen digits of the largest doubles would round them past the range, and the
// whole text ("179,769,313,486,232,000…") would read as no number at all.
TEST(FormatNumber, TheLargestDoublesReadBackAsFiniteNumbers) {
    using limits = std::numeric_limits<double>;
    for (const double value : {limits::max(), -limits::max(), 1.797693134862315e308}) {
        for (const char* pattern : {"###,##0.00", "##0.00", "#,##0", "0.0000", "0"}) {
            const std::string text = formatNumber(value, pattern, NumberLocale::point());
            const std::optional<double> read = toNumber(text, NumberLocale::point());
            ASSERT_TRUE(read.has_value()) << pattern << ": " << text;
            EXPECT_EQ(*read, value) << pattern << ": " << text;
        }
    }
    EXPECT_EQ(formatNumber(limits::max(), "0", NumberLocale::point()),
              "179769313486231570" + std::string(291, '0'));
    // Below the edge, fifteen digits as before.
    EXPECT_EQ(formatNumber(1.79769313486231e308, "0", NumberLocale::point()),
              "179769313486231" + std::string(294, '0'));
}

TEST(NumberText, NonFiniteValuesAreNotNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double value : {inf, -inf, std::nan("")}) {
        EXPECT_FALSE(fileToNumber(fileNumberText(value)).has_value());
        EXPECT_FALSE(toNumber(formatNumber(value, "##0.00")).has_value());
    }
}

TEST(FormatDate, Patterns) {
    EXPECT_EQ(formatDate(2024, 3, 7, "YYYYMMDD"), "20240307");
    EXPECT_EQ(formatDate(2024, 12, 31, "yyyymmdd"), "20241231");
    EXPECT_EQ(formatDate(2024, 3, 7, "yyyy-mm-dd"), "2024-03-07");
    EXPECT_EQ(formatDate(2024, 3, 7, "d/m/yy"), "7/3/24");
}

} // namespace
} // namespace platform
