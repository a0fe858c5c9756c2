// Number normalisation of INI values: the read rewrite with its length cut, and the write form.
#include "platform/ini/ini_numbers.h"

#include "platform/base/number_parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

struct ReadCase {
    const char* stored;
    NumberLocale locale;
    const char* expected;
};

TEST(NormaliseIniValue, NumbersComeBackInTheLocaleFormTextUnchanged) {
    const NumberLocale point = NumberLocale::point();
    const NumberLocale comma = NumberLocale::comma();
    const ReadCase cases[] = {
        // Examples the program's files rely on: "," is never a decimal separator in a file.
        {"1.0", point, "1"},         {"0.50", point, "0.5"},       {"1,234.5", point, "1234.5"},
        {"007", point, "7"},         {"1,5", point, "15"},         {"0.50", comma, "0,5"},
        {"1234.5", comma, "1234,5"}, {" -0.250 ", point, "-0.25"}, {"2.5E+3", point, "2500"},
        {"Na", point, "Na"},         {"12 mg", point, "12 mg"},    {"", point, ""},
        {"1.2.3", point, "1.2.3"},   {"$5", point, "$5"},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(normaliseIniValue(c.stored, c.locale), c.expected) << "stored \"" << c.stored << "\"";
}

TEST(NormaliseIniValue, CutsAt749BytesWithoutSplittingACharacter) {
    EXPECT_EQ(normaliseIniValue(std::string(800, 'a')), std::string(749, 'a'));
    EXPECT_EQ(normaliseIniValue(std::string(749, 'a')), std::string(749, 'a'));
    // "é" is two bytes, the second of which would be byte 750: the whole character goes.
    EXPECT_EQ(normaliseIniValue(std::string(748, 'a') + "\xC3\xA9" + "zz"), std::string(748, 'a'));
    // "€" is three bytes, ending exactly at byte 749: it stays.
    EXPECT_EQ(normaliseIniValue(std::string(746, 'a') + "\xE2\x82\xAC" + "zz"),
              std::string(746, 'a') + "\xE2\x82\xAC");
}

TEST(NormaliseIniValue, KeepsTextUpToANul) {
    EXPECT_EQ(normaliseIniValue(std::string("12\0abc", 6), NumberLocale::point()), "12");
    EXPECT_EQ(normaliseIniValue(std::string("ab\0cd", 5), NumberLocale::point()), "ab");
}

TEST(FileFormOfNumber, NumbersLoseGroupingAndGetAPoint) {
    const NumberLocale point = NumberLocale::point();
    const NumberLocale comma = NumberLocale::comma();
    EXPECT_EQ(fileFormOfNumber("1,234.5", point), "1234.5");
    EXPECT_EQ(fileFormOfNumber("1.234,5", comma), "1234.5");
    EXPECT_EQ(fileFormOfNumber("0,5", comma), "0.5");
    EXPECT_EQ(fileFormOfNumber("12 mg", point), "12 mg");
    EXPECT_EQ(fileFormOfNumber("1,2 mg", comma), "1,2 mg");
    EXPECT_EQ(fileFormOfNumber("", point), "");
    // The program's separator copies may still be empty: nothing is replaced then.
    EXPECT_EQ(fileFormOfNumber("1,234.5", "", "", point), "1,234.5");
    EXPECT_EQ(fileFormOfNumber("1.234,5", ",", "", comma), "1.234.5");
}

// What a window shows, written and read back, is the number the window read: the writer must take a text
// in the form the reader took it (".5" under a decimal comma is the file form, as the reader reads it).
TEST(FileFormOfNumber, ReadsBackAsTheNumberTheWindowRead) {
    const char* const texts[] = {".5",  "-.5", "0,5", ",5",  "1.234,5", "1,234.5",
                                 "1.5", "1,5", "12",  "1e3", "2,5E-3",  "1.5e2"};
    for (const NumberLocale& locale : {NumberLocale::point(), NumberLocale::comma()}) {
        for (const char* text : texts) {
            const std::optional<double> shown = toNumber(text, locale);
            if (!shown) continue;
            const std::string stored = fileFormOfNumber(text, locale);
            EXPECT_EQ(toNumber(normaliseIniValue(stored, locale), locale), shown)
                << "\"" << text << "\" stored as \"" << stored << "\" with decimal " << locale.decimal;
        }
    }
    EXPECT_EQ(fileFormOfNumber(".5", NumberLocale::comma()), ".5");
}

} // namespace
} // namespace platform
