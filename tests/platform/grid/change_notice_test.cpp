// The table tells its view that it changed: once per batch of changes until the view has caught up,
// for every kind of change, and still after the table is emptied by a move of a new one into it.
#include "platform/grid/grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace platform {
namespace {

TEST(GridChangeNotice, EveryKindOfChangeTellsTheWatcherOncePerBatch) {
    const std::pair<const char*, std::function<void(Grid&)>> changes[] = {
        {"text", [](Grid& g) { g.setText(2, 2, "x"); }},
        {"number", [](Grid& g) { g.setNumber(1, 1, 7.5); }},
        {"whole column", [](Grid& g) { g.setText(1, -1, "y"); }},
        {"head", [](Grid& g) { g.setHeadText(1, 0, "Feed"); }},
        {"row head", [](Grid& g) { g.setText(0, 1, "Flow"); }},
        {"note", [](Grid& g) { g.setNote(1, 1, "n"); }},
        {"colour",
         [](Grid& g) {
             g.setBackColor(1, -1, Rgb{1, 2, 3});
         }},
        {"lock", [](Grid& g) { g.setLocked(-1, -1, true); }},
        {"width", [](Grid& g) { g.setColumnWidth(1, 20); }},
        {"hidden row", [](Grid& g) { g.setRowHidden(2, true); }},
        {"hidden column", [](Grid& g) { g.setColumnHidden(2, true); }},
        {"rows", [](Grid& g) { g.setRowCount(5); }},
        {"columns", [](Grid& g) { g.setColumnCount(5); }},
        {"deleted columns", [](Grid& g) { g.deleteColumns(1, 1); }},
        {"active cell", [](Grid& g) { g.setActiveCell(2, 2); }},
        {"user's move", [](Grid& g) { g.userMoveTo(3, 3); }},
        {"sheet",
         [](Grid& g) {
             g.loadSheet(Sheet{2, {{"a", "b"}}});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Grid grid(3, 3);
        int told = 0;
        grid.setChangeWatcher([&told] { ++told; });
        change(grid);
        change(grid);
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(grid.changedSinceSeen());
        grid.changesSeen();
        grid.setText(1, 1, "again");
        EXPECT_EQ(told, 2);
    }
}

TEST(GridChangeNotice, ReadsTellNothingAndANewTableMovedInKeepsTheWatcher) {
    Grid grid(2, 2);
    int told = 0;
    grid.setChangeWatcher([&told] { ++told; });
    (void)grid.text(1, 1);
    (void)grid.number(1, 1);
    (void)grid.displayText(1, 1);
    EXPECT_EQ(told, 0);

    grid = Grid(4, 4); // a control reset to its design state
    EXPECT_EQ(told, 1);
    grid.changesSeen();
    grid.setText(1, 1, "x");
    EXPECT_EQ(told, 2);

    Grid moved(std::move(grid)); // a new table does not take over another's view
    moved.changesSeen();
    moved.setText(1, 1, "y");
    EXPECT_EQ(told, 2);
}

} // namespace
} // namespace platform
