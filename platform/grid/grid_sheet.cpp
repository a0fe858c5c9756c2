// Whole-table transfers: loading a grid from a saved sheet, saving it to one, and a copy to go back to.
#include "platform/grid/grid.h"

#include "platform/base/number_format.h"

namespace platform {

// Moves whole tables between the grid, the Sheet form and disk. Loading parses the file into a
// separate Sheet first, so a failed read leaves the grid as it was; saving goes through toSheet.
// copy and restoreFrom work on state_ as one value and can therefore carry settings and layout
// that a Sheet has no place for.
SheetResult Grid::loadSheet(const std::string& path) {
    Sheet sheet;
    SheetResult result = readSheetFile(path, sheet);
    if (result.ok) loadSheet(sheet);
    return result;
}

// Expects sheet.columns to be at least the length of the longest row, as parseSheet ensures; the
// cell loop indexes the columns without checking.
void Grid::loadSheet(const Sheet& sheet) {
    notice_.changed();
    edit_ = EditState{};
    const int rows = static_cast<int>(sheet.rows.size());
    // Cleared before resizing because resize alone would keep the old columns with their cells and
    // settings. The extra entry is the head column.
    state_.columns.clear();
    state_.columns.resize(static_cast<std::size_t>(sheet.columns) + 1);
    state_.rowAttrs.clear();
    state_.rowAttrs.resize(static_cast<std::size_t>(rows) + 1);
    state_.rowHidden.assign(static_cast<std::size_t>(rows) + 1, 0);
    state_.tableAttrs = Attrs{};
    // The file holds numbers in the file form; read in a "1.234,5" locale, "1234.5" would be 12345.
    state_.tableAttrs.separators.value = NumberSeparators{".", ""};
    // The stamp counter runs on across loads and is not reset, so later settings still get higher
    // numbers.
    state_.tableAttrs.separators.stamp = ++state_.stamp;
    // These count entries of rowAttrs, which was just emptied, so they have to return to zero with
    // it.
    state_.rowTypes = 0;
    state_.rowSeparators = 0;
    state_.columnCount = sheet.columns;
    state_.rowCount = rows;
    state_.activeCol = 1;
    state_.activeRow = 1;
    for (int r = 1; r <= rows; ++r) {
        const auto& cells = sheet.rows[static_cast<std::size_t>(r) - 1];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // Skipping empty texts leaves untouched columns without cell storage.
            if (cells[c].empty()) continue;
            cellForWrite(state_.columns[c + 1], r).setText(cells[c]);
        }
    }
}

// Rows are sized to the full column count up front, so an empty cell simply stays an empty string.
// Numbers are written in the file form, independent of the separators set on the cell.
Sheet Grid::toSheet() const {
    Sheet sheet;
    sheet.columns = state_.columnCount;
    sheet.rows.resize(static_cast<std::size_t>(state_.rowCount));
    for (int r = 1; r <= state_.rowCount; ++r) {
        auto& cells = sheet.rows[static_cast<std::size_t>(r) - 1];
        cells.resize(static_cast<std::size_t>(state_.columnCount));
        for (int c = 1; c <= state_.columnCount; ++c) {
            const Cell& cell = cellAt(state_.columns[static_cast<std::size_t>(c)], r);
            if (cell.state() == gridstore::CellState::Number) {
                cells[static_cast<std::size_t>(c) - 1] = fileNumberText(cell.value());
            } else if (cell.state() == gridstore::CellState::Text) {
                cells[static_cast<std::size_t>(c) - 1] = cell.text();
            }
        }
    }
    return sheet;
}

SheetResult Grid::saveSheet(const std::string& path) const {
    return writeSheetFile(path, toSheet());
}

Grid Grid::copy() const {
    Grid out;
    out.state_ = state_;
    return out;
}

// The open edit belongs to the contents being replaced, so it is dropped. Restoring a grid from
// itself returns early and keeps its edit.
void Grid::restoreFrom(const Grid& other) {
    if (&other == this) return;
    notice_.changed();
    edit_ = EditState{};
    state_ = other.state_;
}

} // namespace platform
