// Access keys from captions.
#include "hoverbutton/access_key.h"

#include <cctype>

namespace lumbra {

namespace {

std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string characterAt(std::string_view caption, std::size_t pos) {
    std::string key(caption.substr(pos, utf8Length(static_cast<unsigned char>(caption[pos]))));
    if (key.size() == 1) key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    return key;
}

// Characters, not bytes, count for "one character or none".
bool atMostOneCharacter(std::string_view caption) {
    return caption.empty() || utf8Length(static_cast<unsigned char>(caption[0])) >= caption.size();
}

} // namespace

std::string accessKeyOf(std::string_view caption) {
    if (atMostOneCharacter(caption)) return {};
    const std::size_t p = caption.find('&');
    if (p == std::string_view::npos || p + 1 >= caption.size()) return {};
    if (caption[p + 1] != '&') return characterAt(caption, p + 1);
    // A doubled "&&" shows one ampersand: one more single "&" further on may still mark a key.
    const std::size_t next = caption.find('&', p + 2);
    if (next == std::string_view::npos || next + 1 >= caption.size() || caption[next + 1] == '&') return {};
    return characterAt(caption, next + 1);
}

} // namespace lumbra
