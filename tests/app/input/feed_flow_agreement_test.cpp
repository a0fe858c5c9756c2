// The feed boxes and the pass table tell of one feed flow: after the number of feeds changes, in the
// form every flow box shows, and when Result runs the projection.
#include "design_fixture.h"
#include "pass_table_state.h"

#include "app/engine/engine_globals.h"

#include <cmath>

namespace input_test {
namespace {

class FeedFlowAgreement : public DesignTest {
protected:
    void TearDown() override {
        app::resetEngineGlobals();
        DesignTest::TearDown();
    }
    platform::Grid& pass() { return w().grdSSPass.grid(); }
    double passFeedGpm() { return pass().numberOr(PASS_COL_INTERNAL(1), PASS_ROW_FEED, -1); }
    static double tag(const Control& box) { return std::stod(box.tag()); }

    // A TDS-only design in m3/hr: 30 m3/hr of permeate at 75 % from 1,000 mg/L, so 40 m3/hr of feed.
    void design30At75() {
        ASSERT_EQ(w().cboUnit[0].text(), "m3/hr");
        ASSERT_TRUE(enter(w().txtTDS[1], "1000"));
        typeCell(w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, "75");
        typeCell(w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_PERMEATE, "30");
    }
    // The projection's pass-1 recovery: product over raw feed.
    double projectedRecovery() {
        const platform::Grid& s = w().grdSSpMain.grid();
        return s.numberOr(MAIN_COL_SYS_PROD, ROW_FLOW, 0) / s.numberOr(MAIN_COL_RAW_FEED, ROW_FLOW, 1);
    }
};

// The pass table's feed reaches the total feed box in the box's own form and with the factor every other
// flow is shown with: 30 / 0.75 = 40 m3/hr is 176.12 gpm, 176.12 x 0.22712 = 40.0004, shown 40.00 as in
// the pass table (not "39.97924", nor 39.98 from a factor of 0.227).
TEST_F(FeedFlowAgreement, TheTotalFeedBoxShowsItsOwnForm) {
    design30At75();
    EXPECT_EQ(w().grdSSPass.grid().displayText(PASS_COL_DISPLAY(1), PASS_ROW_FEED), "40.00");
    EXPECT_EQ(w().txtGPM[0].text(), "40.00");
    EXPECT_EQ(w().txtGPM[1].text(), "40.00");
    EXPECT_NEAR(tag(w().txtGPM[0]), passFeedGpm(), 1e-9);
}

// Feeds of 25.19 and 14.79 m3/hr, then one feed: feed 1 takes the whole pass-1 feed, so that Result runs
// the plant at its 75 % (feed 1 left alone as the total would give 100 % recovery, 8,977.83 bar and a
// concentrate of 998,587 mg/L). Up to two feeds again keeps the agreement.
TEST_F(FeedFlowAgreement, FewerFeedsStillCarryThePassFeed) {
    design30At75();
    w().udcFeed.userUp();
    ASSERT_TRUE(enter(w().txtTDS[2], "1000"));
    ASSERT_TRUE(enter(w().txtGPM[1], "25.19"));
    ASSERT_TRUE(enter(w().txtGPM[2], "14.79"));
    w().udcFeed.userDown();
    EXPECT_NEAR(tag(w().txtGPM[0]), passFeedGpm(), 1e-9);
    EXPECT_NEAR(tag(w().txtGPM[1]), passFeedGpm(), 1e-9);
    // The flows typed were the plant's feed: 25.19 + 14.79 m3/hr.
    EXPECT_EQ(pass().displayText(PASS_COL_DISPLAY(1), PASS_ROW_FEED), "39.98");
    EXPECT_EQ(w().txtGPM[1].text(), "39.98");
    EXPECT_EQ(w().txtPercent[1].text(), "100.00");

    w().cmdPJT_Click(1);
    EXPECT_TRUE(services.messageBoxes.shown().empty()) << lastMessage();
    // The engine's flow tolerance is 0.2 %.
    EXPECT_NEAR(projectedRecovery(), 0.75, 0.002);

    w().udcFeed.userUp();
    EXPECT_NEAR(tag(w().txtGPM[0]), passFeedGpm(), 1e-9);
    EXPECT_NEAR(tag(w().txtGPM[1]) + tag(w().txtGPM[2]), passFeedGpm(), 1e-9);
}

// What the user types is the plant. Two feeds typed as 25 and 15 m3/hr make a total of 40.00, which
// becomes the pass-1 feed, and the pass table follows at its recovery (permeate 30.00 at 75 %); Result
// projects those 40 m3/hr (not the pass table's 6.81 with only the typed shares kept). A pass-table edit
// afterwards still shares its feed over the feeds as their flows share it.
TEST_F(FeedFlowAgreement, TypedFeedFlowsAreThePlant) {
    ASSERT_TRUE(enter(w().txtTDS[1], "1000"));
    ASSERT_EQ(pass().displayText(PASS_COL_DISPLAY(1), PASS_ROW_FEED), "6.81"); // the new project's
    w().udcFeed.userUp();
    ASSERT_TRUE(enter(w().txtTDS[2], "1000"));
    ASSERT_TRUE(enter(w().txtGPM[1], "25"));
    ASSERT_TRUE(enter(w().txtGPM[2], "15"));
    EXPECT_EQ(w().txtGPM[0].text(), "40.00");
    EXPECT_EQ(w().txtGPM[1].text(), "25.00");
    EXPECT_EQ(w().txtGPM[2].text(), "15.00");
    EXPECT_EQ(pass().displayText(PASS_COL_DISPLAY(1), PASS_ROW_FEED), "40.00");
    EXPECT_EQ(pass().displayText(PASS_COL_DISPLAY(1), PASS_ROW_PERMEATE), "30.00");
    EXPECT_NEAR(tag(w().txtGPM[0]), passFeedGpm(), 1e-9);

    w().cmdPJT_Click(1);
    EXPECT_TRUE(services.messageBoxes.shown().empty()) << lastMessage();
    // 40 m3/hr is 176.12 gpm (0.22712 m3/hr per gpm); the engine's flow tolerance is 0.2 %.
    const platform::Grid& s = w().grdSSpMain.grid();
    EXPECT_NEAR(s.numberOr(MAIN_COL_RAW_FEED, ROW_FLOW, 0), 176.12, 1e-9);
    EXPECT_NEAR(projectedRecovery(), 0.75, 0.002);

    typeCell(w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_PERMEATE, "45");
    EXPECT_EQ(w().txtGPM[0].text(), "60.00");
    EXPECT_EQ(w().txtGPM[1].text(), "37.50");
    EXPECT_EQ(w().txtGPM[2].text(), "22.50");
}

// A pass table the feed boxes cannot follow (pass 1's recovery left empty, as a project saved before the
// table refused that keeps it) is not passed over in silence when the boxes are to follow it again: here
// a second feed, as after an Open or a case switch. The boxes would show the flows before.
TEST_F(FeedFlowAgreement, APassTableTheFeedBoxesCannotFollowIsReported) {
    design30At75();
    pass().setText(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, "");
    w().udcFeed.userUp();
    EXPECT_EQ(messages(), std::vector<std::string>{message("S", 7, "")});
    EXPECT_NE(message("S", 7, ""), "");
}

// With "Auto Design Array" on, feeds typed on the Feed tab lay the arrays out for the permeate they give,
// as an entry in the pass table does: 40 m3/hr at 75 % is sized as typing the recovery again sizes it
// (the arrays once stayed as designed for the new project's 6.81 m3/hr: one vessel at 168 lmh).
TEST_F(FeedFlowAgreement, TypedFeedsDesignTheArrays) {
    ASSERT_TRUE(w().chkSystem[7].isChecked());
    ASSERT_TRUE(enter(w().txtTDS[1], "1000"));
    w().udcFeed.userUp();
    ASSERT_TRUE(enter(w().txtTDS[2], "1000"));
    ASSERT_TRUE(enter(w().txtGPM[1], "25"));
    ASSERT_TRUE(enter(w().txtGPM[2], "15"));
    ASSERT_EQ(pass().displayText(PASS_COL_DISPLAY(1), PASS_ROW_PERMEATE), "30.00");
    const auto layout = [&] {
        const platform::Grid& arrays = w().grdSSArray[1].grid();
        std::string out = pass().text(PASS_COL_DISPLAY(1), PASS_ROW_ARRAY_COUNT) + " arrays, flux " +
                          pass().text(PASS_COL_DISPLAY(1), PASS_ROW_AVG_FLUX);
        for (int col = 1; col <= arrays.columnCount(); ++col)
            for (int row : {ARRAY_ROW_MODEL, ARRAY_ROW_VESSELS, ARRAY_ROW_ELEMENTS})
                out += " " + arrays.text(col, row);
        return out;
    };
    const std::string typedFeeds = layout();
    typeCell(w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, "75");
    ASSERT_TRUE(w().chkSystem[7].isChecked());
    EXPECT_EQ(typedFeeds, layout());
}

// A flow box or the Scaling tab's recovery box that the user only passes through changes nothing: here
// pass 2's recovery typed at 90 % has made pass 1's permeate 51 / 0.9 = 56.6667 m3/hr, shown 56.67; the
// feed box's 75.56 taken again would make the pass-2 permeate 51.00 of 56.67, and a balance from the
// recovery box would take pass 1's 249.50 gpm inside from the 56.67 shown (249.52).
TEST_F(FeedFlowAgreement, BoxesPassedThroughChangeNothing) {
    // A brackish analysis: the Scaling tab opens only for an analysis with calcium and sulfate.
    typeAnalysis(
        {{ION_NA, "650"}, {ION_CA, "80"}, {5, "30"}, {ION_CL, "900"}, {ION_SO4, "200"}, {ION_HCO3, "250"}});
    typeCell(w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, "75");
    typeCell(w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_PERMEATE, "60");
    w().sstIF.userPickTab(2);
    w().udcPass.userUp();
    typeCell(w().grdSSPass, PASS_COL_DISPLAY(2), PASS_ROW_PERMEATE, "51");
    typeCell(w().grdSSPass, PASS_COL_DISPLAY(2), PASS_ROW_RECOVERY, "90");
    const std::string before = passTableState(w());
    w().sstIF.userPickTab(0);
    ASSERT_TRUE(w().txtGPM[1].setFocus());
    ASSERT_TRUE(w().userMoveFocus(&w().txtPJTName));
    EXPECT_EQ(passTableState(w()), before);
    w().sstIF.userPickTab(1);
    ASSERT_TRUE(w().txtSysRecv.setFocus());
    ASSERT_TRUE(w().userMoveFocus(&w().txtPJTName));
    EXPECT_EQ(passTableState(w()), before);
}

} // namespace
} // namespace input_test
