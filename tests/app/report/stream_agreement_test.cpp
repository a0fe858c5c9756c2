// One stream, one figure: every view that prints a figure of the same stream prints the same one. A split
// design with boron (the pass-1 permeate, array 1's permeate and every element against its array), doses
// before both passes (each pass's rejection, against the feed its membranes get) and an array recycle
// (the last array's concentrate, the recycle drawn from it and array 1's feed), in the result window's
// pass data, system data, pass tables and diagram tips and the English report's summary, element table
// and water-quality page.
#include "app/engine/engine_globals.h"
#include "app/results/gDisplay.h"
#include "app/results/result_figures.h"
#include "app/results/result_rows.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"
#include "tests/app/report/quality_fixture.h"
#include "tests/app/report/report_sections_fixture.h"

#include <cmath>
#include <string>

namespace report_test {
namespace {

using namespace app::tables;

double number(const std::string& text) {
    return platform::toNumber(text).value_or(-1e9);
}

// A stream of the diagram as its tip shows it: "Flow : f,   \rTDS : t,   \rPress : p".
struct Tip {
    double flow = 0, tds = 0;
    std::string tdsText;
};

// Brackish well water with boron: 1.5 mg/L of total boron, 1.45 of it boric acid at the feed's pH.
IonAnalysis boronWater() {
    IonAnalysis mg = kWellWater;
    mg[ION_B] = 1.5;
    mg[ION_BOH3] = 1.45;
    return mg;
}

class StreamAgreement : public ReportSectionTest {
public:
    void project(int passes) {
        design().cmdPJT_Click(1);
        ASSERT_TRUE(services.messageBoxes.shown().empty()) << messages();
        ASSERT_EQ(gReport::mProjectionPasses(), passes);
        report().vp2.startDoc();
        report().BuildProjectionResults2(passes);
        report().BuildWaterQuality2(passes);
    }

    Tip tip(const std::string& tag) {
        auto& positions = result().lblPos;
        for (int n = 1; n <= positions.ubound(); ++n) {
            if (!positions.exists(n) || positions[n].tag().rfind(tag, 0) != 0) continue;
            const std::string text = positions[n].tipText();
            const std::size_t flow = text.find("Flow : ") + 7, tds = text.find("TDS : ") + 6;
            Tip t;
            t.flow = number(text.substr(flow, text.find(",   ", flow) - flow));
            t.tdsText = text.substr(tds, text.find(",   ", tds) - tds);
            t.tds = number(t.tdsText);
            return t;
        }
        ADD_FAILURE() << "no position tagged " << tag;
        return {};
    }

    // The report's projection tables of a pass: summary, array table, element table.
    const TableBlock& summary(int pass) { return *tablesOf(report().vp2)[3 * pass - 3]; }
    const TableBlock& elementTable(int pass) { return *tablesOf(report().vp2)[3 * pass - 1]; }
    // The value beside a label of the summary, in either half.
    std::string summaryValue(int pass, const std::string& label) {
        const TableBlock& t = summary(pass);
        for (int r = 1; r <= t.rows; ++r)
            for (int c : {1, 4})
                if (t.cell(r, c).text == label) return t.cell(r, c + 1).text;
        ADD_FAILURE() << label;
        return {};
    }
    // The water-quality table of a pass (one table per pass up to three stages).
    const TableBlock& qualityTable(int pass) {
        return *sectionTables(report().vp2, "< Water Quality Details >")[static_cast<std::size_t>(pass - 1)];
    }
    const platform::Grid& totals() { return result().grdSSPassRes[0].grid(); }
    const platform::Grid& arrayRows(int pass) { return result().grdSSPassRes[pass].grid(); }
};

// Element table columns of the report: permeate flow, feed TDS, permeate TDS.
constexpr int kPermFlow = 5, kFeedTds = 8, kPermTds = 9;

TEST_F(StreamAgreement, SplitDesignWithBoronGivesEachStreamOneTds) {
    engine_test::DesignPlan plan = engine_test::brackishDesign();
    plan.passes.push_back(engine_test::PassPlan{80, {{"QV8040-LPA", 3, 6}}});
    plan.splitGpm = 40;
    enterWithIons(plan, boronWater());
    project(2);
    gDisplay::mShowPass(1);

    // The pass-1 permeate before the split: the totals row, the report's element table and summary, the
    // water-quality page's total and the diagram's two streams it leaves by (the split and the rest).
    const std::string permeate = totals().displayText(PASSRES_COL_PERM_TDS, 1);
    const TableBlock& elements = elementTable(1);
    const int totalRow = rowLabelled(elements, "Total");
    ASSERT_GT(totalRow, 0);
    EXPECT_EQ(number(elements.cell(totalRow, kPermTds).text), number(permeate));
    EXPECT_EQ(number(summaryValue(1, "Permeate TDS")), number(permeate));
    const TableBlock& quality = qualityTable(1);
    const int tdsRow = rowLabelled(quality, "TDS");
    ASSERT_GT(tdsRow, 0);
    EXPECT_EQ(number(cellText(quality, tdsRow, columnHeaded(quality, 2, "Total"))), number(permeate));
    const Tip rest = tip("1I"), split = tip("2S");
    ASSERT_GT(split.flow, 0);
    // Mixed from two-decimal figures: within a hundredth.
    EXPECT_NEAR((rest.flow * rest.tds + split.flow * split.tds) / (rest.flow + split.flow), number(permeate),
                0.01);

    // Array 1's permeate: the split (the water-quality page's "front") and the rest ("back").
    const Tip back = tip("1P1");
    const double front = number(cellText(quality, tdsRow, columnHeaded(quality, 3, "front")));
    EXPECT_EQ(number(cellText(quality, tdsRow, columnHeaded(quality, 3, "back"))), back.tds);
    EXPECT_NEAR((split.flow * front + back.flow * back.tds) / (split.flow + back.flow),
                number(arrayRows(1).displayText(PASSRES_COL_PERM_TDS, 1)), 0.01);

    // Every array of both passes against its elements: its feed is its first element's, its permeate
    // the mix of its elements' (the report prints feed TDS with one decimal, the rest with two).
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        const TableBlock& table = elementTable(pass);
        int row = 3;
        const int arrays = static_cast<int>(plan.passes[static_cast<std::size_t>(pass - 1)].arrays.size());
        for (int a = 1; a <= arrays; ++a) {
            SCOPED_TRACE(a);
            const int count = plan.passes[static_cast<std::size_t>(pass - 1)].arrays[a - 1].elements;
            EXPECT_EQ(table.cell(row, kFeedTds).text, table.cell(row + 1, kFeedTds).text);
            double flow = 0, salt = 0;
            for (int e = 1; e <= count; ++e) {
                flow += number(table.cell(row + e, kPermFlow).text);
                salt +=
                    number(table.cell(row + e, kPermFlow).text) * number(table.cell(row + e, kPermTds).text);
            }
            // Two-decimal flows and TDS of six elements: within two hundredths.
            EXPECT_NEAR(salt / flow, number(table.cell(row, kPermTds).text), 0.02);
            row += count + 1;
        }
    }
}

TEST_F(StreamAgreement, DosesBeforeBothPassesGiveEachPassOneRejection) {
    // 32 % HCl before pass 1 (the scaling tab's adjusted water), 50 % NaOH to pH 8.5 before pass 2.
    engine_test::DesignPlan plan = engine_test::brackishDesign();
    plan.passes.push_back(engine_test::PassPlan{80, {{"QV8040-LPA", 3, 6}}});
    enterWithIons(plan, boronWater());
    app::frmSubMain& d = design();
    adjustFirstPass();
    tick(d.chkSystem[5], true);
    d.cboSysChem[0].setListIndex(2);
    d.txtSys2ndAdjusted.setText("8.5");
    d.txtSys2ndConc.setText("50");
    project(2);
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        gDisplay::mShowPass(pass);
        const std::string rejection = totals().displayText(PASSRES_COL_REJECTION, 1);
        EXPECT_EQ(result().lblPassRes[22].caption(), rejection);
        EXPECT_EQ(number(summaryValue(pass, "Salt rejection")), number(rejection));
        // Against the feed the membranes get, which the dose made another water than the pass's raw one.
        const double feed = number(totals().displayText(PASSRES_COL_FEED_TDS, 1));
        EXPECT_GT(std::abs(feed - number(result().lblPassRes[2].caption())), 1.0);
        // From two-decimal TDS: within a hundredth.
        EXPECT_NEAR(number(rejection),
                    100 * (1 - number(totals().displayText(PASSRES_COL_PERM_TDS, 1)) / feed), 0.01);
    }
}

TEST_F(StreamAgreement, ArrayRecycleIsDrawnFromTheConcentrateItsViewsShow) {
    // Array 2's concentrate back to array 1's feed: a small share of it, and most of it, which takes
    // the recycle many array passes to settle once the pressure has.
    for (double recycleGpm : {30.0, 90.0}) {
        SCOPED_TRACE(recycleGpm);
        engine_test::DesignPlan plan = engine_test::brackishDesign();
        engine_test::PassPlan& pass = plan.passes[0];
        pass.recycleFrom = 2;
        pass.recycleTo = 1;
        pass.recycleGpm = recycleGpm;
        enterWithIons(plan, kWellWater);
        project(1);
        const platform::Grid& errors = design().grdSSError.grid();
        for (int r = 1; r <= errors.rowCount(); ++r)
            EXPECT_EQ(errors.text(1, r).rfind("CALC_", 0), std::string::npos) << errors.text(1, r);
        gDisplay::mShowPass(1);

        // The last array's concentrate: its row and the totals row, the pass data, the system data and the
        // diagram's concentrate and recycle, to the last printed digit.
        const std::string concentrate = totals().displayText(PASSRES_COL_CONC_TDS, 1);
        EXPECT_EQ(arrayRows(1).displayText(PASSRES_COL_CONC_TDS, 2), concentrate);
        EXPECT_EQ(result().lblPassRes[20].caption(), concentrate);
        EXPECT_EQ(result().lblSysRes[8].caption(), concentrate);
        const Tip drawn = tip("1R"), leaving = tip("1C2");
        EXPECT_EQ(drawn.tdsText, concentrate);
        EXPECT_EQ(leaving.tdsText, concentrate);
        // The report prints it with one decimal, in its summary and on its water-quality page.
        const TableBlock& quality = qualityTable(1);
        const std::string stage2 =
            cellText(quality, rowLabelled(quality, "TDS"), columnHeaded(quality, 2, "Stage2"));
        EXPECT_EQ(summaryValue(1, "Concentrate TDS"), stage2);
        EXPECT_NEAR(number(stage2), number(concentrate), 0.05);
        // Every ion of the recycle is the concentrate's, at the two decimals the ion tables show.
        const platform::Grid& streams = design().grdSSpMain.grid();
        const platform::Grid& arrays = design().grdSSpArray.grid();
        for (int ion = 1; ion <= ION_COUNT; ++ion) {
            const double shown = platform::roundHalfEven(arrays.numberOr(STREAM_COL_CONC(2), ion, 0), 2);
            EXPECT_EQ(platform::roundHalfEven(streams.numberOr(MAIN_COL_RECYC(1), ion, 0), 2), shown) << ion;
            EXPECT_EQ(platform::roundHalfEven(streams.numberOr(MAIN_COL_PASS_CONC(1), ion, 0), 2), shown)
                << ion;
        }
        // Its flows: what the array gives (totals row and pass data) and what leaves the plant once the
        // recycle is drawn off (system data and diagram).
        EXPECT_EQ(result().lblPassRes[19].caption(), totals().displayText(PASSRES_COL_CONC, 1));
        EXPECT_NEAR(number(result().lblSysRes[7].caption()) + drawn.flow,
                    number(totals().displayText(PASSRES_COL_CONC, 1)), 0.0101);
        EXPECT_NEAR(leaving.flow, number(result().lblSysRes[7].caption()), 0.0101);
        EXPECT_EQ(drawn.flow, number(result().lblPassRes[30].caption()));

        // Array 1's feed is the mix of the two streams the diagram shows entering it.
        const Tip before = tip("1F2"), fed = tip("1F3");
        EXPECT_NEAR(before.flow + drawn.flow, fed.flow, 0.0101);
        // Mixed from two-decimal figures: within a hundredth.
        EXPECT_NEAR((before.flow * before.tds + drawn.flow * drawn.tds) / (before.flow + drawn.flow), fed.tds,
                    0.01);
        EXPECT_EQ(fed.tdsText, arrayRows(1).displayText(PASSRES_COL_FEED_TDS, 1));
        EXPECT_EQ(fed.tdsText, result().lblPassRes[11].caption());
    }
}

TEST_F(StreamAgreement, AThreeStagePlantsPermeateIsOneFigureInEveryView) {
    // 6-3-2 vessels of six, 45 m3/h of permeate at 85 % and 12 C, a 2 bar boost before array 2 and a
    // 1 bar permeate back pressure on array 1, from a well water with boron and silica.
    engine_test::DesignPlan plan;
    plan.feedGpm = 45.0 / 0.85 * 4.402868; // m3/h to gpm
    plan.tempC = 12;
    engine_test::PassPlan pass{85, {{"QV8040-LPA", 6, 6}, {"QV8040-LPA", 3, 6}, {"QV8040-LPA", 2, 6}}};
    pass.arrays[0].backPsi = 14.5038;  // 1 bar
    pass.arrays[1].boostPsi = 29.0075; // 2 bar
    plan.passes = {pass};
    IonAnalysis mg{};
    plan.feedTds = 0;
    const std::pair<int, double> analysis[] = {
        {ION_NA, 480},   {ION_K, 12},   {ION_CA, 220},    {ION_MG, 65},   {ION_BA, 0.08},
        {ION_SR, 4},     {ION_CL, 650}, {ION_NO3, 15},    {ION_SO4, 620}, {ION_F, 1.2},
        {ION_HCO3, 380}, {ION_B, 0.4},  {ION_BOH3, 0.39}, {ION_SIO2, 55}};
    for (const auto& [ion, mgL] : analysis) {
        mg[static_cast<std::size_t>(ion)] = mgL;
        if (ion != ION_BOH3) plan.feedTds += mgL;
    }
    enterWithIons(plan, mg);
    project(1);
    gDisplay::mShowPass(1);

    // The pass's figures take its permeate as the stream table holds it, not its arrays mixed once more,
    // which differs in the tables' last digits.
    const platform::Grid& main = streams();
    const double tds = main.numberOr(MAIN_COL_PASS_PROD(1), ROW_TDS, 0);
    const double boron = main.numberOr(MAIN_COL_PASS_PROD(1), ION_B, 0);
    EXPECT_EQ(gDisplay::figures::passFigures(1).permeateTds, tds);
    EXPECT_EQ(gDisplay::figures::passPermeate(1).mgL[ION_B], boron);

    // Its TDS in the totals row, the pass data, the system data, the ion table and the report's summary,
    // element table and water-quality page; its boron in the ion table and on the water-quality page.
    const std::string shown = gDisplay::mFormatNumber(tds);
    EXPECT_EQ(totals().displayText(PASSRES_COL_PERM_TDS, 1), shown);
    EXPECT_EQ(result().lblPassRes[14].caption(), shown);
    EXPECT_EQ(result().lblSysRes[5].caption(), shown);
    const platform::Grid& ions = result().grdSSIonRes[1].grid();
    EXPECT_EQ(ions.displayText(ROW_TDS - IONRES_SPLIT_ROW, 2), shown);
    EXPECT_EQ(number(summaryValue(1, "Permeate TDS")), number(shown));
    const TableBlock& elements = elementTable(1);
    EXPECT_EQ(elements.cell(rowLabelled(elements, "Total"), kPermTds).text, shown);
    const TableBlock& quality = qualityTable(1);
    const int total = columnHeaded(quality, 2, "Total");
    EXPECT_EQ(quality.cell(rowLabelled(quality, "TDS"), total).text, shown);
    EXPECT_EQ(quality.cell(rowLabelled(quality, "Boron"), total).text,
              ions.displayText(ION_B - IONRES_SPLIT_ROW, 2));
}

} // namespace
} // namespace report_test
