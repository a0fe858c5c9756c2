// The events a grid raises on user input, the handler slots a window fills, and the outcome of a user's
// entry. Writes from code never raise any of these.
#pragma once

#include "platform/grid/cell_type.h"

#include <functional>
#include <string>

namespace platform {

// A tip request: the handler fills text and sets show when it gives a tip.
struct TipRequest {
    bool multiLine = false;
    int widthTwips = 0; // 0: the tip is as wide as its text
    std::string text;
    bool show = false;
};

enum class TipMode : int {
    Off = 0,
    Fixed = 1,
    Floating = 2,
    FixedFocusOnly = 3,    // only while the grid has the focus
    FloatingFocusOnly = 4, // only while the grid has the focus
};

// The look of a table's tips (the tip texts come from the text-tip handler).
struct TipStyle {
    TipMode mode = TipMode::Off;
    std::string fontName; // empty: the host's default font
    double fontSize = 8.0;
    bool bold = false;
    bool italic = false;
    Rgb backColor{255, 255, 225};
    Rgb textColor{0, 0, 0};
    bool operator==(const TipStyle&) const = default;
};

enum class EntryStatus {
    Accepted,     // stored (or unchanged)
    NotEditing,   // no edit was open
    Locked,       // the cell was locked meanwhile
    NotANumber,   // a number cell got a text that is not a number
    BelowMinimum, // a number cell got a value below its minimum
    AboveMaximum, // ... above its maximum
    Empty,        // a number cell with a range was emptied (and does not allow it)
};

// What became of the user's entry. A refused entry leaves the cell's value as it was before the edit.
struct EntryResult {
    EntryStatus status = EntryStatus::Accepted;
    int column = 0;
    int row = 0;
    double minimum = 0.0; // the cell's range, for the host's message
    double maximum = 0.0;
    bool ok() const { return status == EntryStatus::Accepted; }
    // Refused for its value: outside the range, or no value in a cell that has one.
    bool outOfRange() const {
        return status == EntryStatus::BelowMinimum || status == EntryStatus::AboveMaximum ||
               status == EntryStatus::Empty;
    }
};

// Handler slots. Each is optional. A handler may read and write the grid, resize it or change settings
// while it runs. Coordinates are (column, row), 1-based for data cells, 0 for heads.
struct GridHandlers {
    std::function<void(int col, int row)> editChange; // each keystroke while a cell is edited
    std::function<void(int col, int row)> change;     // a user's entry changed the cell (on commit)
    // The user abandoned an entry (Escape): the cell has its text from before the edit back, after the
    // editChange that told the handlers so.
    std::function<void(int col, int row)> entryCancelled;
    // The active cell is about to move; setting cancel keeps it where it is.
    std::function<void(int col, int row, int newCol, int newRow, bool& cancel)> leaveCell;
    std::function<void(int col, int row)> comboSelChange; // an item of a combo cell was picked
    std::function<void(int col, int row)> click;
    std::function<void(int col, int row)> doubleClick;
    std::function<void(int col, int row, TipRequest& tip)> textTipFetch;
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    // Not an event of the table's owner: the host's hook to tell the user why an entry was refused.
    std::function<void(const EntryResult& result)> entryRefused;
};

} // namespace platform
