// The Scaling tab's adjusted feed is the water pass 1 is fed: with pH adjustment (acid or caustic, with
// and without softening) its pH, TDS and carbonate species are those of the projection's pass-1 feed, and
// without it the adjusted column is the raw feed's water.
#include "app/chemistry/ion_column.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"

#include "tests/app/report/quality_fixture.h"
#include "tests/app/report/report_sections_fixture.h"
#include <algorithm>

namespace report_test {
namespace {

using namespace app::tables;

class ScalingFeed : public ReportSectionTest {
protected:
    double adjusted(int row) {
        return chem::keptNumber(design().grdSSScale.grid(), SCALE_COL_ADJUSTED, row).value_or(-1);
    }
};

// The well water holds 0.8 mg/L of boron and 0.7 mg/L of CO3. The adjusted column's TDS counts the boron
// once and its own CO3 (the pass-1 feed's 1,876.24 for sulfuric acid to pH 6.5, not the 1,880.2 of the
// boron 5.7 times and the raw CO3), its carbonate is not split with the raw water's constants, and the
// projection doses the dose itself, not the box's two decimals of it. Tolerances: the stream table keeps four
// decimals per cell, so a species may be 5e-5 off and the TDS, a sum of 16 cells, 1e-3.
TEST_F(ScalingFeed, TheAdjustedFeedIsPassOnesFeed) {
    const struct {
        const char* what;
        int chemical; // 0 H2SO4, 1 HCl, 2 NaOH
        const char* concPct;
        double target;
        bool softened;
    } cases[] = {{"sulfuric acid to 6.5", 0, "98", 6.5, false},
                 {"caustic soda to 8.5", 2, "100", 8.5, false},
                 {"softened, hydrochloric acid to 6.8", 1, "37", 6.8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterWithIons(engine_test::brackishDesign(), kWellWater);
        app::frmSubMain& d = design();
        d.chkScale[0].setChecked(c.softened);
        d.chkScale[1].setChecked(true);
        d.cboDoChem.setListIndex(c.chemical);
        d.txtChemConce.setText(c.concPct);
        d.grdSSScale.grid().setNumber(SCALE_COL_ADJUSTED, SCALE_ROW_PH, c.target);
        d.cmdPJT_Click(1);
        ASSERT_TRUE(services.messageBoxes.shown().empty());
        ASSERT_GT(platform::toNumber(d.txtChemDoRate.text()).value_or(0), 0.0);

        const platform::Grid& s = streams();
        const int feed = MAIN_COL_PASS_FEED(1);
        EXPECT_NEAR(adjusted(SCALE_ROW_PH), s.numberOr(feed, ROW_PH, 0), 1e-9);
        EXPECT_NEAR(adjusted(SCALE_ROW_HCO3), s.numberOr(feed, ION_HCO3, 0), 5e-5);
        EXPECT_NEAR(adjusted(SCALE_ROW_CO3), s.numberOr(feed, ION_CO3, 0), 5e-5);
        EXPECT_NEAR(adjusted(SCALE_ROW_CO2), s.numberOr(feed, ION_CO2, 0), 5e-5);
        EXPECT_NEAR(adjusted(SCALE_ROW_TDS), s.numberOr(feed, ROW_TDS, 0), 1e-3);
        // As the two windows print it: the scaling table to one decimal, the pass data to two.
        EXPECT_EQ(d.grdSSScale.grid().displayText(SCALE_COL_ADJUSTED, SCALE_ROW_TDS),
                  platform::formatNumber(s.numberOr(feed, ROW_TDS, 0), "0.0"));
        result().cmdPass1_Click();
        EXPECT_EQ(result().lblPassRes[11].caption(),
                  platform::formatNumber(adjusted(SCALE_ROW_TDS), "#,##0.00"));
    }

    // Without pH adjustment or softening the adjusted column is the raw feed's water.
    design().chkScale[0].setChecked(false);
    design().chkScale[1].setChecked(false);
    design().cmdScale_Click(1);
    for (int row :
         {SCALE_ROW_PH, SCALE_ROW_IONIC, SCALE_ROW_TDS, SCALE_ROW_HCO3, SCALE_ROW_CO3, SCALE_ROW_CO2}) {
        const double raw = chem::keptNumber(design().grdSSScale.grid(), SCALE_COL_RAW, row).value_or(-2);
        EXPECT_NEAR(adjusted(row), raw, 1e-9 * std::max(1.0, raw)) << row;
    }
}

} // namespace
} // namespace report_test
