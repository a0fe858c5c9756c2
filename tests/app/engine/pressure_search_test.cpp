// Passes at the osmotic limit of their membranes: where the pressure correction answers too slowly for
// its limit, or where more feed pressure makes less water over a stretch, the search of the feed
// pressure finds the solution a pass has, and reports the one that has none.
#include "app/chemistry/carbonate.h"
#include "tests/app/engine/projection_fixture.h"

#include <cmath>

using namespace engine_test;

namespace {

// The window's converter factors: 0.22712 m3/h per gpm, 14.22335 psi per kg/cm2 and 0.980665 bar per
// kg/cm2.
constexpr double GPM_PER_M3H = 1.0 / 0.22712;
constexpr double PSI_PER_BAR = 14.22335 / 0.980665;

// A three-stage brackish plant: 6-3-2 vessels of six QV8040-LPA, 45 m3/h of permeate, a 2 bar booster
// before array 2 and 1 bar of permeate back pressure on array 1. Without a TDS it is fed a well water
// by its ion analysis.
DesignPlan threeStagePlant(double tempC, double recoveryPct, double feedTds = 0) {
    DesignPlan d;
    d.tempC = tempC;
    d.feedGpm = 45 * GPM_PER_M3H / (recoveryPct / 100);
    d.feedTds = feedTds;
    d.ionAnalysis = feedTds == 0;
    PassPlan pass{recoveryPct, {{"QV8040-LPA", 6, 6}, {"QV8040-LPA", 3, 6}, {"QV8040-LPA", 2, 6}}};
    pass.arrays[0].backPsi = 1 * PSI_PER_BAR;
    pass.arrays[1].boostPsi = 2 * PSI_PER_BAR;
    d.passes = {pass};
    return d;
}

} // namespace

class OsmoticLimit : public ProjectionTest {
public:
    // The well water (mg/L, 2,507 in all, its sodium as "Adjust Na" balances it) with its carbonate split
    // at pH 7.5 at the plant's temperature.
    void putWellWater(double tempC) {
        double mg[ION_COUNT + 1] = {0,  483.96, 12,  0,   220, 65, 0,   0.08, 4, 650,
                                    15, 620,    1.2, 380, 0,   0,  0.4, 0,    55};
        const double ph = 7.5;
        const chem::CarbonicConstants k = chem::carbonicConstants(tempC + chem::kKelvinOffset, 0.045);
        chem::CarbonateSpecies carbonate;
        ASSERT_TRUE(k.ok() && chem::co3Co2FromHco3(ph, k.k1.value, k.k2.value, mg[ION_HCO3], carbonate));
        mg[ION_CO3] = carbonate.co3;
        mg[ION_CO2] = carbonate.co2;
        mg[ION_BOH3] = chem::boricAcid(ph, mg[ION_B]).value;
        putIonAnalysis(mg, ph);
    }
    void runPlant(const DesignPlan& d) {
        applyDesign(d);
        if (d.ionAnalysis) putWellWater(d.tempC);
        clearForRun();
        gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
        gResult::mResult();
    }
    double array(int column, int row) { return window().grdSSpArray.grid().numberOr(column, row, 0.0); }
};

// The three-stage plant at 32 C: its permeate rises smoothly with the feed pressure but answers it at 0.19 %
// per psi where the correction assumes 4.6 %, so 50 corrections left it at 45.06 m3/h. Its TDS-only twin at
// 35 C and 88 % makes less water from 185 to 202 psi (array 1 dries its last elements out), and the
// corrections climbed into that stretch and stopped at 197.747 of 198.130 gpm. At 12 C the plant
// converges within the corrections and keeps every figure it had (as computed before the search, to the
// tables' four decimals; 29 corrections of five trace rows each).
TEST_F(OsmoticLimit, PassesThatHaveASolutionFindItAndThoseThatConvergedProjectAsBefore) {
    struct Before {
        size_t traceRows;
        double feedPsi, permeateGpm, permeateTds;
        double arrayPermGpm[3], arrayConcGpm[3];
    };
    const Before at12C{
        145, 140.8606, 198.3188, 57.7676, {124.0422, 60.3504, 13.9262}, {109.0556, 48.7052, 34.779}};
    struct Case {
        const char* what;
        DesignPlan plan;
        const Before* before;
    };
    const Case cases[] = {
        {"12 C", threeStagePlant(12, 85), &at12C},
        {"32 C", threeStagePlant(32, 85), nullptr},
        {"TDS only, 35 C, 88 %", threeStagePlant(35, 88, 2507), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runPlant(c.plan);
        EXPECT_FALSE(flagged(1));
        EXPECT_FALSE(hasError("CALC_NOT_CONVERGE_ERROR_PASS1"));
        // Within the data file's flow tolerance (0.1 %) of 45 m3/h.
        const double target = 45 * GPM_PER_M3H;
        EXPECT_LT(std::abs(1 - S(MAIN_COL_PASS_PROD(1), ROW_FLOW) / target), 0.001);
        if (!c.before) continue;
        const Before& b = *c.before;
        EXPECT_EQ(errorRows().size(), b.traceRows);
        EXPECT_DOUBLE_EQ(S(MAIN_COL_PASS_FEED(1), ROW_PRESSURE), b.feedPsi);
        EXPECT_DOUBLE_EQ(S(MAIN_COL_PASS_PROD(1), ROW_FLOW), b.permeateGpm);
        EXPECT_DOUBLE_EQ(S(MAIN_COL_PASS_PROD(1), ROW_TDS), b.permeateTds);
        for (int g = 1; g <= 3; ++g) {
            EXPECT_DOUBLE_EQ(array(STREAM_COL_PERM(g), ROW_FLOW), b.arrayPermGpm[g - 1]) << "array " << g;
            EXPECT_DOUBLE_EQ(array(STREAM_COL_CONC(g), ROW_FLOW), b.arrayConcGpm[g - 1]) << "array " << g;
        }
    }
}

// One element asked for 99.5 %: no feed pressure gives it, so the search gives up and the pass reports
// its error, at a pressure the arrays were computed at.
TEST_F(OsmoticLimit, PassWithoutASolutionStillReportsTheError) {
    DesignPlan d;
    d.feedGpm = 10;
    d.feedTds = 2000;
    d.passes = {PassPlan{99.5, {{"QV8040-LPA", 1, 1}}}};
    runPlant(d);
    EXPECT_TRUE(flagged(1));
    EXPECT_TRUE(hasError("CALC_NOT_CONVERGE_ERROR_PASS1"));
    const double feedPsi = window().grdSSpArray.grid().numberOr(STREAM_COL_FEED(1), ROW_PRESSURE, 0);
    EXPECT_TRUE(std::isfinite(feedPsi));
    EXPECT_GT(feedPsi, 0.0);
    EXPECT_LT(S(MAIN_COL_PASS_PROD(1), ROW_FLOW), 0.995 * 10);
}
