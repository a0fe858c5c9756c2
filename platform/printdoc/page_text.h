// The texts of page headers and footers: parts separated by "|" (left, centre, right), "%d" for the
// page number and "%n" for the number of pages. "%%" and "%|" stand for a "%" and a "|" of the text
// itself, so that a project name with those characters prints as typed (literalPageText).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::printdoc {

inline constexpr std::string_view kPageNumber = "%d";
inline constexpr std::string_view kPageCount = "%n";

// The text with every "%" and "|" marked as the text's own, for use inside a header or footer.
std::string literalPageText(std::string_view text);

// The parts of a header or footer text, split at every "|" that is not the text's own; markers stay.
std::vector<std::string> splitPageParts(std::string_view text);

// Walks one part: plain text (markers of the text's own characters resolved) and the two numbers.
struct PageTextVisitor {
    std::function<void(std::string_view)> text;
    std::function<void()> pageNumber;
    std::function<void()> pageCount;
};
void visitPageText(std::string_view part, const PageTextVisitor& visitor);

// One part as drawn on a page.
std::string expandPageText(std::string_view part, int page, int pageCount);

} // namespace platform::printdoc
