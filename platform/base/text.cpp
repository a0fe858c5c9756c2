// UTF-8 handling, the Windows-1252 fallback, case folding of names and the East Asian double-width rule.
#include "platform/base/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

// Decodes UTF-8 one code point at a time and builds validation, case mapping, comparison, counting
// and width measurement on that step. decode moves the position forward by at least one byte on
// each call, so the loops over it end even on broken text. An undecodable byte comes back as a
// marker value, which callers turn into U+FFFD, copy through as the raw byte, or take as proof of
// invalid text. Trimming and firstCodePoints return views into the caller's text, which must
// outlive them.
constexpr char32_t kReplacement = 0xFFFD;
// Internal marker for an undecodable byte, outside Unicode, so that two different bad bytes never compare
// equal in the case-insensitive comparison.
constexpr char32_t kBadByteBase = 0x110000;

// Decodes one code point; on an invalid sequence returns kBadByteBase + the byte and advances by one.
char32_t decode(std::string_view s, std::size_t& pos) {
    // The caller must make sure that pos is inside the text; there is no check here.
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. It exposes overlong forms: E0 80 80 has
    // well-formed continuation bytes but decodes to 0, below 0x800.
    char32_t minimum = 0;
    // C0 and C1 could start nothing but overlong forms, and bytes from F5 up would exceed
    // U+10FFFF. They fall to the last branch together with stray continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kBadByteBase + b0;
    }
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    if (pos + length > s.size()) {
        ++pos;
        return kBadByteBase + b0;
    }
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + k]);
        // Just the lead byte is consumed on failure, so in C3 41 the C3 is bad and the following
        // "A" is still decoded.
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kBadByteBase + b0;
        }
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Surrogates are not characters in UTF-8, and F4 90 80 80 would give 0x110000, one past the
    // last code point.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kBadByteBase + b0;
    }
    pos += length;
    return cp;
}

void append(std::string& out, char32_t cp) {
    // Values that UTF-8 cannot carry, bad-byte markers included, are written as U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Lower-case partner for the letters that names use: ASCII, Latin-1 and the Windows-1252 extras, the code
// pages the program's files come from.
char32_t foldLower(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    if (cp < 0xC0) return cp;
    // 0xD7 is the multiplication sign, not a letter. 0xDF, the sharp s, lies outside the range and
    // stays as it is, as it has no single-letter partner here.
    if (cp <= 0xDE && cp != 0xD7) return cp + 0x20;
    switch (cp) {
    case 0x0152:
        return 0x0153; // OE
    case 0x0160:
        return 0x0161; // S caron
    case 0x017D:
        return 0x017E; // Z caron
    case 0x0178:
        return 0x00FF; // Y diaeresis
    default:
        return cp;
    }
}

// The inverse of foldLower over the same letters. 0xF7 is the division sign, and 0xFF needs its
// own case because its capital, U+0178, lies outside Latin-1.
char32_t foldUpper(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 0x20;
    if (cp < 0xE0) return cp;
    if (cp <= 0xFE && cp != 0xF7) return cp - 0x20;
    switch (cp) {
    case 0x00FF:
        return 0x0178;
    case 0x0153:
        return 0x0152;
    case 0x0161:
        return 0x0160;
    case 0x017E:
        return 0x017D;
    default:
        return cp;
    }
}

constexpr char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c;
}

template <char32_t (*Fold)(char32_t)> std::string mapCase(std::string_view utf8) {
    std::string out;
    // The folds keep the encoded length (U+00FF and U+0178 both take two bytes), so the result is
    // exactly as long as the input.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t cp = decode(utf8, pos);
        // Tested before folding, because append would replace the marker with U+FFFD and lose the
        // original byte.
        if (cp >= kBadByteBase) {
            out += utf8[start]; // keep bytes we cannot decode as they are
        } else {
            append(out, Fold(cp));
        }
    }
    return out;
}

// Testing single bytes is enough for trimming UTF-8, since the bytes of multi-byte characters are
// all 0x80 or above.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isBlankOrBreak(char c) {
    return isBlank(c) || c == '\r' || c == '\n' || c == '\0';
}

// Both ends are inclusive. The table of ranges must stay sorted and free of overlaps, because
// isDoubleWidth searches it by halves.
struct Range {
    char32_t first;
    char32_t last;
};

// Code points of East Asian Width W or F (Unicode 14), with the CJK blocks whose unassigned points the
// standard also gives W.
constexpr Range kDoubleWidth[] = {
    // clang-format off
    {0x01100, 0x0115F}, {0x0231A, 0x0231B}, {0x02329, 0x0232A}, {0x023E9, 0x023EC},
    {0x023F0, 0x023F0}, {0x023F3, 0x023F3}, {0x025FD, 0x025FE}, {0x02614, 0x02615},
    {0x02648, 0x02653}, {0x0267F, 0x0267F}, {0x02693, 0x02693}, {0x026A1, 0x026A1},
    {0x026AA, 0x026AB}, {0x026BD, 0x026BE}, {0x026C4, 0x026C5}, {0x026CE, 0x026CE},
    {0x026D4, 0x026D4}, {0x026EA, 0x026EA}, {0x026F2, 0x026F3}, {0x026F5, 0x026F5},
    {0x026FA, 0x026FA}, {0x026FD, 0x026FD}, {0x02705, 0x02705}, {0x0270A, 0x0270B},
    {0x02728, 0x02728}, {0x0274C, 0x0274C}, {0x0274E, 0x0274E}, {0x02753, 0x02755},
    {0x02757, 0x02757}, {0x02795, 0x02797}, {0x027B0, 0x027B0}, {0x027BF, 0x027BF},
    {0x02B1B, 0x02B1C}, {0x02B50, 0x02B50}, {0x02B55, 0x02B55}, {0x02E80, 0x02E99},
    {0x02E9B, 0x02EF3}, {0x02F00, 0x02FD5}, {0x02FF0, 0x02FFB}, {0x03000, 0x0303E},
    {0x03041, 0x03096}, {0x03099, 0x030FF}, {0x03105, 0x0312F}, {0x03131, 0x0318E},
    {0x03190, 0x031E3}, {0x031F0, 0x0321E}, {0x03220, 0x03247}, {0x03250, 0x04DBF},
    {0x04E00, 0x0A48C}, {0x0A490, 0x0A4C6}, {0x0A960, 0x0A97C}, {0x0AC00, 0x0D7A3},
    {0x0F900, 0x0FAFF}, {0x0FE10, 0x0FE19}, {0x0FE30, 0x0FE52}, {0x0FE54, 0x0FE66},
    {0x0FE68, 0x0FE6B}, {0x0FF01, 0x0FF60}, {0x0FFE0, 0x0FFE6}, {0x16FE0, 0x16FE4},
    {0x16FF0, 0x16FF1}, {0x17000, 0x187F7}, {0x18800, 0x18CD5}, {0x18D00, 0x18D08},
    {0x1AFF0, 0x1AFF3}, {0x1AFF5, 0x1AFFB}, {0x1AFFD, 0x1AFFE}, {0x1B000, 0x1B122},
    {0x1B150, 0x1B152}, {0x1B164, 0x1B167}, {0x1B170, 0x1B2FB}, {0x1F004, 0x1F004},
    {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F202},
    {0x1F210, 0x1F23B}, {0x1F240, 0x1F248}, {0x1F250, 0x1F251}, {0x1F260, 0x1F265},
    {0x1F300, 0x1F320}, {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393},
    {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4},
    {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC}, {0x1F4FF, 0x1F53D},
    {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC},
    {0x1F6D0, 0x1F6D2}, {0x1F6D5, 0x1F6D7}, {0x1F6DD, 0x1F6DF}, {0x1F6EB, 0x1F6EC},
    {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A},
    {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FA74}, {0x1FA78, 0x1FA7C},
    {0x1FA80, 0x1FA86}, {0x1FA90, 0x1FAAC}, {0x1FAB0, 0x1FABA}, {0x1FAC0, 0x1FAC5},
    {0x1FAD0, 0x1FAD9}, {0x1FAE0, 0x1FAE7}, {0x1FAF0, 0x1FAF6}, {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
    // clang-format on
};

} // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // ASCII bytes are valid by themselves and skip the decoder.
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (decode(bytes, pos) >= kBadByteBase) return false;
    }
    return true;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // An estimate: a high byte grows to two or three bytes, so text rich in them may still
    // reallocate.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else if (b < 0xA0) {
            const char16_t mapped = kCp1252High[b - 0x80];
            append(out, mapped != 0 ? mapped : kReplacement);
        } else {
            // From 0xA0 up, Windows-1252 bytes equal their Unicode code points.
            append(out, b);
        }
    }
    return out;
}

std::string toUtf8(std::string_view bytes) {
    // The choice covers the whole text: one invalid byte makes every byte be read as Windows-1252,
    // so C3 A9 FF becomes three characters.
    return isValidUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
}

char32_t nextCodePoint(std::string_view utf8, std::size_t& pos) {
    // At the end the result is 0 and pos stays put. A NUL in the text also gives 0, so loops must
    // test pos, not the result.
    if (pos >= utf8.size()) return 0;
    const char32_t cp = decode(utf8, pos);
    return cp >= kBadByteBase ? kReplacement : cp;
}

std::string encodeUtf8(char32_t cp) {
    std::string out;
    append(out, cp);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        // The shortcut needs ASCII on both sides; otherwise both characters are decoded, each
        // position moving by its own character's length.
        if (ca < 0x80 && cb < 0x80) {
            if (asciiLower(a[i]) != asciiLower(b[j])) return false;
            ++i;
            ++j;
            continue;
        }
        // Markers pass through the fold unchanged, so a bad byte equals the same bad byte.
        if (foldLower(decode(a, i)) != foldLower(decode(b, j))) return false;
    }
    // Both texts must be used up, or "abc" would equal "abcd".
    return i == a.size() && j == b.size();
}

std::string toUpper(std::string_view utf8) {
    return mapCase<foldUpper>(utf8);
}
std::string toLower(std::string_view utf8) {
    return mapCase<foldLower>(utf8);
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trimAll(std::string_view text) {
    while (!text.empty() && isBlankOrBreak(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrBreak(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDoubleWidth(char32_t cp) {
    // Guarantees that the search below does not stop at the first range, so that it - 1 is a valid
    // entry.
    if (cp < kDoubleWidth[0].first) return false;
    const auto* end = std::end(kDoubleWidth);
    // Finds the first range starting after cp; the one before it is the sole candidate. For 0x3042
    // that is 0x3041..0x3096, a hit; for 0x303F it is 0x3000..0x303E, a miss.
    const auto* it = std::upper_bound(std::begin(kDoubleWidth), end, cp,
                                      [](char32_t value, const Range& r) { return value < r.first; });
    return cp <= (it - 1)->last;
}

int countDoubleWidth(std::string_view utf8) {
    int count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (isDoubleWidth(nextCodePoint(utf8, pos))) ++count;
    }
    return count;
}

int displayWidth(std::string_view utf8) {
    int columns = 0;
    std::size_t pos = 0;
    while (pos < utf8.size())
        columns += isDoubleWidth(nextCodePoint(utf8, pos)) ? 2 : 1;
    return columns;
}

std::size_t codePointCount(std::string_view utf8) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // Called for its move of pos; an undecodable byte counts as one code point.
        decode(utf8, pos);
        ++count;
    }
    return count;
}

std::string_view firstCodePoints(std::string_view utf8, std::size_t n) {
    std::size_t pos = 0;
    // Stops early when the text is shorter than n, which then returns the whole text. For C3 A9 78
    // and n = 1 the result is the two bytes C3 A9.
    for (std::size_t k = 0; k < n && pos < utf8.size(); ++k)
        decode(utf8, pos);
    return utf8.substr(0, pos);
}

} // namespace platform
