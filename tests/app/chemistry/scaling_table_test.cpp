// The scaling table: raw feed, adjusted feed and concentrate columns, softening and dosing, and the
// recovery search.
#include "app/chemistry/dosing.h"
#include "app/chemistry/gCalcIon_feed.h"
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/chemistry/gCalcIon_scale.h"
#include "app/chemistry/saturation.h"
#include "chemistry_fixture.h"

#include <cmath>

namespace {

using namespace app::tables;

using chem_test::ChemistryTest;

constexpr double kT = 25.0;
constexpr double kTK = 298.15;

class ScalingTable : public ChemistryTest {
protected:
    void SetUp() override {
        ChemistryTest::SetUp();
        window().chkIonAnalysis.setValue(platform::forms::CheckValue::Checked);
        putWellWater(0, 4);
        // The raw feed's HCO3 in the scaling table, as blending the feeds puts it there.
        scale().setNumber(SCALE_COL_RAW, SCALE_ROW_HCO3, 250.0);
        ASSERT_TRUE(gCalcIon::mRecalcFeedWater());
    }
    double cell(int col, int row) { return kept(scale(), col, row); }
    double conc(int row) { return kept(ions(0), IONS_COL_CONC, row); }
    // The raw feed at its pH 7.5, or put to another pH with a dose's ion.
    static gCalcIon::Pretreatment water(double pH = 7.5, double doseMgL = 0.0, int doseRow = 0) {
        gCalcIon::Pretreatment w;
        w.pH = pH;
        w.doseMgL = doseMgL;
        w.doseRow = doseRow;
        return w;
    }
    static gCalcIon::Pretreatment softened(double na, double ca, double mg, double pH = 7.5) {
        gCalcIon::Pretreatment w = water(pH);
        w.softened = true;
        w.naMgL = na;
        w.caMgL = ca;
        w.mgMgL = mg;
        return w;
    }
};

TEST_F(ScalingTable, RawFeedFillsOnlyItsIndicesAndSaturations) {
    const double before[] = {cell(1, 1), cell(1, 4), cell(1, 5), cell(1, 6), cell(1, 7), cell(1, 8)};
    ASSERT_TRUE(gCalcIon::mCalcScaleRawFeed(kT, kTK, 7.5));
    const double after[] = {cell(1, 1), cell(1, 4), cell(1, 5), cell(1, 6), cell(1, 7), cell(1, 8)};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(before[k], after[k]) << k;
    EXPECT_NE(cell(1, 2), 0.0);
    EXPECT_GT(cell(1, 9), 0.0);  // CaSO4 %
    EXPECT_GT(cell(1, 13), 0.0); // SiO2 %
}

TEST_F(ScalingTable, ConcentrateAtTheBoundsOfRecovery) {
    // R = 1 concentrates by 1 / (1 - 0.99) = 100 (not a division by 0); R = 0 copies the feed.
    ASSERT_TRUE(gCalcIon::mCalcScaleConc(kT, kTK, 1.0, water()));
    EXPECT_NEAR(conc(1), 120.0 * 100.0, 1e-6);
    ASSERT_TRUE(gCalcIon::mCalcScaleConc(kT, kTK, 0.0, water()));
    EXPECT_NEAR(conc(9), 180.0, 1e-9);
    // The concentrate's CO2 row shows the adjusted feed's CO2, while its ion column holds it concentrated.
    ASSERT_TRUE(gCalcIon::mCalcScaleAdjFeed(kT, kTK, water()));
    ASSERT_TRUE(gCalcIon::mCalcScaleConc(kT, kTK, 0.75, water()));
    const double feedCo2 = cell(2, 8);
    EXPECT_NEAR(cell(3, 8), feedCo2, 1e-9);
    EXPECT_NEAR(conc(15), feedCo2 * 4.0, 1e-9);
    // TDS never counts CO3 and CO2: 4 times the adjusted feed's.
    EXPECT_NEAR(cell(3, 5), 4.0 * cell(2, 5), 1e-9);
}

TEST_F(ScalingTable, ConcentrateFloorsForMissingCarbonate) {
    // No carbonate in the feed: the concentrate takes HCO3 0.004 and CO2 0.0001514 mg/L, and the table
    // keeps them in full behind cells of one decimal.
    ions(0).setNumber(1, 13, 0.0);
    ions(0).setNumber(1, 15, 0.0);
    scale().setNumber(SCALE_COL_RAW, SCALE_ROW_HCO3, 0.0);
    ASSERT_TRUE(gCalcIon::mCalcScaleConc(kT, kTK, 0.5, water()));
    EXPECT_EQ(cell(3, 6), 0.004);
    EXPECT_EQ(cell(3, 8), 0.0001514);
    EXPECT_EQ(scale().number(3, 8), 0.0);
    // pH = -log10(K1 * (CO2/44) / (HCO3/61)) with these floors.
    EXPECT_GT(cell(3, 1), 5.0);
}

TEST_F(ScalingTable, TotalFeedKeepsTheHco3FloorInFull) {
    // HCO3 of 0 becomes 0.001 mg/L in the total: shown as 0.00, read as 0.001.
    putWellWater(0, 4);
    ions(0).setNumber(4, 13, 0.0);
    ASSERT_TRUE(gCalcIon::mRecalcFeedWater());
    EXPECT_EQ(ions(0).number(1, 13), 0.0);
    EXPECT_EQ(kept(ions(0), 1, 13), 0.001);
    // 0.0005 is kept as it is (it is not 0).
    ions(0).setNumber(4, 13, 0.0);
    chem::writeKept(ions(0), 4, 13, 0.0005);
    ASSERT_TRUE(gCalcIon::mRecalcFeedWater());
    EXPECT_EQ(kept(ions(0), 1, 13), 0.0005);
}

// A Ca cell that no longer reads: the Ca saturations and the indices of every column cannot be
// computed. Their cells are emptied, never left at the previous calculation's figure; what does not need
// the calcium is still computed.
TEST_F(ScalingTable, FiguresThatCannotBeComputedAreClearedNotStale) {
    const auto computeAll = [] {
        gCalcIon::mCalcScaleRawFeed(kT, kTK, 7.5);
        gCalcIon::mCalcScaleAdjFeed(kT, kTK, water());
        gCalcIon::mCalcScaleConc(kT, kTK, 0.75, water());
    };
    const int needCalcium[] = {2, 3, 9, 12}; // LSI, S&DSI, CaSO4, CaF2
    computeAll();
    for (int col = 1; col <= 3; ++col)
        for (int row : needCalcium)
            ASSERT_TRUE(scale().number(col, row).has_value()) << col << " / " << row;
    ions(0).setText(1, ION_CA, "x");
    computeAll();
    for (int col = 1; col <= 3; ++col) {
        for (int row : needCalcium) {
            EXPECT_EQ(scale().text(col, row), "") << col << " / " << row;
            EXPECT_FALSE(chem::keptNumber(scale(), col, row).has_value()) << col << " / " << row;
        }
        EXPECT_GT(cell(col, 10), 0.0) << "BaSO4 of column " << col;
    }
    EXPECT_EQ(ions(0).text(IONS_COL_CONC, ION_CA), "") << "the concentrate's Ca";
    EXPECT_GT(conc(ION_NA), 0.0);
}

TEST_F(ScalingTable, SoftenedAdjustedFeedShowsTheSoftenedWater) {
    double na = 0, ca = 0, mg = 0;
    ASSERT_TRUE(gCalcIon::mCalcSoftener(0.1, 0.0, na, ca, mg));
    ASSERT_TRUE(gCalcIon::mCalcScaleAdjFeed(kT, kTK, water()));
    const double rawCaSO4 = cell(2, 9), rawLsi = cell(2, 2), rawTds = cell(2, 5), rawHco3 = cell(2, 6);
    ASSERT_TRUE(gCalcIon::mCalcScaleAdjFeed(kT, kTK, softened(na, ca, mg)));
    // Ca 90 -> 0.1 mg/L: CaSO4 falls about 900-fold and the LSI by about log10(900) = 2.95.
    EXPECT_LT(cell(2, 9), rawCaSO4 / 500.0);
    EXPECT_LT(cell(2, 2), rawLsi - 2.5);
    // TDS: Ca and Mg leave (90 + 25 - 0.1), Na comes in, and the HCO3 of the same carbon at the same pH
    // is split with the softened water's constants (all kept in full: 1e-9).
    EXPECT_NEAR(cell(2, 5), rawTds - 90.0 - 25.0 + 0.1 + (na - 120.0) + (cell(2, 6) - rawHco3), 1e-9);
}

TEST_F(ScalingTable, SoftenerLeakageAboveTheRawHardnessExchangesNothingOfThatIon) {
    // Raw water Na 120, Ca 90, Mg 25 mg/L. A leakage above the raw Ca (or Mg) leaves that ion as it is:
    // a softener adds no hardness and takes no sodium out of the water.
    double na = 0, ca = 0, mg = 0;
    ASSERT_TRUE(gCalcIon::mCalcSoftener(200.0, 30.0, na, ca, mg));
    EXPECT_NEAR(ca, 90.0, 1e-9);
    EXPECT_NEAR(mg, 25.0, 1e-9);
    EXPECT_NEAR(na, 120.0, 1e-6);
    // Only the Mg is exchanged: 25 mg/L Mg = 2.057 meq/L brings 47.3 mg/L of Na (meq of the data table).
    ASSERT_TRUE(gCalcIon::mCalcSoftener(200.0, 0.0, na, ca, mg));
    EXPECT_NEAR(ca, 90.0, 1e-9);
    EXPECT_EQ(mg, 0.0);
    EXPECT_NEAR(na, 120.0 + 25.0 / 24.305 * 2 * 22.99, 0.1);
}

TEST_F(ScalingTable, CausticDoseGoesToSodiumAfterTheSoftener) {
    double na = 0, ca = 0, mg = 0;
    ASSERT_TRUE(gCalcIon::mCalcSoftener(0.1, 0.0, na, ca, mg));
    const double dose = 20.0; // mg/L of 100 % NaOH
    const double sodium = chem::doseIonIncrement(chem::DoseChemical::Naoh, dose, 1.0);
    gCalcIon::Pretreatment dosed = softened(na, ca, mg, 8.5);
    dosed.doseMgL = sodium;
    dosed.doseRow = ION_NA;
    ASSERT_TRUE(gCalcIon::mCalcScaleAdjFeed(kT, kTK, dosed));
    ASSERT_TRUE(gCalcIon::mCalcScaleConc(kT, kTK, 0.5, dosed));
    // Na of the concentrate: (softened Na + 11.495 mg/L of Na from the caustic) / (1 - 0.5); Cl untouched.
    EXPECT_NEAR(conc(1), (na + sodium) * 2.0, 1e-6);
    EXPECT_NEAR(conc(9), 180.0 * 2.0, 1e-9);
    EXPECT_NEAR(conc(4), 0.1 * 2.0, 1e-9);
}

TEST_F(ScalingTable, SulfuricDoseRaisesTheSulfateSaturations) {
    const double so4 = chem::doseIonIncrement(chem::DoseChemical::H2so4, 50.0, 0.98);
    ASSERT_TRUE(gCalcIon::mCalcScaleAdjFeed(kT, kTK, water(6.5)));
    const double plain = cell(2, 9), plainIonic = cell(2, 4);
    ASSERT_TRUE(gCalcIon::mCalcScaleAdjFeed(kT, kTK, water(6.5, so4, 11)));
    // SO4 200 -> 200 + 48.0 mg/L, over the solubility product at the raised ionic strength (1e-9 relative).
    const double expected =
        plain * (200.0 + so4) / 200.0 * chem::kspCaSO4(plainIonic).value / chem::kspCaSO4(cell(2, 4)).value;
    EXPECT_NEAR(cell(2, 9), expected, 1e-9 * expected);
    EXPECT_GT(cell(2, 9), plain);
    const double chloride = chem::doseIonIncrement(chem::DoseChemical::Hcl, 50.0, 0.37);
    ASSERT_TRUE(gCalcIon::mCalcScaleAdjFeed(kT, kTK, water(6.5, chloride, 9)));
    EXPECT_LE(cell(2, 9), plain);
    // The TDS adds the ion, not the product: 50 mg/L of 37 % HCl is 17.99 mg/L of Cl.
    const double tdsWithCl = cell(2, 5);
    ASSERT_TRUE(gCalcIon::mCalcScaleAdjFeed(kT, kTK, water(6.5)));
    EXPECT_NEAR(tdsWithCl - cell(2, 5), chloride, 0.06);
}

TEST(RecoverySearch, FindsTheTargetAndStopsAtTheBounds) {
    // A concentrate whose LSI rises linearly with recovery: -2 at 0 %, +2 at 100 %. Target 0.5 is at
    // 62.5 %; the search stops within 0.1 of the target LSI.
    const auto linear = [](double r) -> std::optional<double> { return -2.0 + r / 25.0; };
    const auto found = gCalcIon::searchRecoveryForLsi(0.5, linear);
    ASSERT_TRUE(found.has_value());
    EXPECT_LT(std::fabs(linear(*found).value() - 0.5), 0.1);
    // Out of reach above: the recovery runs to 100 % and stops when the LSI no longer changes.
    EXPECT_FALSE(gCalcIon::searchRecoveryForLsi(5.0, linear).has_value());
    EXPECT_FALSE(gCalcIon::searchRecoveryForLsi(-5.0, linear).has_value());
    // An LSI that cannot be computed ends the search.
    EXPECT_FALSE(gCalcIon::searchRecoveryForLsi(0.0, [](double) { return std::optional<double>(); }));
}

TEST_F(ScalingTable, RecoverySearchFillsTheConcentrateAtTheFoundRecovery) {
    double lsi0 = 0, sdsi0 = 0;
    ASSERT_TRUE(gCalcIon::mCalcConcAtRecovery(kT, kTK, 0.5, water(), lsi0, sdsi0));
    const auto found = gCalcIon::mSearchRecoveryForLsi(kT, kTK, water(), lsi0);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(cell(3, 2), lsi0, 0.1);
}

} // namespace
