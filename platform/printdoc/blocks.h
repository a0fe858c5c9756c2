// What a document holds, in the order it was built: paragraphs, tables, page breaks and raw export
// text (the RTF export writes these), and the laid-out pages (what the preview, the PDF file and the page
// image draw). Both can be read back, so that tests check what a report section wrote.
#pragma once

#include "platform/printdoc/types.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::printdoc {

struct ParagraphBlock {
    std::string text;
    FontSpec font;
    Align align = Align::Left;
    Twips indent = 0;
    int page = 0;  // where its first line went (from 1)
    Twips top = 0; // ... and at which height
};

struct TableCellData {
    std::string text;
    FontSpec font; // the font in force when the text was set
    std::optional<Align> align;
    std::optional<Rgb> back;
    std::optional<Rgb> fore;
    int colSpan = 1;
    int rowSpan = 1;
    bool covered = false; // under another cell's span: shows nothing of its own
    int ownerRow = 0;     // the cell that shows here once the table is placed: itself unless covered
    int ownerCol = 0;
};

struct TableBlock {
    int rows = 0;
    int cols = 0;
    int border = 3;
    FontSpec font;                            // the font at the table's start (heights of empty rows)
    std::vector<std::optional<Twips>> widths; // as given, per column
    std::vector<Twips> columnWidths;          // as laid out (fitted to the text width)
    Twips left = 0;                           // from the page's left edge
    std::vector<TableCellData> cells;         // row by row
    int firstPage = 0;
    int lastPage = 0;

    TableCellData& cell(int row, int col) {
        return cells[static_cast<std::size_t>((row - 1) * cols + col - 1)];
    }
    const TableCellData& cell(int row, int col) const {
        return cells[static_cast<std::size_t>((row - 1) * cols + col - 1)];
    }
    // The last row and column that the cell's spans reach, cut at the table's edges.
    int lastRow(int row, int col) const {
        return std::min(rows, row + std::max(1, cell(row, col).rowSpan) - 1);
    }
    int lastCol(int row, int col) const {
        return std::min(cols, col + std::max(1, cell(row, col).colSpan) - 1);
    }
};

struct PageBreakBlock {};

struct RawBlock {
    std::string text;
};

using Block = std::variant<ParagraphBlock, TableBlock, PageBreakBlock, RawBlock>;

// Lines (table rules, the rules under the header and above the footer) are drawn half a point wide.
inline constexpr Twips kLineWidth = 10;

// One drawing step of a page, in twips from the page's top-left corner.
struct DrawOp {
    enum class Kind : std::uint8_t { Text, Fill, Line, Picture };
    Kind kind = Kind::Text;
    Twips x = 0;     // text: start of the baseline; fill and picture: left; line: start
    Twips y = 0;     // text: the baseline; fill and picture: top; line: start
    Twips width = 0; // fill and picture: size; line: end minus start
    Twips height = 0;
    FontSpec font;
    Rgb color;
    std::string text;
    int picture = -1; // index of the document's picture
};

struct Page {
    std::vector<DrawOp> ops;
    std::string header; // the header and footer texts with the numbers put in ("|" still between parts)
    std::string footer;
    FontSpec headerFont;
};

} // namespace platform::printdoc
