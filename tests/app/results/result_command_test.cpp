// The Result command end to end, headless: the reference designs of the engine tests written into the
// design window, "Result" pressed, and the result window's tables compared with the engine's working
// tables as the window must show them.
#include "tests/app/results/result_fixture.h"

#include "app/frame/frmCalcMsg.h"
#include "tests/app/report/quality_fixture.h"

namespace result_test {
namespace {

using engine_test::brackishDesign;
using engine_test::twoPassDesign;

using ResultCommand = ResultTest;

TEST_F(ResultCommand, BrackishDesignFillsEveryTable) {
    press(brackishDesign());
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    app::frmResult& w = result();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.sstResult.tab(), 1); // the diagram first
    EXPECT_FALSE(app::appWindow<app::frmCalcMsg>().isLoaded());
    EXPECT_FALSE(services.waitCursor.waiting());
    EXPECT_EQ(w.cmdErrWarn.caption(), "0 Errors  /  0 Warnings");

    // System data: raw feed, product and recovery in the display units (GPM, psig: the internal ones).
    const platform::Grid& s = streams();
    EXPECT_EQ(w.lblSysRes[1].caption(), F(s.numberOr(MAIN_COL_RAW_FEED, ROW_FLOW, -1)));
    EXPECT_EQ(w.lblSysRes[4].caption(), F(s.numberOr(MAIN_COL_SYS_PROD, ROW_FLOW, -1)));
    EXPECT_EQ(w.lblSysRes[7].caption(), F(s.numberOr(MAIN_COL_PASS_CONC(1), ROW_FLOW, -1)));
    // 300 of 400 gpm, within the engine's flow tolerance of 0.2 %.
    EXPECT_NEAR(std::stod(w.lblSysRes[0].caption()), 75.0, 0.2);

    // Turning to the tables shows pass 1 with every array's element table filled.
    w.sstResult.userPickTab(0);
    const platform::Grid& arrays = design().grdSSpArray.grid();
    const platform::Grid& pass = passTable(1);
    ASSERT_EQ(pass.rowCount(), 2);
    for (int a = 1; a <= 2; ++a) {
        EXPECT_EQ(pass.displayText(PASSRES_COL_FEED, a), F(arrays.numberOr(STREAM_COL_FEED(a), ROW_FLOW, -1)))
            << a;
        EXPECT_EQ(pass.displayText(PASSRES_COL_PERM, a), F(arrays.numberOr(STREAM_COL_PERM(a), ROW_FLOW, -1)))
            << a;
        EXPECT_EQ(pass.displayText(PASSRES_COL_FEED_TDS, a),
                  F(arrays.numberOr(STREAM_COL_FEED(a), ROW_TDS, -1)));
        EXPECT_EQ(pass.displayText(PASSRES_COL_MODEL, a), "QV8040-HA");
        const platform::Grid& elements = elementTable(1, a);
        ASSERT_EQ(elements.columnCount(), 9) << "unit column, 6 elements, separator, total";
        EXPECT_EQ(pass.displayText(PASSRES_COL_CONC_POL, a), elements.text(9, ELEMTAB_ROW_CONC_POL));
    }
    EXPECT_EQ(pass.displayText(PASSRES_COL_ELEMENTS, 1), "48/6");
    const platform::Grid& totals = passTable(0);
    EXPECT_EQ(totals.displayText(PASSRES_COL_VESSELS, 1), "12");
    EXPECT_EQ(totals.displayText(PASSRES_COL_ELEMENTS, 1), "72/6");
    EXPECT_EQ(totals.text(0, 1), "Tot");
    EXPECT_EQ(totals.displayText(PASSRES_COL_PERM_TDS, 1), F(s.numberOr(MAIN_COL_PASS_PROD(1), ROW_TDS, -1)));

    // Element table of array 1: element records follow each other from the vessel's first.
    const platform::Grid& elements = elementTable(1, 1);
    const platform::Grid& e = design().grdSSpElement.grid();
    const int first = static_cast<int>(elements.numberOr(2, ELEMTAB_ROW_INDEX, 0));
    for (int k = 1; k <= 6; ++k) {
        const int record = first + k - 1;
        EXPECT_EQ(elements.text(k + 1, ELEMTAB_ROW_FEED),
                  F(e.numberOr(STREAM_COL_FEED(record), ROW_FLOW, -1)));
        EXPECT_EQ(elements.text(k + 1, ELEMTAB_ROW_OSM_PRESS),
                  F(e.numberOr(STREAM_COL_FEED(record), ROW_OSMOTIC, -1)));
        EXPECT_EQ(elements.foreColor(k + 1, ELEMTAB_ROW_FEED), (platform::Rgb{0, 0, 0}));
    }
    EXPECT_EQ(elements.text(9, ELEMTAB_ROW_FEED), elements.text(2, ELEMTAB_ROW_FEED));
    EXPECT_EQ(elements.text(1, ELEMTAB_ROW_FEED), "GPM");

    // Ion tables: pass 1's feed, permeate and concentrate.
    const platform::Grid& ions = w.grdSSIonRes[0].grid();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ions.displayText(ION_NA, i), F(s.numberOr(MAIN_COL_PASS_FEED(1) + i - 1, ION_NA, -1))) << i;
    EXPECT_EQ(w.grdSSIonRes[1].grid().displayText(11, 1), F(s.numberOr(MAIN_COL_PASS_FEED(1), ROW_TDS, -1)));
    EXPECT_TRUE(w.cmdPass2.visible() == false);
}

TEST_F(ResultCommand, TwoPassDesignShowsBothPasses) {
    press(twoPassDesign());
    app::frmResult& w = result();
    EXPECT_TRUE(w.cmdPass2.visible());
    EXPECT_TRUE(w.cmdArr2[21].visible());
    EXPECT_TRUE(w.cmdArr2[22].visible());
    EXPECT_FALSE(w.cmdArr2[23].visible());
    EXPECT_FALSE(raised(1));
    EXPECT_FALSE(raised(2));

    w.cmdPass2_Click();
    EXPECT_EQ(w.framSystemData[1].caption(), "Pass2 Data");
    EXPECT_EQ(w.lblElementPath.caption(), "[Pass2]");
    EXPECT_FALSE(w.grdSSPassRes[1].visible());
    const platform::Grid& arrays = design().grdSSpArray.grid();
    // Pass 1 has one array: pass 2's arrays are records 2 and 3.
    for (int a = 1; a <= 2; ++a)
        EXPECT_EQ(passTable(2).displayText(PASSRES_COL_FEED, a),
                  F(arrays.numberOr(STREAM_COL_FEED(a + 1), ROW_FLOW, -1)));
    EXPECT_EQ(passTable(0).displayText(PASSRES_COL_ELEMENTS, 1), "36/6");
    // The array recycle of pass 2 (from array 2 to 1, 10 gpm).
    // Pass 2 is fed by permeate: its limits are those of the last water type (30 %, 32 gfd, 10 gpm).
    const platform::Grid& second = elementTable(2, 1);
    EXPECT_EQ(second.numberOr(2, ELEMTAB_ROW_MAX_REC, 0), 30);
    EXPECT_NEAR(second.numberOr(2, ELEMTAB_ROW_MAX_FLUX, 0), 32 * 1.697674, 1e-9); // lmh
    EXPECT_EQ(second.numberOr(2, ELEMTAB_ROW_MIN_CONC_FLOW, 0), 10);
    EXPECT_EQ(w.lblPassRes[29].caption(), "2 >> 1, ");
    EXPECT_EQ(w.lblPassRes[30].caption(), "10.00");
    EXPECT_EQ(w.lblResFlowUnit[10].caption(), "GPM");

    w.cmdArr2_Click(22);
    EXPECT_TRUE(w.grdSSArrRes[22].visible());
    EXPECT_EQ(w.lblElementPath.caption(), "[Pass2] - [Array2]");
    EXPECT_EQ(w.grdSSIonRes[1].grid().displayText(11, 1),
              F(arrays.numberOr(STREAM_COL_FEED(3), ROW_TDS, -1)));

    // Pass 1: the split adds to the pass's recovery (20 gpm of 345 beside the permeate).
    w.cmdPass1_Click();
    const platform::Grid& s = streams();
    const double expected = 100.0 * (20.0 + s.numberOr(MAIN_COL_PASS_PROD(1), ROW_FLOW, 0)) /
                            s.numberOr(MAIN_COL_PASS_FEED(1), ROW_FLOW, 1);
    EXPECT_EQ(w.lblPassRes[0].caption(), F(expected));
    EXPECT_EQ(w.lblPassRes[29].caption(), "No");
}

TEST_F(ResultCommand, AFailedProjectionIsCountedAsAnError) {
    // A projection enables Print; a refused one computed nothing, and its cleared tables must not be
    // printed as a report.
    press(brackishDesign());
    EXPECT_TRUE(result().cmdRES[0].enabled());
    engine_test::DesignPlan plan = brackishDesign();
    plan.passes[0].arrays[1].model = "NO-SUCH-MODEL";
    press(plan);
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u); // the engine's refusal
    EXPECT_TRUE(raised(1));
    EXPECT_EQ(result().cmdErrWarn.caption(), "1 Errors  /  0 Warnings");
    EXPECT_EQ(result().lblSysRes[0].caption(), "0.00");
    EXPECT_FALSE(result().cmdRES[0].enabled());
    EXPECT_FALSE(app::appWindow<app::frmCalcMsg>().isLoaded());
}

// A refused projection computes no water: its concentrate's indices are not known, and no scaling
// warning may come from the cleared tables (an LSI of 0 is above -0.2).
TEST_F(ResultCommand, ARefusedProjectionWithAnAnalysisWarnsOfNoScaling) {
    engine_test::DesignPlan plan = brackishDesign();
    plan.passes[0].arrays[1].model = "NO-SUCH-MODEL";
    report_test::enterWithIons(plan, report_test::kWellWater);
    design().cmdPJT_Click(1);
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u); // the engine's refusal
    EXPECT_TRUE(raised(1));
    for (int row = MSG_ROW_SCALE_BASE(1); row < MSG_ROW_SCALE_BASE(1) + 7; ++row)
        EXPECT_FALSE(raised(row)) << row;
    EXPECT_EQ(result().cmdErrWarn.caption(), "1 Errors  /  0 Warnings");
}

TEST_F(ResultCommand, ZeroTdsRefusesWithItsMessageAndRunsNothing) {
    engine_test::DesignPlan plan = brackishDesign();
    press(plan); // the projection before: Print was enabled, and its tables are now cleared
    ASSERT_TRUE(result().cmdRES[0].enabled());
    messages().setText(MSG_COL_FLAG, 5, "1");
    for (const char* tds : {"0", "not a number"}) {
        design().txtTDS[0].setText(tds);
        design().cmdPJT_Click(1);
        ASSERT_FALSE(services.messageBoxes.shown().empty()) << tds;
        EXPECT_EQ(services.messageBoxes.shown().back().title, "Input Check");
        EXPECT_NE(services.messageBoxes.shown().back().text.find("The feed TDS is 0."), std::string::npos);
        EXPECT_TRUE(result().visible());
        EXPECT_FALSE(raised(5));
        EXPECT_FALSE(result().cmdRES[0].enabled());
        EXPECT_EQ(streams().numberOr(MAIN_COL_PASS_FEED(1), ROW_FLOW, -1), 0.0);
        EXPECT_FALSE(app::appWindow<app::frmCalcMsg>().isLoaded());
        EXPECT_FALSE(services.waitCursor.waiting());
    }
}

TEST_F(ResultCommand, OtherHeaderCommandsEndQuietly) {
    // Save, Open and the case buttons are the project files' commands, tested with them.
    for (int index : {2, 9}) {
        design().cmdPJT_Click(index);
        EXPECT_TRUE(services.messageBoxes.shown().empty()) << index;
        EXPECT_FALSE(app::appWindow<app::frmCalcMsg>().isLoaded()) << index;
    }
}

// A pump that, like a user's click during the run, asks for another projection.
class PressingPump : public platform::forms::EventPump {
public:
    int nested = 0;
    bool noticeKept = false;
    void letPaintThrough() override {
        if (++nested != 1) return;
        app::appWindow<app::frmSubMain>().cmdPJT_Click(1);
        noticeKept = app::appWindow<app::frmCalcMsg>().visible();
    }
};

TEST_F(ResultCommand, ASecondResultCannotStartInsideARunningOne) {
    enter(brackishDesign());
    PressingPump pump;
    platform::forms::ScopedServices scope(
        platform::forms::ServiceSet{nullptr, nullptr, nullptr, nullptr, &pump});
    design().cmdPJT_Click(1);
    // The inner press returned at once, leaving the notice to the outer run, which filled the window.
    EXPECT_GE(pump.nested, 5);
    EXPECT_TRUE(pump.noticeKept);
    EXPECT_FALSE(design().blnResultRunning);
    EXPECT_EQ(result().cmdErrWarn.caption(), "0 Errors  /  0 Warnings");
    EXPECT_NE(passTable(1).displayText(PASSRES_COL_FEED, 1), "");
}

} // namespace
} // namespace result_test

namespace result_test {
namespace {

// No message of a projection shows with the notice "Working. Please wait..." behind it, staying until the
// refusal's OK: not the feed TDS of 0, not the engine's refusal of a model it does not know or
// of a recovery of 100 % (which the pass table refuses when typed, but an older file may hold).
TEST_F(ResultCommand, NoNoticeStaysBehindARefusal) {
    struct Watch : platform::forms::MessageBoxes {
        explicit Watch(platform::forms::ScriptedServices& s) : scripted(s) {}
        platform::forms::MsgAnswer show(const platform::forms::MessageBoxRequest& request) override {
            if (app::appWindow<app::frmCalcMsg>().isLoaded()) behindNotice.push_back(request.text);
            return scripted.messageBoxes.show(request);
        }
        platform::forms::ScriptedServices& scripted;
        std::vector<std::string> behindNotice;
    } watch(services);
    platform::forms::ServiceSet set;
    set.messageBoxes = &watch;
    const platform::forms::ScopedServices scoped(set);

    engine_test::DesignPlan unknownModel = brackishDesign();
    unknownModel.passes[0].arrays[1].model = "NO-SUCH-MODEL";
    const std::function<void()> refusals[] = {
        [&] {
            enter(brackishDesign());
            design().txtTDS[0].setText("0");
        },
        [&] { enter(unknownModel); },
        [&] {
            enter(brackishDesign());
            design().grdSSPass.grid().setNumber(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, 100);
        },
    };
    for (const auto& refusal : refusals) {
        const std::size_t shown = services.messageBoxes.shown().size();
        refusal();
        design().cmdPJT_Click(1);
        EXPECT_EQ(services.messageBoxes.shown().size(), shown + 1);
        EXPECT_FALSE(app::appWindow<app::frmCalcMsg>().isLoaded());
    }
    EXPECT_EQ(watch.behindNotice, std::vector<std::string>{});
}

} // namespace
} // namespace result_test
