// The Scaling tab's adjusted feed is the water pass 1 is fed: softened, pH-adjusted (acid or caustic) or
// both, its pH, TDS and carbonate species are those of the projection's pass-1 feed, and without either
// the adjusted column is the raw feed's water. A softened water keeps the raw feed's carbon whatever the
// recovery, and the tab's concentrate is the adjusted water concentrated at the recovery.
#include "app/chemistry/carbonate.h"
#include "app/chemistry/dosing.h"
#include "app/chemistry/ion_column.h"
#include "platform/base/number_format.h"
#include "platform/base/number_locale.h"
#include "platform/base/number_parse.h"

#include "tests/app/report/quality_fixture.h"
#include "tests/app/report/report_sections_fixture.h"
#include <algorithm>
#include <array>
#include <optional>

namespace report_test {
namespace {

using namespace app::tables;

class ScalingFeed : public ReportSectionTest {
protected:
    double adjusted(int row) { return scaleCell(SCALE_COL_ADJUSTED, row); }
    double scaleCell(int col, int row) {
        return chem::keptNumber(design().grdSSScale.grid(), col, row).value_or(-1);
    }
    double totalIons(int col, int row) {
        return chem::keptNumber(design().grdSSIons[0].grid(), col, row).value_or(-1);
    }
    // mmol/L of inorganic carbon in a column of the scaling table.
    double carbonOf(int col) {
        return chem::carbonOf(
            {scaleCell(col, SCALE_ROW_HCO3), scaleCell(col, SCALE_ROW_CO3), scaleCell(col, SCALE_ROW_CO2)});
    }
    // The Scaling tab's pretreatment: the softener (leakage 0.1 mg/L Ca) and a chemical (0 H2SO4, 1 HCl,
    // 2 NaOH; -1 no pH adjustment) to a target pH.
    void pretreat(bool softened, int chemical, const char* concPct = "", double target = 0.0) {
        app::frmSubMain& d = design();
        d.chkScale[0].setChecked(softened);
        d.chkScale[1].setChecked(chemical >= 0);
        if (chemical < 0) return;
        d.cboDoChem.setListIndex(chemical);
        d.txtChemConce.setText(concPct);
        d.grdSSScale.grid().setNumber(SCALE_COL_ADJUSTED, SCALE_ROW_PH, target);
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
                 {"softened, hydrochloric acid to 6.8", 1, "37", 6.8, true},
                 {"softened, no pH adjustment", -1, "", 0.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterWithIons(engine_test::brackishDesign(), kWellWater);
        app::frmSubMain& d = design();
        pretreat(c.softened, c.chemical, c.concPct, c.target);
        d.cmdPJT_Click(1);
        ASSERT_TRUE(services.messageBoxes.shown().empty());
        if (c.chemical >= 0) {
            ASSERT_GT(platform::toNumber(d.txtChemDoRate.text()).value_or(0), 0.0);
        }

        const platform::Grid& s = streams();
        const int feed = MAIN_COL_PASS_FEED(1);
        EXPECT_NEAR(adjusted(SCALE_ROW_PH), s.numberOr(feed, ROW_PH, 0), 1e-9);
        EXPECT_NEAR(adjusted(SCALE_ROW_HCO3), s.numberOr(feed, ION_HCO3, 0), 5e-5);
        EXPECT_NEAR(adjusted(SCALE_ROW_CO3), s.numberOr(feed, ION_CO3, 0), 5e-5);
        EXPECT_NEAR(adjusted(SCALE_ROW_CO2), s.numberOr(feed, ION_CO2, 0), 5e-5);
        EXPECT_NEAR(adjusted(SCALE_ROW_TDS), s.numberOr(feed, ROW_TDS, 0), 1e-3);
        // A softener alone stands before the pump: the water the pump takes is the water pass 1 is fed.
        if (c.chemical < 0) {
            for (int row : {ION_NA, ION_CA, ION_HCO3, ION_CO3, ION_CO2, ION_BOH3, ROW_TDS, ROW_PH})
                EXPECT_EQ(s.numberOr(MAIN_COL_BEFORE_FEED(1), row, -1), s.numberOr(feed, row, -2)) << row;
        }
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

// A softener exchanges cations: it takes no carbon out of the water, and the water it gives does not
// depend on the recovery the concentrate is shown at. With caustic soda after it, the projection's pass-1
// feed holds that carbon too. Tolerances: the scaling table keeps every figure in full (1e-12 mmol/L);
// the stream table keeps four decimals per species (1e-5 mmol/L of carbon).
TEST_F(ScalingFeed, ASoftenedWaterKeepsItsCarbonAtEveryRecovery) {
    const struct {
        const char* what;
        int chemical;
        const char* concPct;
        double target;
    } cases[] = {{"softened", -1, "", 0.0}, {"softened, caustic soda to 8.5", 2, "100", 8.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterWithIons(engine_test::brackishDesign(), kWellWater);
        pretreat(true, c.chemical, c.concPct, c.target);
        design().cmdPJT_Click(1);
        ASSERT_TRUE(services.messageBoxes.shown().empty());
        const double raw = carbonOf(SCALE_COL_RAW);
        const int feed = MAIN_COL_PASS_FEED(1);
        const double fed =
            chem::carbonOf({streams().numberOr(feed, ION_HCO3, 0), streams().numberOr(feed, ION_CO3, 0),
                            streams().numberOr(feed, ION_CO2, 0)});
        EXPECT_NEAR(fed, raw, 1e-5);

        std::optional<std::array<double, SCALE_ROWS + 1>> first;
        for (const char* recovery : {"50", "75", "90"}) {
            SCOPED_TRACE(recovery);
            design().txtSysRecv.setText(recovery);
            design().cmdScale_Click(1);
            EXPECT_NEAR(carbonOf(SCALE_COL_ADJUSTED), raw, 1e-12);
            std::array<double, SCALE_ROWS + 1> column{};
            for (int row = 1; row <= SCALE_ROWS; ++row)
                column[static_cast<std::size_t>(row)] = adjusted(row);
            if (!first) first = column;
            EXPECT_EQ(column, *first);
        }
    }
}

// The tab's concentrate is the water its adjusted column shows, every ion row divided by 1 - R: softened
// when asked, dosed, its carbonate and boric acid at the adjusted pH; its pH is the adjusted water's CO2
// against the concentrated HCO3 (the CO2 passes the membrane). Caustic soda to pH 10 turns most of the
// boron to borate: the concentrate's boric acid is that water's, not the raw feed's at its own pH.
// Tolerances: the ion grid and the scaling table keep their figures in full (1e-9 relative); the stream
// table keeps four decimals, so a row of pass 1's feed concentrated may be 5e-5 / (1 - R) off.
TEST_F(ScalingFeed, TheConcentrateIsTheAdjustedWaterConcentrated) {
    const struct {
        const char* what;
        bool softened;
        int chemical;
        const char* concPct;
        double target;
    } cases[] = {{"raw", false, -1, "", 0.0},
                 {"softened", true, -1, "", 0.0},
                 {"sulfuric acid to 6", false, 0, "98", 6.0},
                 {"caustic soda to 10", false, 2, "100", 10.0},
                 {"softened, caustic soda to 8.5", true, 2, "100", 8.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterWithIons(engine_test::brackishDesign(), kWellWater);
        pretreat(c.softened, c.chemical, c.concPct, c.target);
        design().cmdPJT_Click(1);
        ASSERT_TRUE(services.messageBoxes.shown().empty());
        const double factor =
            1.0 / (1.0 - platform::toNumber(design().txtSysRecv.text()).value_or(0) / 100.0);
        const auto expectConc = [&](int ion, double feedMgL, double tolerance) {
            EXPECT_NEAR(totalIons(IONS_COL_CONC, ion), feedMgL * factor, tolerance) << "ion row " << ion;
        };
        const double relative = 1e-9 * factor;
        expectConc(ION_HCO3, adjusted(SCALE_ROW_HCO3), relative * adjusted(SCALE_ROW_HCO3));
        expectConc(ION_CO3, adjusted(SCALE_ROW_CO3), relative * std::max(adjusted(SCALE_ROW_CO3), 1.0));
        expectConc(ION_CO2, adjusted(SCALE_ROW_CO2), relative * adjusted(SCALE_ROW_CO2));
        const double boricAcid =
            chem::boricAcid(adjusted(SCALE_ROW_PH), totalIons(IONS_COL_MGL, ION_B)).valueOr(-1);
        expectConc(ION_BOH3, boricAcid, relative);
        EXPECT_NEAR(scaleCell(SCALE_COL_CONC, SCALE_ROW_HCO3), totalIons(IONS_COL_CONC, ION_HCO3), 1e-9);
        EXPECT_NEAR(scaleCell(SCALE_COL_CONC, SCALE_ROW_CO2), adjusted(SCALE_ROW_CO2), 1e-12);
        const double tK = platform::toNumber(design().txtScTemp.tag()).value_or(0) + 273.15;
        const chem::CarbonicConstants k =
            chem::carbonicConstants(tK, scaleCell(SCALE_COL_CONC, SCALE_ROW_IONIC));
        EXPECT_NEAR(
            scaleCell(SCALE_COL_CONC, SCALE_ROW_PH),
            chem::phFromCo2Hco3(k.k1.value, adjusted(SCALE_ROW_CO2), totalIons(IONS_COL_CONC, ION_HCO3))
                .valueOr(-1),
            1e-12);
        EXPECT_NEAR(scaleCell(SCALE_COL_CONC, SCALE_ROW_TDS), adjusted(SCALE_ROW_TDS) * factor,
                    1e-9 * adjusted(SCALE_ROW_TDS) * factor);
        // With a dose pass 1 is fed this very water: every row of the concentrate is pass 1's feed
        // concentrated.
        if (c.chemical < 0) continue;
        for (int ion = 1; ion <= ION_COUNT; ++ion)
            expectConc(ion, streams().numberOr(MAIN_COL_PASS_FEED(1), ion, 0), 5e-5 * factor + relative);
    }
}

// The projection doses the pretreatment dose the Scaling tab worked out, not the figure its box rounds it
// to, whichever decimal separator the box shows it with. Sulfuric acid at 98 % to pH 6.5: the dose is
// chemDose's for the raw feed (its HCO3 and CO3, ionic strength and boron). Tolerance: the stream table
// keeps four decimals, 5e-5 mg/L of SO4; the box's rounding moves the SO4 by more than that here.
TEST_F(ScalingFeed, TheProjectionDosesTheUnroundedDoseTheBoxShows) {
    const platform::NumberLocale before = platform::currentLocale();
    for (const platform::NumberLocale& locale :
         {platform::NumberLocale::point(), platform::NumberLocale::comma()}) {
        SCOPED_TRACE(locale.decimal);
        platform::setCurrentLocale(locale);
        enterWithIons(engine_test::brackishDesign(), kWellWater);
        pretreat(false, 0, "98", 6.5);
        design().cmdPJT_Click(1);
        ASSERT_TRUE(services.messageBoxes.shown().empty());

        const double tK = platform::toNumber(design().txtScTemp.tag()).value_or(0) + 273.15;
        chem::ChemDose doses;
        ASSERT_TRUE(chem::chemDose(scaleCell(SCALE_COL_RAW, SCALE_ROW_IONIC),
                                   platform::toNumber(design().txtFeedpH[0].text()).value_or(0), 6.5, tK,
                                   totalIons(IONS_COL_MGL, ION_HCO3), totalIons(IONS_COL_MGL, ION_CO3), 0.98,
                                   totalIons(IONS_COL_MGL, ION_B), doses));
        const double dose = doses.h2so4;
        EXPECT_EQ(design().txtChemDoRate.text(), platform::formatNumber(dose, "##0.00"));
        const std::optional<double> shown = platform::toNumber(design().txtChemDoRate.text());
        ASSERT_TRUE(shown.has_value()) << design().txtChemDoRate.text();
        const double rounded = *shown;
        const auto sulfate = [](double mgL) {
            return chem::doseIonIncrement(chem::DoseChemical::H2so4, mgL, 0.98);
        };
        ASSERT_GT(std::abs(sulfate(dose) - sulfate(rounded)), 2e-4);
        const int feed = MAIN_COL_PASS_FEED(1);
        EXPECT_NEAR(streams().numberOr(feed, ION_SO4, 0) - totalIons(IONS_COL_MGL, ION_SO4), sulfate(dose),
                    5e-5);
    }
    platform::setCurrentLocale(before);
}

} // namespace
} // namespace report_test
