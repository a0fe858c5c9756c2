// The grid as a control: code writes raise nothing, the user's typing raises edit change per key and
// change on commit, the window's focus protocol reaches the table, and unloading empties it.
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::forms {
namespace {

// Tests GridControl inside a small window that has a table and a text box. The constructor binds
// the table's events to a log of calls, while design sets up the columns, rows and cell type, so
// the handlers outlast an unload and the table's contents do not. Calling grid() loads the window
// when needed and gives access to the table, where the user... methods stand for typing and raise
// events, unlike the plain setters. An edit runs in a fixed order: userBeginEdit, then
// userEditText, then userCommitEdit.
class PassWindow : public Form {
public:
    PassWindow() : Form("frmPass") {
        grdSSPass.events().editChange = [this](int col, int row) { note("EditChange", col, row); };
        grdSSPass.events().change = [this](int col, int row) { note("Change", col, row); };
        grdSSPass.events().gotFocus = [this] { calls.push_back("GotFocus"); };
        grdSSPass.events().lostFocus = [this] { calls.push_back("LostFocus"); };
    }
    GridControl grdSSPass{this, "grdSSPass"};
    TextBox txtSysRecv{this, "txtSysRecv"};
    std::vector<std::string> calls;
    int loads = 0;

protected:
    void design() override {
        grdSSPass.grid().setColumnCount(2);
        grdSSPass.grid().setRowCount(9);
        grdSSPass.grid().setCellType(-1, 2, CellType::number(0, 100, 2));
    }
    void Form_Load() override { ++loads; }

private:
    void note(const char* what, int col, int row) {
        calls.push_back(std::string(what) + "(" + std::to_string(col) + "," + std::to_string(row) + ")");
    }
};

TEST(GridControl, ReadingATableLoadsItsWindow) {
    PassWindow w;
    EXPECT_EQ(w.grdSSPass.grid().rowCount(), 9);
    EXPECT_EQ(w.loads, 1);
}

TEST(GridControl, CodeWritesRaiseNothingWhileTypingRaisesEditChangePerKeyAndChangeOnCommit) {
    PassWindow w;
    Grid& grid = w.grdSSPass.grid();
    grid.setText(1, 2, "75");
    grid.setNumber(2, 2, 80);
    // Moving the active cell from code is as silent as writing to it. It also picks the cell that
    // the edit below works on.
    grid.setActiveCell(1, 2);
    EXPECT_TRUE(w.calls.empty());

    ASSERT_TRUE(grid.userBeginEdit());
    // Each call passes the whole entry as it stands after a key, not the key alone: "8" and then
    // "85" leave 85 in the cell, not 885.
    grid.userEditText("8");
    grid.userEditText("85");
    EXPECT_EQ(w.calls, (std::vector<std::string>{"EditChange(1,2)", "EditChange(1,2)"}));
    EXPECT_TRUE(grid.userCommitEdit().ok());
    EXPECT_EQ(w.calls.back(), "Change(1,2)");
    EXPECT_EQ(grid.text(1, 2), "85");
}

TEST(GridControl, TheWindowsFocusProtocolReachesTheTable) {
    PassWindow w;
    ASSERT_TRUE(w.grdSSPass.setFocus());
    EXPECT_TRUE(w.grdSSPass.grid().hasFocus());
    ASSERT_TRUE(w.txtSysRecv.setFocus());
    EXPECT_FALSE(w.grdSSPass.grid().hasFocus());
    EXPECT_EQ(w.calls, (std::vector<std::string>{"GotFocus", "LostFocus"}));
}

TEST(GridControl, UnloadEmptiesTheTableButKeepsItsHandlers) {
    PassWindow w;
    w.grdSSPass.grid().setText(1, 1, "kept until unload");
    ASSERT_TRUE(w.unload());
    // This read reloads the window, so the table has its designed size again but the text written
    // before the unload is gone.
    EXPECT_EQ(w.grdSSPass.grid().text(1, 1), ""); // loads again with the design
    EXPECT_EQ(w.loads, 2);
    Grid& grid = w.grdSSPass.grid();
    grid.setActiveCell(1, 1);
    ASSERT_TRUE(grid.userBeginEdit());
    grid.userEditText("x");
    // The handler was bound once, in the constructor, and the second load did not bind it again.
    // That the event still arrives shows that unloading left the table's events in place.
    EXPECT_EQ(w.calls.back(), "EditChange(1,1)");
}

} // namespace
} // namespace platform::forms
