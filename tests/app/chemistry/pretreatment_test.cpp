// Softening, chemical dose, the ion a dose adds, osmotic pressure, conductivity and the cubic solver.
#include "app/chemistry/cubic.h"
#include "app/chemistry/dosing.h"
#include "app/chemistry/solution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Softening, ExchangesHardnessForSodium) {
    // Na 50, Ca 100, Mg 20 mg/L, meq factors 1/22.99, 2/40.08, 2/24.305, leakage Ca 0.1, Mg 0:
    // Na = 50 + 22.99 * (4.98004 - 0.00499 + 1.64575) = 202.44 mg/L (hand arithmetic, 0.005).
    const double fNa = 1 / 22.99, fCa = 2 / 40.08, fMg = 2 / 24.305;
    const auto na = chem::softenedSodium(50 * fNa, 100 * fCa, 20 * fMg, fNa, fCa, fMg, 0.1, 0.0);
    ASSERT_TRUE(na.ok());
    EXPECT_NEAR(na.value, 202.44, 0.005);
    EXPECT_FALSE(chem::softenedSodium(1, 1, 1, 0.0, fCa, fMg, 0, 0).ok()); // Na factor 0
}

struct DoseCase {
    const char* what;
    double pHBefore, pHAfter, hco3, co3;
    double h2so4, hcl, naoh, tolerance;
};

// I = 0, 25 C, product strength 1. The first two rows: lowering and raising by one unit with the water term
// in mmol/L of H+ (W = 0.000569 mmol/L) and halved for sulfuric acid: 36.91/27.49/-30.13 and 48.69 mg/L (own
// arithmetic, 0.005; the term in mol/L divided by 17 would give 36.88/27.47/-30.11 and 48.66). The last rows
// have almost no carbonate, so the dose is the water's own H+ or OH-: 1e-4 mol/L of HCl to reach pH 4 is 3.65
// mg/L, 0.5e-4 mol/L of H2SO4 4.9 mg/L; 1e-4 mol/L of NaOH to reach pH 10 is 4.0 mg/L (strong-acid and
// strong-base titration of pure water, 0.05 mg/L).
const DoseCase kDoseCases[] = {
    {"lower 7.5 to 6.5", 7.5, 6.5, 122.0, 0.0, 36.91, 27.49, -30.13, 0.005},
    {"raise 6.5 to 7.5", 6.5, 7.5, 122.0, 0.0, -59.64, -44.43, 48.69, 0.005},
    {"pure water to pH 4", 7.0, 4.0, 1e-6, 0.0, 4.9, 3.65, -4.0, 0.05},
    {"pure water to pH 10", 7.0, 10.0, 1e-6, 0.0, -4.9, -3.65, 4.0, 0.05},
};

TEST(ChemDose, DosesWithTheWaterTermInMmolOfHydrogen) {
    for (const DoseCase& c : kDoseCases) {
        chem::ChemDose d;
        ASSERT_TRUE(chem::chemDose(0.0, c.pHBefore, c.pHAfter, 298.15, c.hco3, c.co3, 1.0, 0.0, d)) << c.what;
        EXPECT_NEAR(d.h2so4, c.h2so4, c.tolerance) << c.what;
        EXPECT_NEAR(d.hcl, c.hcl, c.tolerance) << c.what;
        EXPECT_NEAR(d.naoh, c.naoh, c.tolerance) << c.what;
    }
}

TEST(ChemDose, SpeciesAfterAndTheUnchangedPh) {
    chem::ChemDose d;
    ASSERT_TRUE(chem::chemDose(0.0, 7.5, 6.5, 298.15, 122.0, 0.0, 1.0, 0.0, d));
    // Species at pH 6.5 from the total carbonate of 2 mmol/L HCO3 at pH 7.5 (own arithmetic, 0.005 mg/L).
    EXPECT_NEAR(d.after.hco3, 76.07, 0.005);
    EXPECT_NEAR(d.after.co2, 39.60, 0.005);
    // Same pH: HCO3 unchanged and only the CO3 away from equilibrium is dosed: HCl = (CO3 - CO3') * 2/60.
    ASSERT_TRUE(chem::chemDose(0.0, 7.5, 7.5, 298.15, 122.0, 5.0, 1.0, 0.0, d));
    EXPECT_NEAR(d.after.hco3, 122.0, 1e-9);
    EXPECT_NEAR(d.hcl, (5.0 - d.after.co3) * 2.0 / 60.0 * 36.5, 1e-9);
    // A strength of 0 cannot be dosed and leaves the outputs alone.
    chem::ChemDose untouched;
    untouched.hcl = 7.0;
    EXPECT_FALSE(chem::chemDose(0.0, 7.5, 6.5, 298.15, 122.0, 0.0, 0.0, 0.0, untouched));
    EXPECT_EQ(untouched.hcl, 7.0);
}

TEST(ChemDose, BoronsBorateTakesItsShareBetweenTheTwoPhs) {
    // The borate of B mg/L at a pH is B x Ka / (Ka + [H]) with Ka = 10^-9.15 (the boric-acid split), in
    // mmol/L over 10.81: what it forms between the two pHs takes that much base, what it gives back that
    // much acid. Own arithmetic, strength 1 (1e-6 mg/L): raising 1 mg/L of boron from 7 to 10 forms
    // 0.080407 mmol/L of borate: 3.2163 mg/L more NaOH, 2.9349 less HCl, 3.9399 less H2SO4; lowering
    // 4.5 mg/L from 8.2 to 6 gives back 0.041701: 1.5221 mg/L more HCl, 2.0434 more H2SO4; from 7 to 8
    // hardly any borate forms: 0.2186 mg/L more NaOH.
    struct Case {
        double boron, pHBefore, pHAfter, h2so4, hcl, naoh;
    } cases[] = {{1.0, 7.0, 10.0, -3.939943, -2.934855, 3.216280},
                 {4.5, 8.2, 6.0, 2.043351, 1.522088, -1.668042},
                 {1.0, 7.0, 8.0, -0.267820, -0.199499, 0.218629}};
    for (const Case& c : cases) {
        chem::ChemDose without, with;
        ASSERT_TRUE(chem::chemDose(0.0, c.pHBefore, c.pHAfter, 298.15, 122.0, 0.0, 1.0, 0.0, without));
        ASSERT_TRUE(chem::chemDose(0.0, c.pHBefore, c.pHAfter, 298.15, 122.0, 0.0, 1.0, c.boron, with));
        EXPECT_NEAR(with.h2so4 - without.h2so4, c.h2so4, 1e-6) << c.boron << " " << c.pHAfter;
        EXPECT_NEAR(with.hcl - without.hcl, c.hcl, 1e-6) << c.boron << " " << c.pHAfter;
        EXPECT_NEAR(with.naoh - without.naoh, c.naoh, 1e-6) << c.boron << " " << c.pHAfter;
        // The carbonate is split as without boron.
        EXPECT_EQ(with.after.co2, without.after.co2);
    }
}

TEST(ChemDose, TheChemicalThatMovesThePhTheAskedWay) {
    // 0 H2SO4, 1 HCl, 2 NaOH; -1 none chosen.
    struct Case {
        int chosen;
        double before, target;
        int dosed;
    } cases[] = {{0, 7.39, 8.5, 2}, {1, 7.39, 8.5, 2}, {2, 7.39, 8.5, 2}, {2, 8.5, 7.0, 0},  {1, 8.5, 7.0, 1},
                 {0, 8.5, 7.0, 0},  {2, 7.0, 7.0, 2},  {0, 7.0, 7.0, 0},  {-1, 7.0, 8.0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(chem::chemicalMovingPh(c.chosen, c.before, c.target), c.dosed)
            << c.chosen << " " << c.before << " " << c.target;
}

TEST(ChemDose, IonAddedToTheWaterIsThePureChemicalByMolarMass) {
    // 100 mg/L of 98 % sulfuric acid puts 98 * 96.06/98.08 = 95.982 mg/L of SO4 in the water; 100 mg/L of
    // 37 % hydrochloric acid 37 * 35.45/36.46 = 35.975 mg/L of Cl; 100 mg/L of caustic soda
    // 100 * 22.99/40 = 57.475 mg/L of Na, never Cl (molar masses, 1e-3).
    using chem::DoseChemical;
    EXPECT_NEAR(chem::doseIonIncrement(DoseChemical::H2so4, 100.0, 0.98), 95.982, 1e-3);
    EXPECT_NEAR(chem::doseIonIncrement(DoseChemical::Hcl, 100.0, 0.37), 35.975, 1e-3);
    EXPECT_NEAR(chem::doseIonIncrement(DoseChemical::Naoh, 100.0, 1.0), 57.475, 1e-3);
    EXPECT_EQ(chem::doseIonRow(DoseChemical::H2so4), 11);
    EXPECT_EQ(chem::doseIonRow(DoseChemical::Hcl), 9);
    EXPECT_EQ(chem::doseIonRow(DoseChemical::Naoh), 1);
}

TEST(OsmoticPressure, TdsTakenAsSodiumChloride) {
    // 1000 mg/L at 25 C: 1.20537326 * 298.15 * 2 / 58.5 = 12.2866 psi; at I = 0.01 the activity factor
    // gamma^0.14 lowers it to 12.1078 (hand arithmetic, 1e-4). Van 't Hoff for 1000 mg/L NaCl gives about
    // 0.836 atm = 12.3 psi (ideal solution, 1 %).
    EXPECT_NEAR(chem::osmoticPressureOfTds(1000.0, 0.0, 298.15).value, 12.2866, 1e-4);
    EXPECT_NEAR(chem::osmoticPressureOfTds(1000.0, 0.01, 298.15).value, 12.1078, 1e-4);
    EXPECT_NEAR(chem::osmoticPressureOfTds(1000.0, 0.0, 298.15).value, 0.836 * 14.696, 0.01 * 12.3);
}

TEST(Conductivity, CorrelationAndItsSeam) {
    // Values of the correlation (0.01 uS/cm); the branches do not meet at 4090 mg/L.
    struct Case {
        double tds, ec, tol;
    } cases[] = {{1000, 1986.47, 0.01},
                 {35000, 55985.0, 0.1},
                 {4089.99, 7641.16, 0.01},
                 {4090, 7629.94, 0.01},
                 {0, 0, 0},
                 {-5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(chem::conductivityFromTds(c.tds), c.ec, c.tol) << c.tds;
}

TEST(Cubic, RootsInTheirOrder) {
    // Roots of cubics with known integer roots, to about 1e-7 (the pi of the closed form is 3.1415926).
    struct Case {
        double a, b, c, d;
        double re[3];
    } cases[] = {
        {1, 0, -13, -12, {4, -3, -1}},
        {1, 1, -10, 8, {2, -4, 1}},
        {1, -6, 11, -6, {3, 1, 2}},
        {1, 0, -1, 0, {1, -1, 0}},
    };
    for (const Case& c : cases) {
        double re[3], im[3];
        ASSERT_TRUE(chem::solveCubic(c.a, c.b, c.c, c.d, re, im));
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(re[k], c.re[k], 1e-6) << c.d << " root " << k;
            EXPECT_EQ(im[k], 0.0);
        }
    }
}

TEST(Cubic, ComplexPairAndRefusal) {
    double re[3] = {9, 9, 9}, im[3] = {9, 9, 9};
    ASSERT_TRUE(chem::solveCubic(1, 0, 0, -8, re, im));
    EXPECT_NEAR(re[0], 2.0, 1e-12);
    EXPECT_EQ(im[0], 0.0);
    EXPECT_NEAR(re[1], -1.0, 1e-12);
    EXPECT_NEAR(re[2], -1.0, 1e-12);
    EXPECT_NEAR(im[1], 1.7320508, 1e-7);
    EXPECT_NEAR(im[2], -1.7320508, 1e-7);
    double keep[3] = {5, 5, 5}, keepIm[3] = {5, 5, 5};
    EXPECT_FALSE(chem::solveCubic(0, 1, 2, 3, keep, keepIm));
    EXPECT_EQ(keep[0], 5.0);
    EXPECT_EQ(keepIm[2], 5.0);
}

} // namespace
