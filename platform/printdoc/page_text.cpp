// Header and footer texts: their left, centre and right pieces and their markers.
#include "platform/printdoc/page_text.h"

namespace platform::printdoc {

// Header and footer texts are handled in two passes: a text is first cut into parts with its
// markers kept, then a part is walked and its markers resolved. Both passes take a "%" pair as a
// unit, so text marked here comes back as typed. Splitting must come first, since a resolved "|"
// would look like a separator.
std::string literalPageText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '%' || c == '|') out += '%';
        out += c;
    }
    return out;
}

std::vector<std::string> splitPageParts(std::string_view text) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%|" is copied whole and does not split, but in "%%|" the bar does. A final lone "%" is
        // plain text.
        if (text[i] == '%' && i + 1 < text.size()) {
            parts.back() += text.substr(i, 2);
            ++i;
        } else if (text[i] == '|') {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

void visitPageText(std::string_view part, const PageTextVisitor& visitor) {
    std::size_t plainStart = 0;
    auto flush = [&](std::size_t end) {
        if (end > plainStart && visitor.text) visitor.text(part.substr(plainStart, end - plainStart));
    };
    for (std::size_t i = 0; i + 1 < part.size(); ++i) {
        if (part[i] != '%') continue;
        const char next = part[i + 1];
        if (next == 'd' || next == 'n') {
            flush(i);
            if (next == 'd' && visitor.pageNumber) visitor.pageNumber();
            if (next == 'n' && visitor.pageCount) visitor.pageCount();
            plainStart = i + 2;
            ++i;
        } else if (next == '%' || next == '|') {
            // The marker's first character goes; the text's own character stays.
            flush(i);
            // The kept character starts the next plain run and is stepped over, so "%%d" gives the
            // text "%d", not a page number.
            plainStart = i + 1;
            ++i;
        }
    }
    flush(part.size());
}

std::string expandPageText(std::string_view part, int page, int pageCount) {
    std::string out;
    // For page 3 of 7, "%d/%n" becomes "3/7".
    visitPageText(part, {[&](std::string_view text) { out += text; }, [&] { out += std::to_string(page); },
                         [&] { out += std::to_string(pageCount); }});
    return out;
}

} // namespace platform::printdoc
