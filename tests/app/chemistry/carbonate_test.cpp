// Carbonic-acid constants, species split, stream pH and total alkalinity.
#include "app/chemistry/carbonate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using chem::carbonicConstants;

constexpr double k25C = 298.15;

TEST(Carbonate, ConstantsAtZeroIonicStrengthAnd25C) {
    // pK1 = 8.4454 - 0.007 * 298.15 = 6.35835, pK2 = 13.368 - 0.0101 * 298.15 = 10.356685 (exact
    // arithmetic of the constant formulas), tolerance 1e-9.
    const auto k = carbonicConstants(k25C, 0.0);
    ASSERT_TRUE(k.ok());
    EXPECT_NEAR(-std::log10(k.k1.value), 6.35835, 1e-9);
    EXPECT_NEAR(-std::log10(k.k2.value), 10.356685, 1e-9);
}

TEST(Carbonate, SplitFollowsTheEquilibriumRatios) {
    const auto k = carbonicConstants(k25C, 0.01);
    const double k1 = k.k1.value, k2 = k.k2.value;
    chem::CarbonateSpecies s;
    // At [H] = K2 the CO3/HCO3 molar ratio is 1: CO3 = HCO3 * 60 / 61.
    ASSERT_TRUE(chem::co3Co2FromHco3(-std::log10(k2), k1, k2, 122.0, s));
    EXPECT_NEAR(s.co3, 122.0 * 60.0 / 61.0, 1e-9);
    // At any pH: CO3/HCO3 = K2/[H] * 60/61 and CO2/HCO3 = [H]/K1 * 44/61 (mass-action law), 1e-9 relative.
    for (double pH : {5.0, 7.3, 9.1, 11.2}) {
        ASSERT_TRUE(chem::co3Co2FromHco3(pH, k1, k2, 100.0, s));
        const double h = std::pow(10.0, -pH);
        EXPECT_NEAR(s.co3 / 100.0, k2 / h * 60.0 / 61.0, 1e-9 * s.co3) << pH;
        EXPECT_NEAR(s.co2 / 100.0, h / k1 * 44.0 / 61.0, 1e-9 * s.co2) << pH;
    }
    // Constants of 0 make the split fail and leave the output alone.
    s = {1.0, 2.0, 3.0};
    EXPECT_FALSE(chem::co3Co2FromHco3(7.0, 0.0, 0.0, 100.0, s));
    EXPECT_EQ(s.co3, 2.0);
}

TEST(Carbonate, ShiftToTheSamePhKeepsHco3) {
    chem::CarbonateSpecies s;
    ASSERT_TRUE(chem::carbonateAtPh(0.01, 7.2, 7.2, 25.0, 150.0, s));
    EXPECT_NEAR(s.hco3, 150.0, 1e-9);
    // Total carbonate is conserved by the shift: sum of the species in mmol/L stays (1e-9 relative).
    chem::CarbonateSpecies lower;
    ASSERT_TRUE(chem::carbonateAtPh(0.01, 7.2, 6.0, 25.0, 150.0, lower));
    EXPECT_NEAR(lower.hco3 / 61 + lower.co3 / 60 + lower.co2 / 44, s.hco3 / 61 + s.co3 / 60 + s.co2 / 44,
                1e-9 * 3.0);
}

// A stream formed at a pH and read back through the stream pH rule gives that pH on both sides of the
// switch between the CO2 and the CO3 branch. The CO3 branch with CO3 halved read every stream above
// the switch about log10(2) = 0.3 too low.
TEST(Carbonate, StreamPhRoundTripsOnBothSidesOfTheSwitch) {
    const auto k = carbonicConstants(k25C, 0.02);
    for (double pH : {4.5, 6.8, 8.2, 10.2, 10.9, 11.5, 12.5}) {
        chem::CarbonateSpecies s;
        ASSERT_TRUE(chem::co3Co2FromHco3(pH, k.k1.value, k.k2.value, 50.0, s));
        const auto back = chem::streamPh(s.hco3, s.co3, s.co2, k.k1.value, k.k2.value);
        ASSERT_TRUE(back.ok());
        EXPECT_NEAR(back.value, pH, 1e-9) << pH;
    }
}

TEST(Carbonate, StreamPhSwitchTestIsStrict) {
    // CO3 / 2 equal to HCO3 takes the CO2/HCO3 branch: with CO2 = 44 mg/L and HCO3 = 61 mg/L, [H] = K1.
    const double k1 = 4e-7, k2 = 5e-11;
    EXPECT_NEAR(chem::streamPh(61.0, 122.0, 44.0, k1, k2).value, -std::log10(k1), 1e-12);
    // Just above it the CO3 branch: [H] = K2 * (61/61) / (122.0001/60).
    EXPECT_NEAR(chem::streamPh(61.0, 122.0001, 44.0, k1, k2).value, -std::log10(k2 / (122.0001 / 60.0)),
                1e-12);
    // No HCO3 in the CO2 branch cannot be computed.
    EXPECT_FALSE(chem::streamPh(0.0, 0.0, 10.0, k1, k2).ok());
}

TEST(Carbonate, BoricAcidShare) {
    // Half of the boron is boric acid at pH = pKa = 9.15; nearly all at pH 5 (1e-9 relative).
    EXPECT_NEAR(chem::boricAcid(9.15, 4.0).value, 2.0, 1e-12);
    EXPECT_NEAR(chem::boricAcid(5.0, 4.0).value, 4.0, 4e-4);
}

TEST(Carbonate, TotalAlkalinityKeepsItsFactor) {
    // pH 7, I = 0, HCO3 61 mg/L of molar mass 61: 1 mmol/L HCO3; the CO3 term takes HCO3 * K2/[H] in
    // mg/L over 60; OH - H = 0. The bracket in eq/L times 60 060 (100.1 * 1.2 / 2 * 1000, the program's
    // own factor), 1e-9 relative.
    const auto k = carbonicConstants(k25C, 0.0);
    const double co3MgL = 61.0 * k.k2.value / 1e-7;
    const double expected = (1e-3 + 2.0 * co3MgL / 60.0 / 1000.0) * 60060.0;
    const auto a = chem::totalAlkalinity(7.0, k.k1.value, k.k2.value, 61.0, 61.0, 0.0);
    ASSERT_TRUE(a.ok());
    EXPECT_NEAR(a.value, expected, 1e-9 * expected);
}

} // namespace

// Mixing by alkalinity and inorganic carbon: a water mixed with itself keeps its pH at any pH, and two
// waters give the pH that holds their mean balance. Reference: 150 mg/L HCO3 at pH 7.4 and 250 mg/L at
// pH 7.8, equal parts, I = 0 and 25 C: alkalinity 2.46466 and 4.12172, carbon 2.68515 and 4.25797 mmol/L,
// pH 7.60813 (independent bisection of the same balance), tolerance 1e-6.
TEST(Carbonate, MixedWaterPhFromAlkalinityAndCarbon) {
    const auto k = carbonicConstants(k25C, 0.0);
    const double k1 = k.k1.value, k2 = k.k2.value;
    for (double pH : {4.5, 7.0, 8.3, 10.5}) {
        const auto balance = chem::carbonateBalance(pH, k1, k2, 120.0);
        ASSERT_TRUE(balance) << pH;
        const auto back = chem::phOfCarbonateBalance(*balance, k1, k2);
        ASSERT_TRUE(back) << pH;
        EXPECT_NEAR(*back, pH, 1e-9) << pH;
    }
    const auto a = chem::carbonateBalance(7.4, k1, k2, 150.0);
    const auto b = chem::carbonateBalance(7.8, k1, k2, 250.0);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->alkalinityMmol, 2.4646616, 1e-6);
    EXPECT_NEAR(b->carbonMmol, 4.2579732, 1e-6);
    const chem::CarbonateBalance mixed{(a->alkalinityMmol + b->alkalinityMmol) / 2,
                                       (a->carbonMmol + b->carbonMmol) / 2};
    EXPECT_NEAR(chem::phOfCarbonateBalance(mixed, k1, k2).value_or(0), 7.6081319, 1e-6);
    // Constants of 0 form no balance.
    EXPECT_FALSE(chem::carbonateBalance(7.0, 0.0, 0.0, 100.0));
}
