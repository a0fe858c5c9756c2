// The system configuration: one borderless table per pass in the standard and the split layout, the
// vessel list and totals, the model (array 1's, or "Hybrid"), the flows in the display unit, and cells
// that hold no number.
#include "tests/app/report/report_sections_fixture.h"

namespace report_test {
namespace {

using namespace app::tables;

struct Arrays {
    int vessels, elements;
};

class ReportConfigurationTest : public ReportSectionTest {
public:
    void setArrays(int pass, const std::vector<Arrays>& arrays, const std::string& model = "QV8040-HA") {
        platform::Grid& grid = design().grdSSArray[pass].grid();
        grid.setColumnCount(static_cast<int>(arrays.size()));
        for (std::size_t i = 0; i < arrays.size(); ++i) {
            const int col = static_cast<int>(i) + 1;
            grid.setText(col, ARRAY_ROW_MODEL, i == 0 ? model : "QV8040-LE");
            grid.setNumber(col, ARRAY_ROW_VESSELS, arrays[i].vessels);
            grid.setNumber(col, ARRAY_ROW_ELEMENTS, arrays[i].elements);
        }
        mainRes().setNumber(RES_COL_PASS(pass), RES_ROW_ARRAY_COUNT, static_cast<double>(arrays.size()));
    }
    // Two passes: permeates 300 and 200 gpm, the split stream 20 gpm, the blended product 215 gpm.
    void twoPasses(double splitGpm, bool splitTicked) {
        setArrays(1, {{4, 6}, {2, 7}});
        setArrays(2, {{3, 6}});
        streams().setNumber(MAIN_COL_PASS_PROD(1), ROW_FLOW, 300);
        streams().setNumber(MAIN_COL_PASS_PROD(2), ROW_FLOW, 200);
        streams().setNumber(MAIN_COL_SPLIT, ROW_FLOW, 20);
        streams().setNumber(MAIN_COL_PASS2_LAST_PROD, ROW_FLOW, 215);
        passTable().setNumber(1, PASS_ROW_SPLIT, splitGpm);
        tick(design().chkSystem[8], splitTicked);
        for (int p = 1; p <= 2; ++p) {
            passTable().setNumber(p, PASS_ROW_RECOVERY, p == 1 ? 75 : 85);
            passTable().setNumber(p, PASS_ROW_AVG_FLUX, p == 1 ? 12.3456 : 20);
        }
    }
};

TEST_F(ReportConfigurationTest, StandardTableOfOnePass) {
    twoPasses(0, false);
    report().PrintSystemConfiguration(doc, true, 1);
    EXPECT_EQ(paragraphsOf(doc), (std::vector<std::string>{"", "System Configuration", "", "<Pass 1>", ""}));
    EXPECT_TRUE(paragraphOf(doc, "System Configuration")->font.underline);
    EXPECT_FALSE(paragraphOf(doc, "<Pass 1>")->font.bold);
    const auto tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 1u);
    const TableBlock& t = *tables[0];
    EXPECT_EQ(t.rows, 4);
    EXPECT_EQ(t.cols, 4);
    EXPECT_EQ(t.border, 0);
    EXPECT_EQ((std::vector<double>{cm(t, 1), cm(t, 2), cm(t, 3), cm(t, 4)}),
              (std::vector<double>{4, 4.5, 4, 4.5}));
    using Row = std::vector<std::string>;
    EXPECT_EQ(rowOf(t, 1), (Row{"Permeate Flow", "300.00 GPM", "No. of Pressure Vessel", "6"}));
    EXPECT_EQ(rowOf(t, 2), (Row{"Membrane Type and Model", "QV8040-HA", "No. of Element", "38"}));
    // Only the last array's elements per vessel in the list; the total counts every array's.
    EXPECT_EQ(t.cell(3, 2).text, "2 Array, 4-2 ,  7 elements/pressure vessel");
    EXPECT_EQ(t.cell(3, 2).colSpan, 3);
    EXPECT_EQ(rowOf(t, 4), (Row{"Design Recovery", "75.00 %", "Design Average Permeate Flux", "12.35 lmh"}));
}

TEST_F(ReportConfigurationTest, SplitLayoutRestsOnTheSplitFlowAndTheBoxOnlyOnTheProductFlow) {
    struct Case {
        double splitGpm;
        bool ticked;
        int rows;
        std::string productFlow; // pass 1's permeate flow
    };
    using Row = std::vector<std::string>;
    for (const Case& c : {Case{20, true, 5, "320.00 GPM"}, Case{20, false, 5, "300.00 GPM"},
                          Case{0, true, 4, "300.00 GPM"}}) {
        SCOPED_TRACE(std::to_string(c.splitGpm) + (c.ticked ? " ticked" : ""));
        twoPasses(c.splitGpm, c.ticked);
        Document d;
        report().PrintSystemConfiguration(d, true, 2);
        const auto tables = tablesOf(d);
        ASSERT_EQ(tables.size(), 2u);
        const TableBlock& one = *tables[0];
        const TableBlock& two = *tables[1];
        EXPECT_EQ(one.rows, c.rows);
        EXPECT_EQ(two.rows, c.rows);
        EXPECT_EQ(one.cols, c.rows); // the split layout has a fifth, empty column
        EXPECT_EQ(one.cell(1, 2).text, c.productFlow);
        if (c.rows == 5) {
            EXPECT_EQ(rowOf(one, 5), (Row{"Permeate Flowate(Back)", "300.00 GPM", "Permeate Flowate(Front)",
                                          "20.00 GPM", ""}));
            EXPECT_EQ(rowOf(two, 1), (Row{"Blended Flow", "215.00 GPM", "", "", ""}));
            EXPECT_EQ(rowOf(two, 2), (Row{"Permeate Flow", "200.00 GPM", "No. of Pressure Vessel", "3", ""}));
            EXPECT_EQ(two.cell(4, 2).text, "1 Array, 3 ,  6 elements/pressure vessel");
            EXPECT_EQ(two.cell(4, 2).colSpan, 3);
            EXPECT_EQ(rowOf(two, 5)[1], "85.00 %");
        } else {
            EXPECT_EQ(two.cell(1, 2).text, "200.00 GPM");
            EXPECT_EQ(two.cell(3, 2).colSpan, 3);
        }
    }
}

TEST_F(ReportConfigurationTest, HybridUnitsLargeTotalsAndCellsWithoutNumbers) {
    twoPasses(0, false);
    tick(design().chkSystem[10], true);
    // Six arrays of 999 vessels of 9 elements: more elements than a 16-bit total could count. Each
    // vessel holds two kinds, 5 + 4 elements: the counts are the kinds' together.
    setArrays(1, std::vector<Arrays>(6, {999, 1}));
    platform::Grid& kinds = design().grdSSHybrid[1].grid();
    kinds.setColumnCount(12);
    for (int a = 1; a <= 6; ++a) {
        design().grdSSArray[1].grid().setNumber(a, ARRAY_ROW_KINDS, 2);
        kinds.setNumber(2 * a - 1, ARRAY_ROW_ELEMENTS, 5);
        kinds.setNumber(2 * a, ARRAY_ROW_ELEMENTS, 4);
    }
    design().cboUnit[0].setListIndex(0); // m3/hr
    gstrFlowUnit = "m3/hr";
    passTable().setText(1, PASS_ROW_AVG_FLUX, "");
    passTable().setText(1, PASS_ROW_RECOVERY, "");
    report().PrintSystemConfiguration(doc, false, 2);
    const auto tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 2u);
    const TableBlock& t = *tables[0];
    EXPECT_EQ(t.cell(1, 2).text, "68.14 m3/hr"); // 300 gpm x 0.22712
    EXPECT_EQ(t.cell(1, 4).text, "5,994");
    EXPECT_EQ(t.cell(2, 4).text, "53,946");
    EXPECT_EQ(t.cell(3, 2).text, "6 Array, 999-999-999-999-999-999 ,  9 elements/pressure vessel");
    EXPECT_EQ(t.cell(2, 2).text, "Hybrid");
    EXPECT_EQ(tables[1]->cell(2, 2).text, "Hybrid");
    EXPECT_EQ(t.cell(4, 2).text, " %");
    // A design flux the tables could not give is no figure, never 0.00.
    EXPECT_EQ(t.cell(4, 4).text, "n/a");
    // The localized pass heading: the language's word and the number.
    EXPECT_NE(paragraphOf(doc, "<Pass 1>"), nullptr);

    // No pass: the heading alone.
    Document none;
    report().PrintSystemConfiguration(none, true, 0);
    EXPECT_EQ(paragraphsOf(none), (std::vector<std::string>{"", "System Configuration", ""}));
    EXPECT_TRUE(tablesOf(none).empty());
}

} // namespace
} // namespace report_test
