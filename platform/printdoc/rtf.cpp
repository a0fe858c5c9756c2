// The RTF writer of the print document.
#include "platform/printdoc/rtf.h"

#include "platform/base/text.h"
#include "platform/printdoc/document.h"
#include "platform/printdoc/page_text.h"

#include <algorithm>
#include <cmath>

namespace platform::printdoc {

namespace {

std::string whole(double value) {
    return std::to_string(std::lround(value));
}

void appendUnicode(std::string& out, char32_t cp) {
    auto unit = [&out](unsigned value) {
        out += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(value))) + "?";
    };
    if (cp >= 0x10000) {
        const unsigned v = static_cast<unsigned>(cp) - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
    } else {
        unit(static_cast<unsigned>(cp));
    }
}

// Font and colour tables: the codes the document handed out first, then every font and colour the
// paragraphs and cells use.
class Tables {
public:
    // Starts from a copy of the document's font list, so the codes it handed out keep their
    // meaning and fonts added during writing stay in this table.
    explicit Tables(const Document& document) : fonts_(document.rtfFonts()) {}

    // Finds the font by name without regard to case, or adds it. A new code is one above the
    // highest in use, not the list size, since codes may have gaps: after 0 and 2 comes 3. In an
    // empty list the first font gets 0.
    std::string font(const std::string& name) {
        for (const auto& font : fonts_)
            if (equalsNoCase(font.name, name)) return rtfFontSelect("f" + std::to_string(font.code));
        int code = 0;
        for (const auto& font : fonts_)
            code = std::max(code, font.code + 1);
        fonts_.push_back({code, name});
        return rtfFontSelect("f" + std::to_string(code));
    }
    // Returns the position counted from 1, because colorTable opens with an empty entry that takes
    // number 0. The first colour added is 1, and the same colour asked for again gets the same
    // number.
    int color(Rgb rgb) {
        const auto found = std::find(colors_.begin(), colors_.end(), rgb);
        if (found != colors_.end()) return static_cast<int>(found - colors_.begin()) + 1;
        colors_.push_back(rgb);
        return static_cast<int>(colors_.size());
    }
    // Complete only once the whole body is written, since font() may still add entries until then.
    std::string fontTable() const {
        std::string out = "{\\fonttbl";
        for (const auto& font : fonts_)
            out += "{\\f" + std::to_string(font.code) + "\\fswiss\\fcharset0 " +
                   rtfEscape(font.name, RtfBreaks::Space) + ";}";
        return out + "}";
    }
    std::string colorTable() const {
        std::string out = "{\\colortbl;";
        for (const Rgb& c : colors_)
            out += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
                   std::to_string(c.blue) + ";";
        return out + "}";
    }

private:
    std::vector<Document::RtfFont> fonts_;
    std::vector<Rgb> colors_;
};

// The \fs word counts half points, so 10 points become \fs20 and 10.5 become \fs21. Only
// attributes that are on are written; callers place the words inside a group, whose closing brace
// ends them.
std::string fontWords(Tables& tables, const FontSpec& font) {
    std::string out = tables.font(font.name) + "\\fs" + whole(font.sizePoints * 2);
    if (font.bold) out += "\\b";
    if (font.italic) out += "\\i";
    if (font.underline) out += "\\ul";
    return out;
}

const char* alignWord(Align align) {
    switch (align) {
    case Align::Center:
        return "\\qc";
    case Align::Right:
        return "\\qr";
    case Align::Justify:
        return "\\qj";
    case Align::Left:
        break;
    }
    return "\\ql";
}

// The group and \pard\plain keep the settings of one paragraph from reaching the next. The blank
// before the text ends the last control word; without it a text starting with 5 would turn \fs20
// into \fs205. Line breaks inside the text become \line, so it stays one paragraph.
void writeParagraph(std::string& out, Tables& tables, const ParagraphBlock& p) {
    out += "{\\pard\\plain";
    out += alignWord(p.align);
    if (p.indent > 0) out += "\\li" + whole(p.indent);
    out += fontWords(tables, p.font) + " " + rtfEscape(p.text) + "\\par}\r\n";
}

std::string borderWords(bool top, bool bottom, bool left, bool right) {
    const std::string line = "\\brdrs\\brdrw10";
    std::string out;
    if (top) out += "\\clbrdrt" + line;
    if (left) out += "\\clbrdrl" + line;
    if (bottom) out += "\\clbrdrb" + line;
    if (right) out += "\\clbrdrr" + line;
    return out;
}

// Each row is written in two passes gathered in one loop: cell definitions go straight to out,
// cell contents collect in content and follow them. Border 0 draws no lines, 1 the outer frame, 2
// the frame and lines between rows, and any other value a full grid.
void writeTable(std::string& out, Tables& tables, const TableBlock& table, Twips textLeft) {
    const bool grid = table.border != 0 && table.border != 1 && table.border != 2;
    out += "{";
    for (int r = 1; r <= table.rows; ++r) {
        // Positions in a row count from the text margin, so the margin is taken off; a table that
        // starts at the margin gets 0.
        out += "\\trowd\\trgaph60\\trleft" + whole(table.left - textLeft);
        std::string content;
        Twips x = table.left - textLeft;
        int c = 1;
        while (c <= table.cols) {
            // A position covered by a merged cell points to its owner, which holds the text,
            // colours and extent.
            const int orow = table.cell(r, c).ownerRow;
            const int ocol = table.cell(r, c).ownerCol;
            const TableCellData& cell = table.cell(orow, ocol);
            const int last = table.lastCol(orow, ocol);
            // The \cellx word gives a cell's right edge, not its width, so x runs on across the
            // row: widths 1000 and 2000 from 0 give 1000 and 3000. Only the running sum is
            // rounded, so rounding errors do not add up.
            for (int k = c; k <= last; ++k)
                x += table.columnWidths[static_cast<std::size_t>(k - 1)];
            const bool firstRow = orow == r;
            const bool lastRow = table.lastRow(orow, ocol) == r;
            // A cell merged over rows is defined again in every row it covers: \clvmgf in the
            // first, \clvmrg in the rest. Columns need no such words, as a merged cell is simply
            // one wide cell.
            if (!(firstRow && lastRow)) out += firstRow ? "\\clvmgf" : "\\clvmrg";
            if (grid) {
                out += borderWords(firstRow, lastRow, true, true);
            } else if (table.border != 0) {
                // The outer sides are found by row and column. Border 2 adds the top and bottom of
                // each cell, but not inside a cell merged over rows.
                out += borderWords(r == 1 || (table.border == 2 && firstRow),
                                   r == table.rows || (table.border == 2 && lastRow), c == 1,
                                   last == table.cols);
            }
            if (cell.back) out += "\\clcbpat" + std::to_string(tables.color(*cell.back));
            out += "\\cellx" + whole(x);
            content += "\\pard\\intbl";
            content += alignWord(cell.align.value_or(Align::Left));
            // The text goes into the first row of a merged cell only; the later rows would
            // otherwise repeat it.
            if (firstRow && !cell.text.empty()) {
                content += "{" + fontWords(tables, cell.font);
                if (cell.fore) content += "\\cf" + std::to_string(tables.color(*cell.fore));
                content += " " + rtfEscape(cell.text) + "}";
            }
            // Written for empty and continued cells too, since every \cellx of the row needs its
            // \cell.
            content += "\\cell ";
            // Goes on after the last column of the merged cell, so its covered columns are not
            // written again.
            c = last + 1;
        }
        out += "\r\n" + content + "\\row\r\n";
    }
    out += "}\r\n";
}

} // namespace

std::string rtfEscape(std::string_view utf8, RtfBreaks breaks) {
    std::string out;
    out.reserve(utf8.size() + 8);
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = nextCodePoint(utf8, pos);
        // Line breaks and tabs are tested before the control characters below, which would
        // otherwise drop them. CR LF counts as one break.
        if (cp == '\r' || cp == '\n') {
            if (cp == '\r' && pos < utf8.size() && utf8[pos] == '\n') ++pos;
            // The blank after \line only ends the control word; readers do not show it.
            out += breaks == RtfBreaks::Line ? "\\line " : " ";
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp < 0x20 || cp == 0x7F) {
            // control characters have no place in a document
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            appendUnicode(out, cp);
        }
    }
    return out;
}

// For "f2" the result is \loch\f2\hich\af2\dbch\af2.
std::string rtfFontSelect(std::string_view code) {
    const std::string c(code);
    return "\\loch\\" + c + "\\hich\\a" + c + "\\dbch\\a" + c;
}

std::string rtfPageText(std::string_view part, std::string_view resultFont) {
    // The result is a stand-in that every reader replaces as it lays out the pages.
    const auto field = [&](const char* instruction) {
        // With \f2\fs18 as the result font, a page field reads {\field{\*\fldinst
        // PAGE}{\fldrslt{\f2\fs18 1}}}.
        return "{\\field{\\*\\fldinst " + std::string(instruction) + "}{\\fldrslt{" +
               std::string(resultFont) + " 1}}}";
    };
    std::string out;
    visitPageText(part, {[&](std::string_view text) { out += rtfEscape(text, RtfBreaks::Space); },
                         [&] { out += field("PAGE"); }, [&] { out += field("NUMPAGES"); }});
    return out;
}

// The body is written before the header, though it comes after it in the file: writing paragraphs
// and tables is what fills the font and colour tables.
std::string rtfDocument(const Document& document) {
    Tables tables(document);
    std::string body;
    bool afterTable = false;
    for (const Block& block : document.blocks()) {
        // Readers join two tables that follow each other into one: an empty paragraph keeps them apart.
        if (afterTable && std::holds_alternative<TableBlock>(block)) body += "{\\pard\\plain\\par}\r\n";
        // Readers drop a page break that follows a table's last row: a tiny empty paragraph ends the table.
        if (afterTable && std::holds_alternative<PageBreakBlock>(block))
            body += "{\\pard\\plain\\fs2\\par}\r\n";
        // Updated only after both checks above, which need to know about the block before this
        // one.
        afterTable = std::holds_alternative<TableBlock>(block);
        if (const auto* p = std::get_if<ParagraphBlock>(&block)) {
            writeParagraph(body, tables, *p);
        } else if (const auto* t = std::get_if<TableBlock>(&block)) {
            writeTable(body, tables, *t, document.textLeft());
        } else if (std::holds_alternative<PageBreakBlock>(block)) {
            body += "\\page\r\n";
        } else if (const auto* raw = std::get_if<RawBlock>(&block)) {
            // Added as it stands, without escaping, so the text must be RTF with balanced braces.
            body += raw->text;
        }
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\uc1\r\n";
    out += tables.fontTable() + "\r\n" + tables.colorTable() + "\r\n";
    out += "\\paperw" + whole(document.pageWidth()) + "\\paperh" + whole(document.pageHeight()) + "\\margl" +
           whole(document.marginLeft()) + "\\margr" + whole(document.marginRight()) + "\\margt" +
           whole(document.marginTop()) + "\\margb" + whole(document.marginBottom()) +
           "\\headery567\\footery567\r\n";
    out += body;
    out += "}\r\n";
    return out;
}

} // namespace platform::printdoc
