// Grid content: number rounding, text and typed access, sizes, whole row/column/table writes, heads and
// notes.
#include "platform/grid/decimal_round.h"
#include "platform/grid/grid.h"

#include "platform/base/number_locale.h"
#include "platform/base/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace platform {
namespace {

// A working table as the stream tables are laid out: number cells with 4 decimals.
Grid workingTable(int columns, int rows) {
    Grid g(columns, rows);
    g.setCellType(-1, -1, CellType::number(-99999999.9999, 99999999.9999, 4));
    return g;
}

TEST(GridContent, NumberCellsRoundToTheirDecimalsEditCellsKeepTheValue) {
    ScopedLocale point(NumberLocale::point());
    Grid g(2, 1);
    g.setCellType(1, -1, CellType::number(-1e9, 1e9, 4));
    struct Case {
        double written;
        const char* numberCell; // column 1, 4 decimals
        const char* editCell;   // column 2
    };
    const Case cases[] = {
        {1.234567, "1.2346", "1.234567"}, // the stream table example: rounded there, unchanged in a text cell
        {2.00005, "2", "2.00005"},        // tie in decimal, to even
        {2.00015, "2.0002", "2.00015"},
        {-0.00004, "0", "-4E-05"}, // never "-0"; the shortest text takes the exponent form
        {1e20, "1E+20", "1E+20"},
        {12345678.99999, "12345679", "12345678.99999"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(g.setNumber(1, 1, c.written));
        ASSERT_TRUE(g.setNumber(2, 1, c.written));
        EXPECT_EQ(g.text(1, 1), c.numberCell) << c.written;
        EXPECT_EQ(g.text(2, 1), c.editCell) << c.written;
        // The typed read gives what the text reads as for the number cell, the value itself for the edit
        // cell.
        EXPECT_EQ(*g.number(1, 1), std::stod(c.numberCell)) << c.written;
        EXPECT_EQ(*g.number(2, 1), c.written) << c.written;
    }
    // Text written into a number cell is converted and rounded the same way.
    g.setText(1, 1, "1.234567");
    EXPECT_EQ(g.text(1, 1), "1.2346");
    g.setText(1, 1, " 1,234.5 ");
    EXPECT_EQ(*g.number(1, 1), 1234.5);
    // A text that does not convert leaves the cell empty; the edit cell keeps any text.
    g.setText(1, 1, "abc");
    EXPECT_EQ(g.text(1, 1), "");
    EXPECT_FALSE(g.number(1, 1));
    g.setText(2, 1, "abc");
    EXPECT_EQ(g.text(2, 1), "abc");
    EXPECT_FALSE(g.number(2, 1));
}

TEST(GridContent, InfOrNanIsNeverWritten) {
    Grid g = workingTable(1, 1);
    g.setNumber(1, 1, 7.5);
    EXPECT_FALSE(g.setNumber(1, 1, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(g.setNumber(-1, -1, std::nan("")));
    EXPECT_EQ(*g.number(1, 1), 7.5); // the cell keeps its last value
}

TEST(GridContent, NumbersFollowTheCellSeparatorsElseTheLocale) {
    ScopedLocale comma(NumberLocale::comma());
    Grid g(2, 1);
    g.setCellType(-1, -1, CellType::number(-1e9, 1e9, 2, true));
    g.setNumberSeparators(2, -1, ".", ",");
    g.setText(1, 1, "1.234,567"); // locale form
    g.setText(2, 1, "1,234.567"); // the column's own separators
    EXPECT_EQ(g.text(1, 1), "1234,57");
    EXPECT_EQ(g.text(2, 1), "1234.57");
    EXPECT_EQ(g.displayText(1, 1), "1.234,57"); // the view groups and shows fixed decimals
    EXPECT_EQ(g.displayText(2, 1), "1,234.57");
    g.setNumber(1, 1, 3);
    EXPECT_EQ(g.displayText(1, 1), "3,00");
    // An edit cell holds a number written from code in the locale's form.
    g.setCellType(1, 1, CellType::edit());
    g.setNumber(1, 1, 0.125);
    EXPECT_EQ(g.text(1, 1), "0,125");
}

TEST(GridContent, FastRoundingAgreesWithTheRuntimeRule) {
    // The write path rounds with a shortcut; it must give exactly what roundHalfEven gives.
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> magnitude(-8.0, 9.0);
    std::uniform_int_distribution<int> places(0, 15);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = places(random);
        double value = std::pow(10.0, magnitude(random));
        if (i % 2) value = -value;
        if (i % 7 == 0) value = std::round(value * 1e5) / 1e5 + 0.00005; // decimal ties and their neighbours
        ASSERT_EQ(gridstore::roundToDecimals(value, decimals), roundHalfEven(value, decimals))
            << value << " to " << decimals;
    }
}

TEST(GridContent, OutsideTheTableReadsEmptyAndWritesNothing) {
    Grid g = workingTable(2, 2);
    g.setNumber(1, 1, 1);
    const int addresses[][2] = {{3, 1}, {1, 3}, {-2, 1}, {1, -2}, {99999, 99999}, {-1, 3}, {3, -1}};
    for (const auto& a : addresses) {
        g.setText(a[0], a[1], "5");
        EXPECT_FALSE(g.setNumber(a[0], a[1], 5));
        EXPECT_EQ(g.text(a[0], a[1]), "");
        EXPECT_FALSE(g.number(a[0], a[1]));
        g.setNote(a[0], a[1], "n");
        EXPECT_EQ(g.note(a[0], a[1]), "");
    }
    EXPECT_EQ(g.text(1, 1), "1");
    EXPECT_EQ(g.text(2, 2), "");
}

TEST(GridContent, GrowingAddsEmptyCellsShrinkingDropsThem) {
    Grid g = workingTable(3, 3);
    g.setNumber(-1, -1, 5);
    g.setNote(3, 3, "note");
    g.setHeadText(3, 0, "head");

    g.setColumnCount(0);
    EXPECT_EQ(g.columnCount(), 0);
    EXPECT_EQ(g.text(1, 1), "");
    g.setColumnCount(3);
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(g.text(c, r), "") << c << "," << r;
    EXPECT_EQ(g.note(3, 3), "");
    EXPECT_EQ(g.headText(3, 0), "");

    g.setNumber(-1, -1, 5);
    g.setNumber(2, 2, 7); // one materialised cell among fill cells
    g.setRowCount(1);
    g.setRowCount(4);
    EXPECT_EQ(g.text(2, 1), "5");
    EXPECT_EQ(g.text(2, 2), "");
    EXPECT_EQ(g.text(1, 2), "");
    EXPECT_EQ(g.text(1, 4), "");
    // Growing keeps what was there, and new rows of a filled column are empty, not the fill.
    g.setNumber(-1, -1, 1);
    g.setRowCount(6);
    EXPECT_EQ(g.text(3, 4), "1");
    EXPECT_EQ(g.text(3, 5), "");
    g.setNumber(3, 6, 9); // materialising the column keeps fill above and empties below
    EXPECT_EQ(g.text(3, 4), "1");
    EXPECT_EQ(g.text(3, 5), "");
    EXPECT_EQ(g.text(3, 6), "9");
    g.setRowCount(-1); // refused
    EXPECT_EQ(g.rowCount(), 6);
}

TEST(GridContent, MinusOneWritesReachEveryCellOfTheirRowColumnOrTable) {
    ScopedLocale point(NumberLocale::point());
    Grid g(3, 3);
    g.setCellType(1, -1, CellType::number(0, 100, 1));
    g.setText(-1, -1, "0.25"); // column 1 rounds (a tie, to even), the others keep the text
    EXPECT_EQ(g.text(1, 3), "0.2");
    EXPECT_EQ(g.text(3, 3), "0.25");
    g.setText(2, -1, "col");
    g.setText(-1, 2, "row");
    // "row" does not convert in the number column, which is left empty there.
    const char* expected[3][3] = {{"0.2", "col", "0.25"}, {"", "row", "row"}, {"0.2", "col", "0.25"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(g.text(c, r), expected[r - 1][c - 1]) << c << "," << r;
    // Heads are not data cells: -1 in row 0 or column 0 writes every head.
    g.setText(-1, 0, "H");
    g.setText(0, -1, "R");
    EXPECT_EQ(g.text(3, 0), "H");
    EXPECT_EQ(g.text(0, 3), "R");
    EXPECT_EQ(g.text(2, 2), "row");
}

TEST(GridContent, ClearingAHugeWorkingTableReadsZeroEverywhere) {
    Grid g = workingTable(30000, 44);
    g.setNumber(123, 7, 1.5);
    g.setNumber(-1, -1, 0);
    EXPECT_EQ(g.number(123, 7), 0.0);
    EXPECT_EQ(g.number(30000, 44), 0.0);
    EXPECT_EQ(g.text(1, 1), "0");
    g.setNumber(29999, 43, 2.123456);
    EXPECT_EQ(g.number(29999, 43), 2.1235);
    EXPECT_EQ(g.number(29999, 42), 0.0);
    g.setNumber(-1, 2, 3); // a row across the cleared table keeps the zeros around it
    EXPECT_EQ(g.number(5, 1), 0.0);
    EXPECT_EQ(g.number(5, 2), 3.0);
    EXPECT_EQ(g.number(5, 3), 0.0);
    EXPECT_EQ(g.number(29999, 43), 2.1235);
}

TEST(GridContent, HeadsAndTheSecondHeadRow) {
    Grid g(2, 2);
    g.setText(1, 0, "Pass 1");
    g.setText(0, 1, "Permeate");
    g.setHeadText(0, 0, "corner");
    g.setHeadText(1, 1, "gpm"); // no second head row yet
    EXPECT_EQ(g.headText(1, 1), "");
    g.setHeadRowCount(2);
    g.setHeadText(1, 1, "gpm");
    EXPECT_EQ(g.headText(1, 0), "Pass 1");
    EXPECT_EQ(g.text(1, 0), "Pass 1");
    EXPECT_EQ(g.headText(1, 1), "gpm");
    EXPECT_EQ(g.text(0, 1), "Permeate");
    EXPECT_EQ(g.text(0, 0), "corner");
    g.setNumber(2, 0, 3.5);
    EXPECT_EQ(g.number(2, 0), 3.5);
    g.setHeadRowCount(1);
    EXPECT_EQ(g.headText(1, 1), "");
}

TEST(GridContent, NotesAreASecondUnshownText) {
    Grid g = workingTable(2, 2);
    g.setNumber(1, 2, 4);
    g.setNote(1, 2, "12.5");
    EXPECT_EQ(g.note(1, 2), "12.5");
    EXPECT_EQ(g.text(1, 2), "4");
    g.setNumber(-1, -1, 0); // a content write leaves notes alone
    EXPECT_EQ(g.note(1, 2), "12.5");
    g.setNote(1, 2, "");
    EXPECT_EQ(g.note(1, 2), "");
}

} // namespace
} // namespace platform
