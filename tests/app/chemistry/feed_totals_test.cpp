// Feed-water totals on the design window: blend, total feed with and without an ion analysis, unit
// columns of an entry, ion balance, water-type check and the result ion units.
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_feed.h"
#include "app/chemistry/gCalcIon_units.h"
#include "app/results/frmResult.h"
#include "chemistry_fixture.h"
#include "platform/base/number_format.h"

#include <cmath>

namespace {

using chem_test::ChemistryTest;
using namespace app::tables;

class FeedTotals : public ChemistryTest {
protected:
    double meqFactor(int ion) {
        return window().grdSSData.grid().numberOr(DATA_COL_ION(ion), DATA_ROW_ION_MEQ, 0);
    }
    double caco3Factor(int ion) {
        return window().grdSSData.grid().numberOr(DATA_COL_ION(ion), DATA_ROW_ION_CACO3, 0);
    }
};

TEST_F(FeedTotals, OneFeedAtFullShareBlendsToItself) {
    window().chkIonAnalysis.setValue(platform::forms::CheckValue::Checked);
    putWellWater(1, 1);
    window().txtPercent[1].setText("100");
    window().txtPercent[2].setText("");
    ASSERT_TRUE(gCalcIon::mBlendFeedSources(1));
    for (int r = 1; r <= ION_COUNT; ++r) {
        if (r == ION_CO3 || r == ION_CO2) continue; // recomputed from HCO3 and pH
        EXPECT_EQ(kept(ions(0), IONS_COL_BLEND, r), kept(ions(1), 1, r)) << r;
        EXPECT_EQ(kept(ions(0), IONS_COL_MGL, r), kept(ions(1), 1, r)) << r;
    }
    EXPECT_NEAR(kept(ions(0), IONS_COL_MEQ, ION_CA), 90.0 * meqFactor(ION_CA), 1e-9);
    // TDS of the total: ions but CO3 and CO2 (120+5+90+25+0.05+1.5+180+8+200+0.8+250+0.2+18 = 898.55).
    EXPECT_EQ(window().txtTDS[0].text(), "898.55");
    EXPECT_NEAR(kept(scale(), SCALE_COL_RAW, SCALE_ROW_TDS), 898.55, 1e-9);
    EXPECT_NEAR(kept(scale(), SCALE_COL_RAW, SCALE_ROW_HCO3), 250.0, 1e-9);
    // The carbonate refresh at pH 7.5 and the alkalinity (about 250 * 50/61 = 205 mg/L as CaCO3).
    EXPECT_GT(kept(ions(0), 1, ION_CO2), 5.0);
    EXPECT_NEAR(kept(ions(0), 1, ROW_TOT_ALK), 205.0, 15.0);
    EXPECT_EQ(kept(scale(), SCALE_COL_RAW, SCALE_ROW_PH), 7.5);
}

TEST_F(FeedTotals, CarbonateRefreshOfASingleFeedLeavesTheScalingTable) {
    putWellWater(1, 1);
    scale().setNumber(SCALE_COL_RAW, SCALE_ROW_PH, 6.0);
    window().txtScTemp.setText("keep");
    ASSERT_TRUE(gCalcIon::mRefreshFeedCarbonate(1));
    // CO2 beside 250 mg/L HCO3 at pH 7.5 and 25 C: HCO3 * [H]/K1 * 44/61 = 11.4 mg/L with pK1 about 6.3
    // at the feed's ionic strength (mass-action law; 3 mg/L covers the ionic-strength term).
    EXPECT_NEAR(kept(ions(1), 1, ION_CO2), 250.0 * std::pow(10.0, -7.5 + 6.3) * 44.0 / 61.0, 3.0);
    EXPECT_GT(kept(ions(1), 1, ION_CO3), 0.0);
    EXPECT_EQ(scale().number(SCALE_COL_RAW, SCALE_ROW_PH), 6.0);
    EXPECT_EQ(window().txtScTemp.text(), "keep");
    // A temperature that does not read writes nothing.
    window().txtTemp[1].setTag("");
    ions(1).setNumber(1, ION_CO2, 1.0);
    EXPECT_FALSE(gCalcIon::mRefreshFeedCarbonate(1));
    EXPECT_EQ(kept(ions(1), 1, ION_CO2), 1.0);
}

TEST_F(FeedTotals, TdsOnlyTotalIsTheShareWeightedSum) {
    // Without an ion analysis: 1000 and 3000 mg/L at 50 % each give 2000 mg/L; each feed's conductivity
    // box shows the correlation of its own TDS (EC(1000) = 1 986.47).
    app::frmSubMain& w = window();
    w.chkIonAnalysis.setValue(platform::forms::CheckValue::Unchecked);
    w.txtTDS[1].setText("1000");
    w.txtTDS[2].setText("3000");
    w.txtPercent[1].setText("50");
    w.txtPercent[2].setText("50");
    ASSERT_TRUE(gCalcIon::mRecalcFeedWater());
    EXPECT_EQ(w.txtTDS[0].text(), "2,000.00");
    EXPECT_EQ(w.txtEcond[1].text(), "1,986.47");
    // An empty share is an error here (it is read by its whole text).
    w.txtPercent[2].setText("");
    EXPECT_FALSE(gCalcIon::mRecalcFeedWater());
}

TEST_F(FeedTotals, UnitColumnsOfAnEntry) {
    // 100 mg/L as CaCO3 of Ca: mg/L = 100 / f8, meq/L = mg/L * f9; the total grid's label "as CaCO3".
    ions(1).setNumber(2, ION_CA, 100.0);
    ASSERT_TRUE(gCalcIon::mConvertIonEntry(1, 2, ION_CA));
    const double mgL = 100.0 / caco3Factor(ION_CA);
    EXPECT_NEAR(kept(ions(1), 1, ION_CA), mgL, 1e-9);
    EXPECT_NEAR(kept(ions(1), 3, ION_CA), mgL * meqFactor(ION_CA), 1e-9);
    EXPECT_EQ(ions(0).text(IONS_COL_UNIT, ION_CA), "as CaCO3");
    // Boron and silica are entered in mg/L only: their other columns are emptied.
    ions(1).setNumber(1, ION_SIO2, 20.0);
    ASSERT_TRUE(gCalcIon::mConvertIonEntry(1, 1, ION_SIO2));
    EXPECT_EQ(ions(1).text(2, ION_SIO2), "");
    EXPECT_EQ(ions(1).text(3, ION_SIO2), "");
    EXPECT_EQ(ions(0).text(IONS_COL_UNIT, ION_SIO2), "as Ion");
    // meq/L entered: the label stays.
    ions(2).setNumber(3, ION_CA, 1.0);
    ASSERT_TRUE(gCalcIon::mConvertIonEntry(2, 3, ION_CA));
    EXPECT_NEAR(kept(ions(2), 1, ION_CA), 1.0 / meqFactor(ION_CA), 1e-9);
    EXPECT_EQ(ions(0).text(IONS_COL_UNIT, ION_CA), "as CaCO3");
}

TEST_F(FeedTotals, IonBalanceRoundsAndColours) {
    platform::Grid& data = window().grdSSData.grid();
    // Na and Cl at one equivalent each: exactly 0 after rounding is green, tag "=".
    ions(1).setNumber(1, ION_NA, data.numberOr(DATA_COL_ION(ION_NA), DATA_ROW_ION_MW, 0));
    ions(1).setNumber(1, ION_CL, data.numberOr(DATA_COL_ION(ION_CL), DATA_ROW_ION_MW, 0));
    ASSERT_TRUE(gCalcIon::mCalcIonBalance(1));
    EXPECT_EQ(window().txtTotCat[1].text(), "1.000");
    EXPECT_EQ(window().txtExtraIon[1].tag(), "=");
    EXPECT_EQ(window().txtExtraIon[1].backColor(), platform::forms::Color::rgb(200, 255, 200));
    // CO3, CO2, B and SiO2 do not count; B(OH)3 counts with the anions (charge 0 in the shipped table).
    ions(1).setNumber(1, ION_CO3, 60.0);
    ions(1).setNumber(1, ION_SIO2, 60.0);
    ASSERT_TRUE(gCalcIon::mCalcIonBalance(1));
    EXPECT_EQ(window().txtExtraIon[1].tag(), "=");
    // More cations: red, tag "+".
    ions(1).setNumber(1, ION_K, 39.098);
    ASSERT_TRUE(gCalcIon::mCalcIonBalance(1));
    EXPECT_EQ(window().txtExtraIon[1].text(), "1.000");
    EXPECT_EQ(window().txtExtraIon[1].tag(), "+");
    EXPECT_EQ(window().txtExtraIon[1].backColor(), platform::forms::Color::rgb(255, 200, 200));
    // An exact half of the third decimal goes to the even neighbour: Na 0.25 mg/L at 4 g/mol is 0.0625
    // meq/L (exact in binary), shown 0.062 where rounding half up would show 0.063.
    data.setText(DATA_COL_ION(ION_NA), DATA_ROW_ION_MW, "4");
    ions(2).setNumber(1, ION_NA, 0.25);
    ASSERT_TRUE(gCalcIon::mCalcIonBalance(2));
    EXPECT_EQ(window().txtTotCat[2].text(), "0.062");
    EXPECT_EQ(window().txtExtraIon[2].text(), "0.062");
}

TEST_F(FeedTotals, WaterTypeCheckAboveSeawaterTds) {
    app::frmSubMain& w = window();
    for (int i = 0; i < 8; ++i)
        w.cboFeed[1].addItem("type " + std::to_string(i));
    struct Case {
        const char* tds;
        int position;
        bool message;
        int after;
    } cases[] = {{"15,000.00", 0, false, 0},
                 {"15,000.01", 0, true, 5},
                 {"20000", 6, false, 6},
                 {"20000", -1, true, 5}};
    for (const Case& c : cases) {
        // Set quietly: the window's own handlers of these boxes may run the check as well.
        w.cboFeed[1].onClick = nullptr;
        w.txtTDS[1].onChange = nullptr;
        w.cboFeed[1].setListIndex(c.position);
        w.txtTDS[1].setText(c.tds);
        const std::size_t before = services.messageBoxes.shown().size();
        gCalcIon::mCheckTdsWaterType(1);
        EXPECT_EQ(services.messageBoxes.shown().size() - before, c.message ? 1u : 0u)
            << c.tds << " " << c.position;
        EXPECT_EQ(w.cboFeed[1].listIndex(), c.after) << c.tds;
    }
}

TEST_F(FeedTotals, AutoDesignTakesTheRecommendedModels) {
    app::frmSubMain& w = window();
    for (int i = 0; i < 8; ++i)
        w.cboFeed[1].addItem("type " + std::to_string(i));
    w.cboFeed[1].onClick = nullptr;
    w.cboFeed[1].setListIndex(0);
    w.txtTDS[1].onChange = nullptr;
    w.txtTDS[1].setText("500");
    for (int p = 1; p <= 2; ++p) {
        w.grdSSArray[p].grid().setColumnCount(2);
        w.grdSSArray[p].grid().setRowCount(18);
        w.grdSSHybrid[p].grid().setColumnCount(3);
        w.grdSSHybrid[p].grid().setRowCount(17);
    }
    w.chkSystem[7].onClick = nullptr;
    w.chkSystem[7].setValue(platform::forms::CheckValue::Checked);
    gCalcIon::mCheckTdsWaterType(1);
    // Pass 1: the model of feed 1's type (position 0: type 1); pass 2: the model of the last type.
    const platform::Grid& data = w.grdSSData.grid();
    const std::string model1 = data.text(DATA_COL_WATER_TYPE(1), DATA_ROW_WT_MODEL);
    const int types =
        static_cast<int>(data.numberOr(DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW, 0));
    const std::string model2 = data.text(DATA_COL_WATER_TYPE(types), DATA_ROW_WT_MODEL);
    ASSERT_FALSE(model1.empty());
    EXPECT_EQ(w.grdSSArray[1].grid().text(2, 1), model1);
    EXPECT_EQ(w.grdSSHybrid[1].grid().text(3, 1), model1);
    EXPECT_EQ(w.grdSSArray[2].grid().text(1, 1), model2);
    // No water type chosen: pass 1's models stay (the type block's label column is no model).
    w.grdSSArray[1].grid().setText(1, 1, "mine");
    w.cboFeed[1].setListIndex(-1);
    gCalcIon::mCheckTdsWaterType(1);
    EXPECT_EQ(w.grdSSArray[1].grid().text(1, 1), "mine");
}

TEST_F(FeedTotals, ResultIonUnitsFromTheNotes) {
    app::frmResult& result = app::appWindow<app::frmResult>();
    chem_test::ensure(result.grdSSIonRes, 0, 1);
    platform::Grid& g0 = result.grdSSIonRes[0].grid();
    g0.setColumnCount(11);
    g0.setRowCount(3);
    g0.setCellType(-1, -1, platform::CellType::edit());
    g0.setNote(4, 2, "100.005"); // Ca of the permeate
    gCalcIon::mSetResultIonUnit(2);
    EXPECT_EQ(g0.text(4, 2), platform::formatNumber(100.005 * caco3Factor(ION_CA), "###,##0.00"));
    gCalcIon::mSetResultIonUnit(1);
    EXPECT_EQ(g0.text(4, 2), "100.00"); // an exact half goes to the even neighbour
    EXPECT_EQ(g0.text(1, 1), "0.00");   // no note
    gCalcIon::mSetResultIonUnit(4);
    EXPECT_EQ(g0.text(4, 2), "100.00");
    EXPECT_EQ(gCalcIon::mConvertIonValue(12.345, 1, ION_CA), 12.34);
    EXPECT_EQ(gCalcIon::mConvertIonValue(12.345, 4, ION_CA), 0.0);
}

} // namespace
