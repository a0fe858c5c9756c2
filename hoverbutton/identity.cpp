// Identifier text and member look-ups.
#include "hoverbutton/identity.h"

#include <cctype>
#include <cstdio>

namespace lumbra {

namespace {

// Gives 0 to 15, for example 15 for both 'f' and 'F', and -1 for any other character, which
// parseGuid tests for.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative values other than EOF, which a
    // plain char above 127 can be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<Guid> parseGuid(std::string_view text) {
    // Braces are removed only as a pair; a single one leaves 37 characters, which the length test
    // rejects.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36) return std::nullopt;
    // 8-4-4-4-12: dashes at 8, 13, 18 and 23, hexadecimal digits elsewhere.
    std::array<std::uint8_t, 16> bytes{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        // Two digits make one byte: "DD" gives 13 * 16 + 13 = 221. A dash in a digit's place
        // yields -1 and ends the parse.
        const int high = hexDigit(text[i]);
        const int low = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        bytes[n++] = static_cast<std::uint8_t>(high * 16 + low);
        // Together with the loop's own step this passes both digits. Every group has an even
        // number of digits, so no pair spans a dash and 32 digits fill exactly 16 bytes.
        ++i;
    }
    Guid guid;
    // The first byte read is the most significant, so the numbers match the text whatever the
    // machine's byte order.
    guid.data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                 (std::uint32_t{bytes[2]} << 8) | bytes[3];
    guid.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (std::size_t i = 0; i < 8; ++i)
        guid.data4[i] = bytes[8 + i];
    return guid;
}

std::string toString(const Guid& guid) {
    // The text takes 38 characters and a terminator, so 40 is enough.
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.data1,
                  guid.data2, guid.data3, guid.data4[0], guid.data4[1], guid.data4[2], guid.data4[3],
                  guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
    return text;
}

// The result points into the constant table, so callers must not free it.
const MemberInfo* findMember(std::string_view name) {
    for (const MemberInfo& member : kMembers)
        if (sameLetters(member.name, name)) return &member;
    return nullptr;
}

const MemberInfo* findMember(std::int32_t dispId) {
    for (const MemberInfo& member : kMembers)
        if (member.dispId == dispId) return &member;
    return nullptr;
}

} // namespace lumbra
