// The table component that every table of the program is, visible or hidden: cells of text addressed by
// (column, row), cell kinds, notes, settings per cell, column, row or table, the active cell, saved
// sheets, and the events that user input raises. The Qt view only shows a Grid and forwards input to its
// user*() methods; every behaviour lives here.
//
// Addressing: data cells are (1..columnCount, 1..rowCount). Row 0 is the head row (a second head row,
// when headRowCount() is 2, is reached through headText/setHeadText), column 0 the head column. In writes
// and settings, column -1 means every column and row -1 every row (both: every data cell, or the table
// level of a setting). Anything outside the current size is ignored on write and reads as "" (and as no
// number). Nothing here ever throws for a bad address.
//
// Content: number cells hold their value rounded to their decimals (half to even); a text written into a
// number cell is converted with the cell's separators (the file form is accepted too) and a text that does
// not convert leaves the cell empty. Edit and combo cells hold text; a number written into one is kept as
// the number and reads as its shortest text. Writes from code are never clamped to a number cell's range:
// only user entries are checked. Changing a cell's kind keeps its content as it is.
//
// Settings: the latest setting that covers a cell wins. A setting of a broader level therefore replaces
// the narrower ones inside it (a table setting clears the column, row and cell settings of the same
// attribute; a column or row setting clears the cell settings in it), and where a row and a column
// setting cross, the one made later wins.
#pragma once

#include "platform/base/number_locale.h"
#include "platform/grid/cell_type.h"
#include "platform/grid/change_notice.h"
#include "platform/grid/grid_events.h"
#include "platform/grid/grid_storage.h"
#include "platform/grid/sheet_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Grid {
public:
    Grid() : Grid(0, 0) {}
    Grid(int columns, int rows);
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;
    Grid(Grid&&) noexcept;
    Grid& operator=(Grid&&) noexcept;

    // ---- Size. Growing adds empty cells; shrinking drops the cells, notes and settings beyond the end.
    // Cost is proportional to the columns (and rows), never to the cells. A whole-column or whole-table
    // write costs one step per column (about 20 ns; 30,000 columns in under a millisecond), however many
    // rows; a whole-row write stores one cell in every column.
    int columnCount() const { return state_.columnCount; }
    int rowCount() const { return state_.rowCount; }
    void setColumnCount(int columns);
    void setRowCount(int rows);
    int headRowCount() const { return state_.headRows; }
    void setHeadRowCount(int rows); // 1 or 2

    // ---- Content.
    std::string text(int col, int row) const;
    void setText(int col, int row, std::string_view text);
    // The cell as a number: the stored value when a number was written, else its text converted with the
    // cell's separators; no value for an empty or non-numeric cell.
    std::optional<double> number(int col, int row) const;
    double numberOr(int col, int row, double fallback) const { return number(col, row).value_or(fallback); }
    // False when nothing was written: the value is inf or NaN (a table never holds one) or the address is
    // outside the table.
    bool setNumber(int col, int row, double value);
    // What the view shows: a number cell's value with its fixed decimals, grouped when its separator flag
    // is on; any other cell's text.
    std::string displayText(int col, int row) const;
    // Heads: headRow 0 is row 0; headRow 1 the second head row. col 0 is the corner.
    std::string headText(int col, int headRow) const;
    void setHeadText(int col, int headRow, std::string_view text);

    // ---- Notes: a second text per data cell that the cell does not show.
    std::string note(int col, int row) const;
    void setNote(int col, int row, std::string_view text);

    // ---- Combo cells. The selected item is the item equal to the cell's text (-1 when none).
    const std::vector<std::string>& comboItems(int col, int row) const;
    int comboIndex(int col, int row) const;
    void setComboIndex(int col, int row, int index); // -1 empties the cell

    // ---- Settings (col/row -1 for a whole column, row or the table).
    void setCellType(int col, int row, const CellType& type);
    // The kind in force for a data cell (edit for anything else). Valid until settings change.
    const CellType& cellType(int col, int row) const;
    void setLocked(int col, int row, bool locked);
    bool isLocked(int col, int row) const;
    void setBackColor(int col, int row, Rgb color);
    Rgb backColor(int col, int row) const;
    void setForeColor(int col, int row, Rgb color);
    Rgb foreColor(int col, int row) const;
    // Separators of number texts; where none are set, the current locale's apply.
    void setNumberSeparators(int col, int row, std::string_view decimal, std::string_view thousands);
    NumberLocale numberLocale(int col, int row) const;

    // ---- Columns and rows. Column 0 is the head column, row 0 the head row; -1 means every data one.
    void setColumnWidth(int col, double characters);
    double columnWidth(int col) const;
    void setColumnHidden(int col, bool hidden);
    bool isColumnHidden(int col) const;
    void setRowHidden(int row, bool hidden);
    bool isRowHidden(int row) const;
    // Removes columns first..last (clipped to the table); later columns move left with their contents,
    // heads, notes and settings.
    void deleteColumns(int first, int last);

    // ---- Active cell (starts at (1, 1)). Setting it from code raises nothing; an open edit is closed
    // as a commit would close it, without events.
    int activeColumn() const { return state_.activeCol; }
    int activeRow() const { return state_.activeRow; }
    void setActiveCell(int col, int row);

    // ---- Tips and the display setting the design window's grids switch on focus.
    const TipStyle& tipStyle() const { return state_.tipStyle; }
    void setTipStyle(const TipStyle& style) { state_.tipStyle = style; }
    bool displaySetting() const { return state_.displaySetting; }
    void setDisplaySetting(bool on) { state_.displaySetting = on; }

    // ---- Saved sheets (format in sheet_file.h). A load replaces the counts, the content and every
    // cell setting (all cells become plain edit cells; heads, notes, widths and hidden flags are reset;
    // the active cell goes to (1, 1)); handlers, tip style and the display setting stay. The loaded
    // table's separators are those of the file form, so that number() reads the file's numbers right in
    // any locale. A failed load leaves the table as it was.
    SheetResult loadSheet(const std::string& path);
    void loadSheet(const Sheet& sheet);
    SheetResult saveSheet(const std::string& path) const;
    Sheet toSheet() const; // data cells as texts, numbers in the file form

    // ---- A table to go back to. copy() holds the content and every setting (size, cells, heads, notes,
    // kinds, locks, colours, separators, widths, hidden rows and columns, active cell, tip style and
    // display setting), without handlers, watcher, focus or open edit. restoreFrom() gives this table the
    // other's content and settings and keeps its own handlers, event name, watcher (told of the change)
    // and focus; an open edit ends without events. Both take the table's state as one value, and
    // sameStateAs() compares it as one: a table put back from its copy is the same table.
    Grid copy() const;
    void restoreFrom(const Grid& other);
    bool sameStateAs(const Grid& other) const { return state_ == other.state_; }

    // ---- Events.
    GridHandlers& handlers() { return handlers_; }

    // ---- Change notice for the table's view: every change of content, settings, size or active cell,
    // from code or from the user, calls the watcher once until changesSeen().
    void setChangeWatcher(std::function<void()> watcher) { notice_.setWatcher(std::move(watcher)); }
    void changesSeen() { notice_.seen(); }
    bool changedSinceSeen() const { return notice_.pending(); }

    // ---- User input, as the view reports it. Only these raise events. Each call is one user event
    // (platform::dispatchUserEvent): a failing handler ends it, is reported under the grid's event
    // name, and leaves the table usable.
    const std::string& eventName() const { return eventName_; }
    void setEventName(std::string name) { eventName_ = std::move(name); }
    bool hasFocus() const { return focused_; }
    bool isEditing() const { return edit_.active; }
    // The text the cell being edited held when the edit began; empty when no edit is open.
    std::string editOriginalText() const { return edit_.active ? edit_.originalText : std::string(); }
    // Opens an edit of the active cell; false when it is locked, not a data cell, or a combo that only
    // offers its list.
    bool userBeginEdit();
    // The editor's whole text after a keystroke. Edit cells apply their maximum length, letter case and
    // single-line mode. The cell holds the text at once (handlers read it); raises editChange.
    bool userEditText(std::string_view text);
    // Ends the edit. A number cell takes the text as a number rounded to its decimals; a text that is not
    // a number, a value outside the cell's range, or an emptied cell that has a range and does not allow
    // an empty one, is refused: the cell gets its value from before the edit back, editChange is raised
    // for that, and entryRefused tells the host. An entry that leaves the text as it was is accepted
    // without a range check. On a changed cell, change is raised.
    EntryResult userCommitEdit();
    // Ends the edit and gives the cell its value from before the edit back (editChange when it differs),
    // then raises entryCancelled.
    void userCancelEdit();
    // Moves the active cell: commits an open edit (a refused entry goes to entryRefused and the move goes
    // on), raises leaveCell; a cancel keeps the active cell. True when the active cell is now (col, row).
    bool userMoveTo(int col, int row);
    // Picks an item of the active combo cell: the text becomes the item; raises comboSelChange, then
    // change when the text differs from before.
    bool userPickComboItem(int index);
    void userClick(int col, int row);
    void userDoubleClick(int col, int row);
    // Asks the tip handler for a cell's tip; no tip when the tip mode is off (or focus-only without the
    // focus) or the handler does not set show.
    std::optional<std::string> userFetchTip(int col, int row);
    void userFocusIn();
    void userFocusOut(); // commits an open edit first

private:
    using Cell = gridstore::Cell;
    using Column = gridstore::Column;
    using Attrs = gridstore::Attrs;
    template <typename T> using Stamped = gridstore::Stamped<T>;

    struct EditState {
        bool active = false;
        int col = 0;
        int row = 0;
        Cell original;
        std::string originalText;
    };

    bool isDataCell(int col, int row) const {
        return col >= 1 && col <= state_.columnCount && row >= 1 && row <= state_.rowCount;
    }
    bool isCellOrHead(int col, int row) const {
        return col >= 0 && col <= state_.columnCount && row >= 0 && row <= state_.rowCount;
    }

    const Cell& cellAt(const Column& column, int row) const;
    Cell& cellForWrite(Column& column, int row, bool wholeColumn = true);
    const CellType& typeAt(int col, int row) const;
    const CellType& tableType() const;
    bool columnIsUniform(const Column& column) const;
    std::string cellText(int col, int row, const Cell& cell) const;

    template <typename MakeCell> void writeData(int col, int row, MakeCell&& make);
    void writeHeadText(int col, int row, std::string_view text);

    template <typename T> const T* findSetting(int col, int row, Stamped<T> Attrs::*member) const;
    template <typename T> void applySetting(int col, int row, Stamped<T> Attrs::*member, T value);
    template <typename T> void countCellSetting(gridstore::ColumnExtras& extras, int delta);
    template <typename T> void countRowSetting(int delta);
    void dropRowsBeyond(int rows);

    EntryResult finishEdit(bool raiseEvents);
    bool editText(std::string_view typed);
    void cancelEdit();
    bool moveTo(int col, int row);
    bool pickComboItem(int index);
    std::optional<std::string> fetchTip(int col, int row);
    void focusIn();
    void focusOut();
    void closeEditQuietly();
    template <typename Slot, typename... Args> void raise(const Slot& slot, Args&&... args);
    template <typename Handler> bool userEvent(std::string_view what, Handler&& handler);

    gridstore::TableState state_;
    bool focused_ = false;
    EditState edit_;
    GridHandlers handlers_;
    std::string eventName_ = "table";
    ChangeNotice notice_;
};

// The setting of one attribute in force for a data cell: the cell's own, else the later of its row's and
// its column's, else the table's; null when none was made.
template <typename T> const T* Grid::findSetting(int col, int row, Stamped<T> Attrs::*member) const {
    const Column& column = state_.columns[static_cast<std::size_t>(col)];
    if (column.extras) {
        const auto it = column.extras->cells.find(row);
        if (it != column.extras->cells.end() && (it->second.*member).value)
            return &*(it->second.*member).value;
    }
    const Stamped<T>* best = nullptr;
    if (column.attrs && ((*column.attrs).*member).value) best = &((*column.attrs).*member);
    if (const auto& rowAttrs = state_.rowAttrs[static_cast<std::size_t>(row)]; rowAttrs) {
        const Stamped<T>& s = (*rowAttrs).*member;
        if (s.value && (!best || s.stamp > best->stamp)) best = &s;
    }
    if (best) return &*best->value;
    if ((state_.tableAttrs.*member).value) return &*(state_.tableAttrs.*member).value;
    return nullptr;
}

} // namespace platform
