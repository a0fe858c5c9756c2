// Whole projections of the reference designs: balances of every record, signs, convergence, and the
// figures the closing note reports.
#include "app/tables/unknown_value.h"
#include "tests/app/engine/projection_fixture.h"

#include <iostream>

using namespace engine_test;

namespace {

struct Balance {
    double flowIn = 0, flowOut = 0;
    std::vector<std::pair<double, double>> ions; // load in, load out per ion
};

// Flow and ion loads of a feed against permeate, concentrate and any stream taken off on the way (the
// split, a recycle), CO2 left out: it leaves at its feed concentration on both sides by design.
struct Taken {
    const platform::Grid* table = nullptr;
    int col = 0;
};

// Half a unit of the last decimal a cell keeps (0 for a cell that keeps the full value).
double roundingOf(const platform::Grid& t, int col) {
    const auto& type = t.cellType(col, 1);
    return type.kind == platform::CellKind::Number ? 0.5 * std::pow(10.0, -type.decimals) : 0.0;
}

void expectCloses(const platform::Grid& t, int feed, int perm, int conc, const std::string& what,
                  std::vector<Taken> taken = {}) {
    const double qf = t.numberOr(feed, ROW_FLOW, 0), qp = t.numberOr(perm, ROW_FLOW, 0);
    double qOut = qp + t.numberOr(conc, ROW_FLOW, 0);
    for (const Taken& x : taken)
        qOut += x.table->numberOr(x.col, ROW_FLOW, 0);
    // Balances close to round-off, 1e-9 relative, plus what cells that keep fewer decimals lose: half a
    // unit of their last decimal times the flow through them.
    double cellLoss = roundingOf(t, feed) * qf + roundingOf(t, perm) * qp + roundingOf(t, conc) * qf;
    for (const Taken& x : taken)
        cellLoss += roundingOf(*x.table, x.col) * qf;
    EXPECT_NEAR(qOut, qf, 1e-9 * std::max(qf, 1.0) + cellLoss) << what;
    for (int i = 1; i <= ION_COUNT; ++i) {
        if (i == ION_CO2) continue;
        // A rounded cell loses up to half its last decimal in both its flow and its concentration.
        auto load = [&](const platform::Grid& g, int col, double& loss) {
            const double q = g.numberOr(col, ROW_FLOW, 0), c = g.numberOr(col, i, 0);
            loss += roundingOf(g, col) * (q + c);
            return q * c;
        };
        double loss = 0.0;
        const double in = load(t, feed, loss);
        double out = load(t, perm, loss) + load(t, conc, loss);
        for (const Taken& x : taken)
            out += load(*x.table, x.col, loss);
        EXPECT_NEAR(out, in, 1e-9 * std::max(in, 1e-6) + loss) << what << " ion " << i;
    }
}

void expectSigns(const platform::Grid& t, int cols, int rows, const std::string& what) {
    for (int c = 1; c <= cols; ++c) {
        for (int r = 1; r <= rows; ++r) {
            if (r == ROW_TOT_ALK) continue; // an alkalinity below zero is a water's mineral acidity
            EXPECT_GE(t.numberOr(c, r, 0.0), 0.0) << what << " (" << c << "," << r << ")";
        }
    }
}

} // namespace

class ReferenceDesigns : public ProjectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReferenceDesigns, RecordsBalanceAndNothingIsNegative) {
    const DesignPlan designs[] = {brackishDesign(), seawaterDesign(), twoPassDesign()};
    const char* names[] = {"brackish", "seawater", "two-pass"};
    const DesignPlan& d = designs[GetParam()];
    run(d);
    const int passes = static_cast<int>(d.passes.size());
    for (int p = 1; p <= passes; ++p)
        EXPECT_FALSE(flagged(p)) << "pass " << p;
    EXPECT_TRUE(services.messageBoxes.shown().empty());

    auto& w = window();
    const platform::Grid& arrays = w.grdSSpArray.grid();
    const platform::Grid& arrayRes = w.grdSSpArrayRes.grid();
    const platform::Grid& vessels = w.grdSSpVessel.grid();
    const platform::Grid& vesselRes = w.grdSSpVesselRes.grid();
    const platform::Grid& elements = w.grdSSpElement.grid();
    for (int k = 1; k <= arrayRes.columnCount(); ++k) {
        const std::string what = std::string(names[GetParam()]) + " array " + std::to_string(k);
        const int v = static_cast<int>(arrayRes.numberOr(k, ARRAYRES_ROW_FIRST_VESSEL, 0));
        const int e0 = static_cast<int>(vesselRes.numberOr(v, VESSELRES_ROW_FIRST_ELEMENT, 0));
        const int ne = static_cast<int>(vesselRes.numberOr(v, VESSELRES_ROW_ELEMENTS, 0));
        for (int e = e0; e < e0 + ne; ++e)
            expectCloses(elements, STREAM_COL_FEED(e), STREAM_COL_PERM(e), STREAM_COL_CONC(e),
                         what + " element");
        expectCloses(vessels, STREAM_COL_FEED(v), STREAM_COL_PERM(v), STREAM_COL_CONC(v), what + " vessel");
        // The split comes from the front of pass 1's first array; pass 2's last array is the recycle source.
        std::vector<Taken> taken;
        if (k == 1 && d.splitGpm > 0) taken.push_back({&main(), MAIN_COL_SPLIT});
        if (k == arrayRes.columnCount() && d.passes.back().recycleGpm > 0)
            taken.push_back({&main(), MAIN_COL_RECYC(passes)});
        expectCloses(arrays, STREAM_COL_FEED(k), STREAM_COL_PERM(k), STREAM_COL_CONC(k), what, taken);
    }
    for (int p = 1; p <= passes; ++p) {
        std::vector<Taken> taken;
        if (p == 1 && d.splitGpm > 0) taken.push_back({&main(), MAIN_COL_SPLIT});
        expectCloses(main(), MAIN_COL_PASS_FEED(p), MAIN_COL_PASS_PROD(p), MAIN_COL_PASS_CONC(p),
                     std::string(names[GetParam()]) + " pass " + std::to_string(p), taken);
    }
    expectSigns(arrays, arrays.columnCount(), STREAM_ROWS, "array table");
    expectSigns(vessels, vessels.columnCount(), STREAM_ROWS, "vessel table");
    expectSigns(elements, elements.columnCount(), ELEMENT_ROWS, "element table");

    const int product = passes == 2 ? MAIN_COL_PASS2_LAST_PROD : MAIN_COL_PASS1_LAST_PROD;
    std::cout << names[GetParam()] << ": feed pressure " << S(MAIN_COL_PASS_FEED(1), ROW_PRESSURE) << " psi"
              << (passes == 2 ? ", pass 2 " + std::to_string(S(MAIN_COL_PASS_FEED(2), ROW_PRESSURE)) + " psi"
                              : "")
              << ", permeate TDS " << S(product, ROW_TDS) << " mg/L, permeate " << S(product, ROW_FLOW)
              << " gpm\n";
}

INSTANTIATE_TEST_SUITE_P(Designs, ReferenceDesigns, ::testing::Values(0, 1, 2));

TEST_F(ProjectionTest, TwoPassResultsKeepToTheirOwnPass) {
    // The split is pass 1's front permeate: only pass 1's first array counts it in its average flux.
    // The system concentrate is pass 1's concentrate and carries pass 1's pressure term.
    const DesignPlan d = twoPassDesign();
    run(d);
    ASSERT_FALSE(flagged(1));
    ASSERT_FALSE(flagged(2));
    auto& w = window();
    const platform::Grid& arrays = w.grdSSpArray.grid();
    const platform::Grid& arrayRes = w.grdSSpArrayRes.grid();
    const double split = S(MAIN_COL_SPLIT, ROW_FLOW);
    ASSERT_GT(split, 0.0);
    const int pass1Arrays = static_cast<int>(d.passes[0].arrays.size());
    for (int p = 1; p <= 2; ++p) {
        const ArrayPlan& first = d.passes[static_cast<size_t>(p - 1)].arrays[0];
        const int k = ARRAY_RECORD(p, 1, pass1Arrays);
        const double area =
            w.grdSSArray[p].grid().numberOr(1, ARRAY_ROW_AREA, 0) * first.elements * first.vessels;
        const double q = arrays.numberOr(STREAM_COL_PERM(k), ROW_FLOW, 0) + (p == 1 ? split : 0.0);
        EXPECT_NEAR(arrayRes.numberOr(k, ARRAYRES_ROW_AVG_FLUX, 0), q * 1440 / area, 1e-6) << "pass " << p;
    }
    EXPECT_NE(mainRes().numberOr(RES_CELL_TDS_PRESS_COL, RES_CELL_TDS_PRESS_ROW(1), 0),
              mainRes().numberOr(RES_CELL_TDS_PRESS_COL, RES_CELL_TDS_PRESS_ROW(2), 0));
    EXPECT_EQ(S(MAIN_COL_SYS_CONC, ROW_PRESSURE), S(MAIN_COL_PASS_CONC(1), ROW_PRESSURE));
}

// A feed with hardly any bicarbonate: in pass 2 it rounds to nothing at the tables' four decimals, so
// the pH of those streams, and what hangs on it, cannot be formed. Those cells are left empty, never at
// the 0 the run cleared them to, so that no pH 0 is shown and no LSI that nobody knows is checked;
// what does not hang on the pH is still written.
TEST_F(ProjectionTest, FiguresThatCannotBeFormedAreLeftEmpty) {
    DesignPlan d = twoPassDesign();
    d.ionAnalysis = true;
    applyDesign(d);
    putWellWater();
    window().grdSSIons[0].grid().setNumber(IONS_COL_MGL, ION_HCO3, 0.02);
    window().grdSSIons[0].grid().setNumber(IONS_COL_MGL, ION_CO3, 0);
    window().grdSSScale.grid().setNumber(SCALE_COL_RAW, 6, 0.02);
    window().grdSSScale.grid().setNumber(SCALE_COL_RAW, 7, 0);
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    ASSERT_FALSE(flagged(1));
    ASSERT_FALSE(flagged(2));

    // Every computed stream: a pH where there is carbonate, an empty pH and alkalinity where there is none.
    auto expectPhAsFormed = [](const platform::Grid& t, int col, const std::string& what) {
        const bool carbonate = t.numberOr(col, ION_HCO3, 0) > 0 || t.numberOr(col, ION_CO3, 0) > 0;
        EXPECT_EQ(isUnknown(t, col, ROW_PH), !carbonate) << what << " column " << col;
        EXPECT_NE(t.text(col, ROW_PH), "0") << what << " column " << col;
        if (!carbonate) {
            EXPECT_TRUE(isUnknown(t, col, ROW_TOT_ALK)) << what << " column " << col;
        }
    };
    for (int c = MAIN_COL_SYS_FEED; c <= MAIN_COL_BLEND(2); ++c)
        if (S(c, ROW_FLOW) > 0.0) expectPhAsFormed(main(), c, "stream table");
    ASSERT_GT(S(MAIN_COL_SPLIT, ROW_FLOW), 0.0);
    expectPhAsFormed(main(), MAIN_COL_SPLIT, "split");
    for (int c : {MAIN_COL_RESULT_FI, MAIN_COL_RESULT_CI})
        expectPhAsFormed(main(), c, "result copy");
    const platform::Grid& arrays = window().grdSSpArray.grid();
    for (int c = 1; c <= 3 * 3; ++c)
        expectPhAsFormed(arrays, c, "array table");
    EXPECT_TRUE(isUnknown(main(), MAIN_COL_SYS_PROD, ROW_PH)) << "the case this guards";

    // Pass 2's indices and SiO2 saturation are unknown, its TDS is known; pass 1's are all known.
    const platform::Grid& sum = window().grdSSLesSCRes.grid();
    for (int source : {SCALE_SOURCE_RAW, SCALE_SOURCE_FEED, SCALE_SOURCE_CONC}) {
        for (int row : {SCALE_ROW_PH, SCALE_ROW_LSI, SCALE_ROW_SDSI, SCALE_ROW_SIO2})
            EXPECT_TRUE(isUnknown(sum, SCALE_SUM_COL(2, source), row)) << source << " / " << row;
        EXPECT_GT(sum.numberOr(SCALE_SUM_COL(2, source), SCALE_ROW_TDS, 0), 0.0) << source;
        EXPECT_FALSE(isUnknown(sum, SCALE_SUM_COL(1, source), SCALE_ROW_LSI)) << source;
    }
    for (int row : {RES_ROW_LSI, RES_ROW_SDSI, RES_ROW_SAT_SIO2}) {
        EXPECT_TRUE(isUnknown(mainRes(), RES_COL_PASS(2), row)) << row;
        EXPECT_FALSE(isUnknown(mainRes(), RES_COL_PASS(1), row)) << row;
    }
}
