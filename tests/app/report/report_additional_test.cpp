// The additional-information page: the scale calculation table (shape, heads, spans and colours, values
// with three decimals), the raised message rows, the chemical consumption lines and the order of the
// blocks in both documents.
#include "app/frame/gUnit.h"
#include "tests/app/report/report_sections_fixture.h"

namespace report_test {
namespace {

using namespace app::tables;
using Lines = std::vector<std::string>;

// Shared steps for the tests of this page. Each test fills the forms' grids and boxes, prints into
// a Document of its own, and compares the blocks that come out. The forms keep their state between
// two prints of one test, so a ticked box or a raised message row stays until it is cleared.
class ReportAdditionalTest : public ReportSectionTest {
public:
    // The page as the frame begins it: a new page and an open table.
    void scaleTable(Document& d, bool english, int passes) {
        d.newPage();
        // PrintScaleCalculation takes over this open table and closes it itself, with or without
        // ion analysis; the tests check tableOpen() for both.
        d.startTable();
        report().PrintScaleCalculation(d, english, passes);
    }
    // The recommendations alone, as paragraphs.
    Lines recommendations(bool english, int passes) {
        Document d;
        report().PrintScaleRecommendations(d, english, passes);
        return paragraphsOf(d);
    }
    platform::Grid& messages() { return result().grdSSEWMsg.grid(); }
    void raise(int row, const std::vector<std::string>& cols) {
        // Grid columns count from 1, so cols[0] lands in column 1 and a fifth entry in column 5,
        // where error and warning rows keep their pass. Columns beyond the list keep whatever text
        // they had.
        for (std::size_t i = 0; i < cols.size(); ++i)
            messages().setText(static_cast<int>(i) + 1, row, cols[i]);
        messages().setText(MSG_COL_FLAG, row, "1");
    }
    // Unticks the four boxes that put a line under the chemical heading: pH adjustment of pass 1,
    // antiscalant, pH adjustment of pass 2 and post treatment. The texts typed beside them stay.
    void noChemicals() {
        for (int i : {1, 2})
            tick(design().chkScale[i], false);
        for (int i : {5, 6})
            tick(design().chkSystem[i], false);
    }
};

// The grid's columns 1 to 3 are pass 1's streams and 4 to 6 are pass 2's. The printed table has
// its labels in column 1, so grid column n prints in column n + 1.
TEST_F(ReportAdditionalTest, ScaleTableOfOneAndTwoPasses) {
    tick(design().chkIonAnalysis, true);
    platform::Grid& scale = design().grdSSLesSCRes.grid();
    scale.setNumber(1, SCALE_ROW_PH, 7);
    scale.setNumber(2, SCALE_ROW_TDS, 1234.5);
    scale.setNumber(3, SCALE_ROW_LSI, -0.42);
    scale.setNumber(4, SCALE_ROW_PH, 6.1);
    // The last stream of pass 2 prints in the table's last cell, row 15 and column 7. With one
    // pass the table ends at column 4 and this value stays out.
    scale.setNumber(6, SCALE_ROW_SIO2, 117.25);
    struct Case {
        int passes;
        int cols;
        double width;
    };
    // One label column plus three streams a pass gives 4 or 7 columns. The total width is 4 + 3 x
    // 2.2 = 10.6 cm for one pass and 4 + 6 x 2.0 = 16 cm for two.
    for (const Case& c : {Case{1, 4, 2.2}, Case{2, 7, 2.0}}) {
        SCOPED_TRACE(c.passes);
        Document d;
        scaleTable(d, true, c.passes);
        const auto tables = tablesOf(d);
        ASSERT_EQ(tables.size(), 1u);
        const TableBlock& t = *tables[0];
        EXPECT_EQ(t.rows, 15);
        EXPECT_EQ(t.cols, c.cols);
        EXPECT_EQ(t.border, 3);
        EXPECT_DOUBLE_EQ(cm(t, 1), 4);
        for (int col = 2; col <= c.cols; ++col)
            EXPECT_DOUBLE_EQ(cm(t, col), c.width);
        // The corner cell covers both head rows, and "PASS 1" covers columns 2 to 4, which is why
        // "PASS 2" starts at column 5.
        EXPECT_EQ(t.cell(1, 1).rowSpan, 2);
        EXPECT_EQ(t.cell(1, 2).text, "PASS 1");
        EXPECT_EQ(t.cell(1, 2).colSpan, 3);
        EXPECT_EQ(t.cell(1, 2).align, Align::Center);
        // The colours are checked on the cells hidden under a span too, so both head rows must be
        // coloured across the full width.
        for (int col = 1; col <= c.cols; ++col)
            for (int row : {1, 2}) {
                EXPECT_EQ(t.cell(row, col).back, (Rgb{100, 100, 100}));
                EXPECT_EQ(t.cell(row, col).fore, (Rgb{255, 255, 255}));
            }
        // rowOf counts from 0 while cell() counts from 1: index 3 here is the table's column 4.
        EXPECT_EQ(rowOf(t, 2)[3], "Concentrate");
        EXPECT_EQ(rowOf(t, 3)[0], "pH");
        EXPECT_EQ(rowOf(t, 3)[1], "7.000");
        EXPECT_EQ(rowOf(t, 4)[3], "-0.420");
        EXPECT_EQ(rowOf(t, 7)[2], "1,234.500");
        EXPECT_EQ(t.cell(3, 2).align, Align::Right);
        // Saturations in the order CaSO4, BaSO4, SrSO4, CaF2, SiO2.
        EXPECT_EQ(t.cell(11, 1).text, "CaSO4 (%Saturation)");
        EXPECT_EQ(t.cell(15, 1).text, "SiO2 (%Saturation)");
        if (c.passes == 2) {
            EXPECT_EQ(t.cell(1, 5).text, "PASS 2");
            EXPECT_EQ(t.cell(1, 5).colSpan, 3);
            EXPECT_EQ(rowOf(t, 2)[4], "Raw Water");
            EXPECT_EQ(t.cell(3, 5).text, "6.100");
            EXPECT_EQ(t.cell(15, 7).text, "117.250");
        }
        // The bold font is still set on the document when the table is done, so whatever is
        // printed next starts from it.
        EXPECT_TRUE(d.font().bold);
        EXPECT_FALSE(d.tableOpen());
    }

    // The localized heads: the word and the digit joined, pass 2's streams from their own keys.
    Document local;
    scaleTable(local, false, 2);
    const TableBlock& t = *tablesOf(local)[0];
    EXPECT_EQ(t.cell(1, 2).text, "Pass1");
    EXPECT_EQ(t.cell(2, 5).text, "Raw Water");
    EXPECT_EQ(t.cell(12, 1).text, "BaSO4 (%Saturation)");

    // Without ion analysis: the page title only, the table ended with nothing in it.
    tick(design().chkIonAnalysis, false);
    Document none;
    scaleTable(none, true, 2);
    EXPECT_TRUE(tablesOf(none).empty());
    EXPECT_FALSE(none.tableOpen());
    EXPECT_EQ(paragraphsOf(none), Lines{"< Additional Information >"});
    EXPECT_EQ(paragraphOf(none, "< Additional Information >")->font.sizePoints, 12);
}

TEST_F(ReportAdditionalTest, ChemicalConsumptionLines) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string line; // the line under the heading
    };
    // The expected lines, captions included, are built here, while each set function runs later in
    // the loop, after the reset.
    app::frmSubMain& d = design();
    const Case cases[] = {
        {"pH adjustment of pass 1: 100 gpm x 12.5 mg/L = 6.8136 kg/day",
         [&] {
             tick(d.chkScale[1], true);
             d.cboDoChem.setListIndex(0);
             d.txtChemConce.setText("98.00");
             d.txtChemDoRate.setText("12.5");
         },
         "Pass 1 : H2SO4  (98.00 %),  12.50 mg/L,  6.81 Kg/day"},
        {"no chemical chosen: no blanks before the bracket; an empty dose is 0",
         [&] {
             tick(d.chkScale[1], true);
             d.cboDoChem.setListIndex(-1);
             d.txtChemConce.setText("");
             d.txtChemDoRate.setText("");
         },
         "Pass 1 : ( %),  0.00 mg/L,  0.00 Kg/day"},
        {"second pass ticked in a one-pass design",
         [&] {
             // The typed dose of 4 and pass 2's feed of 80 gpm are both there, yet dose and
             // consumption print as 0 because the report is built for one pass. The line itself
             // still appears, since the tick alone decides that.
             tick(d.chkSystem[5], true);
             d.cboSysChem[0].setListIndex(2);
             d.txtSys2ndConc.setText("100");
             d.txtSys2ndChemDoRate.setText("4");
         },
         "Pass 2 : NaOH  (100 %),  0.00 mg/L,  0.00 Kg/day"},
        {"post treatment of a 22.5 gpm product at 2 mg/L: 0.2453 kg/day, two decimals as the others",
         [&] {
             tick(d.chkSystem[6], true);
             d.cboSysChem[1].setListIndex(1);
             d.txtSysPostConc.setText("37");
             d.txtSysPostChemDoRate.setText("2");
             passTable().setNumber(1, PASS_ROW_PERMEATE, 22.5);
             streams().setNumber(MAIN_COL_SYS_PROD, ROW_FLOW, 22.5);
         },
         d.chkSystem[6].caption() + " : HCl  (37 %),  2.00 mg/L,  0.25 Kg/day"},
        {"the product as projected, 29.99 m3/h where the pass table asked 30.00: 66.924 mg/L x 29.99 m3/h x "
         "24 h / 1000 = 48.1694 kg/day (30.00 would give 48.19)",
         [&] {
             tick(d.chkSystem[6], true);
             d.cboSysChem[1].setListIndex(2);
             d.txtSysPostConc.setText("25");
             d.txtSysPostChemDoRate.setText("66.924");
             d.cboUnit[0].setListIndex(0);
             passTable().setNumber(1, PASS_ROW_PERMEATE, 30);
             // The stream table holds flows in gpm, so the m3/h figure is divided back, while the
             // pass table's 30 is in the unit chosen on the form.
             streams().setNumber(MAIN_COL_SYS_PROD, ROW_FLOW, 29.99 / gUnit::kM3hrPerGpm);
         },
         d.chkSystem[6].caption() + " : NaOH  (25 %),  66.92 mg/L,  48.17 Kg/day"},
        {"antiscalant typed as 3.00 on a 30 gpm raw feed",
         [&] {
             tick(d.chkScale[2], true);
             d.txtModel.setText("AS-100");
             d.txtManuF.setText("Maker");
             // The dose loses its trailing zeros, unlike the pH lines. The flow is the raw feed:
             // 30 gpm is 6.8136 m3/h, and x 3 mg/L x 24 / 1000 gives 0.4906 kg/day; pass 1's 100
             // gpm would give 1.64.
             d.txtDoRate.setText("3.00");
         },
         "AS-100 (Maker), 3 mg/L,  0.49 Kg/day"},
        {"nothing dosed", [] {}, "No Chemical."},
    };
    // Three different flows, so that a consumption worked out from the wrong stream shows in its
    // figure.
    streams().setNumber(MAIN_COL_PASS_FEED(1), ROW_FLOW, 100);
    streams().setNumber(MAIN_COL_PASS_FEED(2), ROW_FLOW, 80);
    streams().setNumber(MAIN_COL_RAW_FEED, ROW_FLOW, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        noChemicals();
        // Back to gpm for every case, since the 29.99 m3/h case leaves the form in m3/h.
        d.cboUnit[0].setListIndex(1);
        c.set();
        const Lines lines = recommendations(true, 1);
        const auto heading = std::find(lines.begin(), lines.end(), "CHEMICAL CONSUMPTION :");
        ASSERT_NE(heading, lines.end());
        // Only the first line under the heading is compared, so each case may tick just one box.
        ASSERT_LT(heading + 1, lines.end());
        EXPECT_EQ(*(heading + 1), c.line);
    }
}

TEST_F(ReportAdditionalTest, MessageLinesAndTheOrderOfBothDocuments) {
    noChemicals();
    // The scale block is printed only with ion analysis on, so the expected lists below depend on
    // this tick.
    tick(design().chkIonAnalysis, true);
    // Nothing raised.
    EXPECT_EQ(
        recommendations(true, 2),
        (Lines{"< Scale recommendation >", "No recommendation.", "", "CHEMICAL CONSUMPTION :", "No Chemical.",
               "", "", "recommendations and Errors :", "No Error.", "", "No recommendation."}));
    // The localized document has its extra empty line before the chemicals, not after them.
    EXPECT_EQ(recommendations(false, 2),
              (Lines{"< Scale recommendation >", "No recommendation.", "", "",
                     "CHEMICAL CONSUMPTION :", "No Chemical.", "",
                     "recommendations and Errors :", "No Error.", "", "No recommendation."}));

    // A scale row joins columns 1 to 4; an error row its text, a blank and its pass; a warning row
    // columns 1 to 4 directly, a blank and its pass. Rows whose flag is 0 stay out.
    raise(20, {"Warning! CaSO4 ", "104.20", "", " of Saturation", "ignored"});
    // The pass goes into column 5, and the blank before it comes from the printer, not from the
    // text.
    raise(2, {"Error! no convergence in", "", "", "", "Pass2"});
    raise(5, {"Warning! Feed Pressure (Limit: ", "600.00", " psig), ", "QV8040-HA", "in Pass1"});
    // Text without a raised flag must not print: the flag decides, not whether the row is empty.
    messages().setText(1, 4, "Not raised");
    messages().setText(MSG_COL_FLAG, 4, "0");
    // Once an error and a warning are raised, "No Error." and the closing "No recommendation."
    // both give way to them.
    EXPECT_EQ(recommendations(false, 2),
              (Lines{"< Scale recommendation >", "Warning! CaSO4 104.20 of Saturation", "", "",
                     "CHEMICAL CONSUMPTION :", "No Chemical.", "",
                     "recommendations and Errors :", "Error! no convergence in Pass2",
                     "Warning! Feed Pressure (Limit: 600.00 psig), QV8040-HA in Pass1"}));
    // The English document takes the rows' words from the English language file, and only the figures,
    // units and models from the table.
    const Lines lines = recommendations(true, 2);
    EXPECT_EQ(lines,
              (Lines{"< Scale recommendation >", "Warning! Concentrate CaSO4 Exceeds 104.20 of Saturation",
                     "", "CHEMICAL CONSUMPTION :", "No Chemical.", "", "",
                     "recommendations and Errors :", "Error! VELDRA Can't get the flow to Converge in Pass2",
                     "Warning! Maximum Recommended Feed Pressure has been Exceeded (Limit : 600.00 psig), "
                     "QV8040-HA at Pass1"}));
    // Without ion analysis no scale block, whatever is raised.
    tick(design().chkIonAnalysis, false);
    // The document now opens with the empty line that stands before the chemical heading.
    EXPECT_EQ(recommendations(true, 2).front(), "");
    Document d;
    report().PrintScaleRecommendations(d, true, 2);
    EXPECT_TRUE(paragraphOf(d, "recommendations and Errors :")->font.underline);
    // Index 8 of the English lines is the error message. It does not depend on ion analysis, so it
    // is found again in this document, and the check for null must come before its font is read.
    ASSERT_NE(paragraphOf(d, lines[8]), nullptr);
    EXPECT_FALSE(paragraphOf(d, lines[8])->font.bold);
}

} // namespace
} // namespace report_test
