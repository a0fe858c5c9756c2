// The result window at the edges of a projection: a refused run shows no earlier figures, a pass that
// did not converge says so at once, a design without an ion analysis shows no figure that needs ions,
// the second pass names the chemical it really doses, and the plant summary balances.
#include "tests/app/results/result_fixture.h"

#include "app/report/frmReport.h"
#include "app/results/frmResWarning.h"
#include "app/tables/unknown_value.h"
#include "platform/base/number_parse.h"
#include "platform/forms/form_host.h"
#include "platform/printdoc/document.h"
#include "tests/app/report/quality_fixture.h"

namespace result_test {
namespace {

using engine_test::brackishDesign;
using engine_test::twoPassDesign;

// Answers every message box, noting what the result window showed behind it.
class WatchingBoxes : public platform::forms::MessageBoxes {
public:
    std::vector<std::string> productFlows; // the system data's product flow at each box
    std::vector<int> passRows;             // rows of the pass-1 table at each box
    platform::forms::MsgAnswer show(const platform::forms::MessageBoxRequest&) override {
        app::frmResult& r = app::appWindow<app::frmResult>();
        productFlows.push_back(r.lblSysRes[4].caption());
        passRows.push_back(r.grdSSPassRes[1].grid().rowCount());
        return platform::forms::MsgAnswer::OK;
    }
};

std::string paragraphs(const platform::printdoc::Document& doc) {
    std::string all;
    for (const auto& block : doc.blocks())
        if (const auto* p = std::get_if<platform::printdoc::ParagraphBlock>(&block)) all += p->text + "\n";
    return all;
}

using ResultEdges = ResultTest;

TEST_F(ResultEdges, ARefusedRunNeverShowsTheRunBefore) {
    const struct {
        const char* what;
        void (*spoil)(app::frmSubMain&);
    } refusals[] = {
        {"recovery of 100 %",
         [](app::frmSubMain& d) {
             d.grdSSPass.grid().setNumber(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, 100);
         }},
        {"feed TDS of 0", [](app::frmSubMain& d) { d.txtTDS[0].setText("0"); }},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        press(brackishDesign());
        ASSERT_NE(result().lblSysRes[4].caption(), "");
        ASSERT_EQ(passTable(1).rowCount(), 2);
        WatchingBoxes boxes;
        platform::forms::ScopedServices watching(platform::forms::ServiceSet{&boxes});
        refusal.spoil(design());
        design().cmdPJT_Click(1);
        ASSERT_EQ(boxes.productFlows.size(), 1u);
        // Behind the message and after it: nothing of the run before.
        EXPECT_EQ(boxes.productFlows[0], "");
        EXPECT_EQ(boxes.passRows[0], 0);
        for (int a = 1; a <= passTable(1).rowCount(); ++a)
            EXPECT_EQ(passTable(1).displayText(PASSRES_COL_FEED, a), "0.00");
    }
}

TEST_F(ResultEdges, APassThatDidNotConvergeOpensTheErrorsAndTheReportCarriesThem) {
    design().grdSSData.grid().setNumber(DATA_COL_ENGINE, DATA_ROW_MAX_ITER, 0);
    std::string listed;
    services.formHost.queueModal([&](platform::forms::Form& form) {
        ASSERT_EQ(form.name(), "frmResWarning");
        auto& list = static_cast<app::frmResWarning&>(form);
        list.lblSMsg.forEach([&](platform::forms::Label& line) { listed += line.caption() + "\n"; });
        list.cmdOK_Click();
    });
    press(brackishDesign());
    EXPECT_TRUE(raised(MSG_ROW_ERROR(1)));
    EXPECT_EQ(result().cmdErrWarn.caption(), "1 Errors  /  0 Warnings");
    const std::string line = messages().text(MSG_COL_TEXT, 1) + " " + messages().text(MSG_COL_PASS, 1);
    EXPECT_NE(line.find("Converge"), std::string::npos);
    EXPECT_NE(line.find("Pass1"), std::string::npos);
    EXPECT_NE(listed.find(line), std::string::npos) << listed;
    // The report's errors carry the same line.
    platform::printdoc::Document doc;
    doc.startDoc();
    app::appWindow<app::frmReport>().PrintScaleRecommendations(doc, true, 1);
    EXPECT_NE(paragraphs(doc).find(line + "\n"), std::string::npos) << paragraphs(doc);

    // A converging run opens nothing by itself, whatever it warns of.
    design().grdSSData.grid().setNumber(DATA_COL_ENGINE, DATA_ROW_MAX_ITER, 50);
    const std::size_t before = services.formHost.shown().size();
    press(brackishDesign());
    EXPECT_FALSE(raised(MSG_ROW_ERROR(1)));
    for (std::size_t i = before; i < services.formHost.shown().size(); ++i)
        EXPECT_EQ(services.formHost.shown()[i].find("frmResWarning"), std::string::npos);
}

TEST_F(ResultEdges, WithoutAnIonAnalysisNoFigureThatNeedsIonsIsShown) {
    press(twoPassDesign());
    ASSERT_FALSE(design().chkIonAnalysis.isChecked());
    const std::string na(kUnknownMark);
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        pass == 1 ? result().cmdPass1_Click() : result().cmdPass2_Click();
        const platform::Grid& ions = result().grdSSIonRes[1].grid();
        for (int stream = 1; stream <= 3; ++stream) {
            EXPECT_EQ(ions.displayText(ROW_PH - IONRES_SPLIT_ROW, stream), na) << stream;
            EXPECT_EQ(ions.displayText(ROW_TOT_ALK - IONRES_SPLIT_ROW, stream), na) << stream;
            EXPECT_NE(ions.displayText(ROW_TDS - IONRES_SPLIT_ROW, stream), na) << stream;
        }
        const platform::Grid& scale = result().grdSSLESRes.grid();
        for (int row = LESRES_ROW_LSI; row <= LESRES_ROW_IONIC; ++row)
            EXPECT_EQ(scale.displayText(1, row), na) << row;
    }
    // Nothing to warn of either: the unknown figures raise no check.
    for (int row = MSG_ROW_SCALE_BASE(1); row <= MSG_ROWS; ++row)
        EXPECT_FALSE(raised(row)) << row;
}

TEST_F(ResultEdges, TheSecondPassNamesTheChemicalItDoses) {
    engine_test::DesignPlan plan = twoPassDesign();
    report_test::enterWithIons(plan, report_test::kSeaWater);
    // HCl asked to bring the pass-1 permeate up to pH 8.5: it is caustic that does that.
    report_test::adjustSecondPass(1, "8.5", "35");
    design().cmdPJT_Click(1);
    ASSERT_FALSE(raised(MSG_ROW_ERROR(1)) || raised(MSG_ROW_ERROR(2)));
    EXPECT_EQ(gintSys2ndDosedChem, 2);
    result().cmdPass2_Click();
    EXPECT_EQ(result().lblDoseIon.caption(), "NaOH(35) Dose");
    const double dose = platform::toNumber(result().lblPassRes[27].caption()).value_or(0);
    EXPECT_GT(dose, 0);
    platform::printdoc::Document doc;
    doc.startDoc();
    app::appWindow<app::frmReport>().PrintScaleRecommendations(doc, true, 2);
    const std::string text = paragraphs(doc);
    EXPECT_NE(text.find("Pass 2 : NaOH  (35 %),  " + result().lblPassRes[27].caption() + " mg/L"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("HCl"), std::string::npos) << text;
}

TEST_F(ResultEdges, ThePretreatmentDosesWhatMovesThePhTheAskedWay) {
    // The well water at pH 7 raised to 8.5 or lowered to 6 with the chemical chosen at 98 %: acid asked to
    // raise the pH doses caustic and caustic asked to lower it doses sulfuric acid, never a dose below zero
    // and never an ion taken out of the feed; the scaling tab, the pass data and the report name it.
    struct Case {
        const char* what;
        int chosen;
        double target;
        const char* dosed;
        int ion;
    } cases[] = {{"H2SO4 asked to raise the pH", 0, 8.5, "NaOH", ION_NA},
                 {"NaOH asked to lower it", 2, 6.0, "H2SO4", ION_SO4},
                 {"HCl lowering it", 1, 6.0, "HCl", ION_CL},
                 {"NaOH raising it", 2, 8.5, "NaOH", ION_NA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        report_test::enterWithIons(brackishDesign(), report_test::kWellWater);
        app::frmSubMain& d = design();
        d.chkScale[1].setChecked(true);
        d.cboDoChem.setListIndex(c.chosen);
        d.txtChemConce.setText("98");
        d.grdSSScale.grid().setNumber(SCALE_COL_ADJUSTED, SCALE_ROW_PH, c.target);
        d.cmdPJT_Click(1);
        ASSERT_FALSE(raised(MSG_ROW_ERROR(1)));
        ASSERT_EQ(d.txtFeedpH[0].text(), "7");

        const std::string dose = d.txtChemDoRate.text();
        EXPECT_GT(platform::toNumber(dose).value_or(0), 0.0) << dose;
        EXPECT_EQ(d.lblChemDosed.caption(), std::string("mg/L ") + c.dosed);
        // The pass-1 feed: the dosed chemical's ion raised, none of the others lowered, and the pH asked.
        for (int ion : {ION_NA, ION_CL, ION_SO4}) {
            const double raw = streams().numberOr(MAIN_COL_RAW_FEED, ion, 0);
            const double fed = streams().numberOr(MAIN_COL_PASS_FEED(1), ion, 0);
            if (ion == c.ion)
                EXPECT_GT(fed, raw + 1e-3) << ion;
            else
                EXPECT_EQ(fed, raw) << ion;
        }
        EXPECT_NEAR(streams().numberOr(MAIN_COL_PASS_FEED(1), ROW_PH, 0), c.target, 1e-6);

        result().cmdPass1_Click();
        EXPECT_EQ(result().lblDoseIon.caption(), std::string(c.dosed) + "(98) Dose");
        EXPECT_EQ(result().lblPassRes[27].caption(), dose);
        platform::printdoc::Document doc;
        doc.startDoc();
        app::appWindow<app::frmReport>().PrintScaleRecommendations(doc, true, 1);
        const std::string lines = paragraphs(doc);
        EXPECT_NE(lines.find(std::string("Pass 1 : ") + c.dosed + "  (98 %),  " + dose + " mg/L,  "),
                  std::string::npos)
            << lines;
        app::frmReport& report = app::appWindow<app::frmReport>();
        report.vp2.startDoc();
        report.BuildProjectionResults2(1);
        bool named = false;
        for (const auto& block : report.vp2.blocks())
            if (const auto* t = std::get_if<platform::printdoc::TableBlock>(&block))
                for (int r = 1; r <= t->rows; ++r)
                    for (int col = 1; col <= t->cols; ++col)
                        named = named ||
                                t->cell(r, col).text == std::string("Chem. dose (98 %, ") + c.dosed + ")";
        EXPECT_TRUE(named);
    }
}

TEST_F(ResultEdges, ThePlantSummaryBalances) {
    struct Case {
        const char* what;
        DesignPlan plan;
        bool concentrateRecycle;
    };
    std::vector<Case> cases;
    DesignPlan recycle = brackishDesign();
    recycle.passes[0].recycleFrom = 2;
    recycle.passes[0].recycleTo = 1;
    recycle.passes[0].recycleGpm = 13.2; // 3 m3/h
    cases.push_back({"array recycle", recycle, false});
    DesignPlan two = twoPassDesign();
    two.passes[1].recycleGpm = 0;
    two.splitGpm = 0;
    cases.push_back({"two passes", two, false});
    cases.push_back({"two passes with split and array recycle", twoPassDesign(), false});
    cases.push_back({"two passes, concentrate led back", two, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(c.plan);
        design().chkSystem[9].setChecked(c.concentrateRecycle);
        design().cmdPJT_Click(1);
        ASSERT_TRUE(services.messageBoxes.shown().empty());
        auto shown = [&](int i) { return platform::toNumber(result().lblSysRes[i].caption()).value_or(-1); };
        const double feed = shown(1), product = shown(4), concentrate = shown(7);
        // Flows as shown, each rounded to 0.005; salt within the TDS model's 1 %.
        EXPECT_NEAR(feed, product + concentrate, 0.0101);
        EXPECT_NEAR((product * shown(5) + concentrate * shown(8)) / (feed * shown(2)), 1.0, 0.01);
        EXPECT_EQ(result().lblSysRes[0].caption(),
                  F(100 * streams().numberOr(MAIN_COL_SYS_PROD, ROW_FLOW, 0) /
                    streams().numberOr(MAIN_COL_RAW_FEED, ROW_FLOW, 1)));
    }
}

} // namespace
} // namespace result_test
