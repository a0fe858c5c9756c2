// One projection, one figure per quantity: the report's element table against the result window's pass
// tables, element tables and diagram labels, for a brackish plant, a two-pass plant with a permeate
// split over two arrays, a hybrid plant and metric display units. Every array and element figure that
// both views print is compared at the decimals both show.
#include "app/frame/gUnit.h"
#include "app/results/gDisplay.h"
#include "app/results/result_figures.h"
#include "app/results/result_rows.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"
#include "tests/app/report/report_sections_fixture.h"
#include "tests/app/results/feed_entry.h"

#include <cmath>

namespace report_test {
namespace {

using namespace app::tables;

struct Kind {
    const char* model;
    int elements;
};

struct Plant {
    const char* name;
    engine_test::DesignPlan plan;
    std::vector<std::vector<Kind>> hybridPass1; // kinds of each pass-1 array; empty: no hybrid
    bool metric = false;                        // m3/hr, bar, lmh after the projection
};

std::vector<Plant> plants() {
    std::vector<Plant> out;
    out.push_back({"brackish", engine_test::brackishDesign(), {}, false});
    // The split reaches past array 1's first elements, and pass 2 follows pass 1's records.
    engine_test::DesignPlan split = engine_test::brackishDesign();
    split.passes.push_back(engine_test::PassPlan{80, {{"QV8040-LPA", 3, 6}}});
    split.splitGpm = 40;
    out.push_back({"two passes with split", split, {}, true});
    // Array 1 of 8 vessels of 3 + 3 elements of two models, array 2 of one model.
    out.push_back({"hybrid",
                   engine_test::brackishDesign(),
                   {{{"QV8040-HA440", 3}, {"QV8040-HA", 3}}, {{"QV8040-HA", 6}}},
                   false});
    return out;
}

double number(const std::string& text) {
    return platform::toNumber(text).value_or(-1e9);
}

class ViewAgreement : public ReportSectionTest {
public:
    void run(const Plant& p) {
        result_test::enterAsUser(p.plan);
        if (!p.hybridPass1.empty()) {
            design().chkSystem[10].setChecked(true);
            platform::Grid& arrays = design().grdSSArray[1].grid();
            platform::Grid& kinds = design().grdSSHybrid[1].grid();
            int col = 0;
            kinds.setColumnCount(4);
            for (std::size_t a = 0; a < p.hybridPass1.size(); ++a) {
                arrays.setNumber(static_cast<int>(a) + 1, ARRAY_ROW_KINDS,
                                 static_cast<double>(p.hybridPass1[a].size()));
                for (const Kind& k : p.hybridPass1[a]) {
                    ++col;
                    kinds.setText(col, ARRAY_ROW_MODEL, k.model);
                    kinds.setNumber(col, ARRAY_ROW_VESSELS,
                                    arrays.numberOr(static_cast<int>(a) + 1, ARRAY_ROW_VESSELS, 0));
                    kinds.setNumber(col, ARRAY_ROW_ELEMENTS, k.elements);
                }
            }
        }
        design().cmdPJT_Click(1);
        ASSERT_TRUE(services.messageBoxes.shown().empty());
        ASSERT_EQ(gReport::mProjectionPasses(), static_cast<int>(p.plan.passes.size()));
        if (p.metric) {
            design().cboUnit[0].setListIndex(0);
            design().cboUnit[1].setListIndex(1);
            design().cboUnit[2].setListIndex(0);
            gstrFlowUnit = "m3/hr";
            gstrPresUnit = "Bar";
            gstrFluxUnit = "lmh";
        }
        report().vp2.startDoc();
        report().BuildProjectionResults2(static_cast<int>(p.plan.passes.size()));
    }
};

TEST_F(ViewAgreement, ReportAndResultWindowShowTheSameFigures) {
    for (const Plant& plant : plants()) {
        SCOPED_TRACE(plant.name);
        run(plant);
        const auto tables = tablesOf(report().vp2);
        const int passes = static_cast<int>(plant.plan.passes.size());
        ASSERT_EQ(tables.size(), 3u * passes);
        for (int pass = 1; pass <= passes; ++pass) {
            SCOPED_TRACE(pass);
            const TableBlock& report = *tables[3 * pass - 1];
            gDisplay::mShowPass(pass);
            const platform::Grid& rows = result().grdSSPassRes[pass].grid();
            const platform::Grid& totals = result().grdSSPassRes[0].grid();
            const int arrays = static_cast<int>(plant.plan.passes[pass - 1].arrays.size());
            // The report's column of each figure and the pass table's.
            const std::pair<int, int> arrayColumns[] = {
                {4, PASSRES_COL_FEED},       {5, PASSRES_COL_PERM},     {6, PASSRES_COL_RECOVERY},
                {7, PASSRES_COL_FLUX},       {9, PASSRES_COL_PERM_TDS}, {10, PASSRES_COL_CONC_POL},
                {2, PASSRES_COL_FEED_PRESS}, {3, PASSRES_COL_DIFF_P}};
            int reportRow = 3;
            for (int a = 1; a <= arrays; ++a) {
                SCOPED_TRACE(a);
                for (const auto& [rc, wc] : arrayColumns)
                    EXPECT_EQ(number(report.cell(reportRow, rc).text), number(rows.displayText(wc, a))) << rc;
                EXPECT_NEAR(number(report.cell(reportRow, 8).text),
                            number(rows.displayText(PASSRES_COL_FEED_TDS, a)), 0.0501);
                // The diagram's recovery label, at its one decimal.
                const std::string label = result().lblArrRec[10 * pass + a].caption();
                EXPECT_EQ(number(label.substr(0, label.size() - 1)),
                          platform::roundHalfEven(number(rows.displayText(PASSRES_COL_RECOVERY, a)), 1));

                // Every element of the array's vessel: the report's rows and the element table's columns.
                const platform::Grid& elements = result().grdSSArrRes[ELEMTAB_INDEX(pass, a)].grid();
                const int count = elements.columnCount() - 3;
                const std::pair<int, int> elementRows[] = {
                    {4, ELEMTAB_ROW_FEED},   {5, ELEMTAB_ROW_PERM},      {6, ELEMTAB_ROW_RECOVERY},
                    {7, ELEMTAB_ROW_FLUX},   {10, ELEMTAB_ROW_CONC_POL}, {2, ELEMTAB_ROW_FEED_PRESS},
                    {3, ELEMTAB_ROW_DIFF_P}, {11, ELEMTAB_ROW_OSM_PRESS}};
                for (int e = 1; e <= count; ++e)
                    for (const auto& [rc, wr] : elementRows)
                        EXPECT_EQ(number(report.cell(reportRow + e, rc).text),
                                  number(elements.text(e + 1, wr)))
                            << "element " << e << ", column " << rc;
                // The array's polarisation is its largest element's, in both views.
                EXPECT_EQ(number(report.cell(reportRow, 10).text),
                          number(elements.text(elements.columnCount(), ELEMTAB_ROW_CONC_POL)));
                reportRow += count + 1;
            }
            const std::pair<int, int> totalColumns[] = {
                {4, PASSRES_COL_FEED},     {5, PASSRES_COL_PERM},      {6, PASSRES_COL_RECOVERY},
                {9, PASSRES_COL_PERM_TDS}, {10, PASSRES_COL_CONC_POL}, {2, PASSRES_COL_FEED_PRESS},
                {3, PASSRES_COL_DIFF_P},   {7, PASSRES_COL_FLUX}};
            for (const auto& [rc, wc] : totalColumns)
                EXPECT_EQ(number(report.cell(reportRow, rc).text), number(totals.displayText(wc, 1)))
                    << "total " << rc;
            // The pass's polarisation is its largest array's, not its last.
            double largest = 0;
            for (int a = 1; a <= arrays; ++a)
                largest = std::max(largest, number(rows.displayText(PASSRES_COL_CONC_POL, a)));
            EXPECT_EQ(number(totals.displayText(PASSRES_COL_CONC_POL, 1)), largest);
            // The pass's average flux is what its arrays made (the pass table's design flux is only the
            // target): one array's own, or between its arrays' fluxes; the pass data says the same.
            double lowest = 1e300, highest = 0;
            for (int a = 1; a <= arrays; ++a) {
                lowest = std::min(lowest, number(rows.displayText(PASSRES_COL_FLUX, a)));
                highest = std::max(highest, number(rows.displayText(PASSRES_COL_FLUX, a)));
            }
            const double passFlux = number(totals.displayText(PASSRES_COL_FLUX, 1));
            EXPECT_GE(passFlux, lowest);
            EXPECT_LE(passFlux, highest);
            EXPECT_EQ(number(result().lblPassRes[26].caption()), passFlux);
        }
    }
}

// The split leaves pass 1 as permeate of its front elements: the pass table's row of the array it was
// taken from shows the concentrate that array really gives (the diagram's) and a row whose flows and
// salt balance.
TEST_F(ViewAgreement, SplitRowBalancesLikeTheDiagram) {
    run(plants()[1]);
    gDisplay::mShowPass(1);
    const platform::Grid& rows = result().grdSSPassRes[1].grid();
    const platform::Grid& arrays = design().grdSSpArray.grid();
    const double split = streams().numberOr(MAIN_COL_SPLIT, ROW_FLOW, 0);
    ASSERT_GT(split, 0);
    auto shownFlow = [](double gpm) {
        double m3h = 0;
        gUnit::mConvertUnit(gUnit::kFlow, gpm, m3h, true);
        return gDisplay::mFormatNumber(m3h);
    };
    EXPECT_EQ(rows.displayText(PASSRES_COL_CONC, 1),
              shownFlow(arrays.numberOr(STREAM_COL_CONC(1), ROW_FLOW, 0)));
    const double feed = number(rows.displayText(PASSRES_COL_FEED, 1));
    const double perm = number(rows.displayText(PASSRES_COL_PERM, 1));
    const double conc = number(rows.displayText(PASSRES_COL_CONC, 1));
    EXPECT_NEAR(feed, perm + conc, 0.0101);
    // Salt in = salt out within the TDS model's 1 % (the feed's CO2 counts in no TDS).
    const double saltIn = feed * number(rows.displayText(PASSRES_COL_FEED_TDS, 1));
    const double saltOut = perm * number(rows.displayText(PASSRES_COL_PERM_TDS, 1)) +
                           conc * number(rows.displayText(PASSRES_COL_CONC_TDS, 1));
    EXPECT_NEAR(saltOut / saltIn, 1.0, 0.01);
    // The recovery counts the split: the array's permeate before the take over its feed.
    EXPECT_NEAR(number(rows.displayText(PASSRES_COL_RECOVERY, 1)), 100 * perm / feed, 0.0101);
    EXPECT_GT(perm, number(shownFlow(arrays.numberOr(STREAM_COL_PERM(1), ROW_FLOW, 0))));
}

// A hybrid array shows every element of its vessels and the models of its kinds; the totals count
// every element of the pass.
TEST_F(ViewAgreement, HybridArrayCountsAllItsKinds) {
    Plant plant = plants()[2];
    plant.plan.passes[0].arrays[0].vessels = 11;
    run(plant);
    gDisplay::mShowPass(1);
    const platform::Grid& rows = result().grdSSPassRes[1].grid();
    EXPECT_EQ(rows.text(PASSRES_COL_ELEMENTS, 1), "66/6");
    EXPECT_EQ(rows.text(PASSRES_COL_MODEL, 1), "QV8040-HA440\nQV8040-HA"); // one model per line
    EXPECT_EQ(rows.text(PASSRES_COL_ELEMENTS, 2), "24/6");
    const platform::Grid& totals = result().grdSSPassRes[0].grid();
    EXPECT_EQ(totals.displayText(PASSRES_COL_VESSELS, 1), "15");
    EXPECT_EQ(totals.text(PASSRES_COL_ELEMENTS, 1), "90/6");
    EXPECT_EQ(result().imgArray[11].tipText(), "Vessel : 11;  Element : 6");
    // The report's configuration counts the same elements.
    doc.startDoc();
    report().PrintSystemConfiguration(doc, true, 1);
    EXPECT_EQ(tablesOf(doc)[0]->cell(2, 4).text, "90");
}

} // namespace
} // namespace report_test
