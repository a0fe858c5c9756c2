// The permeate split of pass 1: taken from the front elements, in balance with the array permeates and
// the pass-1 permeate, made once per projection.
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_feed.h"
#include "app/engine/split.h"
#include "app/tables/unknown_value.h"
#include "tests/app/engine/projection_fixture.h"

using namespace engine_test;

TEST_F(ProjectionTest, SplitWithinTheFirstElementTakesItsPermeate) {
    run(twoPassDesign()); // 20 gpm of a first element that gives about 30 gpm over its ten vessels
    const platform::Grid& elements = window().grdSSpElement.grid();
    EXPECT_NEAR(S(MAIN_COL_SPLIT, ROW_FLOW), 20.0, 1e-4);
    for (int i : {ION_NA, ION_CL})
        EXPECT_NEAR(S(MAIN_COL_SPLIT, i), elements.numberOr(STREAM_COL_PERM(1), i, 0), 1e-4);
    EXPECT_EQ(gintSplitPassCnt, 0);
}

TEST_F(ProjectionTest, SplitReachingIntoTheSecondArrayEmptiesTheFirst) {
    DesignPlan d = brackishDesign();
    d.passes.push_back(PassPlan{80, {{"QV8040-LPA", 1, 6}}});
    d.splitGpm = 250; // more than array 1's permeate, less than the pass's
    run(d);
    ASSERT_FALSE(flagged(1));
    const platform::Grid& arrays = window().grdSSpArray.grid();
    EXPECT_EQ(arrays.numberOr(STREAM_COL_PERM(1), ROW_FLOW, -1), 0.0);
    for (int i = 1; i <= ION_COUNT; ++i)
        EXPECT_EQ(arrays.numberOr(STREAM_COL_PERM(1), i, -1), 0.0) << i;
    EXPECT_NEAR(S(MAIN_COL_SPLIT, ROW_FLOW), 250.0, 1e-4);
    // What pass 1 made is the split plus what goes on to pass 2.
    const double made = arrays.numberOr(STREAM_COL_PERM(2), ROW_FLOW, 0) + S(MAIN_COL_SPLIT, ROW_FLOW);
    EXPECT_NEAR(S(MAIN_COL_PASS_PROD(1), ROW_FLOW) + 250.0, made, 1e-3);
    EXPECT_GT(S(MAIN_COL_PASS_PROD(1), ION_NA), 0.0);
    EXPECT_EQ(gintSplitPassCnt, 0);
}

TEST_F(ProjectionTest, SplitBeyondEveryElementTakesThePassOnePermeateAndResetsTheCounter) {
    // A split flow that pass 1's elements together do not reach: every element is taken whole, nothing
    // is left of the pass-1 permeate (flow and concentrations 0), and the counter starts again.
    DesignPlan d = brackishDesign();
    d.splitGpm = 20; // one pass: a single pass-1 computation, so the projection itself makes no split
    run(d);
    ASSERT_EQ(gintSplitPassCnt, 1);
    const double made = S(MAIN_COL_PASS_PROD(1), ROW_FLOW);
    mainRes().setNumber(RES_COL_PASS(1), RES_ROW_SPLIT, 10 * made);
    gResult::permeateSplit(2);
    EXPECT_EQ(gintSplitPassCnt, 0);
    EXPECT_NEAR(S(MAIN_COL_SPLIT, ROW_FLOW), made, 1e-3); // the stream table keeps 4 decimals
    EXPECT_EQ(S(MAIN_COL_PASS_PROD(1), ROW_FLOW), 0.0);
    for (int i = 1; i <= ION_COUNT; ++i)
        EXPECT_EQ(S(MAIN_COL_PASS_PROD(1), i), 0.0) << i;
    const platform::Grid& arrays = window().grdSSpArray.grid();
    for (int a = 1; a <= 2; ++a)
        EXPECT_EQ(arrays.numberOr(STREAM_COL_PERM(a), ROW_FLOW, -1), 0.0) << a;
}

// The split stream is a permeate the report shows beside the others: its chemistry is what the table
// procedures of the chemistry give for its own ions, and, the split lying within the first element, it
// is that element's permeate, whose chemistry the element table formed on its own.
TEST_F(ProjectionTest, SplitStreamHasThePermeateChemistryOfItsIons) {
    DesignPlan d = twoPassDesign();
    d.ionAnalysis = true;
    applyDesign(d);
    putWellWater(); // pH 7.6: 240 mg/L HCO3 beside 18 mg/L CO2
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    ASSERT_FALSE(flagged(1));
    ASSERT_FALSE(flagged(2));
    const int c = MAIN_COL_SPLIT;
    ASSERT_NEAR(S(c, ROW_FLOW), 20.0, 1e-4);
    const double t = S(MAIN_COL_RAW_FEED, ROW_TEMP);
    EXPECT_EQ(S(c, ROW_TEMP), t);
    ASSERT_FALSE(isUnknown(main(), c, ROW_PH));
    const double pH = S(c, ROW_PH);
    // The membrane passes the feed's CO2 and holds back most of its bicarbonate: the permeate is more
    // acid than its feed (about 5.2 here), yet no mineral acid.
    EXPECT_GT(pH, 4.5);
    EXPECT_LT(pH, 7.6);

    // The procedures read the same cells, which keep four decimals: the figures agree to 1e-3 (the
    // conductivity, about twice the TDS here, to 1e-2).
    const platform::Calc ph = gCalcIon::mCalcStreamPH(c, main(), t);
    ASSERT_TRUE(ph.ok());
    EXPECT_NEAR(pH, ph.value, 1e-3);
    const platform::Calc alk = gCalcIon::mCalcTotalAlkalinity(c, true, &main(), pH);
    ASSERT_TRUE(alk.ok());
    EXPECT_NEAR(S(c, ROW_TOT_ALK), alk.value, 1e-3);
    EXPECT_GT(S(c, ROW_TOT_ALK), 0.0);
    const platform::Calc tds = gCalcIon::mSumIonTds(c, true, &main());
    ASSERT_TRUE(tds.ok());
    EXPECT_NEAR(S(c, ROW_TDS), tds.value, 1e-3);
    EXPECT_GT(S(c, ROW_ECOND), 0.0);
    EXPECT_NEAR(S(c, ROW_ECOND), gCalcIon::mCalcConductivity(tds.value), 1e-2);

    const platform::Grid& elements = window().grdSSpElement.grid();
    EXPECT_NEAR(pH, elements.numberOr(STREAM_COL_PERM(1), ROW_PH, 0), 1e-3);
}
