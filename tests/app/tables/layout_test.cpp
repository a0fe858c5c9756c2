// The working tables' addressing and layouts, and their clearing before a projection.
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "app/tables/table_layouts.h"
#include "tables_fixture.h"

#include <cmath>

namespace tables_test {
namespace {

using namespace app::tables;

// Pins the column arithmetic of the working tables, the precision and locks their layouts set, and
// the state in which clearing leaves them. Streams are stored in records of three columns, feed,
// permeate and concentrate, one record after another, with pass 2's arrays following those of pass
// 1. The layout cases work on bare grids. The clearing case needs the loaded window, because gInit
// works on that window's own tables.
TEST(RecordChain, AddressesArraysOfBothPasses) {
    // Two arrays in pass 1 and one in pass 2: 9 stream columns and 3 result columns.
    const int arrays1 = 2, arrays2 = 1;
    EXPECT_EQ(STREAM_COL_CONC(arrays1 + arrays2), 9);
    EXPECT_EQ(RECORD_COL_RESULT(arrays1 + arrays2), 3);
    struct Case {
        int pass, array, record, feed, perm, conc;
    };
    for (const Case c : {Case{1, 1, 1, 1, 2, 3}, Case{1, 2, 2, 4, 5, 6}, Case{2, 1, 3, 7, 8, 9}}) {
        // Pass 2 starts after all of pass 1's arrays, so the number of arrays in pass 1 is needed:
        // pass 2, array 1 becomes record 2 + 1 = 3, whose columns are 7, 8 and 9.
        const int record = ARRAY_RECORD(c.pass, c.array, arrays1);
        EXPECT_EQ(record, c.record);
        EXPECT_EQ(STREAM_COL_FEED(record), c.feed);
        EXPECT_EQ(STREAM_COL_PERM(record), c.perm);
        EXPECT_EQ(STREAM_COL_CONC(record), c.conc);
    }
    // Pass 2's concentrate in the stream table, the scaling summary and the main-result table.
    EXPECT_EQ(MAIN_COL_PASS_CONC(2), 13);
    // The literal numbers fix the addresses themselves. Comparing one address helper with another
    // would not notice both of them moving together.
    EXPECT_EQ(SCALE_SUM_COL(2, SCALE_SOURCE_CONC), 6);
    EXPECT_EQ(RES_COL_PASS(2), 9);
    EXPECT_EQ(MAIN_COL_PASS_FEED(1), 8);
    EXPECT_EQ(MAIN_COL_BEFORE_FEED(2), 37);
}

TEST(WorkTableLayout, KeepsStreamsToFourDecimalsAndResultsWhole) {
    platform::Grid stream, result;
    layoutStreamTable(stream);
    layoutMainResultTable(result);
    EXPECT_EQ(stream.columnCount(), MAIN_COLS);
    EXPECT_EQ(stream.rowCount(), MAIN_ROWS);
    stream.setNumber(MAIN_COL_PASS_FEED(1), ROW_FLOW, 1.234567);
    // The result table gets the same figure and must return it unrounded, in contrast to the
    // stream table's 1.2346.
    result.setNumber(RES_COL_PASS(1), RES_ROW_RECOVERY, 1.234567);
    EXPECT_EQ(stream.number(MAIN_COL_PASS_FEED(1), ROW_FLOW), 1.2346);
    EXPECT_EQ(result.number(RES_COL_PASS(1), RES_ROW_RECOVERY), 1.234567);
    // The unit column has to accept text although the cells beside it round numbers.
    stream.setText(MAIN_COL_UNIT, ION_NA, "as CaCO3");
    EXPECT_EQ(stream.text(MAIN_COL_UNIT, ION_NA), "as CaCO3");
    EXPECT_EQ(result.text(RES_COL_PASS_NAME, RES_ROW_SPLIT), "Split");
    EXPECT_EQ(stream.text(0, ROW_BORATE), "B");
}

TEST(WorkTableLayout, StreamsKeepTheCarbonateAPhIsFormedFrom) {
    // A permeate raised to pH 10 holds 0.00034655 mg/L of CO2: at 4 decimals (0.0003) its pH would read
    // 10.06. CO3 and CO2 keep 10 decimals in every stream table, columns added later included; the other
    // rows keep 4.
    platform::Grid stream, array;
    layoutStreamTable(stream);
    layoutRecordStreamTable(array, "Array", ARRAY_STREAM_COLS, STREAM_ROWS);
    array.setColumnCount(ARRAY_STREAM_COLS + 3);
    // Columns added after the layout need their number kinds set, so this runs once the grid has
    // grown and names the first and last new column.
    setRecordStreamKinds(array, ARRAY_STREAM_COLS + 1, ARRAY_STREAM_COLS + 3);
    for (platform::Grid* t : {&stream, &array})
        for (int col : {1, MAIN_COL_PASS_FEED(2), t->columnCount()}) {
            // The main stream table's unit column holds text, so the number checks pass over it.
            if (t == &stream && col == MAIN_COL_UNIT) continue;
            t->setNumber(col, ION_CO2, 0.00034655);
            t->setNumber(col, ION_CO3, 1.23456789012);
            // HCO3 is the counterexample: as an ordinary row it is cut to 2.2508.
            t->setNumber(col, ION_HCO3, 2.25084626);
            EXPECT_EQ(t->number(col, ION_CO2), 0.00034655) << col;
            EXPECT_EQ(t->number(col, ION_CO3), 1.2345678901) << col;
            EXPECT_EQ(t->number(col, ION_HCO3), 2.2508) << col;
        }
    // The unit column keeps its texts in those rows too.
    stream.setText(MAIN_COL_UNIT, ION_CO2, "as Ion");
    EXPECT_EQ(stream.text(MAIN_COL_UNIT, ION_CO2), "as Ion");
}

TEST(WorkTableLayout, OnlyTheElementStreamsHaveTheOsmoticRow) {
    platform::Grid array, vessel, element;
    layoutRecordStreamTable(array, "Array", ARRAY_STREAM_COLS, STREAM_ROWS);
    layoutRecordStreamTable(vessel, "Vessel", VESSEL_STREAM_COLS, STREAM_ROWS);
    layoutRecordStreamTable(element, "Element", ELEMENT_STREAM_COLS, ELEMENT_ROWS);
    EXPECT_EQ(array.rowCount(), 43);
    EXPECT_EQ(vessel.rowCount(), 43);
    // The osmotic row is the one extra row, 44 against 43.
    EXPECT_EQ(element.rowCount(), 44);
    EXPECT_EQ(element.text(0, ROW_OSMOTIC), "Osm");
    EXPECT_EQ(array.columnCount(), 30);
    // An element table may drop to no columns and grow again, and the new cells come back empty.
    element.setColumnCount(0);
    element.setColumnCount(3);
    EXPECT_EQ(element.text(1, 1), "");
}

TEST(InputTableLayout, LocksAndRangesOfTheDesign) {
    platform::Grid feed1, pass, recycle;
    layoutIonTable(feed1, 1);
    layoutPassTable(pass);
    layoutRecycleTable(recycle);
    // Boron, boric acid and silica are entered in mg/L only; the alkalinity is computed.
    EXPECT_TRUE(feed1.isLocked(IONS_COL_CACO3, ION_B));
    EXPECT_FALSE(feed1.isLocked(IONS_COL_MGL, ION_B));
    EXPECT_TRUE(feed1.isLocked(IONS_COL_MGL, ROW_TOT_ALK));
    EXPECT_TRUE(feed1.isRowHidden(ION_BOH3));
    EXPECT_EQ(feed1.backColor(1, ION_CL), COLOR_ANION);
    EXPECT_TRUE(pass.isRowHidden(PASS_ROW_FEED_FOR_CONV));
    // The six choices match the range of one to six that clampArrayCount enforces.
    EXPECT_EQ(pass.comboItems(1, PASS_ROW_ARRAY_COUNT).size(), 6u);

    // The recycle's arrays take whole numbers from 0 to 100.
    recycle.setActiveCell(1, RECYCLE_ROW_FROM);
    ASSERT_TRUE(recycle.userBeginEdit());
    recycle.userEditText("101");
    // 101 is refused with a status that names the broken limit, and the edit is then begun afresh
    // for the next entry.
    EXPECT_EQ(recycle.userCommitEdit().status, platform::EntryStatus::AboveMaximum);
    ASSERT_TRUE(recycle.userBeginEdit());
    // A fraction within the range is not refused but stored as a whole number, so 2.4 becomes 2.
    recycle.userEditText("2.4");
    EXPECT_TRUE(recycle.userCommitEdit().ok());
    EXPECT_EQ(recycle.number(1, RECYCLE_ROW_FROM), 2.0);
}

class WorkTables : public TablesTest {};

TEST_F(WorkTables, ClearLeavesZeroInEveryCellAndOneRecord) {
    app::frmSubMain& w = window();
    auto& main = w.grdSSpMain.grid();
    // Each table is put out of its resting state in its own way, by a figure, by extra columns or
    // by extra rows, so that clearing has something to undo in each.
    main.setNumber(MAIN_COL_PASS_CONC(2), ROW_TDS, 512.5);
    w.grdSSpVessel.grid().setColumnCount(12);
    w.grdSSpElementRes.grid().setColumnCount(7);
    w.grdSSpElementRes.grid().setText(7, ELEMRES_ROW_MODEL, "QV8040-HA");
    w.grdSSError.grid().setRowCount(4);
    w.grdSSpMainRes.grid().setText(RES_COL_PASS(2), RES_ROW_SPLIT, "9.5");

    gInit::mClearWorkTables();

    for (int col = 1; col <= MAIN_COLS; ++col)
        for (int row = 1; row <= MAIN_ROWS; ++row)
            ASSERT_EQ(main.number(col, row), 0.0) << col << "," << row;
    // Twelve columns were four records. Clearing goes back to a single record of three.
    EXPECT_EQ(w.grdSSpVessel.grid().columnCount(), 3);
    EXPECT_EQ(w.grdSSpElement.grid().columnCount(), 3);
    EXPECT_EQ(w.grdSSpElement.grid().number(3, ROW_OSMOTIC), 0.0);
    EXPECT_EQ(w.grdSSpElementRes.grid().number(7, ELEMRES_ROW_MODEL), 0.0);
    // The error table is emptied of rows, not filled with zeros.
    EXPECT_EQ(w.grdSSError.grid().rowCount(), 0);
    EXPECT_EQ(w.grdSSpMainRes.grid().number(RES_COL_PASS(2), RES_ROW_SPLIT), 0.0);
    EXPECT_EQ(w.grdSSpMainRes.grid().number(4, 2), 0.0);
    // The name column is exempt from the zeros, since its texts come from the layout and label the
    // rows.
    EXPECT_EQ(w.grdSSpMainRes.grid().text(RES_COL_PASS_NAME, RES_ROW_SPLIT), "Split");
    EXPECT_EQ(w.grdSSLesSCRes.grid().number(SCALE_SUM_COL(2, SCALE_SOURCE_CONC), SCALE_ROW_SIO2), 0.0);
}

TEST(ArrayCount, AnyCountComesIntoOneToSix) {
    struct Case {
        double count;
        int clamped;
    };
    // The cases cover both ends, values beyond them, a fraction (4.4 gives 4) and NaN. NaN fails
    // every ordered comparison and its conversion to int is undefined in C++, so it has to be
    // caught before converting, and it counts as 1.
    for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{4.4, 4}, Case{6, 6}, Case{7, 6},
                         Case{10, 6}, Case{std::nan(""), 1}})
        EXPECT_EQ(gInit::clampArrayCount(c.count), c.clamped) << c.count;
}

} // namespace
} // namespace tables_test
