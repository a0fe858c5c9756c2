// The projection-result pages from projections run by the Result command: the pass summary in both
// designs, the array table (plain and hybrid), the element table's rows, totals and product, the split
// stream added where it was taken off, unknown models and empty feeds, and the localized and English
// documents built from one projection compared cell by cell.
#include "app/engine/engine_globals.h"
#include "app/frame/gUnit.h"
#include "app/results/display_support.h"
#include "app/results/gDisplay.h"
#include "app/results/result_figures.h"
#include "app/results/result_rows.h"
#include "platform/base/number_parse.h"
#include "tests/app/report/report_sections_fixture.h"
#include "tests/app/results/feed_entry.h"

#include <cmath>
#include <regex>

namespace report_test {
namespace {

using namespace app::tables;
using Row = std::vector<std::string>;

// Pass 1 of two arrays with a split, so that the split stream meets more than one array of pass 1.
engine_test::DesignPlan splitDesign() {
    engine_test::DesignPlan d = engine_test::brackishDesign();
    d.passes.push_back(engine_test::PassPlan{80, {{"QV8040-LPA", 3, 6}}});
    d.noPumpBeforePass2 = false;
    d.splitGpm = 20;
    return d;
}

double number(const std::string& text) {
    return platform::toNumber(text).value_or(-1e9);
}

class ReportProjectionTest : public ReportSectionTest {
public:
    void press(const engine_test::DesignPlan& plan) {
        result_test::enterAsUser(plan);
        design().cmdPJT_Click(1);
        ASSERT_EQ(gReport::mProjectionPasses(), static_cast<int>(plan.passes.size()));
    }
    // The section alone in the English (or localized) document.
    Document& section(bool english, int passes) {
        Document& d = english ? static_cast<Document&>(report().vp2) : static_cast<Document&>(report().vp);
        d.startDoc();
        if (english)
            report().BuildProjectionResults2(passes);
        else
            report().BuildProjectionResults(passes);
        return d;
    }
    platform::Grid& windowElements(int pass, int array) {
        return result().grdSSArrRes[ELEMTAB_INDEX(pass, array)].grid();
    }
    platform::Grid& arrayStreams() { return design().grdSSpArray.grid(); }
    std::string flow(int col) {
        double shown = 0;
        gUnit::mConvertUnit(gUnit::kFlow, streams().numberOr(col, ROW_FLOW, 0), shown, true);
        return app::frmReport::FormatNum(shown, 2);
    }
};

TEST_F(ReportProjectionTest, BrackishPassPageAsTheResultWindowShowsIt) {
    press(engine_test::brackishDesign());
    const Document& d = section(true, 1);
    const Row heads{"< Projection Results >", "", "Projection Details :", "", "<Pass 1>", "", ""};
    EXPECT_EQ(paragraphsOf(d), heads);
    EXPECT_EQ(paragraphOf(d, "< Projection Results >")->font.sizePoints, 12);
    EXPECT_EQ(paragraphOf(d, "<Pass 1>")->font.sizePoints, 9);
    const auto tables = tablesOf(d);
    ASSERT_EQ(tables.size(), 3u);

    const TableBlock& summary = *tables[0];
    EXPECT_EQ(summary.rows, 11);
    EXPECT_EQ(summary.cols, 6);
    EXPECT_EQ(summary.border, 0);
    EXPECT_EQ(summary.cell(10, 2).colSpan, 5);
    EXPECT_EQ(summary.cell(11, 2).align, Align::Left);
    EXPECT_EQ(summary.cell(3, 2).align, Align::Right);
    gDisplay::mShowPass(1);
    const auto& shown = result().lblPassRes;
    EXPECT_EQ(rowOf(summary, 3),
              (Row{"Design pass recovery", "75.00", "%", "Salt passage increase", "0.00", "%/year"}));
    EXPECT_EQ(rowOf(summary, 4)[1], shown[11].caption()); // feed TDS
    EXPECT_EQ(rowOf(summary, 5)[1], shown[14].caption()); // permeate TDS
    EXPECT_EQ(rowOf(summary, 8)[1], shown[12].caption()); // feed pressure
    EXPECT_EQ(rowOf(summary, 8)[2], "psig");
    const double rejection = 100 - number(rowOf(summary, 5)[1]) / number(rowOf(summary, 4)[1]) * 100;
    EXPECT_EQ(rowOf(summary, 7)[1], app::frmReport::FormatNum(rejection, 2));
    EXPECT_EQ(rowOf(summary, 7)[0], "Salt rejection");
    EXPECT_EQ(rowOf(summary, 9)[0], "Temperature");
    EXPECT_EQ(rowOf(summary, 9)[1], design().txtSysTemp.text());
    EXPECT_EQ(rowOf(summary, 7)[3], "Chem. dose ");
    EXPECT_EQ(rowOf(summary, 9)[3], "Softener");
    EXPECT_EQ(rowOf(summary, 9)[4], "No");
    EXPECT_EQ(rowOf(summary, 11), (Row{"Array Recycle", "No", "", "", "", ""}));

    const TableBlock& arrays = *tables[1];
    EXPECT_EQ(arrays.rows, 6);
    EXPECT_EQ(arrays.cols, 3);
    EXPECT_EQ(rowOf(arrays, 1), (Row{"Array", "1", "2"}));
    EXPECT_EQ(rowOf(arrays, 3), (Row{"No. of Pressure Vessel", "8", "4"}));
    EXPECT_EQ(rowOf(arrays, 5), (Row{"Boost pump pressure (psig)", "0.00", "0.00"}));

    // Two arrays of six elements: 6 + 2 + 4 rows; the element rows equal the result window's tables.
    const TableBlock& elements = *tables[2];
    EXPECT_EQ(elements.rows, 18);
    EXPECT_EQ(elements.cols, 11);
    EXPECT_EQ(elements.border, 3);
    EXPECT_EQ(elements.cell(1, 1).text, "Array/\r\nElement");
    EXPECT_EQ(elements.cell(1, 7).text, "Flux\r\n(" + gstrFluxUnit + ")");
    EXPECT_EQ(elements.cell(1, 2).colSpan, 2);
    EXPECT_EQ(elements.cell(1, 6).rowSpan, 2);
    for (int a = 1; a <= 2; ++a) {
        const int arrayRow = a == 1 ? 3 : 10;
        EXPECT_EQ(elements.cell(arrayRow, 1).text, std::to_string(a));
        EXPECT_EQ(elements.cell(arrayRow, 1).back, (Rgb{200, 200, 255}));
        const platform::Grid& window = windowElements(1, a);
        for (int e = 1; e <= 6; ++e) {
            SCOPED_TRACE(std::to_string(a) + "/" + std::to_string(e));
            const Row row = rowOf(elements, arrayRow + e);
            EXPECT_EQ(row[0], std::to_string(e));
            EXPECT_EQ(row[1], window.text(e + 1, ELEMTAB_ROW_FEED_PRESS));
            EXPECT_EQ(row[2], window.text(e + 1, ELEMTAB_ROW_DIFF_P));
            EXPECT_EQ(row[3], window.text(e + 1, ELEMTAB_ROW_FEED));
            EXPECT_EQ(row[4], window.text(e + 1, ELEMTAB_ROW_PERM));
            EXPECT_EQ(row[5], window.text(e + 1, ELEMTAB_ROW_RECOVERY));
            // The window works the flux out from the permeate as it shows it (to 0.005 gpm, some 0.02 gfd
            // here), the report from the permeate itself; the polarisation has one decimal more.
            EXPECT_NEAR(number(row[6]), number(window.text(e + 1, ELEMTAB_ROW_FLUX)), 0.05);
            EXPECT_NEAR(number(row[9]), number(window.text(e + 1, ELEMTAB_ROW_CONC_POL)), 0.0051);
            // The osmotic pressure is the element's own, rounded once to three decimals (never the
            // window's two-decimal text with a third decimal of 0): within half a hundredth of the window's.
            EXPECT_NEAR(number(row[10]), number(window.text(e + 1, ELEMTAB_ROW_OSM_PRESS)), 0.0051);
        }
    }
    // The flux of element 1: its permeate in gpm over the model's area, times the minutes of a day.
    const int firstElement = static_cast<int>(design().grdSSpVesselRes.grid().numberOr(
        static_cast<int>(design().grdSSpArrayRes.grid().numberOr(1, ARRAYRES_ROW_FIRST_VESSEL, 0)),
        VESSELRES_ROW_FIRST_ELEMENT, 0));
    const double area =
        design().grdSSData.grid().numberOr(DATA_COL_AREA, gDisplay::detail::modelRow("QV8040-HA"), 0);
    ASSERT_GT(area, 0);
    double flux = 0; // in the display unit
    gUnit::mConvertUnit(gUnit::kFlux,
                        design().grdSSpElement.grid().numberOr(STREAM_COL_PERM(firstElement), ROW_FLOW, 0) *
                            1440 / area,
                        flux, true);
    EXPECT_EQ(elements.cell(4, 7).text, app::frmReport::FormatNum(flux, 2));
    // The total row: the first array's feed pressure, summed drops and permeates, the pass recovery.
    const Row total = rowOf(elements, 17);
    EXPECT_EQ(total[0], "Total");
    EXPECT_EQ(elements.cell(17, 1).align, Align::Center);
    EXPECT_EQ(total[1], elements.cell(3, 2).text);
    EXPECT_NEAR(number(total[2]), number(elements.cell(3, 3).text) + number(elements.cell(10, 3).text),
                0.0101);
    EXPECT_NEAR(number(total[4]), number(elements.cell(3, 5).text) + number(elements.cell(10, 5).text),
                0.0101);
    EXPECT_NEAR(number(total[5]), 75.0, 0.5);
    const Row product = rowOf(elements, 18);
    EXPECT_EQ(product[0], "Product (after blending, post treatement)");
    EXPECT_EQ(elements.cell(18, 1).colSpan, 4);
    EXPECT_EQ(product[4], flow(MAIN_COL_SYS_PROD));
    EXPECT_TRUE(product[5].empty());

    // No pass: nothing at all.
    EXPECT_TRUE(section(true, 0).blocks().empty());
}

TEST_F(ReportProjectionTest, SplitDesignAddsTheSplitStreamWhereItWasTakenOff) {
    press(splitDesign());
    const Document& d = section(true, 2);
    const auto tables = tablesOf(d);
    ASSERT_EQ(tables.size(), 6u);
    EXPECT_EQ(paragraphOf(d, "<Pass 2>")->page, paragraphOf(d, "<Pass 1>")->page + 1);
    const TableBlock& one = *tables[0];
    const TableBlock& two = *tables[3];
    EXPECT_EQ(one.rows, 12);
    EXPECT_EQ(two.rows, 12);
    const double designPermeate = passTable().numberOr(1, PASS_ROW_PERMEATE, 0);
    EXPECT_EQ(rowOf(one, 2)[1], app::frmReport::FormatNum(designPermeate + 20, 2));
    EXPECT_EQ(rowOf(one, 3)[0], "Design permeate flow after split");
    EXPECT_EQ(rowOf(one, 3)[1], app::frmReport::FormatNum(designPermeate, 2));
    EXPECT_EQ((Row{rowOf(one, 10)[3], rowOf(one, 10)[4], rowOf(one, 10)[5]}),
              (Row{"Permeate Split", "20.00", "GPM"}));
    EXPECT_EQ(rowOf(two, 2)[1], flow(MAIN_COL_PASS_PROD(2)));
    EXPECT_EQ(rowOf(two, 3)[0], "Total Blended Flowate");
    EXPECT_EQ(rowOf(two, 3)[1], flow(MAIN_COL_PASS2_LAST_PROD));
    EXPECT_EQ((Row{rowOf(two, 10)[3], rowOf(two, 10)[4], rowOf(two, 10)[5]}), (Row{"", "", ""}));
    EXPECT_EQ(rowOf(two, 11)[0], "Feed water type");
    EXPECT_EQ(two.cell(12, 2).colSpan, 5);

    // Pass 1's element table: only array 1 lost the split stream, so only it gets it back.
    const TableBlock& elements = *tables[2];
    const double split = streams().numberOr(MAIN_COL_SPLIT, ROW_FLOW, 0);
    ASSERT_GT(split, 0);
    auto arrayPermeate = [&](int record) {
        return arrayStreams().numberOr(STREAM_COL_PERM(record), ROW_FLOW, 0);
    };
    EXPECT_EQ(elements.cell(3, 5).text, app::frmReport::FormatNum(arrayPermeate(1) + split, 2));
    EXPECT_EQ(elements.cell(10, 5).text, app::frmReport::FormatNum(arrayPermeate(2), 2));
    // Array 1's permeate is what it made, the split included: its feed's salt is its permeate's and
    // concentrate's (the concentrate stream is what the split left), within the TDS model's 1 %.
    const auto& arrays = arrayStreams();
    const double permTds = number(elements.cell(3, 9).text);
    const double feedSalt =
        arrays.numberOr(STREAM_COL_FEED(1), ROW_FLOW, 0) * arrays.numberOr(STREAM_COL_FEED(1), ROW_TDS, 0);
    const double outSalt =
        (arrayPermeate(1) + split) * permTds +
        arrays.numberOr(STREAM_COL_CONC(1), ROW_FLOW, 0) * arrays.numberOr(STREAM_COL_CONC(1), ROW_TDS, 0);
    EXPECT_NEAR(outSalt / feedSalt, 1.0, 0.01);
    // The pass's permeate TDS is its arrays' permeates mixed, the split included.
    EXPECT_EQ(elements.cell(17, 9).text,
              app::frmReport::FormatNum(gDisplay::figures::passFigures(1).permeateTds, 2));
    EXPECT_NEAR(number(elements.cell(17, 5).text), arrayPermeate(1) + arrayPermeate(2) + split, 0.0101);
    EXPECT_EQ(elements.cell(18, 1).text, "Product (after blending, post treatement, split)");
    EXPECT_EQ(elements.cell(18, 5).text, flow(MAIN_COL_PASS_PROD(1)));
    // Pass 2's array records follow pass 1's; its product is the system's.
    const TableBlock& second = *tables[5];
    EXPECT_EQ(second.rows, 6 + 1 + 4);
    EXPECT_EQ(second.cell(3, 4).text,
              app::frmReport::FormatNum(arrayStreams().numberOr(STREAM_COL_FEED(3), ROW_FLOW, 0), 2));
    EXPECT_EQ(second.cell(11, 5).text, flow(MAIN_COL_SYS_PROD));
}

TEST_F(ReportProjectionTest, UnknownModelsAndEmptyFeedsPrintZero) {
    press(engine_test::brackishDesign());
    // Element 1 of array 2 and element 1 of array 1 computed with a model the data table does not know;
    // the array's first feed emptied.
    platform::Grid& elementRes = design().grdSSpElementRes.grid();
    const int firstOfArray2 = design().grdSSpVesselRes.grid().numberOr(
        static_cast<int>(design().grdSSpArrayRes.grid().numberOr(2, ARRAYRES_ROW_FIRST_VESSEL, 0)),
        VESSELRES_ROW_FIRST_ELEMENT, 0);
    elementRes.setText(1, ELEMRES_ROW_MODEL, "NO-SUCH-MODEL");
    elementRes.setText(static_cast<int>(firstOfArray2), ELEMRES_ROW_MODEL, "NO-SUCH-MODEL");
    arrayStreams().setNumber(STREAM_COL_FEED(1), ROW_FLOW, 0);
    const TableBlock& elements = *tablesOf(section(true, 1))[2];
    EXPECT_EQ(elements.cell(4, 7).text, "0.00");  // no area: no flux, and no division by zero
    EXPECT_NE(elements.cell(5, 7).text, "0.00");  // the next element's own model
    EXPECT_EQ(elements.cell(11, 7).text, "0.00"); // no area carried over from array 1
    EXPECT_NE(elements.cell(12, 7).text, "0.00");
    EXPECT_EQ(elements.cell(3, 6).text, "0.00"); // array recovery over an empty feed
    EXPECT_EQ(elements.cell(17, 4).text, "0.00");
    EXPECT_EQ(elements.cell(17, 6).text, "0.00"); // pass recovery over an empty first feed
}

TEST_F(ReportProjectionTest, HybridArrayTableGivesEveryModelItsColumn) {
    setPasses(1);
    mainRes().setNumber(RES_COL_PASS(1), RES_ROW_ARRAY_COUNT, 2);
    platform::Grid& arrays = design().grdSSArray[1].grid();
    platform::Grid& hybrid = design().grdSSHybrid[1].grid();
    arrays.setColumnCount(2);
    hybrid.setColumnCount(5);
    const int kinds[] = {2, 3};
    for (int a = 1; a <= 2; ++a) {
        arrays.setNumber(a, ARRAY_ROW_KINDS, kinds[a - 1]);
        arrays.setNumber(a, ARRAY_ROW_BOOST_PRESS, a == 1 ? 12.5 : 0);
        arrays.setNumber(a, ARRAY_ROW_BACK_PRESS, a == 1 ? 0 : 7.25);
    }
    for (int k = 1; k <= 5; ++k) {
        hybrid.setText(k, ARRAY_ROW_MODEL, "M" + std::to_string(k));
        hybrid.setNumber(k, ARRAY_ROW_VESSELS, k == 1 ? 1200 : k);
        hybrid.setNumber(k, ARRAY_ROW_ELEMENTS, 2);
    }
    struct Case {
        bool hybrid;
        Row models, vessels, arrayNumbers, boost, back;
    };
    arrays.setText(1, ARRAY_ROW_MODEL, "A1");
    arrays.setText(2, ARRAY_ROW_MODEL, "A2");
    arrays.setNumber(1, ARRAY_ROW_VESSELS, 4);
    arrays.setNumber(2, ARRAY_ROW_VESSELS, 2);
    const Case cases[] = {
        {true,
         {"Element Model", "M1", "M2", "M3", "M4", "M5"},
         {"No. of Pressure Vessel", "1,200", "2", "3", "4", "5"},
         {"Array", "1", "1", "2", "2", "2"},
         {"Boost pump pressure (psig)", "12.50", "12.50", "0.00", "0.00", "0.00"},
         {"Permeate back pressure (psig)", "0.00", "0.00", "7.25", "7.25", "7.25"}},
        {false,
         {"Element Model", "A1", "A2"},
         {"No. of Pressure Vessel", "4", "2"},
         {"Array", "1", "2"},
         {"Boost pump pressure (psig)", "12.50", "0.00"},
         {"Permeate back pressure (psig)", "0.00", "7.25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hybrid);
        tick(design().chkSystem[10], c.hybrid);
        const TableBlock& t = *tablesOf(section(true, 1))[1];
        EXPECT_EQ(t.cols, static_cast<int>(c.models.size()));
        EXPECT_EQ(rowOf(t, 1), c.arrayNumbers);
        EXPECT_EQ(rowOf(t, 2), c.models);
        EXPECT_EQ(rowOf(t, 3), c.vessels);
        EXPECT_EQ(rowOf(t, 5), c.boost);
        EXPECT_EQ(rowOf(t, 6), c.back);
        EXPECT_DOUBLE_EQ(cm(t, 1), 4.7);
        EXPECT_DOUBLE_EQ(cm(t, 2), 2.2);
    }
}

// The numbers of a text in order ("2 Array, 8-4 ,  6 elements" gives 2, 8, 4, 6).
std::vector<std::string> numbersOf(const std::string& text) {
    static const std::regex pattern("[0-9][0-9,]*(\\.[0-9]+)?");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.push_back(it->str());
    return found;
}

// Every table of both documents the same but for labels: the same shape, widths, spans, alignments,
// colours and bold, and the same numbers, from one projection.
TEST_F(ReportProjectionTest, LocalizedAndEnglishDocumentsDifferOnlyInLabels) {
    const auto language = folder / "Local.ini";
    std::filesystem::copy_file(gstrLangFile, language);
    gstrLangFile = language.string();
    // Labels of the language's own without digits: "RB004" reads "L-RBaae".
    for (const char* prefix : {"RA", "RB", "RD"})
        for (int i = 1; i <= 53; ++i) {
            char key[8];
            std::snprintf(key, sizeof key, "%s%03d", prefix, i);
            std::string label = std::string("L-") + key;
            for (char& ch : label)
                if (ch >= '0' && ch <= '9') ch = static_cast<char>('a' + (ch - '0'));
            gIni::mWriteIni("REPORT", key, label, gstrLangFile);
        }
    gIni::mWriteIni("REPORT", "RL010", "10", gstrLangFile);
    press(splitDesign());
    tick(design().chkIonAnalysis, true);
    report().BuildReport2(2);
    report().BuildReport(2);
    const auto english = tablesOf(report().vp2);
    const auto local = tablesOf(report().vp);
    ASSERT_EQ(english.size(), local.size());
    // Two position tables, two configuration tables, three tables per pass, the water quality of each pass
    // and the scale table.
    ASSERT_EQ(english.size(), 13u);
    int numbers = 0, labels = 0, texts = 0, fullSize = 0;
    for (std::size_t t = 0; t < english.size(); ++t) {
        const TableBlock& e = *english[t];
        const TableBlock& l = *local[t];
        ASSERT_EQ(e.rows, l.rows) << t;
        ASSERT_EQ(e.cols, l.cols) << t;
        EXPECT_EQ(e.border, l.border) << t;
        EXPECT_EQ(e.widths, l.widths) << t;
        for (int r = 1; r <= e.rows; ++r)
            for (int c = 1; c <= e.cols; ++c) {
                SCOPED_TRACE(std::to_string(t) + ": " + std::to_string(r) + "," + std::to_string(c));
                const auto& ec = e.cell(r, c);
                const auto& lc = l.cell(r, c);
                EXPECT_EQ(ec.colSpan, lc.colSpan);
                EXPECT_EQ(ec.rowSpan, lc.rowSpan);
                EXPECT_EQ(ec.align, lc.align);
                EXPECT_EQ(ec.back, lc.back);
                EXPECT_EQ(ec.fore, lc.fore);
                EXPECT_EQ(ec.font.bold, lc.font.bold);
                EXPECT_EQ(numbersOf(ec.text), numbersOf(lc.text));
                numbers += static_cast<int>(numbersOf(ec.text).size());
                labels += lc.text.find("L-R") != std::string::npos ? 1 : 0;
                // Each document's body size; a word too wide for its cell is set smaller, by at most a third.
                if (!ec.text.empty()) {
                    EXPECT_LE(ec.font.sizePoints, 9);
                    EXPECT_LE(lc.font.sizePoints, 10);
                    EXPECT_GE(lc.font.sizePoints, 10 * 2.0 / 3);
                    ++texts;
                    fullSize += ec.font.sizePoints == 9 && lc.font.sizePoints == 10 ? 1 : 0;
                }
            }
    }
    EXPECT_GT(numbers, 300);
    EXPECT_GT(labels, 100);
    EXPECT_GT(fullSize, texts * 9 / 10);
}

} // namespace
} // namespace report_test
