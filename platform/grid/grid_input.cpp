// User input on a grid: editing, moving the active cell, combo picks, clicks, tips and focus, and the
// events they raise. Every handler may change the grid while it runs, so nothing here keeps a reference
// into the grid's storage across a handler call: coordinates are copied, and state is looked up again.
#include "platform/grid/grid.h"

#include "platform/base/number_parse.h"
#include "platform/base/text.h"
#include "platform/base/user_event.h"
#include "platform/grid/decimal_round.h"

#include <algorithm>

namespace platform {

namespace {

using gridstore::Cell;

// The text an edit cell accepts from the editor.
std::string entryText(const CellType& type, std::string_view typed) {
    // Letter case is applied before the cut, and line breaks go first, so the maximum length
    // counts only characters that end up in the cell. With Upper, a maximum of 3 and single-line
    // mode, "a\nbcd" becomes "abcd", "ABCD", then "ABC".
    std::string text(typed);
    // Number and combo texts pass as typed; a number is not checked until finishEdit.
    if (type.kind != CellKind::Edit) return text;
    if (!type.multiLine) std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    if (type.letterCase == LetterCase::Upper) text = toUpper(text);
    if (type.letterCase == LetterCase::Lower) text = toLower(text);
    if (type.maxLength > 0)
        text = std::string(firstCodePoints(text, static_cast<std::size_t>(type.maxLength)));
    return text;
}

} // namespace

// Calls a copy of the slot, so that a handler may replace its own slot while it runs.
template <typename Slot, typename... Args> void Grid::raise(const Slot& slot, Args&&... args) {
    // Calling an empty std::function throws, so an unset slot is skipped here and callers need no
    // test of their own.
    if (!slot) return;
    Slot call = slot;
    call(std::forward<Args>(args)...);
}

// The label joins the event name and the action, such as "table typing" with the default name.
// Callers take their outcome through captured variables, so the value they preset is what remains
// when a handler throws midway.
template <typename Handler> bool Grid::userEvent(std::string_view what, Handler&& handler) {
    return dispatchUserEvent([this, what] { return eventName_ + " " + std::string(what); }, handler);
}

// Raises nothing, hence no userEvent around it. A repeated call for the cell already being edited
// returns true and keeps the first snapshot.
bool Grid::userBeginEdit() {
    const int col = state_.activeCol;
    const int row = state_.activeRow;
    if (edit_.active) return edit_.col == col && edit_.row == row;
    if (!isDataCell(col, row) || isLocked(col, row)) return false;
    const CellType& type = typeAt(col, row);
    if (type.kind == CellKind::Combo && !type.editable) return false;
    edit_.active = true;
    edit_.col = col;
    edit_.row = row;
    // Two snapshots: the Cell puts back the exact content, a stored number included, and the text
    // is what later comparisons use.
    edit_.original = cellAt(state_.columns[static_cast<std::size_t>(col)], row);
    edit_.originalText = text(col, row);
    return true;
}

// Stores the typed text at once, even in a number cell, which therefore holds text until
// finishEdit converts it or puts the original back.
bool Grid::editText(std::string_view typed) {
    // A handler may have shrunk the table since the edit began, so the cell is checked on every
    // keystroke.
    if (!edit_.active || !isDataCell(edit_.col, edit_.row)) return false;
    const int col = edit_.col;
    const int row = edit_.row;
    const std::string text = entryText(typeAt(col, row), typed);
    cellForWrite(state_.columns[static_cast<std::size_t>(col)], row).setText(text);
    raise(handlers_.editChange, col, row);
    return true;
}

// The entry goes through the same checks as a commit; a refused one gets its original back, but
// nobody is told.
void Grid::closeEditQuietly() {
    finishEdit(false);
}

// Judges the text the cell holds now, which editText has already stored, then writes either the
// final cell or the original. Handlers run only after that write.
EntryResult Grid::finishEdit(bool raiseEvents) {
    EntryResult result;
    if (!edit_.active) {
        result.status = EntryStatus::NotEditing;
        return result;
    }
    // The edit is over before any handler runs: a handler sees a grid with no open edit.
    EditState edit = std::move(edit_);
    // Moving the struct only copies its bool, so without this reset edit_.active would still be
    // true.
    edit_ = EditState{};
    result.column = edit.col;
    result.row = edit.row;
    // The cell was cut off by a resize during the edit, so there is nothing to store or put back.
    if (!isDataCell(edit.col, edit.row)) {
        result.status = EntryStatus::NotEditing;
        return result;
    }
    const std::string now = text(edit.col, edit.row);
    // Tested before the lock and the range, so an untouched entry is accepted even if the cell was
    // locked meanwhile.
    const bool unchanged = now == edit.originalText;
    const CellType& type = typeAt(edit.col, edit.row);
    result.minimum = type.minimum;
    result.maximum = type.maximum;

    std::optional<Cell> entered;
    if (unchanged) {
        // Nothing was changed: the cell keeps exactly what it held, even a value outside the range that
        // code wrote.
        entered = edit.original;
    } else if (isLocked(edit.col, edit.row)) {
        result.status = EntryStatus::Locked;
    } else if (type.kind != CellKind::Number) {
        entered = Cell::text(now);
    } else if (trimBlanks(now).empty()) {
        // Blanks alone count as empty. Without a range, or with emptyAllowed, the cell becomes
        // truly empty instead of holding the blanks.
        if (type.hasRange() && !type.emptyAllowed)
            result.status = EntryStatus::Empty;
        else
            entered = Cell{};
    } else if (const auto value = toNumber(now, numberLocale(edit.col, edit.row))) {
        // Rounding comes before the range check, and both limits are inclusive. With 0 decimals
        // and a maximum of 10, 10.4 is stored as 10, while 10.6 becomes 11 and is refused.
        const double rounded = gridstore::roundToDecimals(*value, type.decimals);
        if (rounded < type.minimum) {
            result.status = EntryStatus::BelowMinimum;
        } else if (rounded > type.maximum) {
            result.status = EntryStatus::AboveMaximum;
        } else {
            entered = Cell::number(rounded);
        }
    } else {
        result.status = EntryStatus::NotANumber;
    }

    Column& column = state_.columns[static_cast<std::size_t>(edit.col)];
    if (!result.ok()) {
        cellForWrite(column, edit.row) = edit.original;
        if (!raiseEvents) return result;
        // Handlers last saw the typed text, so they are told that it was replaced before the host
        // hears of the refusal.
        if (text(edit.col, edit.row) != now) raise(handlers_.editChange, edit.col, edit.row);
        raise(handlers_.entryRefused, result);
        return result;
    }
    cellForWrite(column, edit.row) = std::move(*entered);
    // Compares the text as it reads after storing. In a cell with 0 decimals that held 5, an entry
    // of 5.2 is rounded back to 5 and raises no change.
    if (raiseEvents && text(edit.col, edit.row) != edit.originalText)
        raise(handlers_.change, edit.col, edit.row);
    return result;
}

// Puts the original back without any check of the entry. entryCancelled is raised even when
// nothing had been typed, editChange only when the text differs.
void Grid::cancelEdit() {
    if (!edit_.active) return;
    EditState edit = std::move(edit_);
    edit_ = EditState{};
    if (!isDataCell(edit.col, edit.row)) return;
    const std::string now = text(edit.col, edit.row);
    cellForWrite(state_.columns[static_cast<std::size_t>(edit.col)], edit.row) = edit.original;
    if (text(edit.col, edit.row) != now) raise(handlers_.editChange, edit.col, edit.row);
    raise(handlers_.entryCancelled, edit.col, edit.row);
}

bool Grid::moveTo(int col, int row) {
    if (!isDataCell(col, row)) return false;
    // Moving to the current cell succeeds without events and leaves an open edit open.
    if (col == state_.activeCol && row == state_.activeRow) return true;
    if (edit_.active) finishEdit(true);
    // Read after the commit, whose handlers may have moved the active cell.
    const int fromCol = state_.activeCol;
    const int fromRow = state_.activeRow;
    if (isDataCell(fromCol, fromRow)) {
        bool cancel = false;
        raise(handlers_.leaveCell, fromCol, fromRow, col, row, cancel);
        // A cancel stops only the move; the entry committed above stays.
        if (cancel) return false;
    }
    if (!isDataCell(col, row)) return false; // the handler shrank the table
    // The leaveCell handler may have opened an edit. One on the target cell may go on, any other
    // must not outlive the move.
    if (edit_.active && (edit_.col != col || edit_.row != row)) closeEditQuietly();
    notice_.changed();
    state_.activeCol = col;
    state_.activeRow = row;
    return true;
}

bool Grid::pickComboItem(int index) {
    const int col = state_.activeCol;
    const int row = state_.activeRow;
    if (!isDataCell(col, row) || isLocked(col, row)) return false;
    const CellType& type = typeAt(col, row);
    if (type.kind != CellKind::Combo || index < 0 || index >= static_cast<int>(type.items.size()))
        return false;
    // Copied because the comboSelChange handler may change the items, and the text is still needed
    // after it.
    const std::string item = type.items[static_cast<std::size_t>(index)];
    std::string before = text(col, row);
    // The cell already holds the typed text, so the comparison must use the text from before the
    // edit. If "red" was typed down to "re" and "red" is picked, comboSelChange is raised but
    // change is not.
    if (edit_.active) {
        // A pick ends the typing in an editable combo; the pick is the entry.
        if (edit_.col == col && edit_.row == row) before = edit_.originalText;
        edit_ = EditState{};
    }
    cellForWrite(state_.columns[static_cast<std::size_t>(col)], row).setText(item);
    raise(handlers_.comboSelChange, col, row);
    if (item != before) raise(handlers_.change, col, row);
    return true;
}

std::optional<std::string> Grid::fetchTip(int col, int row) {
    if (state_.tipStyle.mode == TipMode::Off) return std::nullopt;
    const bool focusOnly =
        state_.tipStyle.mode == TipMode::FixedFocusOnly || state_.tipStyle.mode == TipMode::FloatingFocusOnly;
    if (focusOnly && !focused_) return std::nullopt;
    if (!isCellOrHead(col, row)) return std::nullopt;
    // show starts false, so an empty slot or a handler that leaves it alone gives no tip.
    TipRequest tip;
    raise(handlers_.textTipFetch, col, row, tip);
    if (!tip.show) return std::nullopt;
    return tip.text;
}

void Grid::focusIn() {
    if (focused_) return;
    // Set before the event so that the handler sees hasFocus() as true.
    focused_ = true;
    raise(handlers_.gotFocus);
}

void Grid::focusOut() {
    if (!focused_) return;
    // The commit runs while the grid still counts as focused; lostFocus comes last and sees it
    // without focus.
    if (edit_.active) finishEdit(true);
    focused_ = false;
    raise(handlers_.lostFocus);
}

// ---- The user's input as events ------------------------------------------------------------------

bool Grid::userEditText(std::string_view text) {
    bool done = false;
    userEvent("typing", [&] { done = editText(text); });
    return done;
}

EntryResult Grid::userCommitEdit() {
    // This status is also what the caller gets when a handler throws, since the assignment is then
    // skipped, though the cell may already be stored.
    EntryResult result;
    result.status = EntryStatus::NotEditing;
    userEvent("entry", [&] { result = finishEdit(true); });
    return result;
}

void Grid::userCancelEdit() {
    userEvent("cancelled entry", [&] { cancelEdit(); });
}

bool Grid::userMoveTo(int col, int row) {
    bool moved = false;
    userEvent("cell move", [&] { moved = moveTo(col, row); });
    return moved;
}

bool Grid::userPickComboItem(int index) {
    bool picked = false;
    userEvent("pick", [&] { picked = pickComboItem(index); });
    return picked;
}

// Head cells count too, and positions outside the table are dropped. The active cell does not
// move; that takes userMoveTo.
void Grid::userClick(int col, int row) {
    userEvent("click", [&] {
        if (isCellOrHead(col, row)) raise(handlers_.click, col, row);
    });
}

void Grid::userDoubleClick(int col, int row) {
    userEvent("double click", [&] {
        if (isCellOrHead(col, row)) raise(handlers_.doubleClick, col, row);
    });
}

std::optional<std::string> Grid::userFetchTip(int col, int row) {
    std::optional<std::string> tip;
    userEvent("tip", [&] { tip = fetchTip(col, row); });
    return tip;
}

void Grid::userFocusIn() {
    userEvent("focus", [&] { focusIn(); });
}

void Grid::userFocusOut() {
    userEvent("focus loss", [&] { focusOut(); });
}

} // namespace platform
