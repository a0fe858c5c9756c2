// The Feed tab's value boxes: ranges checked in internal units, the forms of accepted values, the second
// values in gpm and deg C, totals and shares, and the temperature copied to the scaling and system boxes.
#include "design_fixture.h"

namespace input_test {
namespace {

class FeedBoxes : public DesignTest {
protected:
    static double tag(const Control& box) { return std::stod(box.tag()); }
};

TEST_F(FeedBoxes, AFlowIsCheckedInGpmWhateverUnitItIsTypedIn) {
    ASSERT_EQ(w().cboUnit[0].text(), "m3/hr"); // a new user's flow unit
    // 999.99 gpm x 0.22712 = 227.118 m3/hr is the most.
    ASSERT_TRUE(enter(w().txtGPM[1], "227"));
    EXPECT_EQ(w().txtGPM[1].text(), "227.00");
    // 999.47 gpm: the flow is the plant's, as the pass table keeps it (gpm to two decimals).
    EXPECT_NEAR(tag(w().txtGPM[1]), 227 / 0.22712, 0.005);
    EXPECT_EQ(w().txtGPM[1].tag(), w().grdSSPass.grid().text(PASS_COL_INTERNAL(1), PASS_ROW_FEED));
    EXPECT_EQ(w().txtGPM[1].tipText(), "GPM = " + w().txtGPM[1].tag());
    EXPECT_EQ(w().txtGPM[0].text(), "227.00");
    EXPECT_EQ(w().txtGPM[0].tag(), w().txtGPM[1].tag());

    EXPECT_FALSE(enter(w().txtGPM[1], "228")); // 1003.87 gpm: refused, and the focus stays
    EXPECT_EQ(w().txtGPM[1].text(), "227.00"); // the last accepted flow is shown again
    EXPECT_EQ(lastMessage(), message("G", 2, "0", "999.99"));
    EXPECT_EQ(w().activeControl(), &w().txtGPM[1]);
    EXPECT_NEAR(tag(w().txtGPM[1]), 227 / 0.22712, 0.005); // the last accepted flow stays

    EXPECT_FALSE(enter(w().txtGPM[1], "lots"));
    EXPECT_EQ(lastMessage(), message("G", 1));

    ASSERT_TRUE(enter(w().txtGPM[1], "0"));
    EXPECT_EQ(w().txtGPM[1].text(), "0.00");
    EXPECT_EQ(w().txtGPM[1].tag(), "0");
}

TEST_F(FeedBoxes, ATypedFlowSurvivesAChangeOfTheFlowUnit) {
    ASSERT_TRUE(enter(w().txtGPM[1], "83.33"));
    w().cboUnit[0].userPick(1);                // GPM
    EXPECT_EQ(w().txtGPM[1].text(), "366.90"); // 83.33 / 0.22712
    ASSERT_TRUE(enter(w().txtGPM[1], "400"));
    EXPECT_EQ(w().txtGPM[1].tag(), "400");
}

TEST_F(FeedBoxes, TheEnterKeyChecksAFlow) {
    w().txtGPM[1].setFocus();
    w().txtGPM[1].userType("9999");
    w().txtGPM[1].userKeyDown(13, 0);
    EXPECT_EQ(lastMessage(), message("G", 2, "0", "999.99"));
}

TEST_F(FeedBoxes, SharesFollowTheFlowsWhileTheTotalIsNotZero) {
    w().udcFeed.userUp();
    w().cboUnit[0].userPick(1); // GPM
    ASSERT_TRUE(enter(w().txtGPM[1], "75"));
    ASSERT_TRUE(enter(w().txtGPM[2], "25"));
    EXPECT_EQ(w().txtPercent[1].text(), "75.00");
    EXPECT_EQ(w().txtPercent[2].text(), "25.00");
    EXPECT_EQ(w().txtGPM[0].text(), "100.00");
    ASSERT_TRUE(enter(w().txtGPM[1], "0"));
    EXPECT_EQ(w().txtPercent[1].text(), ".00");
    EXPECT_EQ(w().txtPercent[2].text(), "100.00");
    ASSERT_TRUE(enter(w().txtGPM[2], "0"));
    EXPECT_EQ(w().txtPercent[1].text(), ".00"); // a total of 0 leaves the shares as they were
    EXPECT_EQ(w().txtPercent[2].text(), "100.00");
}

TEST_F(FeedBoxes, ATemperatureInFahrenheitKeepsCelsiusBehindAndReachesEveryTemperatureBox) {
    w().cboUnit[3].userPick(1); // F
    ASSERT_TRUE(enter(w().txtTemp[1], "212"));
    // Feed 1 at 100 % makes the total; the total's goes to the scaling and system boxes.
    for (TextBox* box : {&w().txtTemp[0], &w().txtTemp[1], &w().txtScTemp, &w().txtSysTemp}) {
        EXPECT_EQ(box->text(), "212.00") << box->displayName();
        EXPECT_EQ(box->tag(), "100") << box->displayName();
        EXPECT_EQ(box->tipText(), "C = 100") << box->displayName();
    }
    // The total's temperature goes to both feeds.
    ASSERT_TRUE(enter(w().txtTemp[0], "50"));
    EXPECT_EQ(w().txtTemp[2].text(), "50.00");
    EXPECT_EQ(w().txtTemp[2].tag(), "10");
}

// The System tab's temperature is the feeds' temperature: after it, each feed's carbonate and the blend
// of the two are those the Feed tab's own temperature box gives them (12 to 32 C there once left the
// feeds' CO2 and CO3 at their 12 C split until Result).
TEST_F(FeedBoxes, TheSystemTemperatureWorksTheFeedsOutAtIt) {
    typeAnalysis({{ION_NA, "60"}, {ION_HCO3, "150"}});
    ASSERT_TRUE(enter(w().txtFeedpH[1], "7.4"));
    w().udcFeed.userUp();
    w().sstFeed.userPickTab(2);
    for (const auto& [row, text] : {std::pair{ION_NA, "100"}, {ION_HCO3, "250"}})
        typeCell(w().grdSSIons[2], IONS_COL_MGL, row, text);
    ASSERT_TRUE(enter(w().txtFeedpH[2], "7.8"));
    ASSERT_TRUE(enter(w().txtGPM[1], "10"));
    ASSERT_TRUE(enter(w().txtGPM[2], "10"));
    ASSERT_TRUE(enter(w().txtTemp[0], "12"));
    const auto carbonate = [&] {
        std::string rows;
        for (int feed = 0; feed <= 2; ++feed)
            for (int row : {ION_CO3, ION_CO2, ROW_TOT_ALK})
                rows += w().grdSSIons[feed].grid().text(IONS_COL_MGL, row) + " ";
        for (int row : {ION_CO3, ION_CO2})
            rows += w().grdSSIons[0].grid().text(IONS_COL_BLEND, row) + " ";
        return rows + w().txtFeedpH[0].text();
    };
    const std::string at12 = carbonate();

    w().sstIF.userPickTab(2);
    ASSERT_TRUE(enter(w().txtSysTemp, "32"));
    const std::string bySystemTab = carbonate();
    EXPECT_NE(bySystemTab, at12);
    w().sstIF.userPickTab(0);
    ASSERT_TRUE(enter(w().txtTemp[0], "12"));
    ASSERT_EQ(carbonate(), at12);
    ASSERT_TRUE(enter(w().txtTemp[0], "32"));
    EXPECT_EQ(carbonate(), bySystemTab);
}

// A refused entry keeps the focus, shows the box's last accepted value again and sets nothing off: the
// feed's figures stay what the accepted value gave (a refused pH of 15 leaves no "1" behind and no CO2
// computed at pH 1).
TEST_F(FeedBoxes, ARefusedEntryIsNeverUsed) {
    typeAnalysis({{ION_NA, "100"}, {ION_CA, "40"}, {ION_HCO3, "150"}});
    w().udcFeed.userUp();
    w().sstFeed.userPickTab(1);
    ASSERT_TRUE(enter(w().txtFeedpH[1], "7.5"));
    ASSERT_TRUE(enter(w().txtTemp[1], "20"));
    ASSERT_TRUE(enter(w().txtGPM[1], "6"));
    ASSERT_TRUE(enter(w().txtGPM[2], "4")); // shares 60 and 40
    struct Case {
        const char* what;
        TextBox& box;
        const char* typed;
        std::string message;
    };
    const Case cases[] = {
        {"pH above its range", w().txtFeedpH[1], "15", message("G", 2, "1", "14")},
        {"pH not a number", w().txtFeedpH[1], "seven", message("G", 1)},
        {"temperature not a number", w().txtTemp[1], "abc", message("G", 1)},
        {"flow above its range", w().txtGPM[2], "500", message("G", 2, "0", "999.99")},
        {"flow not a number", w().txtGPM[1], "lots", message("G", 1)},
    };
    const platform::Grid& feed = w().grdSSIons[1].grid();
    const platform::Grid& total = w().grdSSIons[0].grid();
    for (const Case& c : cases) {
        // The user leaves the box the last case refused: it holds an accepted value and lets go.
        ASSERT_TRUE(w().userMoveFocus(&w().txtPJTName)) << c.what;
        const std::string before = c.box.text();
        const std::string co2 = feed.text(IONS_COL_MGL, ION_CO2);
        const std::string alkalinity = feed.text(IONS_COL_MGL, ROW_TOT_ALK);
        const std::string blend = total.text(IONS_COL_BLEND, ION_NA);
        const std::string temperature = w().txtSysTemp.text();
        EXPECT_FALSE(enter(c.box, c.typed)) << c.what;
        EXPECT_EQ(w().activeControl(), &c.box) << c.what;
        EXPECT_EQ(lastMessage(), c.message) << c.what;
        EXPECT_EQ(c.box.text(), before) << c.what;
        EXPECT_EQ(feed.text(IONS_COL_MGL, ION_CO2), co2) << c.what;
        EXPECT_EQ(feed.text(IONS_COL_MGL, ROW_TOT_ALK), alkalinity) << c.what;
        EXPECT_EQ(total.text(IONS_COL_BLEND, ION_NA), blend) << c.what;
        EXPECT_EQ(w().txtSysTemp.text(), temperature) << c.what;
    }
    EXPECT_EQ(w().txtFeedpH[1].text(), "7.5");
    EXPECT_EQ(w().txtTemp[1].text(), "20.00");

    // A box that never held a value of its range falls back to the minimum, as before.
    w().txtTDS[2].setText("abc");
    bool cancel = false;
    w().txtTDS_Validate(2, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(w().txtTDS[2].text(), "0");
}

TEST_F(FeedBoxes, ATdsIsFormattedAndReachesTheTotal) {
    EXPECT_FALSE(enter(w().txtTDS[1], "1000000"));
    EXPECT_EQ(lastMessage(), message("G", 2, "0", "999999.99"));
    ASSERT_TRUE(enter(w().txtTDS[1], "1234.5"));
    EXPECT_EQ(w().txtTDS[1].text(), "1,234.50");
    EXPECT_EQ(w().txtTDS[0].text(), "1,234.50"); // one feed at 100 %
}

TEST_F(FeedBoxes, APhIsCheckedAndTheTotalTakesFeedOnesWithOneFeed) {
    typeAnalysis({{ION_NA, "100"}, {ION_HCO3, "150"}});
    ASSERT_TRUE(enter(w().txtFeedpH[1], "7.50"));
    EXPECT_EQ(w().txtFeedpH[1].text(), "7.5");
    EXPECT_EQ(w().txtFeedpH[0].text(), "7.5");
}

TEST_F(FeedBoxes, ATdsTypedWithAnAnalysisIsPassedOnButKeepsTheFocus) {
    typeAnalysis({{ION_NA, "100"}});
    w().txtTDS[1].setText("250");
    bool cancel = false;
    w().txtTDS_Validate(1, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(w().txtTDS[1].text(), "250.00");
}

} // namespace
} // namespace input_test
