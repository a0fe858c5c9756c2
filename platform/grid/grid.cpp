// The grid's size and content: cells, heads, notes and combo selections.
#include "platform/grid/grid.h"

#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/text.h"
#include "platform/grid/decimal_round.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using gridstore::Cell;
using gridstore::CellState;

// cellAt, typeAt and comboItems return these by reference where nothing is set, so they must
// outlive every call and stay unchanged.
const Cell kEmptyCell{};
const CellType kDefaultType{};
const std::vector<std::string> kNoItems{};

// What a number written from code leaves in a cell of this kind.
Cell cellFromNumber(const CellType& type, double value) {
    // Only a number cell rounds: with 2 decimals 1.234 is stored as 1.23, while an edit or combo
    // cell keeps 1.234.
    return Cell::number(type.kind == CellKind::Number ? gridstore::roundToDecimals(value, type.decimals)
                                                      : value);
}

// What a text written from code leaves in a cell of this kind.
Cell cellFromText(const CellType& type, const NumberLocale& locale, std::string_view text) {
    // A number cell does not take a text that cannot be read as a number: it becomes empty. The
    // other kinds store the text as it is.
    if (type.kind != CellKind::Number) return Cell::text(text);
    if (const auto value = toNumber(text, locale)) return cellFromNumber(type, *value);
    return {};
}

} // namespace

// The setters ignore a negative count, so such an argument leaves that side at its starting size.
Grid::Grid(int columns, int rows) {
    setColumnCount(columns);
    setRowCount(rows);
}

Grid::~Grid() = default;
Grid::Grid(Grid&&) noexcept = default;
Grid& Grid::operator=(Grid&&) noexcept = default;

// ---- Size

void Grid::setColumnCount(int columns) {
    if (columns < 0 || columns == state_.columnCount) return;
    notice_.changed();
    // An edit in a column that is about to go is ended, so that it does not point past the last
    // column.
    if (edit_.active && edit_.col > columns) edit_.active = false;
    // Entry 0 holds the row heads, so data column c sits at index c and 3 columns take 4 entries.
    state_.columns.resize(static_cast<std::size_t>(columns) + 1);
    state_.columnCount = columns;
}

// When rows are removed, the cells, notes and setting counts are put right first, while the
// settings to be dropped can still be read; only then are the row lists cut.
void Grid::setRowCount(int rows) {
    if (rows < 0 || rows == state_.rowCount) return;
    notice_.changed();
    if (edit_.active && edit_.row > rows) edit_.active = false;
    if (rows < state_.rowCount) dropRowsBeyond(rows);
    // typeAt and columnIsUniform take shortcuts on these two counts, so each dropped setting must
    // be subtracted before the resize destroys it. The list is indexed by row number: going from 5
    // rows to 3 visits 4 and 5.
    for (std::size_t r = static_cast<std::size_t>(rows) + 1; r < state_.rowAttrs.size(); ++r) {
        if (!state_.rowAttrs[r]) continue;
        if (state_.rowAttrs[r]->type.value) --state_.rowTypes;
        if (state_.rowAttrs[r]->separators.value) --state_.rowSeparators;
    }
    state_.rowAttrs.resize(static_cast<std::size_t>(rows) + 1);
    state_.rowHidden.resize(static_cast<std::size_t>(rows) + 1, 0);
    state_.rowCount = rows;
}

// Cells are stored from index 0, so rows is also the size to keep, whereas the extras are keyed by
// row number. Column 0 is included, which cuts the row heads too.
void Grid::dropRowsBeyond(int rows) {
    for (Column& column : state_.columns) {
        if (static_cast<int>(column.cells.size()) > rows) column.cells.resize(static_cast<std::size_t>(rows));
        // Without this cap, rows added later would show the old fill: a filled column cut from 5
        // rows to 3 and grown again has rows 4 and 5 empty.
        column.fillRows = std::min(column.fillRows, rows);
        if (!column.extras) continue;
        auto& cells = column.extras->cells;
        // upper_bound finds the first key beyond the last row kept. The counts go down before the
        // entry is erased, as typeAt and columnIsUniform rely on them.
        for (auto it = cells.upper_bound(rows); it != cells.end(); it = cells.erase(it)) {
            if (it->second.type.value) --column.extras->cellTypes;
            if (it->second.separators.value) --column.extras->cellSeparators;
        }
        auto& notes = column.extras->notes;
        notes.erase(notes.upper_bound(rows), notes.end());
    }
}

void Grid::setHeadRowCount(int rows) {
    rows = std::clamp(rows, 1, 2);
    notice_.changed();
    // Dropped heads do not come back when the count is raised again. A column may hold fewer heads
    // than headRows; headText reads the rest as empty.
    if (rows < state_.headRows) {
        for (Column& column : state_.columns)
            if (static_cast<int>(column.heads.size()) > rows)
                column.heads.resize(static_cast<std::size_t>(rows));
    }
    state_.headRows = rows;
}

// ---- Cells

const gridstore::Cell& Grid::cellAt(const Column& column, int row) const {
    // The row counts from 1 and must not be 0. A column's own cells win over its fill: with 2 own
    // cells and fillRows 5, row 2 comes from the cells, row 4 from the fill and row 7 is empty.
    if (row <= static_cast<int>(column.cells.size())) return column.cells[static_cast<std::size_t>(row) - 1];
    if (row <= column.fillRows) return column.fill;
    return kEmptyCell;
}

// The row must be at least 1. The reference is good until the column's cells are next resized or
// replaced, so callers assign through it at once.
gridstore::Cell& Grid::cellForWrite(Column& column, int row, bool wholeColumn) {
    notice_.changed();
    const std::size_t have = column.cells.size();
    if (static_cast<std::size_t>(row) > have) {
        // A column is materialised whole on its first write: the rows of a stream column are written
        // together, and one allocation beats one per row. A write across a row grows each column only
        // as far as that row, so that a row of a wide table does not allocate every cell.
        column.cells.resize(static_cast<std::size_t>(wholeColumn ? std::max(row, state_.rowCount) : row));
        // Rows that get their own cell must first take over the fill, or they would turn empty. In
        // a column filled over 10 rows, a row write at 4 makes cells 1 to 4 from the fill, while
        // rows 5 to 10 still read the fill itself.
        const std::size_t filled = std::min(column.cells.size(), static_cast<std::size_t>(column.fillRows));
        for (std::size_t i = have; i < filled; ++i)
            column.cells[i] = column.fill;
        // Once the column's own cells cover every filled row, cellAt no longer reaches the fill,
        // so it is cleared.
        if (column.cells.size() >= static_cast<std::size_t>(column.fillRows)) {
            column.fill = Cell{};
            column.fillRows = 0;
        }
    }
    return column.cells[static_cast<std::size_t>(row) - 1];
}

const CellType& Grid::tableType() const {
    return state_.tableAttrs.type.value ? *state_.tableAttrs.type.value : kDefaultType;
}

const CellType& Grid::typeAt(int col, int row) const {
    const Column& column = state_.columns[static_cast<std::size_t>(col)];
    // With no kind set on a row or on a cell of this column, only the column's and the table's
    // kinds are left, and the settings search can be skipped. This keeps single writes in inner
    // loops cheap.
    if (state_.rowTypes == 0 && !(column.extras && column.extras->cellTypes > 0)) {
        // A table setting clears the column ones, so a column's own kind is always the later one.
        if (column.attrs && column.attrs->type.value) return *column.attrs->type.value;
        return tableType();
    }
    const CellType* type = findSetting(col, row, &Attrs::type);
    return type ? *type : kDefaultType;
}

// True when no row or cell setting can make kind or separators differ inside the column. writeData
// depends on this to convert once and use the result for all rows; notes do not matter here.
bool Grid::columnIsUniform(const Column& column) const {
    return state_.rowTypes == 0 && state_.rowSeparators == 0 &&
           !(column.extras && (column.extras->cellTypes > 0 || column.extras->cellSeparators > 0));
}

// Gives a number with its cell's separators but without the fixed decimals or grouping that
// displayText adds.
std::string Grid::cellText(int col, int row, const Cell& cell) const {
    switch (cell.state()) {
    case CellState::Empty:
        return {};
    case CellState::Text:
        return cell.text();
    case CellState::Number:
        return numberText(cell.value(), numberLocale(col, row));
    }
    return {};
}

// Writes every data cell that (col, row) addresses with the cell make(col, row) gives. A whole column
// whose cells share one kind and one set of separators gets a fill cell instead of a cell per row.
template <typename MakeCell> void Grid::writeData(int col, int row, MakeCell&& make) {
    notice_.changed();
    const auto writeColumn = [&](int c) {
        Column& column = state_.columns[static_cast<std::size_t>(c)];
        if (state_.rowCount == 0) return;
        if (columnIsUniform(column)) {
            // Row 1 stands for every row, because the column is uniform. The new cell is complete
            // before the old ones are dropped.
            Cell fill = make(c, 1);
            column.cells = {};
            column.fill = std::move(fill);
            // The fill covers the rows that exist now. Rows added afterwards lie beyond fillRows
            // and read as empty.
            column.fillRows = state_.rowCount;
            return;
        }
        // Kinds may differ from row to row, so each cell is converted for itself: 1.26 becomes 1.3
        // in a row with one decimal and 1 in a row with none.
        for (int r = 1; r <= state_.rowCount; ++r)
            cellForWrite(column, r) = make(c, r);
    };
    // -1 stands for all data columns or rows. The loops start at 1, so a table write leaves the
    // heads alone, and an address outside the table writes nothing.
    if (col == -1 && row == -1) {
        for (int c = 1; c <= state_.columnCount; ++c)
            writeColumn(c);
    } else if (row == -1) {
        if (col >= 1 && col <= state_.columnCount) writeColumn(col);
    } else if (col == -1) {
        if (row >= 1 && row <= state_.rowCount)
            for (int c = 1; c <= state_.columnCount; ++c)
                cellForWrite(state_.columns[static_cast<std::size_t>(c)], row, false) = make(c, row);
    } else if (isDataCell(col, row)) {
        cellForWrite(state_.columns[static_cast<std::size_t>(col)], row) = make(col, row);
    }
}

// Heads hold plain text: column heads in row 0 (col -1 for all), row heads in column 0 (row -1 for all).
void Grid::writeHeadText(int col, int row, std::string_view text) {
    // Row 0 is tested first, so (0, 0) is the corner head, kept with the column heads.
    if (row == 0) {
        if (col == -1) {
            for (int c = 1; c <= state_.columnCount; ++c)
                setHeadText(c, 0, text);
        } else {
            setHeadText(col, 0, text);
        }
        return;
    }
    // col == 0
    Column& heads = state_.columns[0];
    // Row heads are stored as ordinary cells of column 0, unlike column heads, which have their
    // own list in each column.
    if (row == -1) {
        for (int r = 1; r <= state_.rowCount; ++r)
            cellForWrite(heads, r) = Cell::text(text);
    } else if (row >= 1 && row <= state_.rowCount) {
        cellForWrite(heads, row) = Cell::text(text);
    }
}

// Reaches only the first head row; the second is read with headText(col, 1). An address outside
// the table gives an empty text.
std::string Grid::text(int col, int row) const {
    if (row == 0) return headText(col, 0);
    if (col == 0) {
        if (row < 1 || row > state_.rowCount) return {};
        const Cell& cell = cellAt(state_.columns[0], row);
        return cellText(0, row, cell);
    }
    if (!isDataCell(col, row)) return {};
    return cellText(col, row, cellAt(state_.columns[static_cast<std::size_t>(col)], row));
}

// Heads are sorted out before the data cells, so (-1, 0) writes all column heads and (0, -1) all
// row heads.
void Grid::setText(int col, int row, std::string_view text) {
    if (row == 0 || col == 0) {
        writeHeadText(col, row, text);
        return;
    }
    // A table or row write reaches many columns that share the table's kind and separators: convert the
    // text once for them.
    const CellType* lastType = nullptr;
    const NumberSeparators* lastSeparators = nullptr;
    Cell last;
    bool haveLast = false;
    writeData(col, row, [&](int c, int r) {
        const CellType& type = typeAt(c, r);
        if (type.kind != CellKind::Number) return Cell::text(text);
        const NumberSeparators* separators = findSetting(c, r, &Attrs::separators);
        // Settings are compared by address, not by content: equal settings held in different
        // places only cost another conversion. Writing cells does not alter settings, so the
        // pointers stay good for the whole write. Null separators mean the current locale.
        if (haveLast && &type == lastType && separators == lastSeparators) return last;
        last = cellFromText(
            type, separators ? NumberLocale{separators->decimal, separators->thousands} : currentLocale(),
            text);
        lastType = &type;
        lastSeparators = separators;
        haveLast = true;
        return last;
    });
}

// A stored number is returned as it is, and a text is parsed at each read with the separators of
// its cell. An empty cell or an unreadable text gives no value rather than 0.
std::optional<double> Grid::number(int col, int row) const {
    if (isDataCell(col, row)) {
        const Cell& cell = cellAt(state_.columns[static_cast<std::size_t>(col)], row);
        switch (cell.state()) {
        case CellState::Number:
            return cell.value();
        case CellState::Empty:
            return std::nullopt;
        case CellState::Text:
            return toNumber(cell.text(), numberLocale(col, row));
        }
        return std::nullopt;
    }
    if (!isCellOrHead(col, row)) return std::nullopt;
    return toNumber(text(col, row));
}

// Returns false, with nothing written, for an infinite value, a NaN or an address outside the
// table. A number cell's decimals are applied, so number() may give back a slightly different
// value.
bool Grid::setNumber(int col, int row, double value) {
    if (!std::isfinite(value)) return false;
    if (col >= 1 && row >= 1) {
        // The working tables' inner loops come here: one cell, no text made.
        if (col > state_.columnCount || row > state_.rowCount) return false;
        const CellType& type = typeAt(col, row);
        Cell& cell = cellForWrite(state_.columns[static_cast<std::size_t>(col)], row);
        cell.setNumber(type.kind == CellKind::Number ? gridstore::roundToDecimals(value, type.decimals)
                                                     : value);
        return true;
    }
    if (row == 0 || col == 0) {
        // Tested here because writeHeadText skips a bad address without telling its caller.
        if (!(col >= -1 && col <= state_.columnCount && row >= -1 && row <= state_.rowCount)) return false;
        writeHeadText(col, row, numberText(value));
        return true;
    }
    // What is left has -1 for the column, the row or both. writeData would pass over a bad address
    // silently, so it is refused here to make the result false.
    if (col < -1 || row < -1 || col > state_.columnCount || row > state_.rowCount) return false;
    writeData(col, row, [&](int c, int r) { return cellFromNumber(typeAt(c, r), value); });
    return true;
}

std::string Grid::displayText(int col, int row) const {
    if (!isDataCell(col, row)) return text(col, row);
    const Cell& cell = cellAt(state_.columns[static_cast<std::size_t>(col)], row);
    const CellType& type = typeAt(col, row);
    // A text in a number cell, or a number in an edit or combo cell, has no number pattern and is
    // shown as text() gives it.
    if (cell.state() != CellState::Number || type.kind != CellKind::Number) return cellText(col, row, cell);
    // Two decimals with grouping give "#,##0.00", so 1234.5 shows as 1,234.50 where the separators
    // are comma and point. With 0 decimals no point is added.
    std::string pattern = type.showSeparator ? "#,##0" : "0";
    if (type.decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(type.decimals), '0');
    return formatNumber(cell.value(), pattern, numberLocale(col, row));
}

// Head rows count from 0. A head that was never written may have no entry in the list and reads as
// empty.
std::string Grid::headText(int col, int headRow) const {
    if (col < 0 || col > state_.columnCount || headRow < 0 || headRow >= state_.headRows) return {};
    const auto& heads = state_.columns[static_cast<std::size_t>(col)].heads;
    return static_cast<std::size_t>(headRow) < heads.size() ? heads[static_cast<std::size_t>(headRow)]
                                                            : std::string{};
}

void Grid::setHeadText(int col, int headRow, std::string_view text) {
    if (col < 0 || col > state_.columnCount || headRow < 0 || headRow >= state_.headRows) return;
    notice_.changed();
    auto& heads = state_.columns[static_cast<std::size_t>(col)].heads;
    // The list grows only for a text that is not empty, since a missing head already reads as
    // empty. Writing head row 1 first also creates an empty head row 0.
    if (static_cast<std::size_t>(headRow) >= heads.size()) {
        if (text.empty()) return;
        heads.resize(static_cast<std::size_t>(headRow) + 1);
    }
    heads[static_cast<std::size_t>(headRow)] = text;
}

// ---- Notes

std::string Grid::note(int col, int row) const {
    if (!isDataCell(col, row)) return {};
    const auto& extras = state_.columns[static_cast<std::size_t>(col)].extras;
    if (!extras) return {};
    const auto it = extras->notes.find(row);
    return it == extras->notes.end() ? std::string{} : it->second;
}

// An empty text removes the note. The extras are made only when there is a note to store, so
// clearing a note in a plain column allocates nothing.
void Grid::setNote(int col, int row, std::string_view text) {
    if (!isDataCell(col, row)) return;
    notice_.changed();
    auto& extras = state_.columns[static_cast<std::size_t>(col)].extras;
    if (text.empty()) {
        if (extras) extras->notes.erase(row);
        return;
    }
    if (!extras) extras.emplace();
    extras->notes[row] = text;
}

// ---- Combo cells

const std::vector<std::string>& Grid::comboItems(int col, int row) const {
    // The list belongs to the cell's type, so the reference is good only while that setting
    // stands.
    const CellType& type = cellType(col, row);
    return type.kind == CellKind::Combo ? type.items : kNoItems;
}

// Compares the cell's text with the items, so a typed text outside the list gives -1. Of equal
// items the first is found: in "a", "b", "a", choosing index 2 reads back as 0.
int Grid::comboIndex(int col, int row) const {
    const auto& items = comboItems(col, row);
    if (items.empty()) return -1;
    const std::string current = text(col, row);
    const auto it = std::find(items.begin(), items.end(), current);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void Grid::setComboIndex(int col, int row, int index) {
    if (!isDataCell(col, row)) return;
    const auto& items = comboItems(col, row);
    // -1 empties a combo cell and leaves cells of other kinds as they are. Those have no items, so
    // any other index is ignored for them as well.
    if (index == -1) {
        if (cellType(col, row).kind == CellKind::Combo) setText(col, row, "");
        return;
    }
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    // Copied so that the text given to setText does not depend on the type's list during the
    // write.
    const std::string item = items[static_cast<std::size_t>(index)];
    setText(col, row, item);
}

} // namespace platform
