// Tables of the print document: defined cell by cell, then fitted to the text width, broken into rows
// of text, and placed whole on the next page when they fit a page but not the rest of this one; a table
// longer than a page is placed row by row, a row going to the next page when it does not fit (rows
// joined by a row span move together).
#include "platform/printdoc/document.h"

#include "platform/base/number_format.h"
#include "platform/printdoc/text_lines.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform::printdoc {

namespace {

constexpr Twips kCellPadX = 60;
constexpr Twips kCellPadY = 30;
constexpr Twips kMinColumn = 1134; // an unsized column with text, when no width is left for it
constexpr int kMaxCells = 100000;

std::string quotedValue(const TableValue& value) {
    return "\"" + value.text() + "\"";
}

const char* settingName(TableSetting setting) {
    switch (setting) {
    case TableSetting::Rows:
        return "rows";
    case TableSetting::Cols:
        return "cols";
    case TableSetting::ColWidth:
        return "col width";
    case TableSetting::ColSpan:
        return "col span";
    case TableSetting::Text:
        return "text";
    case TableSetting::Align:
        return "align";
    case TableSetting::BackColor:
        return "back color";
    case TableSetting::ForeColor:
        return "fore color";
    case TableSetting::RowSpan:
        return "row span";
    }
    return "?";
}

void resize(TableBlock& table, int rows, int cols) {
    std::vector<TableCellData> cells(static_cast<std::size_t>(rows * cols));
    for (int r = 1; r <= std::min(rows, table.rows); ++r)
        for (int c = 1; c <= std::min(cols, table.cols); ++c)
            cells[static_cast<std::size_t>((r - 1) * cols + c - 1)] = table.cell(r, c);
    table.cells = std::move(cells);
    table.widths.resize(static_cast<std::size_t>(cols));
    table.rows = rows;
    table.cols = cols;
}

// Marks the cells that another cell's span covers, and which cell shows at every place.
void markCovered(TableBlock& table) {
    for (TableCellData& cell : table.cells)
        cell.covered = false;
    for (int r = 1; r <= table.rows; ++r) {
        for (int c = 1; c <= table.cols; ++c) {
            if (table.cell(r, c).covered) continue;
            for (int rr = r; rr <= table.lastRow(r, c); ++rr) {
                for (int cc = c; cc <= table.lastCol(r, c); ++cc) {
                    TableCellData& place = table.cell(rr, cc);
                    place.covered = rr != r || cc != c;
                    place.ownerRow = r;
                    place.ownerCol = c;
                }
            }
        }
    }
}

// A word wider than its cell would be cut in two: the cell's text is set smaller instead, in half points
// (the steps of the RTF export), down to two thirds of its size, until its widest word fits.
void fitWidestWord(FontMetrics& metrics, TableCellData& cell, Twips width) {
    const Twips widest = widestWord(metrics, cell.font, cell.text);
    if (widest <= width || widest <= 0) return;
    const double size = cell.font.sizePoints;
    const double fitting = std::floor(2 * size * width / widest) / 2;
    cell.font.sizePoints = std::max({fitting, std::ceil(2 * size * 2 / 3) / 2, 1.0});
}

int spanRows(const TableBlock& table, int r, int c) {
    return table.lastRow(r, c) - r + 1;
}

int spanCols(const TableBlock& table, int r, int c) {
    return table.lastCol(r, c) - c + 1;
}

} // namespace

void Document::startTable() {
    note("start table");
    ensurePage();
    if (table_ != nullptr) endTable();
    table_ = std::make_unique<TableBlock>();
    table_->border = border_;
    table_->font = font_;
}

void Document::setTableBorder(int code) {
    note("table border " + std::to_string(code));
    border_ = code;
    if (table_ != nullptr) table_->border = code;
}

void Document::tableCell(TableSetting setting, int row, int col, const TableValue& value) {
    note(std::string("table cell ") + settingName(setting) + " (" + std::to_string(row) + ", " +
         std::to_string(col) + ") " + quotedValue(value));
    if (table_ == nullptr) {
        note("  no table open: left out");
        return;
    }
    TableBlock& table = *table_;
    if (setting == TableSetting::Rows || setting == TableSetting::Cols) {
        const std::optional<int> count = value.whole();
        const int rows = setting == TableSetting::Rows ? count.value_or(-1) : table.rows;
        const int cols = setting == TableSetting::Cols ? count.value_or(-1) : table.cols;
        if (rows < 0 || cols < 0 || static_cast<long>(rows) * cols > kMaxCells) {
            note("  not a usable count: left out");
            return;
        }
        resize(table, rows, cols);
        return;
    }
    if (col < 0 || col > table.cols || row < 0 || row > table.rows || (col == 0 && row != 0)) {
        note("  outside the table: left out");
        return;
    }
    if (setting == TableSetting::ColWidth) {
        const std::optional<Twips> width = parseLength(value.text());
        if (!width || col == 0) {
            note("  not a column width: left out");
            return;
        }
        table.widths[static_cast<std::size_t>(col - 1)] = *width;
        return;
    }
    // The cells the setting reaches: one, a whole column (row 0), or the whole table.
    const int firstRow = row == 0 ? 1 : row;
    const int lastRow = row == 0 ? table.rows : row;
    const int firstCol = col == 0 ? 1 : col;
    const int lastCol = col == 0 ? table.cols : col;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            TableCellData& cell = table.cell(r, c);
            switch (setting) {
            case TableSetting::Text:
                cell.text = value.text();
                cell.font = font_;
                break;
            case TableSetting::Align:
                cell.align = alignFromCode(value.whole().value_or(0));
                break;
            case TableSetting::BackColor:
                if (auto color = value.color()) cell.back = *color;
                break;
            case TableSetting::ForeColor:
                if (auto color = value.color()) cell.fore = *color;
                break;
            case TableSetting::ColSpan:
                cell.colSpan = std::max(1, value.whole().value_or(1));
                break;
            case TableSetting::RowSpan:
                cell.rowSpan = std::max(1, value.whole().value_or(1));
                break;
            default:
                break;
            }
        }
    }
}

void Document::endTable() {
    note("end table");
    if (table_ == nullptr) return;
    std::unique_ptr<TableBlock> table = std::move(table_);
    if (table->rows == 0 || table->cols == 0) return;
    placeTable(std::move(*table));
}

void Document::placeTable(TableBlock table) {
    FontMetrics& metrics = *metrics_;
    markCovered(table);
    // Column widths: the given ones; the text width left shared by the others; all narrowed in
    // proportion when the table is wider than the text area.
    const Twips left = textLeft() + indent_;
    const Twips available = textRight() - left;
    Twips given = 0;
    int unsized = 0;
    for (const auto& width : table.widths) {
        if (width)
            given += *width;
        else
            ++unsized;
    }
    table.columnWidths.assign(static_cast<std::size_t>(table.cols), 0);
    for (int c = 1; c <= table.cols; ++c) {
        const auto& width = table.widths[static_cast<std::size_t>(c - 1)];
        Twips& out = table.columnWidths[static_cast<std::size_t>(c - 1)];
        if (width) {
            out = *width;
        } else if (available - given > 0.5) {
            out = (available - given) / unsized;
        } else {
            bool hasText = false;
            for (int r = 1; r <= table.rows; ++r)
                hasText = hasText || (!table.cell(r, c).covered && !table.cell(r, c).text.empty());
            out = hasText ? kMinColumn : 0;
        }
    }
    const Twips total = std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), 0.0);
    if (total > available && total > 0)
        for (Twips& width : table.columnWidths)
            width *= available / total;
    std::vector<Twips> colX(static_cast<std::size_t>(table.cols) + 1, left);
    for (int c = 1; c <= table.cols; ++c)
        colX[static_cast<std::size_t>(c)] =
            colX[static_cast<std::size_t>(c - 1)] + table.columnWidths[static_cast<std::size_t>(c - 1)];
    table.left = left;

    // Lines of every cell and the heights of the rows.
    std::vector<std::vector<std::string>> lines(table.cells.size());
    std::vector<Twips> rowHeight(static_cast<std::size_t>(table.rows) + 1, 0);
    const Twips emptyHeight = metrics.lineHeight(table.font) + 2 * kCellPadY;
    for (int r = 1; r <= table.rows; ++r)
        rowHeight[static_cast<std::size_t>(r)] = emptyHeight;
    auto cellWidth = [&](int r, int c) {
        return colX[static_cast<std::size_t>(c + spanCols(table, r, c) - 1)] -
               colX[static_cast<std::size_t>(c - 1)];
    };
    auto cellHeight = [&](int r, int c) {
        const auto& cellLines = lines[static_cast<std::size_t>((r - 1) * table.cols + c - 1)];
        return static_cast<double>(cellLines.size()) * metrics.lineHeight(table.cell(r, c).font) +
               2 * kCellPadY;
    };
    for (int r = 1; r <= table.rows; ++r) {
        for (int c = 1; c <= table.cols; ++c) {
            TableCellData& cell = table.cell(r, c);
            if (cell.covered || cell.text.empty()) continue;
            const Twips width = std::max(1.0, cellWidth(r, c) - 2 * kCellPadX);
            fitWidestWord(metrics, cell, width);
            lines[static_cast<std::size_t>((r - 1) * table.cols + c - 1)] =
                textLines(metrics, cell.font, cell.text, width);
            if (spanRows(table, r, c) == 1)
                rowHeight[static_cast<std::size_t>(r)] =
                    std::max(rowHeight[static_cast<std::size_t>(r)], cellHeight(r, c));
        }
    }
    // A cell spanning rows that needs more room than its rows give makes its last row taller.
    std::vector<int> groupEnd(static_cast<std::size_t>(table.rows) + 1);
    for (int r = 1; r <= table.rows; ++r)
        groupEnd[static_cast<std::size_t>(r)] = r;
    for (int r = 1; r <= table.rows; ++r) {
        for (int c = 1; c <= table.cols; ++c) {
            const TableCellData& cell = table.cell(r, c);
            const int span = spanRows(table, r, c);
            if (cell.covered || span == 1) continue;
            const int last = r + span - 1;
            groupEnd[static_cast<std::size_t>(r)] = std::max(groupEnd[static_cast<std::size_t>(r)], last);
            Twips have = 0;
            for (int rr = r; rr <= last; ++rr)
                have += rowHeight[static_cast<std::size_t>(rr)];
            if (!cell.text.empty() && cellHeight(r, c) > have)
                rowHeight[static_cast<std::size_t>(last)] += cellHeight(r, c) - have;
        }
    }

    // A table that fits on a page is not broken: it starts on the next page when it does not fit below
    // the current position, so that no part of it stands without its heads. A longer table is broken
    // row by row.
    const Twips tableHeight = std::accumulate(rowHeight.begin(), rowHeight.end(), 0.0);
    if (tableHeight <= bodyBottom() - bodyTop()) makeRoom(tableHeight);
    ensurePage();
    table.firstPage = currentPage();
    std::vector<Twips> rowTop(static_cast<std::size_t>(table.rows) + 2, 0);
    std::vector<int> rowPage(static_cast<std::size_t>(table.rows) + 1, 0);
    int r = 1;
    while (r <= table.rows) {
        // Rows joined by a row span stay together.
        int end = r;
        for (int rr = r; rr <= end; ++rr)
            end = std::max(end, groupEnd[static_cast<std::size_t>(rr)]);
        Twips height = 0;
        for (int rr = r; rr <= end; ++rr)
            height += rowHeight[static_cast<std::size_t>(rr)];
        makeRoom(height);
        for (int rr = r; rr <= end; ++rr) {
            rowTop[static_cast<std::size_t>(rr)] = y_;
            rowPage[static_cast<std::size_t>(rr)] = currentPage();
            y_ += rowHeight[static_cast<std::size_t>(rr)];
        }
        r = end + 1;
    }
    table.lastPage = currentPage();
    lastBottom_ = y_;

    // Drawing: backgrounds, texts, rules; each cell on the page of its first row.
    auto page = [&](int row) -> Page& {
        return pages_[static_cast<std::size_t>(rowPage[static_cast<std::size_t>(row)] - 1)];
    };
    auto cellBox = [&](int rr, int c, Twips& x, Twips& y, Twips& w, Twips& h) {
        x = colX[static_cast<std::size_t>(c - 1)];
        y = rowTop[static_cast<std::size_t>(rr)];
        w = cellWidth(rr, c);
        h = 0;
        for (int k = rr; k < rr + spanRows(table, rr, c); ++k)
            h += rowHeight[static_cast<std::size_t>(k)];
    };
    for (int rr = 1; rr <= table.rows; ++rr) {
        for (int c = 1; c <= table.cols; ++c) {
            const TableCellData& cell = table.cell(rr, c);
            if (cell.covered) continue;
            Twips x, y, w, h;
            cellBox(rr, c, x, y, w, h);
            std::vector<DrawOp>& ops = page(rr).ops;
            if (cell.back) ops.push_back({DrawOp::Kind::Fill, x, y, w, h, {}, *cell.back, {}});
            const auto& cellLines = lines[static_cast<std::size_t>((rr - 1) * table.cols + c - 1)];
            if (cellLines.empty()) continue;
            const Twips lineHeight = metrics.lineHeight(cell.font);
            const Twips ascent = metrics.ascent(cell.font);
            // Text centred in the cell's height (cells spanning rows), aligned in its width.
            Twips lineY = y + (h - static_cast<double>(cellLines.size()) * lineHeight) / 2;
            const Align align = cell.align.value_or(Align::Left);
            for (const std::string& line : cellLines) {
                if (!line.empty()) {
                    const Twips lineWidth = metrics.textWidth(cell.font, line);
                    Twips lx = x + kCellPadX;
                    if (align == Align::Center) lx = x + (w - lineWidth) / 2;
                    if (align == Align::Right) lx = x + w - kCellPadX - lineWidth;
                    ops.push_back({DrawOp::Kind::Text, lx, lineY + ascent, 0, 0, cell.font,
                                   cell.fore.value_or(kBlack), line});
                }
                lineY += lineHeight;
            }
        }
    }
    auto rule = [&](int row, Twips x1, Twips y1, Twips x2, Twips y2) {
        page(row).ops.push_back({DrawOp::Kind::Line, x1, y1, x2 - x1, y2 - y1, {}, kBlack, {}});
    };
    if (table.border == 0) {
        // no rules
    } else if (table.border == 1 || table.border == 2) {
        // A box around the part of the table on each page, with rules between rows for code 2.
        int first = 1;
        for (int rr = 1; rr <= table.rows; ++rr) {
            const bool lastOnPage = rr == table.rows || rowPage[static_cast<std::size_t>(rr + 1)] !=
                                                            rowPage[static_cast<std::size_t>(rr)];
            if (table.border == 2 && !lastOnPage)
                rule(rr, colX.front(),
                     rowTop[static_cast<std::size_t>(rr)] + rowHeight[static_cast<std::size_t>(rr)],
                     colX.back(),
                     rowTop[static_cast<std::size_t>(rr)] + rowHeight[static_cast<std::size_t>(rr)]);
            if (!lastOnPage) continue;
            const Twips top = rowTop[static_cast<std::size_t>(first)];
            const Twips bottom =
                rowTop[static_cast<std::size_t>(rr)] + rowHeight[static_cast<std::size_t>(rr)];
            rule(first, colX.front(), top, colX.back(), top);
            rule(first, colX.front(), bottom, colX.back(), bottom);
            rule(first, colX.front(), top, colX.front(), bottom);
            rule(first, colX.back(), top, colX.back(), bottom);
            first = rr + 1;
        }
    } else {
        for (int rr = 1; rr <= table.rows; ++rr) {
            for (int c = 1; c <= table.cols; ++c) {
                if (table.cell(rr, c).covered) continue;
                Twips x, y, w, h;
                cellBox(rr, c, x, y, w, h);
                rule(rr, x, y, x + w, y);
                rule(rr, x, y + h, x + w, y + h);
                rule(rr, x, y, x, y + h);
                rule(rr, x + w, y, x + w, y + h);
            }
        }
    }
    blocks_.emplace_back(std::move(table));
}

} // namespace platform::printdoc
