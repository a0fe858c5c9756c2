// The design-limit checks and the element tables' red marks at their boundaries. The brackish reference
// (QV8040-HA: max feed 75 gpm, max pressure 600 psi; for "Surface Water SDI<5" max recovery 15 %, max
// flux 20 gfd, min concentrate 15 gpm, from the shipped data file) is projected once; then the first
// element's streams are set to the values under test and the checks run again. Each case says whether
// it judges the message row (raised by the unrounded values in internal units) or the red cell (the
// display values, the flux from the permeate as shown).
#include "tests/app/results/result_fixture.h"

#include "app/engine/engine_tables.h"

namespace result_test {
namespace {

constexpr platform::Rgb kRed{255, 0, 0};

class DesignLimits : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        design().cboUnit[2].setListIndex(1); // gfd
        design().cboFeed[1].setListIndex(2); // Surface Water SDI<5: limit columns 58, 68, 78
        press(engine_test::brackishDesign());
        first = static_cast<int>(elementTable(1, 1).numberOr(2, ELEMTAB_ROW_INDEX, 0));
        ASSERT_GT(first, 0);
        // Every element well within its limits, so that only the element under test is judged.
        for (int e = 1; e <= design().grdSSpElement.grid().columnCount() / 3; ++e)
            setElement(e, 30, 3, 27, 200);
        recheck();
        ASSERT_EQ(result().cmdErrWarn.caption(), "0 Errors  /  0 Warnings");
    }
    // Element `record`'s feed, permeate, concentrate (gpm) and feed pressure (psi).
    void setElement(int record, double feed, double permeate, double conc, double pressure) {
        platform::Grid& e = design().grdSSpElement.grid();
        e.setNumber(STREAM_COL_FEED(record), ROW_FLOW, feed);
        e.setNumber(STREAM_COL_PERM(record), ROW_FLOW, permeate);
        e.setNumber(STREAM_COL_CONC(record), ROW_FLOW, conc);
        e.setNumber(STREAM_COL_FEED(record), ROW_PRESSURE, pressure);
    }
    void recheck(int passes = 1) {
        gDisplay::mResetMessageTable();
        gDisplay::mCheckDesignLimits(passes);
        gDisplay::mSetArrayResult(1, 1);
    }
    bool red(int row) { return elementTable(1, 1).foreColor(2, row) == kRed; }
    int first = 0;
};

TEST_F(DesignLimits, EachCheckAtItsBoundary) {
    // Within every limit: 50 gpm feed, 5 permeate (10 %, 18 gfd), 45 concentrate, 200 psi.
    const struct {
        const char* what;
        double feed, permeate, conc, pressure;
        int check;            // 0 feed flow .. 4 concentrate flow
        bool row, redCell;    // expected message row and red cell
        const char* limit;    // column 2 of the raised row
        const char* unitText; // column 3
    } cases[] = {
        {"feed flow equal to its maximum", 75, 5, 70, 200, 0, false, false, "", ""},
        {"feed flow above its maximum", 75.001, 5, 70, 200, 0, true, true, "75.00", " GPM), "},
        {"recovery equal to its maximum", 20, 3, 17, 200, 1, false, false, "", ""},
        // Red although shown as 15.00: the mark judges the unrounded recovery.
        {"recovery 15.004 %", 20, 3.0008, 16.9992, 200, 1, true, true, "15.00", " %), "},
        {"pressure equal to its maximum", 50, 5, 45, 600, 2, false, false, "", ""},
        {"pressure above its maximum", 50, 5, 45, 600.01, 2, true, true, "600.00", " psig), "},
        // 5.5552 gpm is 19.9987 gfd: no row and no red cell, although the permeate shows as 5.56 (the
        // flux is the report's, from the unrounded permeate).
        {"flux just below its maximum", 50, 5.5552, 44.4448, 200, 3, false, false, "", ""},
        {"flux above its maximum", 50, 5.6, 44.4, 200, 3, true, true, "20.00", " gfd), "},
        {"concentrate equal to its minimum", 50, 5, 15, 200, 4, false, false, "", ""},
        {"concentrate below its minimum", 50, 5, 14.999, 200, 4, true, true, "15.00", " GPM), "},
    };
    const int cellRows[] = {ELEMTAB_ROW_FEED, ELEMTAB_ROW_RECOVERY, ELEMTAB_ROW_FEED_PRESS, ELEMTAB_ROW_FLUX,
                            ELEMTAB_ROW_CONC};
    for (const auto& c : cases) {
        setElement(first, c.feed, c.permeate, c.conc, c.pressure);
        recheck();
        const int row = MSG_ROW_WARN_BASE(1) + c.check;
        EXPECT_EQ(raised(row), c.row) << c.what;
        EXPECT_EQ(red(cellRows[c.check]), c.redCell) << c.what;
        if (c.row) {
            EXPECT_EQ(messages().text(MSG_COL_VALUE, row), c.limit) << c.what;
            EXPECT_EQ(messages().text(MSG_COL_UNIT, row), c.unitText) << c.what;
            EXPECT_EQ(messages().text(MSG_COL_MODEL, row), "QV8040-HA") << c.what;
            EXPECT_EQ(result().cmdErrWarn.caption(), "0 Errors  /  1 Warnings") << c.what;
        }
        for (int other = MSG_ROW_WARN_BASE(1); other <= MSG_ROW_WARN_BASE(1) + 4; ++other) {
            if (other == row) continue;
            EXPECT_FALSE(raised(other)) << c.what << " row " << other;
        }
    }
}

TEST_F(DesignLimits, FirstExceedanceOfAPassNamesItsModelAndEachElementKeepsItsOwnLimits) {
    // The first element holds a seawater model (max 1200 psi), the second the array's (600 psi); both
    // are fed at 700 psi: only the second is beyond, and the row names its model.
    design().grdSSpElementRes.grid().setText(first, ELEMRES_ROW_MODEL, "QV8040-SHR");
    setElement(first, 50, 5, 45, 700);
    setElement(first + 1, 45, 5, 40, 700);
    recheck();
    const platform::Grid& t = elementTable(1, 1);
    EXPECT_EQ(t.numberOr(2, ELEMTAB_ROW_MAX_FEED_PRESS, 0), 1200);
    EXPECT_EQ(t.numberOr(3, ELEMTAB_ROW_MAX_FEED_PRESS, 0), 600);
    EXPECT_TRUE(raised(MSG_ROW_WARN_BASE(1) + 2));
    EXPECT_EQ(messages().text(MSG_COL_MODEL, MSG_ROW_WARN_BASE(1) + 2), "QV8040-HA");
    EXPECT_FALSE(red(ELEMTAB_ROW_FEED_PRESS));
    EXPECT_EQ(t.foreColor(3, ELEMTAB_ROW_FEED_PRESS), kRed);

    // The element's own area gives its flux: 5 gpm over 365 ft2 (QV8040-FR) is 19.73 gfd.
    design().grdSSpElementRes.grid().setText(first, ELEMRES_ROW_MODEL, "QV8040-FR");
    recheck();
    EXPECT_EQ(t.text(2, ELEMTAB_ROW_FLUX), "19.73");
    EXPECT_EQ(t.text(3, ELEMTAB_ROW_FLUX), "18.00");
}

TEST_F(DesignLimits, LimitTipTellsTheLimitOfTheCell) {
    recheck();
    platform::TipRequest tip;
    result().grdSSArrRes_TextTipFetch(11, 2, ELEMTAB_ROW_FEED, tip);
    EXPECT_TRUE(tip.show);
    EXPECT_EQ(tip.text, " Limit : 75.00 ");
    result().grdSSArrRes_TextTipFetch(11, 2, ELEMTAB_ROW_CONC, tip);
    EXPECT_EQ(tip.text, " Limit : 15.00 ");
    for (int row : {ELEMTAB_ROW_PERM, ELEMTAB_ROW_CONC_POL, ELEMTAB_ROW_BETA, ELEMTAB_ROW_OSM_PRESS}) {
        platform::TipRequest none;
        result().grdSSArrRes_TextTipFetch(11, 2, row, none);
        EXPECT_FALSE(none.show) << row;
    }
    // The total column holds no limit.
    result().grdSSArrRes_TextTipFetch(11, elementTable(1, 1).columnCount(), ELEMTAB_ROW_FEED, tip);
    EXPECT_EQ(tip.text, " Limit : 0.00 ");
}

class ScaleChecks : public DesignLimits {
protected:
    void setScaling(double lsi, double sdsi, double saturation) {
        platform::Grid& res = design().grdSSpMainRes.grid();
        res.setNumber(RES_COL_PASS(1), RES_ROW_LSI, lsi);
        res.setNumber(RES_COL_PASS(1), RES_ROW_SDSI, sdsi);
        for (int r = RES_ROW_SAT_CASO4; r <= RES_ROW_SAT_SRSO4; ++r)
            res.setNumber(RES_COL_PASS(1), r, saturation);
    }
    platform::Grid& scaling() { return result().grdSSLESRes.grid(); }
};

TEST_F(ScaleChecks, ThresholdsRaiseTheirRowsAndMarkTheScalingTable) {
    engine_test::setCheck(design().chkIonAnalysis, true);
    const struct {
        double lsi, sdsi, saturation;
        bool lsiRow, sdsiRow, saturationRows;
    } cases[] = {
        {-0.2, 0.0, 99.99, false, false, false},
        {-0.19, 0.01, 100.0, true, true, true},
    };
    for (const auto& c : cases) {
        setScaling(c.lsi, c.sdsi, c.saturation);
        gDisplay::mSetScaleResult(1);
        recheck();
        EXPECT_EQ(raised(18), c.lsiRow) << c.lsi;
        EXPECT_EQ(raised(19), c.sdsiRow) << c.sdsi;
        for (int row = 13; row <= 17; ++row) {
            EXPECT_EQ(raised(row), c.saturationRows) << row;
            EXPECT_EQ(messages().text(MSG_COL_VALUE, row), c.saturationRows ? "100.00" : "") << row;
            EXPECT_EQ(messages().text(MSG_COL_UNIT, row), "%") << "kept by the reset";
            EXPECT_EQ(scaling().foreColor(1, row - 10) == kRed, c.saturationRows) << row;
        }
        EXPECT_EQ(scaling().foreColor(1, LESRES_ROW_LSI) == kRed, c.lsiRow);
        EXPECT_EQ(scaling().foreColor(1, LESRES_ROW_SDSI) == kRed, c.sdsiRow);
        // LSI and S&DSI rows never carry a value.
        EXPECT_EQ(messages().text(MSG_COL_VALUE, 18), "");
    }
    EXPECT_EQ(result().cmdErrWarn.caption(), "0 Errors  /  7 Warnings");
    platform::TipRequest tip;
    result().grdSSLESRes_TextTipFetch(1, LESRES_ROW_LSI, tip);
    EXPECT_EQ(tip.text, "LSI > -0.2");
    result().grdSSLESRes_TextTipFetch(1, 3, tip);
    EXPECT_EQ(tip.text, "Limit 100%");

    // A later projection with a low LSI: the row is black and its tip says nothing any more.
    setScaling(-0.5, -1, 10);
    gDisplay::mSetScaleResult(1);
    recheck();
    EXPECT_EQ(scaling().foreColor(1, LESRES_ROW_LSI), (platform::Rgb{0, 0, 0}));
    platform::TipRequest none;
    result().grdSSLESRes_TextTipFetch(1, LESRES_ROW_LSI, none);
    EXPECT_FALSE(none.show);
}

TEST_F(ScaleChecks, WithoutIonAnalysisNothingIsJudged) {
    engine_test::setCheck(design().chkIonAnalysis, false);
    setScaling(2, 2, 500);
    recheck();
    for (int row = 13; row <= 26; ++row)
        EXPECT_FALSE(raised(row)) << row;
}

TEST_F(ScaleChecks, EachPassShowsItsOwnMarks) {
    engine_test::setCheck(design().chkIonAnalysis, true);
    setScaling(-1, -1, 10);
    messages().setText(MSG_COL_FLAG, 26, "1"); // the S&DSI of pass 2
    gDisplay::mSetScaleResult(2);
    for (int row = 1; row <= LESRES_ROWS; ++row)
        EXPECT_EQ(scaling().foreColor(1, row) == kRed, row == LESRES_ROW_SDSI) << row;
    gDisplay::mSetScaleResult(1);
    for (int row = 1; row <= LESRES_ROWS; ++row)
        EXPECT_EQ(scaling().foreColor(1, row), (platform::Rgb{0, 0, 0})) << row;
}

} // namespace
} // namespace result_test
