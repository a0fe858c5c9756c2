// Legacy code pages of older files: known byte sequences of each page, the Shift-JIS trail bytes that
// look like ASCII, and damaged bytes that must not swallow the text after them.
#include "platform/base/legacy_code_page.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Case {
    const char* what;
    LegacyCodePage page;
    std::string_view bytes;
    std::string_view utf8;
};

// Byte values from the code pages' published tables (Windows code page charts 949, 936, 932, 1252).
const Case kCases[] = {
    {"Korean word", LegacyCodePage::Korean949, "K=\xC7\xD1\xB1\xB9\xBE\xEE", "K=한국어"},
    // 949 extends EUC-KR with the syllables outside KS X 1001 ("똠" is 0x8C63).
    {"Hangul beyond EUC-KR", LegacyCodePage::Korean949, "\x8C\x63", "똠"},
    {"Chinese word", LegacyCodePage::Chinese936, "\xD6\xD0\xCE\xC4 \xCE\xC4\xBC\xFE", "中文 文件"},
    {"Japanese word", LegacyCodePage::Japanese932, "\x93\xFA\x96\x7B\x8C\xEA", "日本語"},
    // Trail bytes 0x5C and 0x5B are "\" and "[" in ASCII: decoded as part of the character.
    {"Shift-JIS trail bytes in ASCII range", LegacyCodePage::Japanese932, "\x95\x5C\x8E\xA6[\x83\x5B]",
     "表示[ゼ]"},
    {"half-width katakana", LegacyCodePage::Japanese932, "\xB1\xB2", "ｱｲ"},
    {"Latin", LegacyCodePage::Windows1252, "caf\xE9 \x80", "café €"},
    // A lead byte cut off by the line end: the line end survives.
    {"lead byte before a line end", LegacyCodePage::Korean949, "A=\xC7\nB=1", "A=\xEF\xBF\xBD\nB=1"},
    {"lead byte at the end", LegacyCodePage::Chinese936, "x\xD6", "x\xEF\xBF\xBD"},
    {"undefined byte", LegacyCodePage::Japanese932,
     "a\xA0"
     "b",
     "a\xEF\xBF\xBD"
     "b"},
};

TEST(LegacyCodePage, DecodesEachPage) {
    for (const Case& c : kCases)
        EXPECT_EQ(legacyToUtf8(c.bytes, c.page), c.utf8) << c.what;
}

} // namespace
} // namespace platform
