// The Feed tab: the water-source lists and their guard, the ion-analysis switch, ion entries with the
// boron split, the balancing buttons, the number of feeds and the combo cells of the active cell.
#include "design_fixture.h"

#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/ion_column.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"

#include <stdexcept>

namespace input_test {
namespace {

class FeedTab : public DesignTest {
protected:
    double mgL(int feed, int row) { return w().grdSSIons[feed].grid().numberOr(IONS_COL_MGL, row, -1.0); }
};

// ---- Water source -----------------------------------------------------------------------------------

TEST_F(FeedTab, TheTotalsWaterSourceSetsBothFeedsAndFeedTwoSetsNoOther) {
    w().cboFeed[0].userPick(3);
    EXPECT_EQ(w().cboFeed[1].listIndex(), 3);
    EXPECT_EQ(w().cboFeed[2].listIndex(), 3);
    w().cboFeed[2].userPick(1);
    EXPECT_EQ(w().cboFeed[0].listIndex(), 3);
    EXPECT_EQ(w().cboFeed[1].listIndex(), 3);
    w().cboFeed[1].userPick(4);
    EXPECT_EQ(w().cboFeed[0].listIndex(), 4);
    EXPECT_EQ(w().cboFeed[2].listIndex(), 1);
    for (int f = 0; f <= 2; ++f)
        EXPECT_FALSE(w().cboFeed[f].locked()) << f;
    // Feed 1's water type gives pass 1 its fouling rates (Tertiary Effluent SDI<5: data file row 7, 8).
    const auto& data = w().grdSSData.grid();
    EXPECT_EQ(w().grdSSPass.grid().number(PASS_COL_INTERNAL(1), PASS_ROW_FLUX_DECLINE),
              data.number(DATA_COL_WATER_TYPE(5), DATA_ROW_WT_FLUX_DECLINE));
    // With "Auto Design Array" on, the user's choice ends with the notice that the arrays were designed.
    ASSERT_TRUE(w().chkSystem[7].isChecked());
    ASSERT_FALSE(services.messageBoxes.shown().empty());
    EXPECT_EQ(services.messageBoxes.shown().back().title, "Infomation");
    EXPECT_EQ(lastMessage(), message("F", 5));
}

TEST_F(FeedTab, AFailureWhileTheListsMirrorLeavesNoListLocked) {
    w().cboFeed[1].onClick = [] { throw std::runtime_error("design failed"); };
    w().cboFeed[0].userPick(2);
    for (int f = 0; f <= 2; ++f)
        EXPECT_FALSE(w().cboFeed[f].locked()) << f;
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u); // the one report of the failed pick
    EXPECT_NE(lastMessage().find("design failed"), std::string::npos);
}

// ---- Ion analysis and ion entries ---------------------------------------------------------------------

TEST_F(FeedTab, IonAnalysisUnlocksTheIonCellsButTheComputedRows) {
    w().chkIonAnalysis.userClick();
    for (int f = 0; f <= 2; ++f) {
        const auto& g = w().grdSSIons[f].grid();
        EXPECT_TRUE(w().grdSSIons[f].enabled()) << f;
        // The total's pH is computed from the feeds: it looks as its computed TDS box does.
        EXPECT_EQ(w().txtFeedpH[f].enabled(), f != 0) << f;
        EXPECT_FALSE(w().txtTDS[f].enabled()) << f;
        EXPECT_FALSE(g.isLocked(IONS_COL_MGL, ION_NA)) << f;
        EXPECT_FALSE(g.isLocked(IONS_COL_MEQ, ION_SO4)) << f;
        for (int row : {ION_CO3, ION_CO2, ION_BOH3, ROW_TOT_ALK})
            EXPECT_TRUE(g.isLocked(IONS_COL_MGL, row)) << f << " row " << row;
    }
    const auto& total = w().grdSSIons[0].grid();
    EXPECT_FALSE(total.isLocked(IONS_COL_UNIT, ION_CO3));
    EXPECT_FALSE(total.isLocked(IONS_COL_UNIT, ROW_TOT_ALK));
    EXPECT_TRUE(total.isLocked(IONS_COL_UNIT, ION_SIO2));

    w().chkIonAnalysis.userClick();
    for (int f = 0; f <= 2; ++f) {
        EXPECT_TRUE(w().grdSSIons[f].grid().isLocked(IONS_COL_MGL, ION_NA)) << f;
        EXPECT_FALSE(w().grdSSIons[f].enabled()) << f;
    }
    EXPECT_TRUE(w().txtTDS[1].enabled());
    EXPECT_FALSE(w().txtTDS[0].enabled());
}

TEST_F(FeedTab, AnIonEntryFillsItsOtherUnitsTheTotalsAndTheBalance) {
    typeAnalysis({{ION_NA, "46"}, {ION_CL, "71"}});
    const auto& feed = w().grdSSIons[1].grid();
    // 46 mg/L Na x 0.0434972 = 2.00 meq/L (data file factor); 71 mg/L Cl x 0.0282087 = 2.00 meq/L.
    EXPECT_NEAR(feed.numberOr(IONS_COL_MEQ, ION_NA, 0), 2.0, 0.005);
    EXPECT_EQ(w().txtTDS[1].text(), "117.00");
    EXPECT_EQ(w().txtTDS[0].text(), "117.00"); // one feed at 100 %: the total is feed 1
    EXPECT_NEAR(mgL(0, ION_CL), 71.0, 1e-9);
    EXPECT_NEAR(platform::toNumber(w().txtExtraIon[1].text()).value_or(99), 0.0, 0.005);
}

// An ion the user takes out (the cell emptied and left) counts as 0 in every unit column, whichever
// column was emptied; the TDS and the balance count it as 0 too (the other cells never keep 1279.86 mg/L
// as CaCO3 and 25.58 meq/L beside a TDS without the ion).
TEST_F(FeedTab, AnEmptiedIonCellCountsAsZeroInEveryUnit) {
    for (const int emptied : {IONS_COL_MGL, IONS_COL_CACO3, IONS_COL_MEQ}) {
        SCOPED_TRACE(emptied);
        typeAnalysis({{ION_NA, "46"}, {ION_CA, "512.8"}});
        platform::Grid& feed = w().grdSSIons[1].grid();
        ASSERT_TRUE(feed.userMoveTo(emptied, ION_CA));
        ASSERT_TRUE(feed.userBeginEdit());
        feed.userEditText("");
        // Half-way, while the cell is still being edited, the other units already count it as 0.
        EXPECT_EQ(feed.numberOr(IONS_COL_MGL == emptied ? IONS_COL_MEQ : IONS_COL_MGL, ION_CA, -1), 0.0);
        feed.userCommitEdit();
        for (int col : {IONS_COL_MGL, IONS_COL_CACO3, IONS_COL_MEQ})
            EXPECT_EQ(feed.numberOr(col, ION_CA, -1), 0.0) << col;
        EXPECT_EQ(w().txtTDS[1].text(), "46.00");
        EXPECT_NEAR(mgL(0, ION_CA), 0.0, 1e-12);
        EXPECT_NEAR(platform::toNumber(w().txtTotCat[1].text()).value_or(-1), 2.0, 0.005); // Na alone
    }
}

TEST_F(FeedTab, TotalBoronSplitsAtTheFeedsOwnPh) {
    typeAnalysis({});
    w().txtFeedpH[1].setText("8.5");
    typeCell(w().grdSSIons[1], IONS_COL_MGL, ION_B, "1.2");
    const platform::Calc expected = gCalcIon::mCalcBoricAcid(8.5, 1.2);
    ASSERT_TRUE(expected);
    EXPECT_NEAR(chem::keptNumber(w().grdSSIons[1].grid(), IONS_COL_MGL, ION_BOH3).value_or(-1),
                expected.value, 1e-9);
}

// ---- Balancing --------------------------------------------------------------------------------------------

TEST_F(FeedTab, BalancingButtonsMoveSodiumAndChlorideByTheExtraIon) {
    // Charges of 1 for Na and Cl (data file); X = cations - anions in meq/L.
    struct Case {
        const char* what;
        int button;
        const char* extra;
        double na, cl;       // expected mg/L after the button
        const char* message; // "" or the refusing message's key
    };
    const Case cases[] = {
        {"Adjust Na, X = 2", 1, "2", 100 - 2 * 23.0, 100, ""},
        {"Adjust Na, X = 0", 1, "0", 100, 100, ""},
        {"Adjust Na below 0", 1, "5", 100, 100, "FMSG001"},
        {"Adjust Cl, X = 2", 2, "2", 100, 100 + 2 * 35.5, ""},
        {"Adjust Cl below 0", 2, "-3", 100, 100, "FMSG002"},
        // Both by the same mass, X x 23 x 35.5 / 58.5 mg/L, rounded to 2 decimals.
        {"Adjust NaCl, X = 1", 3, "1", 100 - 13.96, 100 + 13.96, ""},
        {"Adjust NaCl, chloride below 0", 3, "-8", 100, 100, "FMSG002"},
        {"extra ion not a number", 1, "abc", 100, 100, "GMSG001"},
    };
    for (const Case& c : cases) {
        app::resetAppWindows();
        window().show();
        typeAnalysis({{ION_NA, "100"}, {ION_CL, "100"}});
        w().txtExtraIon[1].setText(c.extra);
        const std::size_t before = services.messageBoxes.shown().size();
        w().cmdFeed[c.button].userClick();
        EXPECT_NEAR(mgL(1, ION_NA), c.na, 1e-9) << c.what;
        EXPECT_NEAR(mgL(1, ION_CL), c.cl, 1e-9) << c.what;
        if (*c.message == '\0') {
            EXPECT_EQ(services.messageBoxes.shown().size(), before) << c.what;
        } else {
            ASSERT_EQ(services.messageBoxes.shown().size(), before + 1) << c.what;
            EXPECT_EQ(lastMessage(), message(std::string(c.message, 1).c_str(), std::stoi(c.message + 4)))
                << c.what;
        }
    }
}

TEST_F(FeedTab, ResetToZeroZeroesTheComputedRowsToo) {
    typeAnalysis({{ION_NA, "100"}, {ION_HCO3, "120"}});
    w().cmdFeed[4].userClick();
    const auto& feed = w().grdSSIons[1].grid();
    EXPECT_EQ(feed.number(IONS_COL_MGL, ION_NA), 0.0);
    EXPECT_EQ(feed.number(IONS_COL_MGL, ION_CO2), 0.0);
    EXPECT_EQ(platform::trimBlanks(feed.text(IONS_COL_CACO3, ROW_TOT_ALK)), ""); // a blank
    EXPECT_EQ(w().txtTDS[1].text(), "0.00");
}

// ---- Number of feeds -----------------------------------------------------------------------------------

TEST_F(FeedTab, TheSecondFeedComesWithTheTotalAndGoesWithoutCounting) {
    w().udcFeed.userUp();
    EXPECT_EQ(w().txtFeedQty.text(), "2");
    EXPECT_TRUE(w().sstFeed.tabVisible(0));
    EXPECT_TRUE(w().sstFeed.tabVisible(2));
    EXPECT_FALSE(w().grdSSIons[0].grid().isColumnHidden(IONS_COL_BLEND));
    EXPECT_EQ(w().grdSSIons[0].width(), 6405);
    EXPECT_TRUE(w().txtGPM[2].enabled());
    EXPECT_EQ(w().grdSSPass.grid().number(PASS_COL_INTERNAL(1), PASS_ROW_FLUX_DECLINE), 5.0);
    w().udcFeed.userUp(); // two is the most
    EXPECT_EQ(w().txtFeedQty.text(), "2");

    // Feed 2 takes 10 m3/hr of 16.81: then one feed again.
    w().sstFeed.userPickTab(2);
    ASSERT_TRUE(enter(w().txtGPM[2], "10"));
    EXPECT_EQ(w().txtPercent[2].text(), "59.48"); // 10 / 0.22712 = 44.03 gpm of 74.03 gpm
    w().udcFeed.userDown();
    EXPECT_EQ(w().txtFeedQty.text(), "1");
    EXPECT_EQ(w().sstFeed.tab(), 1);
    EXPECT_FALSE(w().sstFeed.tabVisible(2));
    EXPECT_EQ(w().txtGPM[2].tag(), "0");
    EXPECT_EQ(w().txtGPM[2].text(), "0.00"); // the flow boxes' own form
    EXPECT_EQ(w().txtPercent[2].text(), ".00");
    EXPECT_EQ(w().txtPercent[1].text(), "100.00");
    EXPECT_EQ(w().txtGPM[0].tag(), w().txtGPM[1].tag());
    EXPECT_FALSE(w().txtGPM[2].enabled());
    w().udcFeed.userDown(); // one is the least
    EXPECT_EQ(w().txtFeedQty.text(), "1");
}

// Two feeds at pH 7.4 and 7.8 mixed half and half make a total at the mixed water's pH, shown to two
// decimals, not a pH of 7.00 with a CO2 of 29.85 mg/L beside a blend column of 10.15. Mixed
// at I = 0 these waters give pH 7.608 (the carbonate test's reference); their salt moves the constants
// of the feeds and of the mixture alike, so the mixture stays within 0.02 of it. The total's CO2 then
// lies near the feeds' CO2 mixed by flow (10 % here: mixing turns a little CO2 and CO3 into HCO3). One
// feed again: the total is feed 1's water and takes its pH.
TEST_F(FeedTab, TheTotalsPhIsTheMixedWatersPh) {
    typeAnalysis({{ION_NA, "60"}, {ION_HCO3, "150"}});
    w().udcFeed.userUp();
    w().sstFeed.userPickTab(2);
    for (const auto& [row, text] : {std::pair{ION_NA, "100"}, {ION_HCO3, "250"}})
        typeCell(w().grdSSIons[2], IONS_COL_MGL, row, text);
    ASSERT_TRUE(enter(w().txtFeedpH[2], "7.8"));
    w().sstFeed.userPickTab(1);
    ASSERT_TRUE(enter(w().txtFeedpH[1], "7.4"));
    ASSERT_TRUE(enter(w().txtGPM[1], "10"));
    ASSERT_TRUE(enter(w().txtGPM[2], "10"));
    ASSERT_EQ(w().txtPercent[2].text(), "50.00");
    w().sstFeed.userPickTab(0);

    const std::string shown = w().txtFeedpH[0].text();
    EXPECT_NEAR(std::stod(shown), 7.608, 0.02);
    EXPECT_EQ(platform::numberText(platform::roundHalfEven(std::stod(shown), 2)), shown);
    EXPECT_TRUE(w().txtFeedpH[0].locked()); // computed, not typed
    const platform::Grid& total = w().grdSSIons[0].grid();
    const double blendCo2 = total.numberOr(IONS_COL_BLEND, ION_CO2, -1);
    EXPECT_NEAR(total.numberOr(IONS_COL_MGL, ION_CO2, -1), blendCo2, 0.1 * blendCo2);

    // A feed at a new temperature has new carbonate: the blend follows it, and the total's pH with it.
    w().sstFeed.userPickTab(2);
    ASSERT_TRUE(enter(w().txtTemp[2], "35"));
    const auto co2 = [&](int feed) {
        return window().grdSSIons[feed].grid().numberOr(IONS_COL_MGL, ION_CO2, -1);
    };
    EXPECT_NEAR(total.numberOr(IONS_COL_BLEND, ION_CO2, -1), (co2(1) + co2(2)) / 2,
                0.0051); // cells shown to two decimals
    EXPECT_NE(w().txtFeedpH[0].text(), shown);

    w().udcFeed.userDown();
    EXPECT_EQ(w().txtFeedpH[0].text(), "7.4");
}

// Feed 2 at pH 8.0 and 35 C, then one feed and two again: feed 2 shows feed 1's pH 7.4 and keeps its
// temperature, and its carbonate rows are those of that pH and temperature, as entering the same pH again
// gives them (CO3 0.45 and CO2 13.02 mg/L, not pH 8.0's 1.80 and 3.27).
// The total, fed by feed 1 alone, is feed 1's water.
TEST_F(FeedTab, AFeedShownAgainHasTheCarbonateOfItsBoxes) {
    typeAnalysis({{ION_NA, "60"}, {ION_HCO3, "150"}, {ION_B, "1"}});
    ASSERT_TRUE(enter(w().txtFeedpH[1], "7.4"));
    w().udcFeed.userUp();
    w().sstFeed.userPickTab(2);
    for (const auto& [row, text] : {std::pair{ION_NA, "100"}, {ION_HCO3, "250"}, {ION_B, "1"}})
        typeCell(w().grdSSIons[2], IONS_COL_MGL, row, text);
    ASSERT_TRUE(enter(w().txtTemp[2], "35"));
    ASSERT_TRUE(enter(w().txtFeedpH[2], "8.0"));
    w().udcFeed.userDown();
    w().udcFeed.userUp();
    ASSERT_EQ(w().txtFeedpH[2].text(), "7.4");
    const auto carbonate = [&](int feed) {
        std::string rows;
        for (int row : {ION_HCO3, ION_CO3, ION_CO2, ION_BOH3, ROW_TOT_ALK})
            rows += w().grdSSIons[feed].grid().text(IONS_COL_MGL, row) + " ";
        return rows;
    };
    const std::string shown = carbonate(2);
    const std::string total = carbonate(0);
    EXPECT_EQ(total, carbonate(1));
    w().sstFeed.userPickTab(2);
    ASSERT_TRUE(enter(w().txtFeedpH[2], "7.4"));
    EXPECT_EQ(shown, carbonate(2));
    EXPECT_EQ(total, carbonate(0));
}

// ---- Combo cells ----------------------------------------------------------------------------------------

// ---- Computed boxes ----------------------------------------------------------------------------------

// Every box the program works out and the user cannot type into looks as the total's computed pH and flow
// do (disabled, greyed) and still shows its figure, whatever the ion analysis and the number of feeds: the
// conductivity, the ion sums, the total's TDS and the pretreatment dose. The boxes the user types into,
// the total's temperature (it sets every feed's) and the balance the buttons work from, stay open.
TEST_F(FeedTab, ComputedBoxesLookComputed) {
    const auto lookComputed = [&](const char* when) {
        SCOPED_TRACE(when);
        std::vector<platform::forms::TextBox*> computed{&w().txtTDS[0], &w().txtFeedpH[0], &w().txtGPM[0],
                                                        &w().txtChemDoRate};
        for (int f = 0; f <= 2; ++f)
            for (platform::forms::TextBox* box : {&w().txtEcond[f], &w().txtTotCat[f], &w().txtTotAn[f]})
                computed.push_back(box);
        for (platform::forms::TextBox* box : computed) {
            EXPECT_FALSE(box->enabled()) << box->displayName();
            EXPECT_TRUE(box->visible()) << box->displayName();
        }
        for (platform::forms::TextBox* box : {&w().txtTemp[0], &w().txtTemp[1], &w().txtExtraIon[1]})
            EXPECT_TRUE(box->enabled()) << box->displayName();
    };
    lookComputed("at start");
    w().udcFeed.userUp();
    lookComputed("two feeds, TDS only");
    typeAnalysis({{ION_NA, "46"}, {ION_CL, "71"}});
    lookComputed("with an ion analysis");
    // 46 mg/L Na x 0.0434972 = 2.001 meq/L, 71 mg/L Cl x 0.0282087 = 2.003 meq/L (data file factors),
    // shown to three decimals in the greyed boxes.
    EXPECT_EQ(w().txtTotCat[1].text(), "2.001");
    EXPECT_EQ(w().txtTotAn[1].text(), "2.003");
    EXPECT_NE(w().txtEcond[1].text(), "0");
    w().chkIonAnalysis.userClick();
    lookComputed("the analysis switched off again");
    w().udcFeed.userDown();
    lookComputed("one feed again");
}

TEST_F(FeedTab, TheUnitColumnIsAComboOnlyWhileItsCellIsActive) {
    w().chkIonAnalysis.userClick();
    platform::Grid& total = w().grdSSIons[0].grid();
    ASSERT_TRUE(total.userMoveTo(IONS_COL_UNIT, ION_CO3));
    EXPECT_EQ(total.cellType(IONS_COL_UNIT, ION_CO3).kind, platform::CellKind::Combo);
    ASSERT_TRUE(total.userPickComboItem(1));
    EXPECT_EQ(total.text(IONS_COL_UNIT, ION_CO3), "as CaCO3");
    ASSERT_TRUE(total.userMoveTo(IONS_COL_MGL, ION_NA));
    EXPECT_EQ(total.cellType(IONS_COL_UNIT, ION_CO3).kind, platform::CellKind::Edit);
    EXPECT_EQ(total.text(IONS_COL_UNIT, ION_CO3), "as CaCO3");

    platform::Grid& info = w().grdSSFeedInfo.grid();
    ASSERT_TRUE(info.userMoveTo(2, 2));
    ASSERT_TRUE(info.userMoveTo(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI));
    EXPECT_EQ(info.cellType(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI).kind, platform::CellKind::Combo);
    ASSERT_TRUE(info.userPickComboItem(0));
    EXPECT_EQ(info.text(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI), "5 min");
    ASSERT_TRUE(info.userMoveTo(2, 1));
    EXPECT_EQ(info.cellType(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI).kind, platform::CellKind::Edit);
}

} // namespace
} // namespace input_test
