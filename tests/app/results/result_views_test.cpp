// The views of the tables tab after a projection: set-up for the configured plant, pass and array
// buttons, the column click, the ion-unit cycle, and values that cannot be read.
#include "tests/app/results/result_fixture.h"

#include "app/results/frmResWarning.h"
#include "platform/forms/form_host.h"

namespace result_test {
namespace {

using engine_test::ArrayPlan;
using engine_test::brackishDesign;
using engine_test::DesignPlan;
using engine_test::PassPlan;
using engine_test::twoPassDesign;

using ResultViews = ResultTest;

TEST_F(ResultViews, SetUpFollowsTheConfiguredPlant) {
    press(twoPassDesign());
    app::frmResult& w = result();
    EXPECT_EQ(elementTable(2, 1).columnCount(), 9);
    EXPECT_EQ(elementTable(2, 1).text(7, 0), "Element 6");
    EXPECT_EQ(elementTable(2, 1).text(9, 0), "Total");
    // One pass after two: the second pass's buttons go and its element tables are cut back.
    DesignPlan single = brackishDesign();
    press(single);
    EXPECT_FALSE(w.cmdPass2.visible());
    for (int a = 1; a <= 6; ++a) {
        EXPECT_FALSE(w.cmdArr2[20 + a].visible()) << a;
        EXPECT_EQ(elementTable(2, a).columnCount(), 1) << a;
        EXPECT_EQ(w.cmdArr1[10 + a].visible(), a <= 2) << a;
    }
    EXPECT_EQ(passTable(2).rowCount(), 0);
    EXPECT_EQ(w.grdSSPassRes[2].left(), w.grdSSPassRes[1].left());
    // The unit heads follow the design window's choice.
    EXPECT_EQ(passTable(1).text(PASSRES_COL_FEED, 0), "Flow Rate   (GPM)");
    EXPECT_EQ(passTable(1).text(PASSRES_COL_FEED_PRESS, 0), "Press.   (psig)");
    EXPECT_EQ(w.lblResFlowUnit[0].caption(), "GPM");
}

TEST_F(ResultViews, TotalsCountEachArraysOwnElementsPerVessel) {
    DesignPlan plan = brackishDesign();
    plan.passes[0].arrays = {ArrayPlan{"QV8040-HA", 4, 6}, ArrayPlan{"QV8040-HA", 2, 7},
                             ArrayPlan{"QV8040-HA", 1, 6}};
    press(plan);
    result().cmdPass1_Click();
    EXPECT_EQ(passTable(1).text(PASSRES_COL_ELEMENTS, 2), "14/7");
    EXPECT_EQ(passTable(0).displayText(PASSRES_COL_VESSELS, 1), "7");
    EXPECT_EQ(passTable(0).text(PASSRES_COL_ELEMENTS, 1), "44/6");
    // The pressure drop of the pass is the sum of the arrays' drops (psig is the internal unit).
    double drops = 0;
    const platform::Grid& arrays = design().grdSSpArray.grid();
    for (int a = 1; a <= 3; ++a)
        drops += arrays.numberOr(STREAM_COL_FEED(a), ROW_PRESSURE, 0) -
                 arrays.numberOr(STREAM_COL_CONC(a), ROW_PRESSURE, 0);
    EXPECT_EQ(passTable(0).displayText(PASSRES_COL_DIFF_P, 1), F(drops));
}

TEST_F(ResultViews, ArraysBeyondTheSixthHaveRowsButNoElementTable) {
    DesignPlan plan = brackishDesign();
    plan.passes[0].arrays.assign(7, ArrayPlan{"QV8040-HA", 2, 2});
    press(plan);
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    result().cmdPass1_Click();
    ASSERT_EQ(passTable(1).rowCount(), 7);
    EXPECT_NE(passTable(1).displayText(PASSRES_COL_FEED, 7), "0.00");
    // Its polarisation comes from its elements all the same.
    EXPECT_GT(passTable(1).numberOr(PASSRES_COL_CONC_POL, 7, 0), 1.0);
    EXPECT_TRUE(result().cmdArr1[16].visible());
}

TEST_F(ResultViews, ButtonsAndColumnClickShowTheirWater) {
    press(brackishDesign());
    app::frmResult& w = result();
    w.cmdArr1_Click(12);
    EXPECT_TRUE(w.grdSSArrRes[12].visible());
    EXPECT_FALSE(w.grdSSPassRes[1].visible());
    EXPECT_EQ(w.lblElementPath.caption(), "[Pass1] - [Array2]");
    platform::Grid& table = elementTable(1, 2);
    EXPECT_EQ(table.backColor(table.columnCount() - 1, 1), (platform::Rgb{192, 192, 192}));

    const platform::Grid& elements = design().grdSSpElement.grid();
    const int third = static_cast<int>(table.numberOr(4, ELEMTAB_ROW_INDEX, 0));
    w.grdSSArrRes_Click(12, 4, 1);
    EXPECT_EQ(w.lblElementPath.caption(), "[Pass1] - [Array2] - [Element3]");
    EXPECT_EQ(w.grdSSIonRes[1].grid().displayText(11, 3),
              F(elements.numberOr(STREAM_COL_CONC(third), ROW_TDS, -1)));
    EXPECT_EQ(table.backColor(4, 1), (platform::Rgb{200, 255, 200}));
    // The head column stands for the vessel.
    const platform::Grid& vessels = design().grdSSpVessel.grid();
    const int vessel = static_cast<int>(table.numberOr(1, ELEMTAB_ROW_INDEX, 0));
    w.grdSSArrRes_Click(12, 0, 3);
    EXPECT_EQ(w.lblElementPath.caption(), "[Pass1] - [Array2]");
    EXPECT_EQ(w.grdSSIonRes[1].grid().displayText(11, 1),
              F(vessels.numberOr(STREAM_COL_FEED(vessel), ROW_TDS, -1)));
    EXPECT_EQ(table.backColor(1, 2), (platform::Rgb{200, 255, 200}));
    // The separator and the total change nothing.
    const std::string shown = w.grdSSIonRes[1].grid().displayText(11, 1);
    w.grdSSArrRes_Click(12, table.columnCount(), 1);
    EXPECT_EQ(w.grdSSIonRes[1].grid().displayText(11, 1), shown);
    EXPECT_EQ(w.lblElementPath.caption(), "[Pass1] - [Array2]");

    // Pass 1 again rebuilds its table from scratch.
    w.cmdPass1_Click();
    EXPECT_TRUE(w.grdSSPassRes[1].visible());
    EXPECT_FALSE(w.grdSSArrRes[12].visible());
    EXPECT_EQ(w.lblElementPath.caption(), "[Pass1]");
}

TEST_F(ResultViews, IonUnitButtonCyclesFromTheStoredValues) {
    enter(brackishDesign());
    design().cmdPJT_Click(1);
    app::frmResult& w = result();
    platform::Grid ions(3, 25);
    ions.setNumber(1, ION_NA, 1234.567);
    ions.setNumber(1, ION_CA, 40.08);
    gDisplay::mSetIonResult(ions, 1);
    const platform::Grid& shown = w.grdSSIonRes[0].grid();
    EXPECT_EQ(shown.displayText(ION_NA, 1), "1,234.57");
    EXPECT_EQ(w.cmdResScanUnit.caption(), "mg/l");
    const platform::Grid& data = design().grdSSData.grid();
    const double toCaCO3 = data.numberOr(DATA_COL_ION(ION_CA), DATA_ROW_ION_CACO3, 0);
    const double toMeq = data.numberOr(DATA_COL_ION(ION_CA), DATA_ROW_ION_MEQ, 0);
    const struct {
        const char* caption;
        double ca;
    } cycle[] = {
        {"CaCO3", 40.08 * toCaCO3}, {"meq/l", 40.08 * toMeq}, {"mg/l", 40.08}, {"CaCO3", 40.08 * toCaCO3}};
    for (const auto& step : cycle) {
        w.cmdResScanUnit_Click();
        EXPECT_EQ(w.cmdResScanUnit.caption(), step.caption);
        EXPECT_EQ(shown.displayText(ION_CA, 1), F(step.ca)) << step.caption;
    }
    // A new fill shows mg/L again and starts the cycle over.
    gDisplay::mSetIonResult(ions, 1);
    EXPECT_EQ(shown.displayText(ION_CA, 1), "40.08");
    w.cmdResScanUnit_Click();
    EXPECT_EQ(w.cmdResScanUnit.caption(), "CaCO3");
}

// A button laid over a table (the ion-unit button in the ion table's corner) must not be hidden behind
// the tables that the set-up makes after it.
TEST_F(ResultViews, ButtonsOverTablesAreInFrontOfThem) {
    press(brackishDesign());
    app::frmResult& w = result();
    w.sstResult.userPickTab(0);
    std::vector<const platform::forms::CommandButton*> buttons;
    std::vector<const platform::forms::GridControl*> tables;
    w.forEachControl([&](platform::forms::Control& c) {
        if (!c.effectivelyVisible()) return;
        if (const auto* b = dynamic_cast<const platform::forms::CommandButton*>(&c)) buttons.push_back(b);
        if (const auto* t = dynamic_cast<const platform::forms::GridControl*>(&c)) tables.push_back(t);
    });
    ASSERT_TRUE(w.cmdResScanUnit.effectivelyVisible());
    for (const auto* b : buttons)
        for (const auto* t : tables) {
            const bool overlap = b->container() == t->container() && b->left() < t->left() + t->width() &&
                                 t->left() < b->left() + b->width() && b->top() < t->top() + t->height() &&
                                 t->top() < b->top() + b->height();
            if (overlap) {
                EXPECT_GT(b->zOrderValue(), t->zOrderValue())
                    << b->displayName() << " behind " << t->displayName();
            }
        }
}

TEST_F(ResultViews, UnreadableOrUndefinedValuesShowZero) {
    press(brackishDesign());
    app::frmResult& w = result();
    // A feed without flow and a stream cell that holds no number: every ratio shows 0.00, the position
    // shows 0.00 (not the previous one), and the later views are still filled.
    platform::Grid& s = streams();
    s.setNumber(MAIN_COL_RAW_FEED, ROW_FLOW, 0);
    s.setNumber(MAIN_COL_PASS_FEED(1), ROW_FLOW, 0);
    s.setText(MAIN_COL_PASS_FEED(1), ION_NA, "");
    design().grdSSpArray.grid().setNumber(STREAM_COL_FEED(1), ROW_FLOW, 0);
    design().grdSSpArray.grid().setText(STREAM_COL_FEED(1), ROW_TDS, "");
    gDisplay::mDisplayResult(false);
    EXPECT_EQ(w.lblSysRes[0].caption(), "0.00");
    EXPECT_EQ(w.lblSysRes[7].caption(), F(s.numberOr(MAIN_COL_PASS_CONC(1), ROW_FLOW, -1)));
    EXPECT_EQ(w.lblPassRes[0].caption(), "0.00");
    EXPECT_EQ(w.grdSSIonRes[0].grid().displayText(ION_NA, 1), "0.00");
    EXPECT_NE(w.grdSSIonRes[1].grid().displayText(11, 2), "0.00");
    result().cmdPass1_Click();
    EXPECT_EQ(passTable(1).displayText(PASSRES_COL_RECOVERY, 1), "0.00");
    EXPECT_EQ(passTable(1).displayText(PASSRES_COL_REJECTION, 1), "0.00");
    EXPECT_NE(passTable(1).displayText(PASSRES_COL_RECOVERY, 2), "0.00");
    // The counter tells the table's flags, whatever the checks found.
    messages().setText(MSG_COL_FLAG, 1, "1");
    messages().setText(MSG_COL_FLAG, 2, "1");
    gDisplay::mDisplayResult(false);
    EXPECT_EQ(w.cmdErrWarn.caption(), "2 Errors  /  0 Warnings");
}

TEST_F(ResultViews, ScrollBarsMoveTheDiagramCanvas) {
    app::frmResult& w = result();
    // The bar beside the canvas scrolls it up and down, the one under it sideways.
    EXPECT_EQ(w.scrGV.orientation(), platform::forms::Orientation::Vertical);
    EXPECT_EQ(w.scrGH.orientation(), platform::forms::Orientation::Horizontal);
    const struct {
        int h, v;
        double left, top;
    } cases[] = {{0, 0, 1, 1}, {26, 7, -15599, -2484}, {1, 1, -599, -354}};
    for (const auto& c : cases) {
        w.scrGH.setValue(c.h == 0 ? 1 : 0); // a change, so that the handler runs
        w.scrGH.setValue(c.h);
        w.scrGV.setValue(c.v == 0 ? 1 : 0);
        w.scrGV.setValue(c.v);
        EXPECT_EQ(w.picMain.left(), c.left) << c.h;
        EXPECT_EQ(w.picMain.top(), c.top) << c.v;
    }
}

TEST_F(ResultViews, TablesTabOpensTheWarningsOnlyForACalculationError) {
    press(brackishDesign());
    app::frmResult& w = result();
    messages().setText(MSG_COL_FLAG, 6, "1"); // a warning only
    w.sstResult.userPickTab(0);
    EXPECT_TRUE(services.formHost.shown().empty() ||
                services.formHost.shown().back().find("frmResWarning") == std::string::npos);
    w.sstResult.userPickTab(1);
    EXPECT_TRUE(w.cmdRES[0].visible());
    messages().setText(MSG_COL_FLAG, 1, "1");
    bool opened = false;
    services.formHost.queueModal([&](platform::forms::Form& form) {
        opened = form.name() == "frmResWarning";
        static_cast<app::frmResWarning&>(form).cmdOK_Click();
    });
    w.sstResult.userPickTab(0);
    EXPECT_TRUE(opened);
    // Showing the tables always shows pass 1.
    EXPECT_EQ(w.framSystemData[1].caption(), "Pass1 Data");
}

} // namespace
} // namespace result_test
