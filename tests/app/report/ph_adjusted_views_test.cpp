// A water dosed to a pH is one water in every view: the pass-2 feed of a seawater plant with boron and a
// permeate split, raised to pH 10 with caustic before pass 2, and a softened well water lowered with acid
// before pass 1. The stream table, the pass data, the ion tables of the pass, of its first array and of
// that array's first element, the result window's totals row and the report's element table show one
// composition, TDS and pH, and the pH is the one asked for.
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/results/gDisplay.h"
#include "app/results/result_rows.h"
#include "platform/base/number_parse.h"
#include "tests/app/report/quality_fixture.h"
#include "tests/app/report/report_sections_fixture.h"

#include <map>

namespace report_test {
namespace {

using namespace app::tables;

// The feed column of the result window's ion tables as it shows it: row of the stream table -> text.
using Shown = std::map<int, std::string>;

class PhAdjustedViews : public ReportSectionTest {
public:
    static constexpr int kRows[] = {ION_NA, ION_HCO3, ION_CO3, ION_CO2, ION_B, ION_BOH3, ROW_TDS, ROW_PH};

    Shown ionTableFeed() {
        Shown shown;
        for (int row : kRows) {
            const platform::Grid& t = result().grdSSIonRes[row <= IONRES_SPLIT_ROW ? 0 : 1].grid();
            shown[row] = t.displayText(row <= IONRES_SPLIT_ROW ? row : row - IONRES_SPLIT_ROW, 1);
        }
        return shown;
    }

    // Every view of the feed of `pass`: returns the feed's TDS as the pass data shows it.
    std::string checkFeedViews(int pass, const std::string& pH) {
        SCOPED_TRACE(pass);
        pass == 1 ? result().cmdPass1_Click() : result().cmdPass2_Click();
        const Shown passTable = ionTableFeed();
        EXPECT_EQ(passTable.at(ROW_PH), pH);
        const std::string tds = result().lblPassRes[11].caption();
        EXPECT_EQ(passTable.at(ROW_TDS), tds);
        // The totals row reads the feed of the pass's first array.
        EXPECT_EQ(result().grdSSPassRes[0].grid().displayText(PASSRES_COL_FEED_TDS, 1), tds);
        gDisplay::mShowArray(pass, 1);
        EXPECT_EQ(ionTableFeed(), passTable) << "array 1";
        gDisplay::mPickElementColumn(ELEMTAB_INDEX(pass, 1), 2);
        EXPECT_EQ(ionTableFeed(), passTable) << "element 1";
        return tds;
    }

    // The report's element table of `pass`: array 1's row and its first element's row print one feed TDS,
    // the pass's feed at the table's one decimal, and the total row the same.
    void checkReportFeed(int pass, const std::string& shownTds) {
        SCOPED_TRACE(pass);
        const auto tables = tablesOf(report().vp2);
        const TableBlock& elements = *tables[3 * pass - 1];
        const std::string arrayRow = elements.cell(3, 8).text;
        EXPECT_EQ(elements.cell(4, 8).text, arrayRow);
        const double tds = platform::toNumber(shownTds).value_or(-1);
        EXPECT_NEAR(platform::toNumber(arrayRow).value_or(-2), tds, 0.05 + 1e-9);
        for (int r = 1; r <= elements.rows; ++r) {
            if (elements.cell(r, 1).text == "Total") {
                EXPECT_EQ(elements.cell(r, 8).text, arrayRow);
            }
        }
    }
};

TEST_F(PhAdjustedViews, PassTwoRaisedToPhTenIsOneWater) {
    // The seawater's 4.5 mg/L of boron leaves about 1 mg/L in the pass-1 permeate; at pH 10 most of it is
    // borate. Without pass 2's array recycle its feed is the dosed permeate alone.
    engine_test::DesignPlan plan = engine_test::twoPassDesign();
    plan.passes[1].recycleGpm = 0;
    enterWithIons(plan, kSeaWater);
    adjustSecondPass(2, "10", "25");
    design().cmdPJT_Click(1);
    ASSERT_EQ(gReport::mProjectionPasses(), 2);
    const platform::Grid& messages = result().grdSSEWMsg.grid();
    ASSERT_NE(messages.text(MSG_COL_FLAG, MSG_ROW_ERROR(1)), "1");
    ASSERT_NE(messages.text(MSG_COL_FLAG, MSG_ROW_ERROR(2)), "1");

    // The stream the pass was computed from and the one every view reads are one water at pH 10 (the
    // stream's pH to 1e-6), its boric acid at pH 10's split.
    const platform::Grid& s = streams();
    for (int row = 1; row <= ROW_TDS; ++row) {
        if (row != ROW_PRESSURE && row != ROW_FLOW) {
            EXPECT_EQ(s.number(MAIN_COL_PASS_FEED(2), row), s.number(MAIN_COL_BEFORE_FEED(2), row)) << row;
        }
    }
    EXPECT_NEAR(s.numberOr(MAIN_COL_PASS_FEED(2), ROW_PH, 0), 10.0, 1e-6);
    const double boron = s.numberOr(MAIN_COL_PASS_FEED(2), ION_B, 0);
    ASSERT_GT(boron, 0.5);
    EXPECT_NEAR(s.numberOr(MAIN_COL_PASS_FEED(2), ION_BOH3, 0), gCalcIon::mCalcBoricAcid(10.0, boron).value,
                1e-4);

    const std::string tds2 = checkFeedViews(2, "10.00");
    // Pass 1 is fed the raw water at its pH of 7.
    const std::string tds1 = checkFeedViews(1, "7.00");
    report().vp2.startDoc();
    report().BuildProjectionResults2(2);
    checkReportFeed(1, tds1);
    checkReportFeed(2, tds2);
}

TEST_F(PhAdjustedViews, SoftenedFeedLoweredWithAcidReadsItsTarget) {
    // Softening takes Ca and Mg for Na and lowers the feed's ionic strength, so a carbonate split with the
    // raw water's constants read 7.04 for a target of 7.00 (here 6.55 for 6.50).
    enterWithIons(engine_test::brackishDesign(), kWellWater);
    app::frmSubMain& d = design();
    d.chkScale[0].setChecked(true);
    d.chkScale[1].setChecked(true);
    d.cboDoChem.setListIndex(0);
    d.txtChemConce.setText("98");
    d.grdSSScale.grid().setNumber(SCALE_COL_ADJUSTED, SCALE_ROW_PH, 6.5);
    d.cmdPJT_Click(1);
    ASSERT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_NEAR(streams().numberOr(MAIN_COL_PASS_FEED(1), ROW_PH, 0), 6.5, 1e-6);
    const std::string tds = checkFeedViews(1, "6.50");
    report().vp2.startDoc();
    report().BuildProjectionResults2(1);
    checkReportFeed(1, tds);
}

} // namespace
} // namespace report_test
