// The grid's settings (kinds, locks, colours, separators), column and row layout, block delete of
// columns and the active cell.
#include "platform/grid/grid.h"

#include <algorithm>

namespace platform {

namespace {

// Stores grid settings at four levels (cell, row, column, table) and edits the column and row
// layout in state_. The setters for kinds, locks, colours and separators funnel into applySetting,
// where -1 for a coordinate widens the target, settings it covers at narrower levels are dropped,
// and the new one is stamped. The getters check the coordinates, look the setting up and fall back
// to a default when there is none. Column deletion and moves of the active cell also close an open
// edit that would no longer fit its place.
const CellType kDefaultType{};

template <typename T> using Stamped = gridstore::Stamped<T>;
using gridstore::Attrs;

// Sets or clears one attribute of one level; the result is +1 when the level gained the attribute, -1
// when it lost it, 0 otherwise (for the counters the fast kind lookup relies on).
template <typename T> int assign(Stamped<T>& slot, std::optional<T> value, std::uint64_t stamp) {
    // Presence must be read before the slot is overwritten. Replacing one value by another gives 1
    // - 1 = 0, so counters move only when a setting appears or disappears.
    const bool had = slot.value.has_value();
    slot.value = std::move(value);
    slot.stamp = stamp;
    return (slot.value.has_value() ? 1 : 0) - (had ? 1 : 0);
}

} // namespace

// For attributes other than kinds and separators both branches drop out at compile time, so locks
// and colours are not counted. The totals live in the column's own extras and go away with the
// column.
template <typename T> void Grid::countCellSetting(gridstore::ColumnExtras& extras, int delta) {
    if constexpr (std::is_same_v<T, CellType>) extras.cellTypes += delta;
    if constexpr (std::is_same_v<T, NumberSeparators>) extras.cellSeparators += delta;
}

template <typename T> void Grid::countRowSetting(int delta) {
    if constexpr (std::is_same_v<T, CellType>) state_.rowTypes += delta;
    if constexpr (std::is_same_v<T, NumberSeparators>) state_.rowSeparators += delta;
}

// A coordinate of -1 means the whole line in that direction: (3, -1) is column 3, (-1, 7) is row
// 7, (-1, -1) the table. Index 0 is refused, so head cells take no settings here. A call out of
// range returns before any change is announced or a stamp is used up.
template <typename T> void Grid::applySetting(int col, int row, Stamped<T> Attrs::*member, T value) {
    const bool colOk = col == -1 || (col >= 1 && col <= state_.columnCount);
    const bool rowOk = row == -1 || (row >= 1 && row <= state_.rowCount);
    if (!colOk || !rowOk) return;
    notice_.changed();
    // Incremented before use, so a stored setting has a stamp of at least 1 and 0 is left for
    // cleared slots. If column 3 is set with stamp 5 and row 7 with stamp 6, the row's setting is
    // the later one at their crossing.
    const std::uint64_t stamp = ++state_.stamp;

    // Clears the attribute in the cell settings of one column (rows: one row, or -1 for all).
    const auto clearCells = [&](Column& column, int onlyRow) {
        if (!column.extras) return;
        auto& cells = column.extras->cells;
        // With -1 the loop walks the whole map; with a row number it starts at that entry, or at
        // end() when the cell has no settings, and the break below stops it after one pass.
        for (auto it = onlyRow == -1 ? cells.begin() : cells.find(onlyRow); it != cells.end();) {
            // The count is adjusted while the entry still exists, as the next line may erase it.
            countCellSetting<T>(*column.extras, assign<T>(it->second.*member, std::nullopt, 0));
            // An entry goes once its last attribute is cleared, which keeps the map sparse; one
            // that still holds, say, a colour stays. erase returns the following iterator, so the
            // walk remains valid.
            it = it->second.empty() ? cells.erase(it) : std::next(it);
            if (onlyRow != -1) break;
        }
    };

    // A table-wide setting would be masked by older ones at narrower levels, so this attribute is
    // cleared from columns, cells and rows first. Their other attributes are left alone.
    if (col == -1 && row == -1) {
        for (Column& column : state_.columns) {
            if (column.attrs) assign<T>((*column.attrs).*member, std::nullopt, 0);
            clearCells(column, -1);
        }
        for (auto& rowAttrs : state_.rowAttrs)
            if (rowAttrs) countRowSetting<T>(assign<T>((*rowAttrs).*member, std::nullopt, 0));
        assign<T>(state_.tableAttrs.*member, std::move(value), stamp);
    } else if (row == -1) {
        Column& column = state_.columns[static_cast<std::size_t>(col)];
        // Cell settings in the column give way to the new one, but row settings are kept: the
        // stamps decide between row and column.
        clearCells(column, -1);
        if (!column.attrs) column.attrs.emplace();
        assign<T>((*column.attrs).*member, std::move(value), stamp);
    } else if (col == -1) {
        // The cells of one row are spread over the columns' own maps, so each column has to be
        // visited.
        for (Column& column : state_.columns)
            clearCells(column, row);
        auto& rowAttrs = state_.rowAttrs[static_cast<std::size_t>(row)];
        if (!rowAttrs) rowAttrs.emplace();
        countRowSetting<T>(assign<T>((*rowAttrs).*member, std::move(value), stamp));
    } else {
        Column& column = state_.columns[static_cast<std::size_t>(col)];
        if (!column.extras) column.extras.emplace();
        // cells[row] creates the entry when the cell had no settings yet. Setting a kind twice on
        // one cell counts it once, since the second assign returns 0.
        countCellSetting<T>(*column.extras,
                            assign<T>(column.extras->cells[row].*member, std::move(value), stamp));
    }
}

// ---- Kinds, locks, colours, separators

void Grid::setCellType(int col, int row, const CellType& type) {
    applySetting(col, row, &Attrs::type, type);
}

// Returns a reference, so the fallback is a constant at namespace scope that outlives the call.
const CellType& Grid::cellType(int col, int row) const {
    return isDataCell(col, row) ? typeAt(col, row) : kDefaultType;
}

void Grid::setLocked(int col, int row, bool locked) {
    applySetting(col, row, &Attrs::locked, locked);
}

// No setting and a stored false both read as unlocked, but setLocked(false) does store a value: it
// replaces a lock and does not merely remove it.
bool Grid::isLocked(int col, int row) const {
    if (!isDataCell(col, row)) return false;
    const bool* locked = findSetting(col, row, &Attrs::locked);
    return locked && *locked;
}

void Grid::setBackColor(int col, int row, Rgb color) {
    applySetting(col, row, &Attrs::back, color);
}

Rgb Grid::backColor(int col, int row) const {
    if (!isDataCell(col, row)) return kDefaultBackColor;
    const Rgb* color = findSetting(col, row, &Attrs::back);
    return color ? *color : kDefaultBackColor;
}

void Grid::setForeColor(int col, int row, Rgb color) {
    applySetting(col, row, &Attrs::fore, color);
}

Rgb Grid::foreColor(int col, int row) const {
    if (!isDataCell(col, row)) return kDefaultForeColor;
    const Rgb* color = findSetting(col, row, &Attrs::fore);
    return color ? *color : kDefaultForeColor;
}

// An empty decimal leaves the previous setting in place. An empty thousands separator is accepted
// and means no grouping.
void Grid::setNumberSeparators(int col, int row, std::string_view decimal, std::string_view thousands) {
    if (decimal.empty()) return; // a number needs a decimal separator to be read back
    applySetting(col, row, &Attrs::separators,
                 NumberSeparators{std::string(decimal), std::string(thousands)});
}

// Without separators of its own a cell follows currentLocale() as it is at the time of the call,
// so the result is not fixed when the cell is written.
NumberLocale Grid::numberLocale(int col, int row) const {
    if (!isDataCell(col, row)) return currentLocale();
    const NumberSeparators* separators = findSetting(col, row, &Attrs::separators);
    if (!separators) return currentLocale();
    return NumberLocale{separators->decimal, separators->thousands};
}

// ---- Columns and rows

void Grid::setColumnWidth(int col, double characters) {
    // Negative widths become 0. The argument order matters for NaN too: std::max returns its first
    // argument when the comparison is false, so NaN also ends up as 0.
    characters = std::max(0.0, characters);
    notice_.changed();
    // Here -1 covers columns 1 to columnCount and skips the head column, which has to be addressed
    // as 0.
    if (col == -1) {
        for (int c = 1; c <= state_.columnCount; ++c)
            state_.columns[static_cast<std::size_t>(c)].width = characters;
    } else if (col >= 0 && col <= state_.columnCount) {
        state_.columns[static_cast<std::size_t>(col)].width = characters;
    }
}

double Grid::columnWidth(int col) const {
    if (col < 0 || col > state_.columnCount) return 0.0;
    return state_.columns[static_cast<std::size_t>(col)].width;
}

void Grid::setColumnHidden(int col, bool hidden) {
    notice_.changed();
    if (col == -1) {
        for (int c = 1; c <= state_.columnCount; ++c)
            state_.columns[static_cast<std::size_t>(c)].hidden = hidden;
    } else if (col >= 0 && col <= state_.columnCount) {
        state_.columns[static_cast<std::size_t>(col)].hidden = hidden;
    }
}

bool Grid::isColumnHidden(int col) const {
    return col >= 0 && col <= state_.columnCount && state_.columns[static_cast<std::size_t>(col)].hidden;
}

void Grid::setRowHidden(int row, bool hidden) {
    notice_.changed();
    if (row == -1) {
        // Entry 0 is the head row, so filling starts one further on. The vector must hold rowCount
        // + 1 entries, which also keeps begin() + 1 valid for a table without rows.
        std::fill(state_.rowHidden.begin() + 1, state_.rowHidden.end(), static_cast<char>(hidden));
    } else if (row >= 0 && row <= state_.rowCount) {
        state_.rowHidden[static_cast<std::size_t>(row)] = static_cast<char>(hidden);
    }
}

bool Grid::isRowHidden(int row) const {
    return row >= 0 && row <= state_.rowCount && state_.rowHidden[static_cast<std::size_t>(row)] != 0;
}

// The range is inclusive and clamped to the data columns, so the head column cannot be deleted.
// With 10 columns, deleting 3 to 5 leaves 7, and the old column 6 becomes column 3. Settings,
// notes and cell counters are stored inside the columns and move or vanish with them; the row
// settings and their counters need no change.
void Grid::deleteColumns(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, state_.columnCount);
    if (first > last) return;
    notice_.changed();
    if (edit_.active) {
        // Columns to the right of the block shift as well, so an edit anywhere from first onwards
        // would point at a different column afterwards. It is closed while the old indices still
        // hold.
        if (edit_.col >= first) closeEditQuietly();
    }
    // erase takes a half-open range, hence the + 1 to include last; index 0 being the head column,
    // first needs no offset.
    state_.columns.erase(state_.columns.begin() + first, state_.columns.begin() + last + 1);
    state_.columnCount -= last - first + 1;
}

// ---- Active cell

void Grid::setActiveCell(int col, int row) {
    if (!isDataCell(col, row)) return;
    notice_.changed();
    // Activating the cell that is already being edited keeps the edit open.
    if (edit_.active && (edit_.col != col || edit_.row != row)) closeEditQuietly();
    state_.activeCol = col;
    state_.activeRow = row;
}

} // namespace platform
