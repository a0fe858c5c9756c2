// A small RTF reader for tests: whether the groups balance, the control words in order, and the plain
// text (escaped characters and \uN characters resolved, group contents of every depth). Enough to tell
// a control word that the writer meant from one that a text could have smuggled in.
#pragma once

#include "platform/base/text.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace printdoc_test {

struct RtfReading {
    bool balanced = true; // never closes a group it did not open, and closes every group
    int maxDepth = 0;
    std::vector<std::string> words; // control words without the backslash, parameter included ("fs18")
    std::string text;               // the plain text, UTF-8
    int count(std::string_view word) const {
        int n = 0;
        for (const auto& w : words)
            n += w == word ? 1 : 0;
        return n;
    }
};

inline RtfReading readRtf(std::string_view rtf) {
    RtfReading out;
    int depth = 0;
    unsigned high = 0; // the first half of a surrogate pair
    std::size_t i = 0;
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            out.maxDepth = std::max(out.maxDepth, ++depth);
            ++i;
        } else if (c == '}') {
            if (--depth < 0) out.balanced = false;
            ++i;
        } else if (c == '\\' && i + 1 < rtf.size()) {
            const char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                out.text += next;
                i += 2;
            } else if (std::isalpha(static_cast<unsigned char>(next)) != 0) {
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])) != 0)
                    ++j;
                while (j < rtf.size() &&
                       (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])) != 0))
                    ++j;
                std::string word(rtf.substr(i + 1, j - i - 1));
                if (j < rtf.size() && rtf[j] == ' ') ++j;
                if (word.rfind("u", 0) == 0 && word.size() > 1 &&
                    (std::isdigit(static_cast<unsigned char>(word[1])) != 0 || word[1] == '-')) {
                    int unit = std::stoi(word.substr(1));
                    if (unit < 0) unit += 65536;
                    if (unit >= 0xD800 && unit < 0xDC00) {
                        high = static_cast<unsigned>(unit);
                    } else if (unit >= 0xDC00 && unit < 0xE000) {
                        out.text += platform::encodeUtf8(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
                    } else {
                        out.text += platform::encodeUtf8(static_cast<char32_t>(unit));
                    }
                    if (j < rtf.size() && rtf[j] == '?') ++j; // the fallback character
                } else if (word == "line" || word == "par") {
                    out.text += '\n';
                } else if (word == "tab") {
                    out.text += '\t';
                }
                out.words.push_back(word);
                i = j;
            } else {
                out.words.push_back(std::string(1, next)); // control symbols such as \*
                i += 2;
            }
        } else {
            if (c != '\r' && c != '\n') out.text += c;
            ++i;
        }
    }
    if (depth != 0) out.balanced = false;
    return out;
}

} // namespace printdoc_test
