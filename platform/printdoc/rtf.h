// The RTF export: text escaped so that no text of a project can open or close a group or start a field,
// header and footer parts with the page number and page count as fields, and the whole document (font
// and colour tables, page set-up, paragraphs, tables, page breaks and the raw export text in order).
#pragma once

#include <string>
#include <string_view>

namespace platform::printdoc {

class Document;

enum class RtfBreaks : std::uint8_t {
    Line,  // a line break of the text stays a line break (\line)
    Space, // it becomes a blank (texts that must stay on one line)
};

// "\", "{" and "}" escaped, tabs as \tab, other control characters dropped, every character beyond
// ASCII as \uN? (UTF-16, signed, so that readers without Unicode show "?").
std::string rtfEscape(std::string_view utf8, RtfBreaks breaks = RtfBreaks::Line);

// The control words that select a font (its code as "f2") for text of every script: word processors
// take the font of Chinese, Japanese and Korean characters from the associated font, and without one
// show them in a default font of their own.
std::string rtfFontSelect(std::string_view code);

// One part of a header or footer text: the text escaped, "%d" as a PAGE field and "%n" as a NUMPAGES
// field. Each field carries a result in `resultFont` (control words such as "\f2\fs18"): readers
// that lay out a field from its result, or show the result until they update it, otherwise take a
// default font of their own.
std::string rtfPageText(std::string_view part, std::string_view resultFont);

// The whole RTF file of a document that has been built.
std::string rtfDocument(const Document& document);

} // namespace platform::printdoc
