// One projection, one figure per quantity: the report's element table against the result window's pass
// tables, element tables and diagram labels, for a brackish plant, a two-pass plant with a permeate
// split over two arrays, a hybrid plant and metric display units. Every array and element figure that
// both views print is compared at the decimals both show; the design figures the report prints beside
// them stand under labels that say so.
#include "app/frame/gUnit.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/results/gDisplay.h"
#include "app/results/result_figures.h"
#include "app/results/result_rows.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"
#include "tests/app/report/report_sections_fixture.h"
#include "tests/app/results/feed_entry.h"

#include <cctype>
#include <cmath>
#include <ostream>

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
                    {4, ELEMTAB_ROW_FEED},  {5, ELEMTAB_ROW_PERM},      {6, ELEMTAB_ROW_RECOVERY},
                    {7, ELEMTAB_ROW_FLUX},  {10, ELEMTAB_ROW_CONC_POL}, {2, ELEMTAB_ROW_FEED_PRESS},
                    {3, ELEMTAB_ROW_DIFF_P}};
                for (int e = 1; e <= count; ++e) {
                    for (const auto& [rc, wr] : elementRows)
                        EXPECT_EQ(number(report.cell(reportRow + e, rc).text),
                                  number(elements.text(e + 1, wr)))
                            << "element " << e << ", column " << rc;
                    // The report gives the osmotic pressure a third decimal, each view rounding the same
                    // value once: within half a hundredth.
                    EXPECT_NEAR(number(report.cell(reportRow + e, 11).text),
                                number(elements.text(e + 1, ELEMTAB_ROW_OSM_PRESS)), 0.0051)
                        << "element " << e;
                }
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

// Seawater in two passes shown in m3/h: 100 m3/h of feed at 45 %, the second pass at 88 %.
Plant seawaterTwoPasses() {
    engine_test::DesignPlan plan = engine_test::seawaterDesign();
    plan.feedGpm = 100 / 0.22712; // 100 m3/h
    plan.passes = {engine_test::PassPlan{45, {{"QV8040-SHR", 12, 7}}},
                   engine_test::PassPlan{88, {{"QV8040-LPA", 4, 6}, {"QV8040-LPA", 2, 6}}}};
    return {"seawater in two passes", plan, {}, true};
}

// A failing case names its plant.
void PrintTo(const Plant& plant, std::ostream* out) {
    *out << plant.name;
}

// A figure the report prints: its label, its text, and the two figures of its quantity it may be, the
// design's (the pass table's; none: -1) and the projection's (as the result window shows it).
struct Printed {
    std::string where, label, text;
    double design, result;
};

// The design figures the report prints beside the projection's, on page 1 (the system configuration)
// and on each pass's page (the pass summary), each plant on a design window of its own.
class DesignOrResult : public ViewAgreement, public ::testing::WithParamInterface<Plant> {
public:
    // The pass table's design flux, as the design window works it out from the models of the arrays.
    void designFlux(int passes) {
        const bool hybrid = design().chkSystem[app::input::kHybrid].isChecked();
        for (int p = 1; p <= passes; ++p) {
            platform::Grid& arrays = (hybrid ? design().grdSSHybrid[p] : design().grdSSArray[p]).grid();
            for (int col = 1; col <= arrays.columnCount(); ++col)
                app::input::writeModelData(design(), arrays, col,
                                           app::input::catalogueRow(arrays.text(col, ARRAY_ROW_MODEL)));
            gArray::mCalcPassFlux(p);
        }
    }

    std::vector<Printed> printed(const Plant& plant) {
        run(plant);
        const int passes = static_cast<int>(plant.plan.passes.size());
        designFlux(passes);
        report().vp2.startDoc();
        report().BuildProjectionResults2(passes);
        doc.startDoc();
        report().PrintSystemConfiguration(doc, true, passes);
        const auto page1 = tablesOf(doc);
        const auto pages = tablesOf(report().vp2);
        EXPECT_EQ(page1.size(), static_cast<std::size_t>(passes));
        EXPECT_EQ(pages.size(), 3u * passes);
        if (page1.size() != static_cast<std::size_t>(passes) || pages.size() != 3u * passes) return {};
        const bool split = passTable().numberOr(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, 0) != 0;
        EXPECT_EQ(split, plant.plan.splitGpm > 0);
        const auto cell = [](const TableBlock& t, int r, int c) { return t.cell(r, c).text; };
        std::vector<Printed> out;
        for (int pass = 1; pass <= passes; ++pass) {
            gDisplay::mShowPass(pass);
            const auto& shown = result().lblPassRes;
            const platform::Grid& totals = result().grdSSPassRes[0].grid();
            auto asked = [&](int row) { return passTable().numberOr(PASS_COL_DISPLAY(pass), row, 0); };
            const double splitAsked = pass == 1 && split ? asked(PASS_ROW_SPLIT) : 0.0;
            // The pass data's permeate is what leaves the pass; with a split, pass 1 made the split's
            // permeate too, which its arrays' rows count.
            const double permeate = number(shown[13].caption());
            const double made = splitAsked > 0 ? number(totals.displayText(PASSRES_COL_PERM, 1)) : permeate;
            const double recovery = number(shown[0].caption());
            const double flux = number(totals.displayText(PASSRES_COL_FLUX, 1));
            const std::string p = "pass " + std::to_string(pass);

            const TableBlock& one = *page1[static_cast<std::size_t>(pass - 1)];
            const int first = split && pass == 2 ? 2 : 1; // the blended flow stands above it on pass 2
            if (split && pass == 2)
                out.push_back({p + " page 1 blended flow", cell(one, 1, 1), cell(one, 1, 2), -1,
                               number(shown[16].caption())});
            out.push_back({p + " page 1 permeate", cell(one, first, 1), cell(one, first, 2),
                           asked(PASS_ROW_PERMEATE) + splitAsked, made});
            out.push_back({p + " page 1 recovery", cell(one, first + 3, 1), cell(one, first + 3, 2),
                           asked(PASS_ROW_RECOVERY), recovery});
            out.push_back({p + " page 1 flux", cell(one, first + 3, 3), cell(one, first + 3, 4),
                           asked(PASS_ROW_AVG_FLUX), flux});

            const TableBlock& summary = *pages[static_cast<std::size_t>(3 * pass - 3)];
            out.push_back({p + " page 2 feed", cell(summary, 1, 1), cell(summary, 1, 2), asked(PASS_ROW_FEED),
                           number(shown[10].caption())});
            out.push_back({p + " page 2 permeate", cell(summary, 2, 1), cell(summary, 2, 2),
                           asked(PASS_ROW_PERMEATE) + splitAsked, pass == 1 ? made : permeate});
            if (split)
                out.push_back({p + " page 2 product", cell(summary, 3, 1), cell(summary, 3, 2),
                               pass == 1 ? asked(PASS_ROW_PERMEATE) : -1,
                               pass == 1 ? permeate : number(shown[16].caption())});
            const int recoveryRow = split ? 4 : 3;
            out.push_back({p + " page 2 recovery", cell(summary, recoveryRow, 1),
                           cell(summary, recoveryRow, 2), asked(PASS_ROW_RECOVERY), recovery});
            out.push_back({p + " page 2 flux", cell(summary, 4, 4), cell(summary, 4, 5),
                           asked(PASS_ROW_AVG_FLUX), flux});
        }
        return out;
    }
};

// The leading number of a report text ("44.96 m3/hr", "45.00 %").
double leading(const std::string& text) {
    return number(text.substr(0, text.find(' ')));
}

bool namesTheDesign(const std::string& label) {
    return label.find("Design") != std::string::npos || label.find("design") != std::string::npos;
}

// A label that names the design stands over the pass table's figure, any other over the figure the
// result window shows for the same quantity: no design figure passes for a result, nor the reverse.
// Each plant misses its design by a little somewhere (44.96 made of 45.00 asked), so that telling the
// two apart matters.
TEST_P(DesignOrResult, EveryFigureIsTheOneItsLabelNames) {
    const std::vector<Printed> figures = printed(GetParam());
    ASSERT_FALSE(figures.empty());
    int differ = 0;
    for (const Printed& f : figures) {
        SCOPED_TRACE(f.where + ": \"" + f.label + "\" " + f.text);
        const double value = leading(f.text);
        // Both figures as shown, with two decimals.
        if (namesTheDesign(f.label))
            EXPECT_NEAR(value, f.design, 0.005) << "the projection's figure is " << f.result;
        else
            EXPECT_NEAR(value, f.result, 0.005) << "the design's figure is " << f.design;
        differ += f.design >= 0 && std::fabs(f.design - f.result) > 0.005 ? 1 : 0;
    }
    EXPECT_GT(differ, 0);
}

std::vector<Plant> designOrResultPlants() {
    std::vector<Plant> all = plants();
    all.push_back(seawaterTwoPasses());
    return all;
}

INSTANTIATE_TEST_SUITE_P(Plants, DesignOrResult, ::testing::ValuesIn(designOrResultPlants()),
                         [](const auto& param) {
                             std::string name;
                             for (const char c : std::string(param.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });
} // namespace
} // namespace report_test
