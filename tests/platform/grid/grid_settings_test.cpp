// Grid settings: which level wins, kinds and combo lists, block delete of columns, layout flags.
#include "platform/grid/grid.h"

#include "platform/base/number_locale.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

// Builds small grids, writes contents and settings through the public setters at cell, row, column
// or table level, and checks what single cells read back. Colours, kinds and locks follow one
// rule: of the settings that cover a cell, the one made last wins. Contents and settings belong to
// their row or column, so they move with it in a block delete and go with it when the table
// shrinks. The last two tests check that copy, restoreFrom and sameStateAs agree on what a table's
// state consists of. Each test builds its own Grid, so only the order of calls within a test
// matters.
constexpr Rgb kGrey{200, 200, 200};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

TEST(GridSettings, TheLatestSettingCoveringACellWins) {
    // A coordinate of -1 spans its axis: {2, -1} is the whole of column 2, {-1, 2} the whole of
    // row 2 and {-1, -1} the table.
    struct Step {
        int col;
        int row;
        Rgb color;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Rgb atCell22; // colour of (2, 2) afterwards
        Rgb atCell12; // colour of (1, 2)
    };
    // The two cells read share row 2 but not a column, so a setting on column 2 shows only in the
    // first and a setting on row 2 in both. For "row then column", (2, 2) turns blue by the later
    // column while (1, 2) keeps the row's red. Where no step covers a cell, the default white is
    // expected.
    const Case cases[] = {
        {"table only", {{-1, -1, kRed}}, kRed, kRed},
        {"column over table", {{-1, -1, kRed}, {2, -1, kBlue}}, kBlue, kRed},
        {"cell over column", {{2, -1, kBlue}, {2, 2, kGrey}}, kGrey, kWhite},
        {"row then column: column", {{-1, 2, kRed}, {2, -1, kBlue}}, kBlue, kRed},
        {"column then row: row", {{2, -1, kBlue}, {-1, 2, kRed}}, kRed, kRed},
        {"cell then column: the column covers it", {{2, 2, kGrey}, {2, -1, kBlue}}, kBlue, kWhite},
        {"cell then row: the row covers it", {{2, 2, kGrey}, {-1, 2, kRed}}, kRed, kRed},
        {"column then table: the table covers all",
         {{2, -1, kBlue}, {2, 2, kGrey}, {-1, 2, kRed}, {-1, -1, kWhite}},
         kWhite,
         kWhite},
        {"cell after the table", {{-1, -1, kRed}, {2, 2, kGrey}}, kGrey, kRed},
    };
    for (const Case& c : cases) {
        Grid g(3, 3);
        // The listed order is what is being tested: the same steps in another order give other
        // colours.
        for (const Step& s : c.steps)
            g.setBackColor(s.col, s.row, s.color);
        EXPECT_EQ(g.backColor(2, 2), c.atCell22) << c.name;
        EXPECT_EQ(g.backColor(1, 2), c.atCell12) << c.name;
        EXPECT_EQ(g.foreColor(2, 2), kDefaultForeColor) << c.name; // attributes are independent
    }
}

TEST(GridSettings, KindsFollowTheSameRulesAndTheFastLookupAgrees) {
    // The expected strings hold a decimal point, so the locale is pinned for the length of the
    // test.
    ScopedLocale point(NumberLocale::point());
    Grid g(3, 3);
    g.setCellType(-1, -1, CellType::number(0, 100, 4)); // a working table: one kind for the table
    g.setCellType(3, -1, CellType::edit());             // a text column
    // One call writes the same value into all cells, and each shows it by its own kind: four
    // decimals round 1.234567 to 1.2346, while the text column shows it in full.
    g.setNumber(-1, -1, 1.234567);
    EXPECT_EQ(g.text(1, 1), "1.2346");
    EXPECT_EQ(g.text(3, 1), "1.234567");
    g.setCellType(-1, 2, CellType::number(0, 100, 1)); // a row of its own, set after the column
    g.setCellType(2, 3, CellType::number(0, 100, 0));  // one cell of its own
    g.setNumber(-1, -1, 1.25);
    // Indexed as row, then column. Row 2 was set after column 3, so (3, 2) shows one decimal
    // although its column is text. 1.25 is an exact tie at one decimal and gives 1.2, no decimals
    // give 1, and four decimals still give 1.25 because trailing zeros are not shown.
    const char* expected[3][3] = {{"1.25", "1.25", "1.25"}, {"1.2", "1.2", "1.2"}, {"1.25", "1", "1.25"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(g.text(c, r), expected[r - 1][c - 1]) << c << "," << r;
    // cellType must name the same winner that text() used for the display above.
    EXPECT_EQ(g.cellType(3, 2).decimals, 1);
    EXPECT_EQ(g.cellType(3, 1).kind, CellKind::Edit);
    EXPECT_EQ(g.cellType(9, 9).kind, CellKind::Edit); // outside: the default
    // Shrinking the rows drops the row's and the cell's kinds; the table and column kinds rule again.
    g.setRowCount(1);
    g.setRowCount(3);
    g.setNumber(-1, -1, 1.25);
    // These two cells showed 1.2 and 1 before the shrink. Had the row's or the cell's kind
    // outlived its row, one of them would do so again.
    EXPECT_EQ(g.text(2, 2), "1.25");
    EXPECT_EQ(g.text(2, 3), "1.25");
    EXPECT_EQ(g.text(3, 3), "1.25");
}

TEST(GridSettings, ChangingTheKindKeepsTheText) {
    Grid g(1, 1);
    g.setCellType(1, 1, CellType::combo("as Ion\tas CaCO3\t"));
    // Item indexes count from zero, so 1 selects the second item, and selecting an item writes its
    // text into the cell.
    g.setComboIndex(1, 1, 1);
    EXPECT_EQ(g.text(1, 1), "as CaCO3");
    g.setCellType(1, 1, CellType::edit(HAlign::Center, 2));
    EXPECT_EQ(g.text(1, 1), "as CaCO3"); // the maximum length binds typing only
    // An edit cell has no list, so no item can be selected whatever its text is.
    EXPECT_EQ(g.comboIndex(1, 1), -1);
    g.setCellType(1, 1, CellType::combo("as Ion\tas CaCO3\t"));
    // The selection is found by looking the text up in the list, so it returns with the combo kind
    // without being set again.
    EXPECT_EQ(g.comboIndex(1, 1), 1);
}

TEST(GridSettings, ComboListsWithAndWithoutTheTrailingTab) {
    struct Case {
        const char* list;
        std::vector<std::string> items;
    };
    // A tab ends an item, and a last item without one still counts. So "1\t2\t3\t" and "1\t2\t3"
    // give the same three items, a lone tab gives one empty item and an empty list gives none.
    // Blanks belong to the item, as in " 5 min".
    const Case cases[] = {
        {"1\t2\t3\t", {"1", "2", "3"}},
        {"1\t2\t3", {"1", "2", "3"}},
        {"15 min\t 5 min\t", {"15 min", " 5 min"}},
        {"", {}},
        {"\t", {""}},
        {"a\t\tb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitComboList(c.list), c.items) << c.list;

    Grid g(1, 1);
    g.setCellType(1, 1, CellType::combo("1\t2\t3\t"));
    g.setText(1, 1, "2");
    EXPECT_EQ(g.comboIndex(1, 1), 1);
    g.setText(1, 1, "7"); // a text outside the list is held, with no item selected
    EXPECT_EQ(g.comboIndex(1, 1), -1);
    g.setComboIndex(1, 1, 0);
    EXPECT_EQ(g.text(1, 1), "1");
    g.setComboIndex(1, 1, 3); // no such item: nothing changes
    EXPECT_EQ(g.text(1, 1), "1");
    // Unlike an index past the end, -1 is a valid request: it clears the selection and the text
    // with it.
    g.setComboIndex(1, 1, -1);
    EXPECT_EQ(g.text(1, 1), "");
}

TEST(GridSettings, BlockDeleteShiftsContentsSettingsAndNotes) {
    Grid g(5, 2);
    // Each text, note and width carries its column's number, so a read after the delete shows
    // which column it came from. Row 0 is the head row.
    for (int c = 1; c <= 5; ++c) {
        g.setText(c, 0, "head " + std::to_string(c));
        g.setText(c, 1, "v" + std::to_string(c));
        g.setNote(c, 2, "n" + std::to_string(c));
        g.setColumnWidth(c, c);
    }
    // The settings sit on columns 4 and 5, which outlive the delete, and at both column and cell
    // level, so both kinds of setting have to be renumbered.
    g.setCellType(4, -1, CellType::number(0, 10, 1));
    g.setLocked(5, 2, true);
    g.setBackColor(4, 1, kGrey);
    g.setColumnHidden(5, true);

    // The arguments are the first and the last column, both included. Taking out 2 and 3 leaves
    // three columns, with the old 4 now at 2 and the old 5 at 3.
    g.deleteColumns(2, 3);
    ASSERT_EQ(g.columnCount(), 3);
    const char* texts[] = {"v1", "v4", "v5"};
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(g.text(c, 1), texts[c - 1]);
    EXPECT_EQ(g.text(2, 0), "head 4");
    EXPECT_EQ(g.note(3, 2), "n5");
    EXPECT_EQ(g.columnWidth(2), 4);
    EXPECT_EQ(g.cellType(2, 2).kind, CellKind::Number);
    EXPECT_EQ(g.backColor(2, 1), kGrey);
    EXPECT_TRUE(g.isLocked(3, 2));
    EXPECT_TRUE(g.isColumnHidden(3));
    // A read outside the table gives an empty text, not the contents of a column that used to be
    // there.
    EXPECT_EQ(g.text(4, 1), "");

    g.deleteColumns(3, 99); // clipped to the table
    EXPECT_EQ(g.columnCount(), 2);
    g.deleteColumns(2, 1); // an empty block
    EXPECT_EQ(g.columnCount(), 2);
    g.setColumnCount(3); // the column that comes back is new
    // Column 3 was hidden, locked in row 2 and held the note n5 just before it was cut off. None
    // of that may come back with the number.
    EXPECT_FALSE(g.isColumnHidden(3));
    EXPECT_FALSE(g.isLocked(3, 2));
    EXPECT_EQ(g.note(3, 2), "");
}

TEST(GridSettings, HiddenRowsAndColumnsWidthsLocks) {
    Grid g(3, 3);
    g.setRowHidden(2, true);
    g.setColumnHidden(0, true); // the head column
    g.setColumnWidth(0, 17.87);
    // All columns but the head column are meant by -1 here: column 0 keeps 17.87 although this
    // call comes later.
    g.setColumnWidth(-1, 12.5);
    EXPECT_TRUE(g.isRowHidden(2));
    EXPECT_FALSE(g.isRowHidden(3));
    EXPECT_TRUE(g.isColumnHidden(0));
    EXPECT_DOUBLE_EQ(g.columnWidth(0), 17.87);
    EXPECT_DOUBLE_EQ(g.columnWidth(3), 12.5);
    g.setLocked(-1, 3, true);
    // A later setting on one cell makes an exception within the locked row, and the rest of the
    // row stays locked.
    g.setLocked(2, 3, false);
    EXPECT_TRUE(g.isLocked(1, 3));
    EXPECT_FALSE(g.isLocked(2, 3));
    EXPECT_FALSE(g.isLocked(1, 1));
    // Rows 2 and 3 leave the table and return as new rows, so neither the hidden flag nor the
    // row's lock may survive.
    g.setRowCount(1);
    g.setRowCount(3);
    EXPECT_FALSE(g.isRowHidden(2));
    EXPECT_FALSE(g.isLocked(1, 3));
}

// A table put back from its copy is the table it was, settings and all, and still answers to its own
// handlers and watcher.
TEST(GridSettings, ACopyPutsBackContentAndSettingsAndKeepsTheHandlers) {
    ScopedLocale point(NumberLocale::point());
    Grid g(2, 3);
    g.setCellType(1, -1, CellType::number(0, 100, 2));
    g.setCellType(2, 1, CellType::combo("one\ttwo\t"));
    g.setComboIndex(2, 1, 1);
    g.setNumber(1, 2, 12.346);
    g.setText(2, 3, "kept");
    g.setNote(1, 1, "note");
    g.setHeadText(2, 0, "Array 2");
    g.setLocked(1, 3, true);
    g.setBackColor(-1, 2, kGrey);
    g.setColumnWidth(2, 11);
    g.setRowHidden(3, true);
    g.setActiveCell(2, 3);
    int changes = 0;
    g.handlers().change = [&changes](int, int) { ++changes; };
    int told = 0;
    g.setChangeWatcher([&told] { ++told; });
    g.changesSeen();
    const Grid before = g.copy();

    // What a half-done layout leaves: more columns, other kinds, texts, heads and settings.
    g.setColumnCount(4);
    g.setCellType(-1, -1, CellType::edit());
    g.setText(-1, -1, "x");
    g.setHeadText(2, 0, "Other");
    g.setLocked(-1, -1, false);
    g.setBackColor(-1, -1, kRed);
    g.setColumnWidth(2, 3);
    g.setRowHidden(3, false);
    g.setActiveCell(4, 1);
    // The count starts again here, so the 1 expected below stands for the restore alone.
    told = 0;
    g.changesSeen();

    g.restoreFrom(before);
    EXPECT_TRUE(g.sameStateAs(before));
    // The watcher hears of the restore once, however many cells and settings it replaces.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(g.columnCount(), 2);
    EXPECT_EQ(g.rowCount(), 3);
    // The kind's two decimals round 12.346 to 12.35.
    EXPECT_EQ(g.text(1, 2), "12.35");
    EXPECT_EQ(g.cellType(1, 2).kind, CellKind::Number);
    EXPECT_EQ(g.comboIndex(2, 1), 1);
    EXPECT_EQ(g.text(2, 3), "kept");
    EXPECT_EQ(g.text(1, 1), "");
    EXPECT_EQ(g.note(1, 1), "note");
    EXPECT_EQ(g.headText(2, 0), "Array 2");
    EXPECT_TRUE(g.isLocked(1, 3));
    EXPECT_FALSE(g.isLocked(2, 3));
    EXPECT_EQ(g.backColor(1, 2), kGrey);
    // White shows that the old settings replaced the newer ones. Had they been laid on top, row 2
    // would be grey again but this cell would still be red.
    EXPECT_EQ(g.backColor(1, 1), kWhite);
    EXPECT_EQ(g.columnWidth(2), 11);
    EXPECT_TRUE(g.isRowHidden(3));
    EXPECT_EQ(g.activeColumn(), 2);
    EXPECT_EQ(g.activeRow(), 3);

    // Its own handler still runs, and the copy is a table of its own that later writes do not reach.
    g.setActiveCell(2, 3);
    // The edit opens in the active cell, and the two calls after it need an open edit, so a
    // refusal ends the test here.
    ASSERT_TRUE(g.userBeginEdit());
    g.userEditText("typed");
    EXPECT_TRUE(g.userCommitEdit().ok());
    // Only the committed user edit counts: the setters and the restore above ran with this handler
    // in place and did not call it.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(before.text(2, 3), "kept");
}

// A copy compares equal to its table through one comparison, and any change of what the table holds,
// content or setting at any level, makes them differ until the table is put back.
TEST(GridSettings, ACopyIsTheSameTableAndEveryChangeTellsThemApart) {
    ScopedLocale point(NumberLocale::point());
    Grid g(3, 3);
    // With two head rows, a column has head texts at rows 0 and 1, and both must take part in the
    // comparison.
    g.setHeadRowCount(2);
    g.setCellType(1, -1, CellType::number(0, 100, 2));
    g.setCellType(-1, 2, CellType::edit(HAlign::Center, 4));
    g.setNumber(1, 1, 1.5);
    g.setText(2, 1, "text");
    g.setNote(3, 3, "note");
    g.setHeadText(1, 1, "second head");
    g.setLocked(2, 2, true);
    g.setForeColor(-1, -1, kBlue);
    const Grid copy = g.copy();
    ASSERT_TRUE(g.sameStateAs(copy));

    // Each entry alters one thing. Some differences are slight on purpose: "whole column" writes 0
    // into empty cells, which must not compare equal to empty, and "emptied cell" is the reverse
    // case.
    const struct {
        const char* what;
        std::function<void(Grid&)> change;
    } changes[] = {
        {"column count", [](Grid& t) { t.setColumnCount(4); }},
        {"row count", [](Grid& t) { t.setRowCount(2); }},
        {"head rows", [](Grid& t) { t.setHeadRowCount(1); }},
        {"number", [](Grid& t) { t.setNumber(1, 1, 1.25); }},
        {"text", [](Grid& t) { t.setText(2, 1, "other"); }},
        {"emptied cell", [](Grid& t) { t.setText(2, 1, ""); }},
        {"whole column", [](Grid& t) { t.setNumber(3, -1, 0); }},
        {"note", [](Grid& t) { t.setNote(3, 3, ""); }},
        {"head", [](Grid& t) { t.setHeadText(1, 0, "head"); }},
        {"second head", [](Grid& t) { t.setHeadText(1, 1, ""); }},
        {"row head", [](Grid& t) { t.setText(0, 2, "row"); }},
        {"cell kind", [](Grid& t) { t.setCellType(3, 1, CellType::combo("a\tb\t")); }},
        {"column kind", [](Grid& t) { t.setCellType(1, -1, CellType::number(0, 100, 3)); }},
        {"row kind", [](Grid& t) { t.setCellType(-1, 2, CellType::edit()); }},
        {"lock", [](Grid& t) { t.setLocked(2, 2, false); }},
        {"back colour", [](Grid& t) { t.setBackColor(-1, 3, kGrey); }},
        {"fore colour", [](Grid& t) { t.setForeColor(-1, -1, kRed); }},
        {"separators", [](Grid& t) { t.setNumberSeparators(1, 1, ",", "."); }},
        {"width", [](Grid& t) { t.setColumnWidth(2, 12); }},
        {"hidden column", [](Grid& t) { t.setColumnHidden(3, true); }},
        {"hidden row", [](Grid& t) { t.setRowHidden(1, true); }},
        {"active cell", [](Grid& t) { t.setActiveCell(2, 3); }},
        {"tip style",
         [](Grid& t) {
             TipStyle floating;
             floating.mode = TipMode::Floating;
             t.setTipStyle(floating);
         }},
        {"display setting", [](Grid& t) { t.setDisplaySetting(false); }},
    };
    // All entries run on the same grid, so each restore must be complete or the next entry would
    // start from a table that already differs.
    for (const auto& c : changes) {
        c.change(g);
        EXPECT_FALSE(g.sameStateAs(copy)) << c.what;
        g.restoreFrom(copy);
        EXPECT_TRUE(g.sameStateAs(copy)) << c.what;
    }
}

} // namespace
} // namespace platform
