// Whole-table transfers: loading a grid from a saved sheet, saving it to one, and a copy to go back to.
#include "platform/grid/grid.h"

#include "platform/base/number_format.h"

namespace platform {

SheetResult Grid::loadSheet(const std::string& path) {
    Sheet sheet;
    SheetResult result = readSheetFile(path, sheet);
    if (result.ok) loadSheet(sheet);
    return result;
}

void Grid::loadSheet(const Sheet& sheet) {
    notice_.changed();
    edit_ = EditState{};
    const int rows = static_cast<int>(sheet.rows.size());
    columns_.clear();
    columns_.resize(static_cast<std::size_t>(sheet.columns) + 1);
    rowAttrs_.clear();
    rowAttrs_.resize(static_cast<std::size_t>(rows) + 1);
    rowHidden_.assign(static_cast<std::size_t>(rows) + 1, 0);
    tableAttrs_ = Attrs{};
    // The file holds numbers in the file form; read in a "1.234,5" locale, "1234.5" would be 12345.
    tableAttrs_.separators.value = NumberSeparators{".", ""};
    tableAttrs_.separators.stamp = ++stamp_;
    rowTypes_ = 0;
    rowSeparators_ = 0;
    columnCount_ = sheet.columns;
    rowCount_ = rows;
    activeCol_ = 1;
    activeRow_ = 1;
    for (int r = 1; r <= rows; ++r) {
        const auto& cells = sheet.rows[static_cast<std::size_t>(r) - 1];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (cells[c].empty()) continue;
            cellForWrite(columns_[c + 1], r).setText(cells[c]);
        }
    }
}

Sheet Grid::toSheet() const {
    Sheet sheet;
    sheet.columns = columnCount_;
    sheet.rows.resize(static_cast<std::size_t>(rowCount_));
    for (int r = 1; r <= rowCount_; ++r) {
        auto& cells = sheet.rows[static_cast<std::size_t>(r) - 1];
        cells.resize(static_cast<std::size_t>(columnCount_));
        for (int c = 1; c <= columnCount_; ++c) {
            const Cell& cell = cellAt(columns_[static_cast<std::size_t>(c)], r);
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
    out.restoreFrom(*this);
    return out;
}

void Grid::restoreFrom(const Grid& other) {
    if (&other == this) return;
    notice_.changed();
    edit_ = EditState{};
    columns_.clear();
    columns_.reserve(other.columns_.size());
    for (const Column& column : other.columns_)
        columns_.push_back(column.copy());
    rowAttrs_.clear();
    rowAttrs_.reserve(other.rowAttrs_.size());
    for (const std::unique_ptr<Attrs>& attrs : other.rowAttrs_)
        rowAttrs_.push_back(attrs ? std::make_unique<Attrs>(*attrs) : nullptr);
    rowHidden_ = other.rowHidden_;
    tableAttrs_ = other.tableAttrs_;
    rowTypes_ = other.rowTypes_;
    rowSeparators_ = other.rowSeparators_;
    stamp_ = other.stamp_;
    columnCount_ = other.columnCount_;
    rowCount_ = other.rowCount_;
    headRows_ = other.headRows_;
    activeCol_ = other.activeCol_;
    activeRow_ = other.activeRow_;
    tipStyle_ = other.tipStyle_;
    displaySetting_ = other.displaySetting_;
}

} // namespace platform
