// Escaping of settings-store values.
#include "platform/settings/store_codec.h"

#include "platform/base/text.h"

namespace platform {

namespace {

// Encoding walks the value once, copies valid multi-byte sequences whole and escapes what a
// one-line entry cannot hold; quotes go on last, around the finished text. Decoding works in the
// opposite order, so the quotes come off before an escape is read. Neither direction reports an
// error: input that does not fit the scheme is carried through in some readable form.
constexpr std::string_view kHex = "0123456789ABCDEF";

// Length of the valid UTF-8 sequence starting at pos, or 0 when the byte there does not start one.
std::size_t validSequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    // 0xC0, 0xC1 and 0xF5 upwards never start valid UTF-8, so they keep length 0 like the
    // continuation bytes 0x80 to 0xBF.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || pos + length > text.size()) return 0;
    // The lead byte gives only the expected length; a later byte can still be wrong, as in C3 28,
    // so the whole slice is checked.
    return isValidUtf8(text.substr(pos, length)) ? length : 0;
}

bool needsQuotes(std::string_view text) {
    if (text.empty()) return false;
    auto special = [](char c) { return c == ' ' || c == '\t' || c == '"'; };
    return special(text.front()) || special(text.back());
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

std::string encodeStoreValue(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            if (const std::size_t length = validSequenceLength(value, i)) {
                out.append(value.substr(i, length));
                i += length;
            } else {
                // A stray byte 0xE9 has the halves 14 and 9 and becomes \xE9.
                out.append("\\x").push_back(kHex[byte >> 4]);
                out.push_back(kHex[byte & 0x0F]);
                ++i;
            }
            continue;
        }
        switch (c) {
        // Without the doubling, a value holding a backslash followed by n would come back as a
        // line break.
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\0':
            out.append("\\0");
            break;
        default:
            out.push_back(c);
        }
        ++i;
    }
    if (needsQuotes(out)) return "\"" + out + "\"";
    return out;
}

std::string decodeStoreValue(std::string_view stored) {
    // A value of one double quote is stored as three and loses just the outer pair here.
    if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"')
        stored = stored.substr(1, stored.size() - 2);
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        if (c != '\\' || i + 1 == stored.size()) {
            out.push_back(c);
            continue;
        }
        const char next = stored[i + 1];
        switch (next) {
        case '\\':
            out.push_back('\\');
            ++i;
            continue;
        case 'n':
            out.push_back('\n');
            ++i;
            continue;
        case 'r':
            out.push_back('\r');
            ++i;
            continue;
        case '0':
            out.push_back('\0');
            ++i;
            continue;
        case 'x':
            if (i + 3 < stored.size() && hexDigit(stored[i + 2]) >= 0 && hexDigit(stored[i + 3]) >= 0) {
                out.push_back(static_cast<char>(hexDigit(stored[i + 2]) * 16 + hexDigit(stored[i + 3])));
                i += 3;
                continue;
            }
            break;
        default:
            break;
        }
        // An unknown or incomplete escape keeps its backslash; the next round copies the character
        // after it.
        out.push_back(c);
    }
    return out;
}

} // namespace platform
