// User input on a grid and the events it raises; writes from code raise none.
#include "platform/grid/grid.h"

#include "platform/base/number_locale.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

// Records every event as one line, e.g. "editChange 1,2".
class Recorder {
public:
    explicit Recorder(Grid& g) {
        auto& h = g.handlers();
        h.editChange = [this](int c, int r) { add("editChange", c, r); };
        h.change = [this](int c, int r) { add("change", c, r); };
        h.comboSelChange = [this](int c, int r) { add("comboSelChange", c, r); };
        h.click = [this](int c, int r) { add("click", c, r); };
        h.doubleClick = [this](int c, int r) { add("doubleClick", c, r); };
        h.leaveCell = [this](int c, int r, int nc, int nr, bool& cancel) {
            add("leaveCell", c, r, " to " + std::to_string(nc) + "," + std::to_string(nr));
            cancel = cancelLeave;
        };
        h.textTipFetch = [this](int c, int r, TipRequest& tip) {
            add("textTipFetch", c, r);
            tip.text = "tip";
            tip.show = c == 1;
        };
        h.gotFocus = [this] { events.push_back("gotFocus"); };
        h.lostFocus = [this] { events.push_back("lostFocus"); };
        h.entryRefused = [this](const EntryResult& e) { add("refused", e.column, e.row); };
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    bool cancelLeave = false;

private:
    void add(const char* what, int c, int r, const std::string& more = "") {
        events.push_back(std::string(what) + " " + std::to_string(c) + "," + std::to_string(r) + more);
    }
};

using Events = std::vector<std::string>;

// The pass table's shape: number cells 0..100 with 2 decimals, a combo, a locked unit column.
class GridInput : public ::testing::Test {
protected:
    GridInput() : recorder(g) {
        g.setCellType(-1, -1, CellType::number(0, 100, 2));
        g.setCellType(1, 3, CellType::combo("1\t2\t3\t"));
        g.setCellType(2, -1, CellType::edit());
        g.setLocked(2, -1, true);
        g.setText(2, 1, "%");
    }
    ScopedLocale point{NumberLocale::point()};
    Grid g{3, 3};
    Recorder recorder;
};

TEST_F(GridInput, WritesFromCodeRaiseNothing) {
    g.setText(1, 1, "5");
    g.setNumber(-1, -1, 0);
    g.setComboIndex(1, 3, 1);
    g.setActiveCell(3, 3);
    g.setCellType(1, 1, CellType::edit());
    g.setColumnCount(4);
    g.deleteColumns(4, 4);
    g.setNote(1, 1, "n");
    Sheet sheet;
    sheet.columns = 3;
    sheet.rows = {{"a"}, {"b"}, {"c"}};
    g.loadSheet(sheet);
    EXPECT_EQ(recorder.take(), Events{});
}

TEST_F(GridInput, TypingRaisesEditChangePerKeyAndChangeOnCommit) {
    g.setActiveCell(1, 2);
    ASSERT_TRUE(g.userBeginEdit());
    std::vector<std::string> seen; // what a handler reads from the cell while the user types
    g.handlers().editChange = [&](int c, int r) { seen.push_back(g.text(c, r)); };
    g.userEditText("7");
    g.userEditText("75");
    g.userEditText("75.126");
    EXPECT_EQ(seen, (std::vector<std::string>{"7", "75", "75.126"}));
    Recorder again(g);
    EXPECT_TRUE(g.userCommitEdit().ok());
    EXPECT_EQ(again.take(), Events{"change 1,2"});
    EXPECT_EQ(g.text(1, 2), "75.13");
    EXPECT_FALSE(g.isEditing());
    // An edit that leaves the value as it was raises no change.
    ASSERT_TRUE(g.userBeginEdit());
    g.userEditText("75.130");
    g.userCommitEdit();
    EXPECT_EQ(again.take(), Events{"editChange 1,2"});
}

TEST_F(GridInput, EditCellsApplyTheirLengthCaseAndLineRulesToTyping) {
    g.setCellType(3, 1, CellType::edit(HAlign::Left, 4, LetterCase::Upper));
    g.setCellType(3, 2, CellType::edit(HAlign::Left, 0, LetterCase::Lower, true));
    const struct {
        int row;
        const char* typed;
        const char* held;
    } cases[] = {
        {1, "qv8040-ha", "QV80"},
        {1, "\xc3\xa9t\xc3\xa9s", "\xc3\x89T\xc3\x89S"}, // characters, not bytes; Latin-1 letters too
        {1, "a\nb", "AB"},                               // single line
        {2, "Two\nLines", "two\nlines"},
    };
    for (const auto& c : cases) {
        g.setActiveCell(3, c.row);
        ASSERT_TRUE(g.userBeginEdit());
        g.userEditText(c.typed);
        EXPECT_EQ(g.text(3, c.row), c.held) << c.typed;
        EXPECT_TRUE(g.userCommitEdit().ok());
        EXPECT_EQ(g.text(3, c.row), c.held) << c.typed;
    }
    g.setText(3, 1, "longer than four"); // code writes are not cut
    EXPECT_EQ(g.text(3, 1), "longer than four");
}

TEST_F(GridInput, EntriesOutsideTheRangeOrNotNumbersAreRefused) {
    const CellType range = CellType::number(0, 100, 2);
    const CellType noRange =
        CellType::number(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 2);
    struct Case {
        CellType type;
        const char* typed;
        EntryStatus status;
    };
    const Case cases[] = {
        {range, "100.004", EntryStatus::Accepted}, // rounds to 100, inside
        {range, "100.01", EntryStatus::AboveMaximum},
        {range, "-0.01", EntryStatus::BelowMinimum},
        {range, "12abc", EntryStatus::NotANumber},
        // An emptied cell holds no value inside its range, unless the cell allows it; a cell without a
        // range has no outside.
        {range, "", EntryStatus::Empty},
        {range, " ", EntryStatus::Empty},
        {range.allowingEmpty(), "", EntryStatus::Accepted},
        {noRange, "", EntryStatus::Accepted},
    };
    for (const Case& c : cases) {
        g.setCellType(1, 1, c.type);
        g.setNumber(1, 1, 50);
        g.setActiveCell(1, 1);
        ASSERT_TRUE(g.userBeginEdit());
        g.userEditText(c.typed);
        recorder.take();
        const EntryResult result = g.userCommitEdit();
        EXPECT_EQ(result.status, c.status) << c.typed;
        if (c.status == EntryStatus::Accepted) {
            EXPECT_EQ(recorder.take(), Events{"change 1,1"}) << c.typed;
        } else {
            EXPECT_EQ(g.text(1, 1), "50") << c.typed;
            EXPECT_EQ(result.maximum, 100);
            EXPECT_EQ(result.outOfRange(), c.status != EntryStatus::NotANumber) << c.typed;
            // The handlers that followed the keystrokes see the old value again, and the host is told.
            EXPECT_EQ(recorder.take(), (Events{"editChange 1,1", "refused 1,1"})) << c.typed;
        }
    }
    // A value outside the range that code wrote (a unit change) survives an edit that changes nothing.
    g.setCellType(1, 1, range);
    g.setNumber(1, 1, 250);
    ASSERT_TRUE(g.userBeginEdit());
    EXPECT_TRUE(g.userCommitEdit().ok());
    EXPECT_EQ(g.number(1, 1), 250.0);
}

TEST_F(GridInput, LockedCellsAndListOnlyCombosCannotBeEdited) {
    g.setActiveCell(2, 1);
    EXPECT_FALSE(g.userBeginEdit());
    EXPECT_FALSE(g.userEditText("x"));
    EXPECT_EQ(g.userCommitEdit().status, EntryStatus::NotEditing);
    g.setActiveCell(1, 3);
    EXPECT_FALSE(g.userBeginEdit()); // a combo that is not editable only offers its list
    EXPECT_EQ(g.text(2, 1), "%");
    // A cell locked while its edit is open refuses the entry.
    g.setActiveCell(3, 1);
    ASSERT_TRUE(g.userBeginEdit());
    g.userEditText("5");
    g.setLocked(3, 1, true);
    EXPECT_EQ(g.userCommitEdit().status, EntryStatus::Locked);
    EXPECT_EQ(g.text(3, 1), "");
}

TEST_F(GridInput, LeaveCellCarriesTheNewCellAndItsCancelKeepsTheActiveCell) {
    g.setActiveCell(1, 1);
    EXPECT_TRUE(g.userMoveTo(3, 2));
    EXPECT_EQ(recorder.take(), Events{"leaveCell 1,1 to 3,2"});
    recorder.cancelLeave = true;
    EXPECT_FALSE(g.userMoveTo(1, 1));
    EXPECT_EQ(g.activeColumn(), 3);
    EXPECT_EQ(g.activeRow(), 2);
    recorder.cancelLeave = false;
    // Moving commits an open edit first.
    ASSERT_TRUE(g.userBeginEdit());
    g.userEditText("4");
    recorder.take();
    EXPECT_TRUE(g.userMoveTo(3, 3));
    EXPECT_EQ(recorder.take(), (Events{"change 3,2", "leaveCell 3,2 to 3,3"}));
    EXPECT_EQ(g.text(3, 2), "4");
    EXPECT_FALSE(g.userMoveTo(4, 1)); // outside
    EXPECT_TRUE(g.userMoveTo(3, 3));  // already there: nothing raised
    EXPECT_EQ(recorder.take(), Events{});
}

TEST_F(GridInput, ComboPickSetsTextAndIndexThenRaisesSelChangeAndChange) {
    g.setActiveCell(1, 3);
    EXPECT_TRUE(g.userPickComboItem(2));
    EXPECT_EQ(g.text(1, 3), "3");
    EXPECT_EQ(g.comboIndex(1, 3), 2);
    EXPECT_EQ(recorder.take(), (Events{"comboSelChange 1,3", "change 1,3"}));
    EXPECT_TRUE(g.userPickComboItem(2)); // the same item again: no change
    EXPECT_EQ(recorder.take(), Events{"comboSelChange 1,3"});
    EXPECT_FALSE(g.userPickComboItem(3));
    g.setActiveCell(3, 3);
    EXPECT_FALSE(g.userPickComboItem(0)); // not a combo
}

TEST_F(GridInput, ClicksTipsAndFocus) {
    g.userClick(2, 0); // heads are clickable
    g.userDoubleClick(1, 1);
    g.userClick(9, 9);
    EXPECT_EQ(recorder.take(), (Events{"click 2,0", "doubleClick 1,1"}));

    EXPECT_FALSE(g.userFetchTip(1, 1)); // tips are off
    g.setTipStyle({TipMode::Floating, "Verdana", 10, false, false, {255, 255, 0}, {0, 0, 128}});
    EXPECT_EQ(g.userFetchTip(1, 1), "tip");
    EXPECT_FALSE(g.userFetchTip(2, 1)); // the handler does not show one
    EXPECT_EQ(recorder.take(), (Events{"textTipFetch 1,1", "textTipFetch 2,1"}));
    TipStyle focusOnly = g.tipStyle();
    focusOnly.mode = TipMode::FixedFocusOnly;
    g.setTipStyle(focusOnly);
    EXPECT_FALSE(g.userFetchTip(1, 1));

    // The design window's grids switch the display setting on focus; the grid only keeps it.
    g.handlers().gotFocus = [&] { g.setDisplaySetting(false); };
    g.handlers().lostFocus = [&] { g.setDisplaySetting(true); };
    g.userFocusIn();
    EXPECT_FALSE(g.displaySetting());
    EXPECT_EQ(g.userFetchTip(1, 1), "tip");
    g.setActiveCell(1, 1);
    ASSERT_TRUE(g.userBeginEdit());
    g.userEditText("9");
    g.userFocusOut(); // commits first
    EXPECT_TRUE(g.displaySetting());
    EXPECT_EQ(g.text(1, 1), "9");
    EXPECT_EQ(recorder.take(), (Events{"textTipFetch 1,1", "editChange 1,1", "change 1,1"}));
}

TEST_F(GridInput, HandlersMayChangeTheGridWhileTheyRun) {
    // The array table's habits: fix a typed 0 to 1 at once, rebuild columns on a change, turn a cell into
    // a combo on leaving, and replace its own handler.
    g.handlers().editChange = [&](int c, int r) {
        if (g.number(c, r) == 0.0) g.setNumber(c, r, 1);
    };
    g.handlers().change = [&](int, int) {
        g.setColumnCount(1);
        g.setColumnCount(5);
        g.setNumber(-1, -1, 0);
        g.handlers().change = nullptr;
    };
    g.handlers().leaveCell = [&](int, int, int nc, int nr, bool&) {
        g.setCellType(nc, nr, CellType::combo("a\tb\t"));
        if (nc == 5) g.deleteColumns(1, 1);
    };
    g.setActiveCell(3, 2);
    ASSERT_TRUE(g.userBeginEdit());
    g.userEditText("0");
    EXPECT_EQ(g.text(3, 2), "1"); // the editor shows what the handler wrote
    EXPECT_TRUE(g.userCommitEdit().ok());
    EXPECT_EQ(g.columnCount(), 5);
    EXPECT_EQ(g.text(3, 2), "0");
    EXPECT_FALSE(g.handlers().change);
    // The handler deletes the column it was asked to move into: the move is refused, nothing breaks.
    EXPECT_FALSE(g.userMoveTo(5, 3));
    EXPECT_EQ(g.columnCount(), 4);
    EXPECT_TRUE(g.userMoveTo(4, 3));
    EXPECT_EQ(g.cellType(4, 3).kind, CellKind::Combo);
}

} // namespace
} // namespace platform
