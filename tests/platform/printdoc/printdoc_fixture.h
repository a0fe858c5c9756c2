// Helpers of the print-document tests: a PNG header of a given size (all the headless backend reads of
// a picture) and the texts of a page's drawing steps.
#pragma once

#include "platform/printdoc/document.h"

#include <string>
#include <vector>

namespace printdoc_test {

using namespace platform::printdoc;

inline std::string pngHeader(int width, int height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (int value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((value >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    return bytes;
}

// The texts drawn on a page, in drawing order.
inline std::vector<std::string> pageTexts(const Page& page) {
    std::vector<std::string> texts;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text) texts.push_back(op.text);
    return texts;
}

inline const DrawOp* findText(const Page& page, const std::string& text) {
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
    return nullptr;
}

} // namespace printdoc_test
