// Solubility products, saturation ratios and the calcium-carbonate indices from plain values.
#include "app/chemistry/saturation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Saturation, SolubilityProductsAtZeroIonicStrength) {
    // The constant terms of the polynomials, exact to rounding.
    EXPECT_NEAR(chem::kspBaSO4(0.0).value, 1.374e-10, 1e-22);
    EXPECT_NEAR(chem::kspCaSO4(0.0).value, 6.981e-5, 1e-17);
    EXPECT_NEAR(chem::kspSrSO4(0.0).value, 2.5318e-7, 1e-19);
    // SrSO4 keeps the quartic up to and including 0.3 (9.000061e-6) and the cubic above (about 9.29e-6).
    EXPECT_NEAR(chem::kspSrSO4(0.3).value, 9.000061e-6, 1e-12);
    EXPECT_NEAR(chem::kspSrSO4(0.3000001).value, 9.29e-6, 0.01e-6);
}

TEST(Saturation, CalciumSulfateRatio) {
    // Ca 100, SO4 500 mg/L (40.08, 96.06 g/mol), I = 0.02: product 1.2987e-5 over Ksp 1.13908e-4 is
    // about 0.1140 (hand arithmetic, 1e-4); 100 mg/L of added sulfate scales it by 600/500.
    const auto ksp = chem::kspCaSO4(0.02);
    const double base = chem::sulfateRatio(100.0, 40.08, 500.0, 96.06, ksp).value;
    EXPECT_NEAR(base, 0.1140, 1e-4);
    EXPECT_NEAR(chem::sulfateRatio(100.0, 40.08, 600.0, 96.06, ksp).value, base * 600.0 / 500.0, 1e-12);
    EXPECT_FALSE(chem::sulfateRatio(100.0, 0.0, 500.0, 96.06, ksp).ok()); // molar mass 0
}

TEST(Saturation, CalciumFluorideFactorVanishesAtZeroIonicStrength) {
    EXPECT_EQ(chem::caF2Ratio(0.0, 400.0, 40.08, 10.0, 19.0).value, 0.0);
    // I = 0.04, 1 mmol/L each: g = 0.5 / 1.272 = 0.393082, ratio = g * 1e-9 / 10^-8.5 = 0.124303 (hand
    // arithmetic, 1e-6).
    EXPECT_NEAR(chem::caF2Ratio(0.04, 40.08, 40.08, 19.0, 19.0).value, 0.124303, 1e-6);
}

TEST(Saturation, SilicaAroundItsPhSteps) {
    // SiO2 25 mg/L at 25 C: solubility 125 mg/L; factor 1 from pH 7 to 7.75, 1.64 - 0.12 pH below 7,
    // the cubic above 7.75 (values of the formulas, 1e-4).
    struct Case {
        double pH, ratio;
    } cases[] = {{7.0, 0.2}, {7.75, 0.2}, {6.99, 0.2496}, {8.0, 0.1705}};
    for (const Case& c : cases)
        EXPECT_NEAR(chem::silicaRatio(c.pH, 25.0, 25.0).value, c.ratio, 1e-4) << c.pH;
    EXPECT_FALSE(chem::silicaRatio(7.0, -37.5, 25.0).ok()); // solubility 0
}

chem::CalciumInputs neutralWater(double hco3, double ca) {
    chem::CalciumInputs in;
    in.ionicStrength = 0.0;
    in.pH = 7.0;
    in.tempK = 298.15;
    in.co3MgL = 0.0;
    in.hco3MgL = hco3;
    in.hco3Mw = 61.0;
    in.caMgL = ca;
    in.caMw = 40.0;
    return in;
}

TEST(Saturation, IndicesOfANeutralWater) {
    // I = 0, pH 7, 25 C, HCO3 61 mg/L (61 g/mol), Ca 40 mg/L (40 g/mol): pK2 10.32885 and pKs 8.47983 of
    // the calcite constants give pHs 7.84902, LSI -0.8490; K = 2.43548 gives S&DSI -1.4355 (1e-4).
    chem::CalciumIndices idx;
    ASSERT_TRUE(chem::calciumIndices(neutralWater(61.0, 40.0), idx));
    EXPECT_NEAR(idx.lsi, -0.8490, 1e-4);
    EXPECT_NEAR(idx.sdsi, -1.4355, 1e-4);
    // Without Ca and alkalinity both p-terms are 7: pHs 15.84902 (LSI unbounded), pHsSD capped at 14.
    ASSERT_TRUE(chem::calciumIndices(neutralWater(0.0, 0.0), idx));
    EXPECT_NEAR(idx.lsi, -8.8490, 1e-4);
    EXPECT_DOUBLE_EQ(idx.sdsi, -7.0);
}

TEST(Saturation, LangelierIndexAgainstTheCarrierFormula) {
    // Classic water: pH 7.5, 25 C, TDS 320 mg/L, Ca hardness 150 and alkalinity 34 mg/L as CaCO3, so
    // Ca 60.07 mg/L and HCO3 41.46 mg/L, with I = 2.5e-5 * TDS = 0.008 (Langelier's estimate).
    // Carrier's formula pHs = 9.3 + A + B - C - D (A = (log10 TDS - 1) / 10, B = -13.12 log10(t + 273) +
    // 34.55, C = log10(Ca as CaCO3) - 0.4, D = log10(alkalinity as CaCO3)) gives pHs 8.231, LSI -0.731.
    // The activity form gives pHs 8.041, LSI -0.541 (own arithmetic of its formulas, 0.002).
    // The 0.19 between them lies in the constants, not in the activity terms: at I = 0 Carrier's
    // 9.3 + B + 0.4 = 11.788 stands 0.240 above the thermodynamic sum pK2 - pKs + log10(100 090) +
    // log10(50 040) = 1.849 + 9.700 = 11.549 (calcite constants of Plummer and Busenberg, the values
    // standard water chemistry uses at 25 C); Carrier's TDS term A = 0.151 then gives back 0.050 against
    // the activity terms p(gamma Ca) + p(gamma HCO3) = 0.200. Tolerance 0.01 on the gap.
    chem::CalciumInputs in;
    in.ionicStrength = 2.5e-5 * 320.0;
    in.pH = 7.5;
    in.tempK = 298.15;
    in.co3MgL = 0.0;
    in.hco3MgL = 34.0 * 61.02 / 50.04;
    in.hco3Mw = 61.02;
    in.caMgL = 150.0 * 40.08 / 100.09;
    in.caMw = 40.08;
    chem::CalciumIndices idx;
    ASSERT_TRUE(chem::calciumIndices(in, idx));
    EXPECT_NEAR(idx.lsi, -0.541, 0.002);
    const double carrierPhs = 9.3 + (std::log10(320.0) - 1.0) / 10.0 + (-13.12 * std::log10(298.0) + 34.55) -
                              (std::log10(150.0) - 0.4) - std::log10(34.0);
    EXPECT_NEAR(idx.lsi - (7.5 - carrierPhs), 0.19, 0.01);
}

TEST(Saturation, IndicesFailWithoutATemperature) {
    chem::CalciumInputs in = neutralWater(61.0, 40.0);
    in.tempK = 0.0;
    chem::CalciumIndices idx{1.0, 2.0};
    EXPECT_FALSE(chem::calciumIndices(in, idx));
    EXPECT_EQ(idx.lsi, 1.0);
}

} // namespace
