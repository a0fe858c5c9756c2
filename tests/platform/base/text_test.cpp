// UTF-8 and Windows-1252 text, case-blind names, trimming and East Asian widths.
#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Covers the text helpers on raw bytes: UTF-8 checking with a Windows-1252 fallback, stepping
// through code points, comparing and changing letter case, trimming, and counting display columns.
// Malformed input is part of the contract here: decoding yields U+FFFD, whereas case conversion
// keeps the bad bytes. Non-ASCII strings are written as byte escapes so that the exact bytes under
// test are visible.
TEST(Text, Utf8ValidityAndTheCp1252Fallback) {
    EXPECT_TRUE(isValidUtf8("plain"));
    EXPECT_TRUE(isValidUtf8("caf\xC3\xA9 \xEA\xB0\x80 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(isValidUtf8("caf\xE9"));          // Latin-1 byte
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));         // overlong "/"
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));     // surrogate
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80")); // beyond U+10FFFF
    EXPECT_FALSE(isValidUtf8("\xE4\xB8"));         // cut short

    // Bytes 0x80, 0x93 and 0x94 are the euro sign and curly quotes in Windows-1252, not the
    // control characters of Latin-1. 0x81 has no character there and becomes U+FFFD.
    EXPECT_EQ(cp1252ToUtf8("caf\xE9 \x80 \x93x\x94 \x81"),
              "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xEF\xBF\xBD");
    EXPECT_EQ(toUtf8("caf\xC3\xA9"), "caf\xC3\xA9"); // valid: unchanged
    EXPECT_EQ(toUtf8("caf\xE9"), "caf\xC3\xA9");     // legacy: converted
}

TEST(Text, CodePoints) {
    // One character of each UTF-8 length, 1 to 4 bytes: four code points in ten bytes. Each call
    // moves pos past the character it returns.
    const std::string text = "a\xC3\xA9\xE4\xB8\x80\xF0\x9F\x98\x80";
    std::size_t pos = 0;
    EXPECT_EQ(nextCodePoint(text, pos), U'a');
    EXPECT_EQ(nextCodePoint(text, pos), U'\u00E9');
    EXPECT_EQ(nextCodePoint(text, pos), U'\u4E00');
    EXPECT_EQ(nextCodePoint(text, pos), U'\U0001F600');
    EXPECT_EQ(pos, text.size());

    // 0xFF can never begin a UTF-8 sequence. Exactly one byte is consumed, so a loop keeps
    // advancing and "z" is not lost.
    const std::string bad = "\xFFz";
    pos = 0;
    EXPECT_EQ(nextCodePoint(bad, pos), U'\uFFFD');
    EXPECT_EQ(pos, 1u);

    for (const char32_t cp : {U'A', U'\u00E9', U'\uAC00', U'\U0001F600'}) {
        const std::string encoded = encodeUtf8(cp);
        pos = 0;
        EXPECT_EQ(nextCodePoint(encoded, pos), cp);
    }
    // A surrogate is not a valid character on its own, so the replacement character is encoded
    // instead.
    EXPECT_EQ(encodeUtf8(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(codePointCount(text), 4u);
    // The limit counts code points, not bytes, so a cut never splits a character; a limit past the
    // end returns the whole text.
    EXPECT_EQ(firstCodePoints(text, 2), "a\xC3\xA9");
    EXPECT_EQ(firstCodePoints(text, 3), "a\xC3\xA9\xE4\xB8\x80");
    EXPECT_EQ(firstCodePoints(text, 10), text);
}

TEST(Text, CaseBlindNames) {
    EXPECT_TRUE(equalsNoCase("Settings", "SETTINGS"));
    EXPECT_TRUE(equalsNoCase("caf\xC3\xA9", "CAF\xC3\x89")); // é and É
    // The capital of ÿ is U+0178, not 0x20 below it as with é and É. The converse is × and ÷,
    // which lie 0x20 apart without being a pair.
    EXPECT_TRUE(equalsNoCase("\xC3\xBF", "\xC5\xB8"));       // ÿ and Ÿ of Windows-1252
    EXPECT_FALSE(equalsNoCase("Setting", "Settings"));
    EXPECT_FALSE(equalsNoCase("\xC3\x97", "\xC3\xB7")); // × and ÷ are not a letter pair
    EXPECT_FALSE(equalsNoCase("a\xFE", "a\xFF"));       // distinct invalid bytes stay distinct
    EXPECT_TRUE(equalsNoCase("", ""));

    EXPECT_EQ(toUpper("key_1 caf\xC3\xA9 \xC3\x9F"), "KEY_1 CAF\xC3\x89 \xC3\x9F"); // ß has no single capital
    EXPECT_EQ(toLower("KEY \xC3\x89"), "key \xC3\xA9");
    EXPECT_EQ(toUpper("a\xFF"), "A\xFF"); // undecodable bytes kept
}

TEST(Text, Trimming) {
    EXPECT_EQ(trimBlanks(" \t value \t"), "value");
    // Line ends are not blanks here; only trimAll removes them.
    EXPECT_EQ(trimBlanks("value\r\n"), "value\r\n");
    // The explicit length of 11 keeps the NUL and the line end behind it in the view; a plain
    // literal would stop at the NUL.
    EXPECT_EQ(trimAll(std::string_view("\r\n value\0\r\n", 11)), "value");
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimAll(""), "");
}

TEST(Text, DoubleWidth) {
    struct Case {
        char32_t cp;
        bool wide;
    };
    // Compatibility forms go both ways: fullwidth U+FF21 takes two columns, halfwidth U+FF61 and
    // U+FF9F one. Unassigned and private-use characters count as narrow.
    const Case cases[] = {
        {U'A', false},         {U'\u00E9', false},    {U'\u1100', true}, // Hangul Jamo initial
        {U'\uAC00', true},     {U'\uD7A3', true},     {U'\u4E00', true},  {U'\u3000', true},
        {U'\uFF21', true},     {U'\uFF61', false},    {U'\uFF9F', false}, {U'\u3042', true},
        {U'\U0001F600', true}, {U'\U00020000', true}, {U'\u0378', false}, {U'\uE000', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDoubleWidth(c.cp), c.wide) << std::hex << static_cast<unsigned>(c.cp);

    const std::string mixed = "A\xEA\xB0\x80\xEF\xBD\xA1\xEF\xBC\xA1"; // A, U+AC00, U+FF61, U+FF21
    EXPECT_EQ(countDoubleWidth(mixed), 2);
    // Columns add up to 1 + 2 + 1 + 2 = 6.
    EXPECT_EQ(displayWidth(mixed), 6);
}

} // namespace
} // namespace platform
