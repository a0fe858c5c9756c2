// The tab defaults' water-source lists, the pass count, the unit change with its flow helpers, the
// fouling defaults of a water type and the feed tab's front feed.
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "tables_fixture.h"

namespace tables_test {
namespace {

using namespace app::tables;

// Drives the design window by selecting units in its combo boxes and calling gInit, then reads
// back what was written to its grids, boxes and labels. The pass table keeps each pass twice, in a
// display column in the chosen unit and in an internal twin. Most cases here set the internal
// figure, trigger a change and check the display column. The window takes its data from the file
// named by gstrDataFile, so a scratch file has to be in place before the window is first used.
// TablesTest resets windows and shared variables around each test.
class WaterSources : public TablesTest {
protected:
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (int i = 0; i < window().cboFeed[1].listCount(); ++i)
            names.push_back(window().cboFeed[1].list(i));
        return names;
    }
};

TEST_F(WaterSources, WithoutTypesInTheFileTheNineFixedNamesServe) {
    Cells cells = shippedCells();
    // A count cell holding only blanks is expected to act like no count at all, which brings in
    // the fixed names.
    cells[{DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW}] = "   ";
    useDataFile(cells);
    const auto names = listed();
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names.front(), "Well Water SDI<3");
    EXPECT_EQ(names.back(), "Test");
}

TEST_F(WaterSources, ListTheTypesAndANameInTheColumnAfterThem) {
    Cells cells = shippedCells();
    // The eight types fill list entries 0 to 7. A name in the ninth column has no type behind it
    // but still becomes entry 8.
    cells[{DATA_COL_WATER_TYPE(9), DATA_ROW_WT_NAME}] = " Brine ";
    useDataFile(cells);
    auto names = listed();
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[7], "RO/UF Permeate SDI<1");
    EXPECT_EQ(names[8], " Brine "); // listed as stored, blanks and all

    // The loaded window still holds the list from the first file. Dropping it makes the next
    // access load again from the changed one.
    app::resetAppWindows();
    // A name of blanks alone adds no entry, so only the eight types are left.
    cells[{DATA_COL_WATER_TYPE(9), DATA_ROW_WT_NAME}] = "  ";
    useDataFile(cells);
    EXPECT_EQ(listed().size(), 8u);
}

class PassCount : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // The units are picked before any figure is written. GPM equals the internal unit, so the
        // flows expected below need no conversion, while lmh makes the displayed flux differ from
        // its internal twin.
        window().cboUnit[0].setListIndex(1); // GPM
        window().cboUnit[2].setListIndex(0); // lmh
        // Pass 1's permeate is the figure from which the second pass's flows are derived.
        pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 100);
    }
    platform::Grid& pass() { return window().grdSSPass.grid(); }
};

TEST_F(PassCount, TwoPassesGiveTheSecondPassItsDefaults) {
    gInit::mSetPassCount(2);
    auto& t = pass();
    EXPECT_EQ(t.number(2, PASS_ROW_PERMEATE), 85.0); // 100 gpm x 0.85
    EXPECT_EQ(t.number(2, PASS_ROW_FEED), 100.0);    // 85 x 100 / 85
    EXPECT_EQ(t.number(2, PASS_ROW_RECOVERY), 85.0);
    EXPECT_EQ(t.number(2, PASS_ROW_FLUX_DECLINE), 5.0);
    EXPECT_EQ(t.number(2, PASS_ROW_SP_INCREASE), 5.0);
    EXPECT_EQ(t.number(2, PASS_ROW_MEMBRANE_AGE), 0.0);
    EXPECT_EQ(t.number(2, PASS_ROW_BLENDING), 0.0);
    EXPECT_EQ(t.number(2, PASS_ROW_SPLIT), 0.0);
    EXPECT_EQ(t.number(2, PASS_ROW_AVG_FLUX), 137.51); // 81 gfd x 1.697674 lmh/gfd, to 2 decimals
    EXPECT_EQ(t.text(2, PASS_ROW_ARRAY_COUNT), "1");
    // The internal twin keeps the flux in gfd, so the rounding to 137.51 touches the display
    // column only.
    EXPECT_EQ(t.number(PASS_COL_INTERNAL(2), PASS_ROW_AVG_FLUX), 81.0);
    EXPECT_FALSE(t.isColumnHidden(2));
    EXPECT_EQ(window().grdSSPass.width(), 4560);
    // Blending and split are off: both passes' cells are closed, as is the second pass's feed.
    for (int p = 1; p <= 2; ++p)
        for (int row : {PASS_ROW_BLENDING, PASS_ROW_SPLIT}) {
            EXPECT_TRUE(t.isLocked(p, row));
            EXPECT_EQ(t.backColor(p, row), COLOR_LOCKED);
        }
    EXPECT_TRUE(t.isLocked(2, PASS_ROW_FEED));
    EXPECT_FALSE(t.isLocked(2, PASS_ROW_RECOVERY));
    EXPECT_TRUE(window().grdSSArray[2].visible());
    // Ion analysis is off: the second pass's pH controls keep their state.
    EXPECT_FALSE(window().cboSysChem[0].enabled());

    // Going back to one pass hides and locks the second pass's column but does not erase it: the
    // 85 gpm permeate and the 85 % recovery remain in their cells. Recovery, which was open with
    // two passes, must now be closed as well.
    gInit::mSetPassCount(1);
    EXPECT_TRUE(t.isColumnHidden(2));
    EXPECT_EQ(window().grdSSPass.width(), 4305);
    EXPECT_EQ(t.number(2, PASS_ROW_PERMEATE), 85.0);
    EXPECT_EQ(t.number(PASS_COL_INTERNAL(2), PASS_ROW_RECOVERY), 85.0);
    EXPECT_TRUE(t.isLocked(2, PASS_ROW_RECOVERY));
    EXPECT_EQ(t.backColor(2, PASS_ROW_RECOVERY), COLOR_LOCKED);
    EXPECT_FALSE(window().grdSSArray[2].visible());
}

TEST_F(PassCount, CountsOtherThanOneOrTwoChangeNothing) {
    // The snapshot compares cell contents only, so whether column 2 is still hidden is checked
    // separately for every count.
    const platform::Sheet before = pass().toSheet();
    for (int count : {0, 3, -1}) {
        gInit::mSetPassCount(count);
        EXPECT_EQ(pass().toSheet().rows, before.rows) << count;
        EXPECT_TRUE(pass().isColumnHidden(2));
    }
}

class UnitChange : public TablesTest {
protected:
    platform::Grid& pass() { return window().grdSSPass.grid(); }
};

TEST_F(UnitChange, ReexpressesFlowsFromTheirInternalTwins) {
    auto& t = pass();
    // Internal flows are in gpm. With the 10 gpm split, pass 1 shows 100 - 10 = 90 gpm and pass 2
    // shows 85 + 10 = 95 gpm, while the twins keep 100 and 85.
    t.setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 100);
    t.setNumber(PASS_COL_INTERNAL(1), PASS_ROW_SPLIT, 10);
    t.setNumber(PASS_COL_INTERNAL(2), PASS_ROW_PERMEATE, 85);
    window().grdSSArrRec.grid().setNumber(PASS_COL_INTERNAL(1), RECYCLE_ROW_FLOW, 10);
    // Selecting the unit triggers the rewrite, so the internal figures have to be in place before
    // this line.
    window().cboUnit[0].setListIndex(2);                    // GPD
    EXPECT_EQ(t.number(1, PASS_ROW_PERMEATE), 90 * 1440.0); // permeate less the split
    EXPECT_EQ(t.number(1, PASS_ROW_SPLIT), 10 * 1440.0);
    // The cell's note carries the split in the display unit too, as plain digits: 10 x 1440 =
    // 14400.
    EXPECT_EQ(t.note(1, PASS_ROW_SPLIT), "14400");
    EXPECT_EQ(t.number(2, PASS_ROW_PERMEATE), 95 * 1440.0); // pass 2's permeate with pass 1's split
    EXPECT_EQ(t.text(PASS_COL_UNIT, PASS_ROW_FEED), "GPD");
    EXPECT_EQ(window().grdSSArrRec.grid().text(PASS_COL_UNIT, RECYCLE_ROW_FLOW), "GPD");
    // A converted value is written as it is, beyond the 0..100 that the user may type there.
    EXPECT_EQ(window().grdSSArrRec.grid().number(1, RECYCLE_ROW_FLOW), 14400.0);
    EXPECT_EQ(window().lblFlow.caption(), "GPD");
    EXPECT_EQ(window().txtGPM[1].text(), "43,200.00"); // 30 gpm

    window().cboUnit[0].setListIndex(0); // m3/hr: 30 x 0.22712 = 6.8136
    EXPECT_EQ(window().txtGPM[1].text(), "6.81");
    // The tag holds the internal gpm and each conversion starts from it. Converting the shown text
    // instead would drift: 6.81 / 0.22712 gives 29.98, not 30.
    EXPECT_EQ(window().txtGPM[1].tag(), "30"); // nothing internal changes
    // The pass table's helper gives the same figure: one factor for every flow shown.
    double out = -1;
    gInit::mFlowToUnit(30, out);
    EXPECT_DOUBLE_EQ(out, 30 * 0.22712);
}

TEST_F(UnitChange, FlowHelpersUseTheSharedConvertersFactors) {
    // mFlowToUnit depends on the unit selected in the window, so the window is loaded first.
    window().ensureLoaded();
    double out = 0;
    // 0.22712 m3/hr is 1 gpm, hence 1440 gallons a day.
    gInit::mM3hrToGpd(0.22712, out);
    EXPECT_DOUBLE_EQ(out, 1440);
    gInit::mGfdToLmh(10, out);
    EXPECT_DOUBLE_EQ(out, 16.97674);
    gInit::mGpmToGpd(2, out);
    EXPECT_DOUBLE_EQ(out, 2880);
    window().cboUnit[0].setListIndex(1);
    gInit::mFlowToUnit(30, out);
    EXPECT_DOUBLE_EQ(out, 30);
    window().cboUnit[0].setListIndex(2);
    gInit::mFlowToUnit(30, out);
    EXPECT_DOUBLE_EQ(out, 43200);
    window().cboUnit[0].setListIndex(-1);
    // No flow unit turns 30 into a negative number, so -7 can survive only if out is never
    // written.
    out = -7;
    gInit::mFlowToUnit(30, out);
    EXPECT_EQ(out, -7); // no flow unit: out is left as it was
}

TEST_F(UnitChange, TemperatureBoxesFollowCelsiusAndFahrenheit) {
    app::frmSubMain& w = window();
    w.cboUnit[3].setListIndex(1);
    for (auto* box : {&w.txtTemp[0], &w.txtTemp[1], &w.txtTemp[2], &w.txtSysTemp, &w.txtScTemp})
        EXPECT_EQ(box->text(), "77.00"); // 25 C x 1.8 + 32
    for (int k = 0; k <= 2; ++k)
        EXPECT_EQ(w.lblTemp[k].caption(), "F");
    // The way back must give the starting figure: (77 - 32) / 1.8 = 25.
    w.cboUnit[3].setListIndex(0);
    EXPECT_EQ(w.txtSysTemp.text(), "25.00");
    EXPECT_EQ(w.lblTemp[2].caption(), "C");
}

TEST_F(UnitChange, PressureRewritesEveryArrayColumnOfBothPassesButNoHybrid) {
    app::frmSubMain& w = window();
    for (int p = 1; p <= 2; ++p) {
        auto& t = w.grdSSArray[p].grid();
        // Two arrays per pass show that the rewrite runs over all columns and does not stop at the
        // first.
        t.setColumnCount(2);
        for (int col = 1; col <= 2; ++col) {
            // The psig rows are the internal twins from which the pressure rows in the chosen unit
            // are formed.
            t.setNumber(col, ARRAY_ROW_BOOST_PSIG, 100);
            t.setNumber(col, ARRAY_ROW_BACK_PSIG, 14.22335);
        }
    }
    // The hybrid table gets a pressure but no psig twin, so a rewrite reaching it would be seen as
    // a changed 3.
    w.grdSSHybrid[1].grid().setNumber(1, ARRAY_ROW_BOOST_PRESS, 3);
    // Going to psig first makes the next selection a real change, whichever unit was selected
    // before.
    w.cboUnit[1].setListIndex(3); // psig
    w.cboUnit[1].setListIndex(0); // kgf/cm2: 100 psi / 14.22335 = 7.03
    for (int p = 1; p <= 2; ++p)
        for (int col = 1; col <= 2; ++col) {
            EXPECT_EQ(w.grdSSArray[p].grid().number(col, ARRAY_ROW_BOOST_PRESS), 7.03) << p << col;
            EXPECT_EQ(w.grdSSArray[p].grid().number(col, ARRAY_ROW_BACK_PRESS), 1.0) << p << col;
        }
    EXPECT_EQ(w.grdSSHybrid[1].grid().number(1, ARRAY_ROW_BOOST_PRESS), 3.0);
}

class Fouling : public TablesTest {};

TEST_F(Fouling, FindsTheWaterTypeByName) {
    app::frmSubMain& w = window();
    auto& pass = w.grdSSPass.grid();
    const auto& data = w.grdSSData.grid();
    w.cboFeed[1].setLocked(true); // the water-source handler stays out of the way
    w.cboFeed[1].setListIndex(5); // "Sea Water SDI<3", column 16
    // The expected figures come from data column 16, so the list entry must really be this water
    // type before they mean anything.
    ASSERT_EQ(w.cboFeed[1].text(), "Sea Water SDI<3");
    gInit::mSetFoulingByWaterType(1);
    // The fouling figures carry no unit, so the display column and its internal twin must hold the
    // same number.
    for (int col : {PASS_COL_DISPLAY(1), PASS_COL_INTERNAL(1)}) {
        EXPECT_EQ(pass.number(col, PASS_ROW_FLUX_DECLINE), data.number(16, DATA_ROW_WT_FLUX_DECLINE));
        EXPECT_EQ(pass.number(col, PASS_ROW_SP_INCREASE), data.number(16, DATA_ROW_WT_SP_INCREASE));
    }

    // Selecting "Test" has to write zeros, or the sea-water figures from the first call would
    // linger in the pass table.
    w.cboFeed[1].addItem("Test");
    w.cboFeed[1].setListIndex(8);
    gInit::mSetFoulingByWaterType(1);
    EXPECT_EQ(pass.number(PASS_COL_INTERNAL(1), PASS_ROW_FLUX_DECLINE), 0.0);
    EXPECT_EQ(pass.number(PASS_COL_DISPLAY(1), PASS_ROW_SP_INCREASE), 0.0);

    const platform::Sheet before = pass.toSheet();
    // 0 is not a pass, so the whole table has to stay as it was.
    gInit::mSetFoulingByWaterType(0);
    EXPECT_EQ(pass.toSheet().rows, before.rows);

    // Pass 2 gets 5 and 8 while pass 1 still stands at the zeros of "Test".
    gInit::mSetFoulingByWaterType(2);
    EXPECT_EQ(pass.number(PASS_COL_INTERNAL(2), PASS_ROW_FLUX_DECLINE), 5.0);
    EXPECT_EQ(pass.number(PASS_COL_INTERNAL(2), PASS_ROW_SP_INCREASE), 8.0);
    EXPECT_EQ(pass.number(PASS_COL_DISPLAY(2), PASS_ROW_SP_INCREASE), 8.0);
}

TEST_F(Fouling, FrontFeedControlsCoverTheOthers) {
    app::frmSubMain& w = window();
    gInit::mShowFeedControls(2);
    for (int other : {0, 1}) {
        EXPECT_GT(w.txtTDS[2].zOrderValue(), w.txtTDS[other].zOrderValue());
        EXPECT_GT(w.grdSSIons[2].zOrderValue(), w.grdSSIons[other].zOrderValue());
        EXPECT_GT(w.cboFeed[2].zOrderValue(), w.cboFeed[other].zOrderValue());
    }
    // The three sets of controls lie on the same spot, so the stacking order alone decides which
    // one the user sees.
    EXPECT_EQ(w.txtTDS[2].left(), w.txtTDS[0].left());
    EXPECT_EQ(w.grdSSIons[2].top(), w.grdSSIons[0].top());
}

} // namespace
} // namespace tables_test
