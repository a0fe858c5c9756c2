// The road of the "Result" command, headless: the design window's controls filled for the brackish
// reference design with an ion analysis, the feed set up, the projection run, and the result tables read
// as the result window reads them.
#include "tests/app/engine/projection_fixture.h"

using namespace engine_test;

using ResultRoad = ProjectionTest;

TEST_F(ResultRoad, ProjectionFillsTheResultTables) {
    DesignPlan d = brackishDesign();
    d.ionAnalysis = true;
    d.feedTds = 1921.8;
    applyDesign(d);
    putWellWater();
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();

    EXPECT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_FALSE(flagged(1));
    const platform::Grid& res = mainRes();
    const int pass = RES_COL_PASS(1);
    EXPECT_EQ(res.numberOr(pass, RES_ROW_RECOVERY, 0), 0.75);
    // Osmotic pressure of the feed (about 19 psi for 1900 mg/L) below that of the concentrate.
    EXPECT_NEAR(res.numberOr(pass, RES_ROW_FEED_OSMO, 0), 19, 4);
    EXPECT_GT(res.numberOr(pass, RES_ROW_CONC_OSMO, 0), 3 * res.numberOr(pass, RES_ROW_FEED_OSMO, 0));
    EXPECT_NEAR(res.numberOr(pass, RES_ROW_UP_FEED_PRESS, 0), S(MAIN_COL_PASS_FEED(1), ROW_PRESSURE), 1e-4);
    EXPECT_GT(res.numberOr(pass, RES_ROW_SAT_CASO4, 0), 0);

    // Average flux of each array: its permeate over its membrane area (400 ft2 x 6 x vessels), in gfd.
    const platform::Grid& arrays = window().grdSSpArray.grid();
    const platform::Grid& arrayRes = window().grdSSpArrayRes.grid();
    const int vessels[] = {8, 4};
    double permeate = 0;
    for (int k = 1; k <= 2; ++k) {
        const double q = arrays.numberOr(STREAM_COL_PERM(k), ROW_FLOW, 0);
        permeate += q;
        EXPECT_NEAR(arrayRes.numberOr(k, ARRAYRES_ROW_AVG_FLUX, 0), q * 1440 / (400.0 * 6 * vessels[k - 1]),
                    1e-9);
        EXPECT_GT(arrayRes.numberOr(k, ARRAYRES_ROW_LAST_BETA, 0), 1.0);
    }
    EXPECT_NEAR(permeate, 300, 300 * 0.002); // the pass's permeate, within the flow tolerance

    // Every computed stream has its chemistry; the element rows carry the mean osmotic pressure.
    EXPECT_GT(S(MAIN_COL_PASS_CONC(1), ROW_PH), S(MAIN_COL_PASS_PROD(1), ROW_PH));
    EXPECT_GT(S(MAIN_COL_PASS_CONC(1), ROW_ECOND), S(MAIN_COL_PASS_FEED(1), ROW_ECOND));
    EXPECT_GT(window().grdSSpElement.grid().numberOr(STREAM_COL_FEED(1), ROW_OSMOTIC, 0), 0);
    for (int r = 1; r <= ROW_TDS; ++r)
        EXPECT_EQ(S(MAIN_COL_SYS_PROD, r), S(MAIN_COL_PASS1_LAST_PROD, r)) << r;

    // Scaling summary: raw water, feed and concentrate of pass 1.
    const platform::Grid& summary = window().grdSSLesSCRes.grid();
    for (int source : {SCALE_SOURCE_RAW, SCALE_SOURCE_FEED, SCALE_SOURCE_CONC}) {
        const int col = SCALE_SUM_COL(1, source);
        EXPECT_GT(summary.numberOr(col, SCALE_ROW_PH, 0), 5) << source;
        EXPECT_GT(summary.numberOr(col, SCALE_ROW_TDS, 0), 1000) << source;
    }
    EXPECT_GT(summary.numberOr(SCALE_SUM_COL(1, SCALE_SOURCE_CONC), SCALE_ROW_LSI, -99),
              summary.numberOr(SCALE_SUM_COL(1, SCALE_SOURCE_FEED), SCALE_ROW_LSI, 99));
}
