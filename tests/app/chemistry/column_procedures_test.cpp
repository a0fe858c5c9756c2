// The column procedures on design tables: ionic strength, activity sum, stream pH, osmotic pressure,
// TDS and alkalinity in table form, saturations and indices, pressure terms, and full-precision cells.
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_feed.h"
#include "app/chemistry/gCalcIon_indices.h"
#include "app/chemistry/gCalcIon_pretreat.h"
#include "chemistry_fixture.h"

#include <cmath>

namespace {

using chem_test::ChemistryTest;

// A stream column of 25 rows: ions, alkalinity, pressure, flow, TDS, temperature (23), pH (24).
platform::Grid streamTable() {
    platform::Grid t(2, 25);
    t.setNumber(-1, -1, 0.0);
    t.setNumber(1, 23, 25.0);
    return t;
}

class ColumnProcedures : public ChemistryTest {
protected:
    void SetUp() override {
        ChemistryTest::SetUp();
        // Round molar masses and unit charges for Na and Cl, so that I is exact.
        platform::Grid& data = window().grdSSData.grid();
        data.setText(31, 7, "23");
        data.setText(39, 7, "35.5");
    }
    double ionicOf(const platform::Grid& t, bool withCarbonate, bool tableForm = true, int feed = 0) {
        double k1 = 0, k2 = 0, hco3 = 0, mw = 0, ionic = -1;
        gCalcIon::mCalcIonicStrength(tableForm ? 1 : feed, 25.0, k1, k2, hco3, mw, ionic, withCarbonate, 1,
                                     tableForm, &t);
        return ionic;
    }
};

TEST_F(ColumnProcedures, IonicStrengthOfSodiumChlorideAndTheCarbonateRows) {
    platform::Grid t = streamTable();
    t.setNumber(1, 1, 23.0);
    t.setNumber(1, 9, 35.5);
    // 1 mmol/L NaCl: I = (0.001 + 0.001) / 2 (definition of the ionic strength, exact).
    EXPECT_NEAR(ionicOf(t, true), 0.001, 1e-15);
    // CO3 (charge 2) counts only with carbonate, CO2 never.
    t.setNumber(1, 14, 60.009);
    t.setNumber(1, 15, 440.0);
    EXPECT_NEAR(ionicOf(t, false), 0.001, 1e-15);
    EXPECT_NEAR(ionicOf(t, true), 0.001 + 0.002, 1e-12);
    // A negative table sum floors at 0.
    platform::Grid negative = streamTable();
    negative.setNumber(1, 1, -23.0);
    EXPECT_EQ(ionicOf(negative, true), 0.0);
}

TEST_F(ColumnProcedures, UnreadableCellCountsZeroNotTheIonBeforeIt) {
    platform::Grid t = streamTable();
    t.setNumber(1, 1, 23.0);
    t.setNumber(1, 9, 35.5);
    const double base = ionicOf(t, true);
    // NH4 18 mg/L sits before Ca; an unreadable Ca must not pick up NH4's 18 mg/L as calcium.
    t.setNumber(1, 3, 18.038);
    const double withNh4 = ionicOf(t, true);
    t.setText(1, 4, "n/a");
    EXPECT_NEAR(ionicOf(t, true), withNh4, 1e-15);
    EXPECT_GT(withNh4, base);
    // The HCO3 output keeps the caller's value when its cell does not read.
    t.setText(1, 13, "");
    double k1 = 0, k2 = 0, hco3 = 77.0, mw = 0, ionic = 0;
    gCalcIon::mCalcIonicStrength(1, 25.0, k1, k2, hco3, mw, ionic, true, 0, true, &t);
    EXPECT_EQ(hco3, 77.0);
    EXPECT_GT(k1, 0.0);
}

TEST_F(ColumnProcedures, IonTableChangesAreSeenByTheNextCall) {
    // The ion table is kept between calls; an edit of the data table or a reload must still count.
    platform::Grid t = streamTable();
    t.setNumber(1, 1, 23.0);
    t.setNumber(1, 9, 35.5);
    EXPECT_NEAR(ionicOf(t, true), 0.001, 1e-15);
    // Na of 46 g/mol: 0.5 mmol/L Na + 1 mmol/L Cl (definition of the ionic strength, exact).
    platform::Grid& data = window().grdSSData.grid();
    data.setText(31, 7, "46");
    EXPECT_NEAR(ionicOf(t, true), 0.00075, 1e-15);
    // Cl as a typed number of the same value: the same result.
    data.setNumber(39, 7, 35.5);
    EXPECT_NEAR(ionicOf(t, true), 0.00075, 1e-15);
    // A charge edited: Na counted as divalent, z^2 = 4.
    data.setText(31, 6, "2");
    EXPECT_NEAR(ionicOf(t, true), (4 * 0.0005 + 0.001) / 2, 1e-15);
    // Reloaded from the file: the shipped 22.99 and 35.45 g/mol and charge 1 again.
    ASSERT_TRUE(data.loadSheet(gstrDataFile).ok);
    EXPECT_NEAR(ionicOf(t, true), (23.0 / 22.99 + 35.5 / 35.45) / 2000.0, 1e-15);
}

TEST_F(ColumnProcedures, FeedGridTakesAbsoluteValuesButTheActivitySumKeepsTheSign) {
    ions(1).setNumber(1, 1, -23.0);
    ions(1).setNumber(1, 9, 35.5);
    double k1 = 0, k2 = 0, hco3 = 0, mw = 0, ionic = 0;
    gCalcIon::mCalcIonicStrength(1, 25.0, k1, k2, hco3, mw, ionic, true, 1, false, nullptr);
    EXPECT_NEAR(ionic, 0.001, 1e-15);
    double sum = 5.0;
    ASSERT_TRUE(gCalcIon::mCalcActivityMolality(1, 0.0, sum, 1, false, nullptr));
    EXPECT_NEAR(sum, 0.0, 1e-15); // -1 mmol/L Na + 1 mmol/L Cl at I = 0
}

TEST_F(ColumnProcedures, StreamPhOfATableColumnAboveTheSwitch) {
    // A column formed at pH 11 (CO3 well above twice the HCO3) reads back as pH 11.
    platform::Grid t = streamTable();
    t.setNumber(1, 1, 23.0);
    t.setNumber(1, 13, 5.0);
    double k1 = 0, k2 = 0, hco3 = 0, mw = 0, ionic = 0;
    t.setNumber(1, 14, 20.0); // a first guess for the ionic strength's CO3
    gCalcIon::mCalcIonicStrength(1, 25.0, k1, k2, hco3, mw, ionic, true, 0, true, &t);
    double co3 = 0, co2 = 0;
    ASSERT_TRUE(gCalcIon::mCalcCO3CO2(11.0, k1, k2, 5.0, co3, co2));
    t.setNumber(1, 14, co3);
    t.setNumber(1, 15, co2);
    gCalcIon::mCalcIonicStrength(1, 25.0, k1, k2, hco3, mw, ionic, true, 0, true, &t);
    ASSERT_TRUE(gCalcIon::mCalcCO3CO2(11.0, k1, k2, 5.0, co3, co2));
    t.setNumber(1, 14, co3);
    const auto pH = gCalcIon::mCalcStreamPH(1, t, 25.0);
    ASSERT_TRUE(pH.ok());
    EXPECT_NEAR(pH.value, 11.0, 1e-3); // the column's CO3 moved the ionic strength slightly
}

TEST_F(ColumnProcedures, OsmoticPressureOfAColumnCountsEveryRow) {
    platform::Grid t = streamTable();
    t.setNumber(1, 1, 23.0);
    t.setNumber(1, 9, 35.5);
    double psi = -1;
    // 2 mmol/L of ions at I = 0 and 25 C: 1.20537326 * 298.15 * 0.002 (van 't Hoff, exact arithmetic).
    ASSERT_TRUE(gCalcIon::mCalcOsmoticPressure(&t, 1, 0.0, 0.0, 298.15, psi));
    EXPECT_NEAR(psi, 1.20537326 * 298.15 * 0.002, 1e-12);
    // CO2 is counted here (unlike the activity sum): 44.01 mg/L adds 1 mmol/L.
    t.setNumber(1, 15, 44.01);
    ASSERT_TRUE(gCalcIon::mCalcOsmoticPressure(&t, 1, 0.0, 0.0, 298.15, psi));
    EXPECT_NEAR(psi, 1.20537326 * 298.15 * 0.003, 1e-12);
    // Column 0: the TDS form.
    ASSERT_TRUE(gCalcIon::mCalcOsmoticPressure(nullptr, 0, 1000.0, 0.0, 298.15, psi));
    EXPECT_NEAR(psi, 12.2866, 1e-4);
}

TEST_F(ColumnProcedures, TableFormTdsAndAlkalinityTouchNoBox) {
    platform::Grid t = streamTable();
    t.setNumber(1, 1, 23.0);
    t.setNumber(1, 13, 61.017);
    t.setNumber(1, 14, 100.0); // CO3 and CO2 are not part of the TDS
    t.setNumber(1, 15, 100.0);
    window().txtTDS[0].setText("keep");
    const auto tds = gCalcIon::mSumIonTds(1, true, &t);
    ASSERT_TRUE(tds.ok());
    EXPECT_NEAR(tds.value, 84.017, 1e-12);
    const auto alk = gCalcIon::mCalcTotalAlkalinity(1, true, &t, 7.0);
    ASSERT_TRUE(alk.ok());
    EXPECT_GT(alk.value, 55.0); // about 1 meq/L as 60.06 mg/L, less the activity of HCO3
    EXPECT_LT(alk.value, 62.0);
    EXPECT_EQ(window().txtTDS[0].text(), "keep");
    EXPECT_EQ(ions(0).number(1, 19), 0.0);
}

TEST_F(ColumnProcedures, SaturationsAndIndicesInBothForms) {
    platform::Grid t = streamTable();
    t.setNumber(1, 4, 100.0);
    t.setNumber(1, 11, 500.0);
    window().grdSSData.grid().setText(34, 7, "40.08");
    window().grdSSData.grid().setText(41, 7, "96.06");
    // Ca 100 and SO4 500 mg/L at I = 0.02: CaSO4 ratio about 0.1140 (hand arithmetic, 1e-4).
    const auto table = gCalcIon::mSatCaSO4(0.02, 1, 0.0, true, &t);
    ASSERT_TRUE(table.ok());
    EXPECT_NEAR(table.value, 0.1140, 1e-4);
    ions(0).setNumber(1, 4, 100.0);
    ions(0).setNumber(1, 11, 500.0);
    EXPECT_NEAR(gCalcIon::mSatCaSO4(0.02, 1, 100.0, false, nullptr).value, table.value * 600.0 / 500.0, 1e-9);
    // An unreadable calcium cell gives no ratio rather than one from another ion.
    t.setText(1, 4, "?");
    EXPECT_FALSE(gCalcIon::mSatCaSO4(0.02, 1, 0.0, true, &t).ok());

    // Indices: with both flags the handed table wins over the scaling table's adjusted HCO3.
    platform::Grid w = streamTable();
    w.setNumber(1, 4, 40.08);
    w.setNumber(1, 13, 61.017);
    scale().setNumber(2, 6, 500.0);
    double lsiTable = 0, sdsiTable = 0, lsiAdj = 0, sdsiAdj = 0;
    ASSERT_TRUE(gCalcIon::mCalcLsiSdsi(0.0, 7.0, 298.15, 0.0, 1, true, true, &w, lsiTable, sdsiTable));
    ions(0).setNumber(1, 4, 40.08);
    ASSERT_TRUE(gCalcIon::mCalcLsiSdsi(0.0, 7.0, 298.15, 0.0, 1, true, false, nullptr, lsiAdj, sdsiAdj));
    EXPECT_NEAR(lsiTable, -0.8490,
                1e-3); // hand arithmetic with 61 and 40 g/mol (1e-3: the shipped molar masses)
    EXPECT_NEAR(lsiAdj - lsiTable, std::log10(500.0 / 61.017), 1e-9); // HCO3 from (2, 6)
}

TEST_F(ColumnProcedures, PassPressureTerms) {
    app::frmSubMain& w = window();
    platform::Grid& main = w.grdSSpMain.grid();
    main.setColumnCount(37);
    main.setRowCount(43);
    w.grdSSpMainRes.grid().setColumnCount(9);
    w.grdSSpMainRes.grid().setRowCount(25);
    // Pass 1: feed column 8, permeate 9. BW at R = 0.5, TDS 1000: x = 1500, -0.0602; SW at 35 000 mg/L
    // and R = 0.45: x = 46 498, about 63.16 (hand arithmetic, 1e-4 and 0.01).
    main.setNumber(8, 22, 1000.0);
    main.setNumber(8, 21, 100.0);
    main.setNumber(9, 21, 50.0);
    ASSERT_TRUE(gCalcIon::mCalcTdsPressureBW(1));
    EXPECT_NEAR(w.grdSSpMainRes.grid().numberOr(2, 3, 0), -0.0602, 1e-4);
    main.setNumber(8, 22, 35000.0);
    main.setNumber(9, 21, 45.0);
    ASSERT_TRUE(gCalcIon::mCalcTdsPressureSW(1));
    EXPECT_NEAR(w.grdSSpMainRes.grid().numberOr(2, 3, 0), 63.16, 0.01);
    // No feed flow: nothing written.
    main.setNumber(8, 21, 0.0);
    EXPECT_FALSE(gCalcIon::mCalcTdsPressureBW(1));
    EXPECT_NEAR(w.grdSSpMainRes.grid().numberOr(2, 3, 0), 63.16, 0.01);
}

TEST(KeptCells, FullValueBehindARoundedCell) {
    platform::Grid g(1, 2);
    g.setCellType(-1, -1, platform::CellType::number(0, 99999.99, 2));
    ASSERT_TRUE(chem::writeKept(g, 1, 1, 0.001));
    EXPECT_EQ(g.number(1, 1), 0.0);
    EXPECT_EQ(chem::keptNumber(g, 1, 1), 0.001);
    // A new value in the cell (the user typed) leaves the stale note unused.
    g.setNumber(1, 1, 5.0);
    EXPECT_EQ(chem::keptNumber(g, 1, 1), 5.0);
    // Nothing non-finite is written.
    EXPECT_FALSE(chem::writeKept(g, 1, 2, std::nan("")));
    EXPECT_FALSE(g.number(1, 2).has_value());
}

} // namespace
