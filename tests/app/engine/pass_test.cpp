// The projection's refusals, its pass iteration under recycle and iteration limits, and the trends and
// limiting cases a whole projection must show.
#include "app/engine/pass_iteration.h"
#include "tests/app/engine/projection_fixture.h"

#include <cmath>

using namespace engine_test;

class Refusals : public ProjectionTest {};

namespace {

void adjustSecondPass(app::frmSubMain& w, const char* pH, const char* pct) {
    setCheck(w.chkSystem[5], true);
    w.txtSys2ndAdjusted.setText(pH);
    w.txtSys2ndConc.setText(pct);
}

void adjustProduct(app::frmSubMain& w, const char* pH, const char* pct) {
    setCheck(w.chkSystem[6], true);
    w.txtSysPostAdjusted.setText(pH);
    w.txtSysPostConc.setText(pct);
}

} // namespace

TEST_F(Refusals, DesignsTheEngineCannotComputeAreRefusedBeforeAnythingIsComputed) {
    using Window = app::frmSubMain;
    struct Case {
        const char* what;
        void (*change)(DesignPlan&);
        const char* messageStart; // of the English text
        int pass;
        void (*options)(Window&) = nullptr; // window inputs the plan does not hold
    };
    const auto keep = [](DesignPlan&) {};
    const Case cases[] = {
        {"unknown model", [](DesignPlan& d) { d.passes[1].arrays[1].model = "XX-1"; },
         "The element model \"XX-1\"", 2},
        {"recovery 100 %", [](DesignPlan& d) { d.passes[0].recoveryPct = 100; }, "The recovery of pass 1", 1},
        {"recovery 0", [](DesignPlan& d) { d.passes[0].recoveryPct = 0; }, "The recovery of pass 1", 1},
        {"flux decline", [](DesignPlan& d) { d.passes[0].fluxDeclinePct = 100; },
         "The flux decline of pass 1", 1},
        {"split", [](DesignPlan& d) { d.passes.pop_back(), d.splitGpm = 200; }, "The split flow", 1},
        // With two passes the split leaves pass 2 nothing; the split is what the user has to mend.
        {"split beyond the pass-1 permeate of two passes", [](DesignPlan& d) { d.splitGpm = 200; },
         "The split flow", 1},
        {"pass-2 recovery", [](DesignPlan& d) { d.passes[1].recoveryPct = 120; }, "The recovery of pass 2",
         2},
        {"recycle target", [](DesignPlan& d) { d.passes[1].recycleTo = 3; }, "The target array", 2},
        // An array without elements among arrays with elements: its feed would vanish from the pass.
        {"array without vessels", [](DesignPlan& d) { d.passes[1].arrays[1].vessels = 0; },
         "The array 2 / 2 (pass / array) has no membrane elements", 2},
        // A pass without elements would hand its feed on as if it were its permeate.
        {"pass 2 without arrays",
         [](DesignPlan& d) {
             d.passes[1].arrays.clear();
             d.passes[1].recycleGpm = 0;
         },
         "Pass 2 has no membrane elements", 2},
        {"pass 2 with empty arrays",
         [](DesignPlan& d) {
             for (ArrayPlan& a : d.passes[1].arrays)
                 a.vessels = 0;
         },
         "Pass 2 has no membrane elements", 2},
        // Adjustments switched on need a target on the pH scale and a chemical that is there.
        {"2nd-pass target beyond 14", keep, "The 2nd pass pH adjustment", 2,
         [](Window& w) { adjustSecondPass(w, "15", "98"); }},
        {"2nd-pass concentration 0", keep, "The 2nd pass pH adjustment", 2,
         [](Window& w) { adjustSecondPass(w, "7", "0"); }},
        {"post treatment without a target", keep, "The post treatment", 2,
         [](Window& w) { adjustProduct(w, "", "98"); }},
        {"post treatment target below 0", keep, "The post treatment", 2,
         [](Window& w) { adjustProduct(w, "-1", "98"); }},
        {"post treatment concentration not a number", keep, "The post treatment", 2,
         [](Window& w) { adjustProduct(w, "7.8", "x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignPlan d = twoPassDesign();
        c.change(d);
        applyDesign(d);
        if (c.options) c.options(window());
        clearForRun();
        gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
        gResult::mResult();
        ASSERT_FALSE(services.messageBoxes.shown().empty());
        EXPECT_EQ(services.messageBoxes.shown().back().text.rfind(c.messageStart, 0), 0u)
            << services.messageBoxes.shown().back().text;
        EXPECT_EQ(services.messageBoxes.shown().back().title, "Data Error");
        EXPECT_TRUE(flagged(c.pass));
        // The working tables tell a refused run from one that never started.
        EXPECT_EQ(errorRows(),
                  std::vector<std::string>{"CALC_NOT_CONVERGE_ERROR_PASS" + std::to_string(c.pass)});
        EXPECT_FALSE(window().grdSSError.grid().text(2, 1).empty()) << "the key of the message shown";
        EXPECT_EQ(S(MAIN_COL_PASS_PROD(1), ROW_FLOW), 0.0);
        EXPECT_EQ(window().grdSSpArray.grid().columnCount(), 30); // the set-up never ran
    }
}

TEST_F(Refusals, TargetPermeateMustRemainAfterBlending) {
    DesignPlan d = brackishDesign();
    applyDesign(d);
    window().grdSSPass.grid().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 0);
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    EXPECT_TRUE(flagged(1));
    EXPECT_EQ(services.messageBoxes.shown().back().text.rfind("The permeate of pass 1", 0), 0u);
}

TEST_F(Refusals, SplitMustRemainBelowThePermeateLessBlending) {
    // 345 gpm at 45 % with 100 gpm blended: (345 - 100) x 0.45 + 100 = 210.25 gpm of permeate, of which
    // the membranes make 110.25; a split of 120 is less than the permeate but more than they make.
    DesignPlan d = seawaterDesign();
    d.passes[0].blendGpm = 100;
    d.splitGpm = 120;
    applyDesign(d);
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    EXPECT_TRUE(flagged(1));
    ASSERT_FALSE(services.messageBoxes.shown().empty());
    EXPECT_EQ(services.messageBoxes.shown().back().text.rfind("The split flow", 0), 0u);
}

// The design plans write the pass table as the window's mass balance does, so a blended design is tested
// as a user would set it: the product is the permeate the pass table shows.
TEST_F(ProjectionTest, BlendedDesignsMakeThePermeateThePassTableShows) {
    // One pass: feed 400 gpm at 75 % with 40 gpm blended: (400 - 40) x 0.75 + 40 = 310 gpm of product.
    DesignPlan one = brackishDesign();
    one.passes[0].blendGpm = 40;
    // Two passes with a split: the pass-2 permeate shown holds the split.
    DesignPlan two = twoPassDesign();
    two.passes[0].blendGpm = 10;
    two.passes[1].blendGpm = 5;
    const struct {
        const char* what;
        DesignPlan plan;
        int shownPass;
        double productGpm;
    } cases[] = {
        {"one pass", one, 1, 310.0},
        // (345 - 10) x 0.45 + 10 = 160.75 gpm of pass-1 permeate, 20 of them split off: a pass-2 feed of
        // 140.75, (140.75 - 5) x 0.85 + 5 = 120.3875 gpm of pass-2 permeate, 140.3875 with the split.
        {"two passes", two, 2, 140.3875},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.plan);
        EXPECT_FALSE(flagged(1));
        EXPECT_FALSE(flagged(2));
        const platform::Grid& pass = window().grdSSPass.grid();
        // Mass balance above, to the table's two decimals; the engine meets its targets within its flow
        // tolerance (0.1 %).
        EXPECT_NEAR(pass.numberOr(PASS_COL_DISPLAY(c.shownPass), PASS_ROW_PERMEATE, 0), c.productGpm, 0.005);
        EXPECT_NEAR(S(MAIN_COL_SYS_PROD, ROW_FLOW), c.productGpm, c.productGpm * 0.002);
    }
}

TEST_F(ProjectionTest, PressureBelowTheOsmoticAllowanceStillRises) {
    // 10,000 mg/L at 90 % on a loose element: the allowance, (100,000 + 10,000) / 2 / 100 = 550 psi, lies
    // above the first estimate. A correction proportional to (P - allowance) turns there and drives the
    // pressure down, so the pass never converged; the step now goes the way the permeate asks.
    DesignPlan d = brackishDesign();
    d.feedTds = 10000;
    d.passes[0].recoveryPct = 90;
    for (ArrayPlan& a : d.passes[0].arrays)
        a.model = "QV8040-ULP";
    run(d);
    EXPECT_FALSE(flagged(1));
    EXPECT_FALSE(hasError("CALC_NOT_CONVERGE_ERROR_PASS1"));
    // The permeate within the flow tolerance of its target of 360 gpm.
    EXPECT_NEAR(S(MAIN_COL_PASS_PROD(1), ROW_FLOW), 360.0, 360.0 * 0.002);
    EXPECT_GT(S(MAIN_COL_PASS_FEED(1), ROW_PRESSURE), 0.0);
}

TEST_F(ProjectionTest, RecycleWithinTheConcentrateConverges) {
    DesignPlan d = brackishDesign();
    d.passes[0].recycleFrom = 2;
    d.passes[0].recycleTo = 1;
    d.passes[0].recycleGpm = 40;
    run(d);
    EXPECT_FALSE(flagged(1));
    EXPECT_NEAR(S(MAIN_COL_RECYC(1), ROW_FLOW), 40.0, 1e-12);
    // The first array was fed the system feed and the recycle; the pass still makes its permeate.
    EXPECT_NEAR(S(MAIN_COL_PASS_FEED(1), ROW_FLOW), 440.0, 1e-3);
    EXPECT_NEAR(S(MAIN_COL_PASS_PROD(1), ROW_FLOW), 300.0, 300.0 * 0.002);
}

TEST_F(ProjectionTest, IterationLimitKeepsThePressureOfTheStreamsShown) {
    window().grdSSData.grid().setNumber(DATA_COL_ENGINE, DATA_ROW_MAX_ITER, 0);
    run(brackishDesign());
    EXPECT_TRUE(hasError("CALC_NOT_CONVERGE_ERROR_PASS1"));
    EXPECT_TRUE(flagged(1));
    // No trace rows: the limit is passed at the first correction; the system feed keeps the estimate
    // from which the arrays shown were computed.
    EXPECT_EQ(errorRows().size(), 1u);
    const double firstArrayFeed = window().grdSSpArray.grid().numberOr(STREAM_COL_FEED(1), ROW_PRESSURE, 0);
    EXPECT_NEAR(S(MAIN_COL_SYS_FEED, ROW_PRESSURE), firstArrayFeed,
                0.5e-4); // the stream table keeps 4 decimals
}

TEST_F(ProjectionTest, TraceRowsFollowEveryCorrection) {
    run(brackishDesign());
    const auto rows = errorRows();
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows.size() % 5, 0u);
    EXPECT_EQ(rows[0].rfind("1 : DP   ", 0), 0u);
    EXPECT_EQ(rows[2].rfind("1 : NPr  ", 0), 0u);
    EXPECT_EQ(rows[4].rfind("1 : YY  0.75, ", 0), 0u);
}

TEST_F(ProjectionTest, FeedPressureRisesWithRecoverySalinityAgeAndCold) {
    // Monotonic trends of the brackish design, each against its own base.
    struct Trend {
        const char* what;
        void (*change)(DesignPlan&, int step);
    };
    const Trend trends[] = {
        {"recovery", [](DesignPlan& d, int s) { d.passes[0].recoveryPct = 60 + 7.5 * s; }},
        {"feed TDS", [](DesignPlan& d, int s) { d.feedTds = 500 + 1500.0 * s; }},
        {"membrane age",
         [](DesignPlan& d, int s) { d.passes[0].fluxDeclinePct = 7, d.passes[0].ageYears = 1.5 * s; }},
        {"cold", [](DesignPlan& d, int s) { d.tempC = 35 - 8.0 * s; }},
    };
    for (const Trend& t : trends) {
        double last = 0.0;
        for (int step = 0; step <= 3; ++step) {
            DesignPlan d = brackishDesign();
            t.change(d, step);
            run(d);
            const double p = S(MAIN_COL_PASS_FEED(1), ROW_PRESSURE);
            EXPECT_GT(p, last) << t.what << " step " << step;
            EXPECT_FALSE(flagged(1)) << t.what << " step " << step;
            last = p;
        }
    }
}

TEST_F(ProjectionTest, DoublingVesselsAndFeedDoublesFlowsAtTheSameQuality) {
    DesignPlan d = brackishDesign();
    run(d);
    const double q = S(MAIN_COL_PASS_PROD(1), ROW_FLOW), tds = S(MAIN_COL_PASS_PROD(1), ROW_TDS);
    const double p = S(MAIN_COL_PASS_FEED(1), ROW_PRESSURE);
    d.feedGpm *= 2;
    for (auto& a : d.passes[0].arrays)
        a.vessels *= 2;
    run(d);
    // Same iteration path, same numbers: only the 4-decimal cells of the stream table differ.
    EXPECT_NEAR(S(MAIN_COL_PASS_PROD(1), ROW_FLOW), 2 * q, 1e-3);
    EXPECT_NEAR(S(MAIN_COL_PASS_PROD(1), ROW_TDS), tds, 1e-3);
    EXPECT_NEAR(S(MAIN_COL_PASS_FEED(1), ROW_PRESSURE), p, 1e-3);
}

TEST_F(ProjectionTest, LargestDesignComputes) {
    // 999 vessels x 9 elements x 6 arrays in each of two passes.
    DesignPlan d;
    d.feedGpm = 200000;
    d.feedTds = 1000;
    PassPlan pass{60, {}};
    for (int a = 0; a < 6; ++a)
        pass.arrays.push_back({"QV8040-HA", 999, 9});
    PassPlan second = pass;
    second.recoveryPct = 80;
    d.passes = {pass, second};
    run(d);
    EXPECT_EQ(window().grdSSpElementRes.grid().columnCount(), 999 * 9 * 12);
    EXPECT_GT(S(MAIN_COL_PASS_PROD(2), ROW_FLOW), 0.0);
    EXPECT_TRUE(services.messageBoxes.shown().empty());
}

TEST_F(ProjectionTest, ArrayProcedureWorksOnTheRecordTables) {
    applyDesign(brackishDesign());
    clearForRun();
    ASSERT_TRUE(gResult::mElementInfo(1, 2, 0));
    ASSERT_TRUE(gResult::mOptionCheck(1, 2, 0));
    auto& w = window();
    platform::Grid& arrays = w.grdSSpArray.grid();
    const double feed[] = {0, 700, 0, 0, 0, 0, 0, 0, 0, 1100};
    for (int i = 1; i <= 9; ++i)
        arrays.setNumber(STREAM_COL_FEED(1), i, feed[i]);
    arrays.setNumber(STREAM_COL_FEED(1), ROW_PRESSURE, 200);
    arrays.setNumber(STREAM_COL_FEED(1), ROW_FLOW, 400);
    arrays.setNumber(STREAM_COL_FEED(1), ROW_TEMP, 25);
    gResult::mArrayCalc(1);
    // Eight vessels of 50 gpm; the array's flows are eight times the first vessel's.
    const platform::Grid& vessels = w.grdSSpVessel.grid();
    EXPECT_EQ(vessels.numberOr(STREAM_COL_FEED(1), ROW_FLOW, 0), 50);
    EXPECT_EQ(vessels.numberOr(STREAM_COL_FEED(8), ROW_FLOW, 0), 50);
    const double qp = vessels.numberOr(STREAM_COL_PERM(1), ROW_FLOW, 0);
    EXPECT_GT(qp, 0);
    EXPECT_DOUBLE_EQ(arrays.numberOr(STREAM_COL_PERM(1), ROW_FLOW, 0), 8 * qp);
    EXPECT_EQ(w.grdSSpElementRes.grid().text(1, ELEMRES_ROW_ERROR), "False");

    // The element procedure on the last element's record reproduces what the cascade wrote there.
    platform::Grid& elements = w.grdSSpElement.grid();
    const double before = elements.numberOr(STREAM_COL_PERM(6), ROW_FLOW, 0);
    gResult::mElementCalc(6);
    EXPECT_DOUBLE_EQ(elements.numberOr(STREAM_COL_PERM(6), ROW_FLOW, 0), before);
    // The working stream holds the per-vessel concentrate (the stream table keeps 4 decimals).
    EXPECT_NEAR(S(MAIN_COL_WORK, ROW_FLOW), elements.numberOr(STREAM_COL_CONC(6), ROW_FLOW, 0), 0.5e-4);
}

TEST_F(ProjectionTest, PassWhosePressureLossesTakeMostOfItsFeedPressureConverges) {
    // A second pass of four arrays (4-3-2-1 vessels) fed 345 gpm of pass-1 permeate after a 30 gpm
    // split: about 86 gpm a vessel in its first array, so that the arrays' pressure losses take most of
    // its ~125 psi feed pressure and its permeate answers the pressure about three times as steeply as
    // the correction's step assumes. The full step overshot by more than it corrected and the pressure
    // swung between two values (e.g. 120 and 135 psi at 80 %) until the iteration limit, at every
    // recovery from 60 to 90 %. From about 82 % up the concentrate leaves the last array under pressure.
    DesignPlan d = brackishDesign();
    d.feedGpm = 500;
    d.passes[0].arrays = {{"QV8040-HA", 6, 6}, {"QV8040-HA", 4, 6}, {"QV8040-HA", 3, 6}, {"QV8040-HA", 2, 6}};
    d.passes.push_back(PassPlan{
        80, {{"QV8040-LPA", 4, 6}, {"QV8040-LPA", 3, 6}, {"QV8040-LPA", 2, 6}, {"QV8040-LPA", 1, 6}}});
    d.splitGpm = 30;
    for (double recoveryPct : {80.0, 85.0, 90.0}) {
        SCOPED_TRACE(recoveryPct);
        d.passes[1].recoveryPct = recoveryPct;
        run(d);
        EXPECT_FALSE(flagged(1));
        EXPECT_FALSE(flagged(2));
        EXPECT_FALSE(hasError("CALC_NOT_CONVERGE_ERROR_PASS2"));
        // The pass-1 permeate less the split, and the pass-2 permeate within the flow tolerance.
        const double feed = 500 * 0.75 - 30, target = feed * recoveryPct / 100;
        EXPECT_NEAR(S(MAIN_COL_PASS_FEED(2), ROW_FLOW), feed, feed * 0.002);
        EXPECT_NEAR(S(MAIN_COL_PASS_PROD(2), ROW_FLOW), target, target * 0.002);
    }
}

TEST(PassIteration, PressureCorrectionFollowsItsWorkedExamples) {
    using namespace app::engine;
    // Halving: an error of 1 (no permeate at all) ends at 0.5, 3 at 0.75; below 1 it stays; an infinite
    // or undefined error is left as it is (exact).
    const std::pair<double, double> halvings[] = {{1, 0.5}, {3, 0.75}, {0.2, 0.2}, {0.999, 0.999}};
    for (const auto& [error, halved] : halvings)
        EXPECT_EQ(halvedError(error), halved) << error;
    EXPECT_TRUE(std::isinf(halvedError(HUGE_VAL)));
    EXPECT_TRUE(std::isnan(halvedError(std::nan(""))));

    // Step factors: 0.92 for pass 1 with its own pump before pass 2, 0.7 otherwise.
    EXPECT_EQ(pressureStepFactor(1, false), 0.92);
    EXPECT_EQ(pressureStepFactor(1, true), 0.7);
    EXPECT_EQ(pressureStepFactor(2, false), 0.7);

    // Allowance of a 2000 mg/L feed at 75 %: ((8000 + 2000) / 2) / 100 = 50 psi.
    EXPECT_DOUBLE_EQ(osmoticAllowancePsi(2000, 0.75), 50.0);

    // P_new = P_old +/- |P_old - A| e d, by hand; too little permeate raises, too much or exactly the
    // target (direction 0) lowers, also below the allowance (a signed step would turn there and run the
    // pressure away); a downward step stops at 0; at the allowance it keeps a tenth of the pressure
    // (0.1 P e d); an unbounded error moves by the full allowance.
    struct Correction {
        double oldPsi, error, step, allowance, direction, newPsi;
    };
    const Correction corrections[] = {
        {200, 0.1, 0.92, 50, 1, 213.8}, {200, 0.1, 0.92, 50, -1, 186.2}, {200, 0.1, 0.92, 50, 0, 186.2},
        {40, 0.1, 0.92, 50, 1, 40.92},  {40, 0.1, 0.92, 50, -1, 39.08},  {40, 0.9, 0.92, 500, -1, 0},
        {100, 0.5, 0.7, 99, 1, 103.5},  {300, 0.5, 0.7, 100, 1, 370},    {300, HUGE_VAL, 0.7, 100, 1, 440},
    };
    for (const Correction& c : corrections)
        EXPECT_NEAR(correctedFeedPressure(c.oldPsi, c.error, c.step, c.allowance, c.direction), c.newPsi,
                    1e-9)
            << c.oldPsi << " " << c.error << " " << c.direction;
}

TEST(PassIteration, StepIsHalvedWhenTheCorrectionTurnsBackWithoutHalvingTheError) {
    using namespace app::engine;
    struct Case {
        PressureStep last, next;
        double factor;
    };
    const Case cases[] = {
        {{0, HUGE_VAL}, {1, 0.3}, 0.7}, // the first correction
        {{1, 0.3}, {1, 0.29}, 0.7},     // on the same way, however slowly
        {{-1, 0.3}, {-1, 0.4}, 0.7},    // on the same way down
        {{1, 0.3}, {-1, 0.1}, 0.7},     // turns back, the error more than halved: a swing dying away
        {{1, 0.3}, {-1, 0.15}, 0.35},   // turns back, the error only halved
        {{1, 0.16}, {-1, 0.18}, 0.35},  // turns back, the error grown: a swing that never ends
        {{-1, 0.16}, {1, 0.155}, 0.35}, // turns back upwards, the error hardly smaller
        {{1, 0.2}, {0, 0.2}, 0.35},     // a direction of 0 lowers the pressure: that turns back too
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(dampedStepFactor(0.7, c.last, c.next), c.factor)
            << c.last.direction << " " << c.last.error << " -> " << c.next.direction << " " << c.next.error;
}
