// The pH adjustment of a stream column: a stream's pH comes from its HCO3 and CO2 (or CO3), while its CO3
// row may be far from equilibrium with that pH, so the dose must not take its CO3 change from that row.
#include "app/chemistry/carbonate.h"
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/engine/ph_adjust.h"
#include "app/tables/design_tables.h"
#include "tests/app/chemistry/chemistry_fixture.h"

#include <cmath>
#include <string>

namespace {

using namespace app::tables;

class StreamPhAdjust : public chem_test::ChemistryTest {
protected:
    // A one-column stream at 25 C of Na and HCO3 (balanced as meq), its CO3 row as given and its CO2 set so
    // that the CO2/HCO3 rule reads `pH` (a CO3 row above twice the HCO3 switches to the CO3 rule instead).
    // A background of NaCl (mg/L as the salt) and boron may be added.
    platform::Grid stream(double pH, double hco3, double co3, double naclMgL = 0.0, double boronMgL = 0.0) {
        platform::Grid s;
        s.setColumnCount(1);
        s.setRowCount(ROW_TEMP);
        s.setNumber(-1, -1, 0.0);
        s.setNumber(1, ION_NA, (hco3 / 61.0 + 2.0 * co3 / 60.0) * 22.99 + naclMgL * 23.0 / 58.5);
        s.setNumber(1, ION_CL, naclMgL * 35.5 / 58.5);
        s.setNumber(1, ION_B, boronMgL);
        s.setNumber(1, ION_HCO3, hco3);
        s.setNumber(1, ION_CO3, co3);
        s.setNumber(1, ROW_TEMP, 25.0);
        double k1 = 0, k2 = 0, h = 0, mw = 0, strength = 0;
        gCalcIon::mCalcIonicStrength(1, 25.0, k1, k2, h, mw, strength, true, 0, true, &s);
        s.setNumber(1, ION_CO2, std::pow(10.0, -pH) * hco3 / 61.0 * 44.0 / k1);
        return s;
    }
    static double strengthOf(const platform::Grid& s) {
        double k1 = 0, k2 = 0, h = 0, mw = 0, strength = 0;
        gCalcIon::mCalcIonicStrength(1, 25.0, k1, k2, h, mw, strength, true, 0, true, &s);
        return strength;
    }
};

TEST_F(StreamPhAdjust, AcidLoweringAConcentratedStreamIsAPositiveDose) {
    // A concentrate read as pH 9.67 from its HCO3 and CO2, its CO3 row only 5 mg/L where 300 mg/L HCO3
    // at that pH holds about 82 (I = 0.0052 mol/L of the stream's Na, HCO3 and CO3): taken at face value
    // that row made the HCl dose to pH 8.93 come out at -52.97 mg/L. With the CO3 of the same carbonate
    // total the acid takes the alkalinity 2*CO3 + HCO3 down to the split at pH 8.93: 40.73 mg/L (own
    // arithmetic with the dose formula, 0.01).
    platform::Grid s = stream(9.67, 300.0, 5.0);
    const double dose = gResult::adjustStreamPh(s, 1, 1, 8.93, 100.0);
    EXPECT_NEAR(dose, 40.73, 0.01);
    // The dosed stream, its carbonate split with its own constants (the chloride raises its ionic
    // strength), reads the target as every view forms its pH.
    EXPECT_NEAR(gCalcIon::mCalcStreamPH(1, s, 25.0).value, 8.93, 1e-9);
    EXPECT_NEAR(s.number(1, ION_CL).value_or(-1), dose * 35.45 / 36.46, 1e-6);
}

TEST_F(StreamPhAdjust, AcidDownAndCausticUpNeverDoseBelowZero) {
    // Streams from pH 4 to 11 of little to much alkalinity, the CO3 row from none to far above its
    // equilibrium share, dosed to targets over the same range: lowering with either acid and raising with
    // NaOH always dose at least 0, the routine called with the CO3 of the stream's own carbonate total
    // at its pH gives the same dose, no ion of the stream falls, and the dosed stream reads the target.
    const double phs[] = {4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 9.67, 10.5, 11.0};
    const double hco3s[] = {10.0, 122.0, 400.0};
    const double co3Shares[] = {0.0, 0.05, 3.0}; // CO3 row as a share of HCO3; 3 switches to the CO3 rule
    for (double pH : phs)
        for (double hco3 : hco3s)
            for (double share : co3Shares)
                for (double target : phs)
                    for (int chemical = 0; chemical <= 2; ++chemical) {
                        platform::Grid s = stream(pH, hco3, share * hco3);
                        const double before = gCalcIon::mCalcStreamPH(1, s, 25.0).value;
                        if (std::abs(before - target) < 1e-3) continue;
                        const double strength = strengthOf(s);
                        const std::string what = "pH " + std::to_string(before) + " to " +
                                                 std::to_string(target) + " HCO3 " + std::to_string(hco3) +
                                                 " CO3 share " + std::to_string(share) + " chemical " +
                                                 std::to_string(chemical);
                        const double na = s.numberOr(1, ION_NA, 0), cl = s.numberOr(1, ION_CL, 0),
                                     so4 = s.numberOr(1, ION_SO4, 0);
                        int dosed = -1;
                        const double dose = gResult::adjustStreamPh(s, 1, chemical, target, 98.0, &dosed);
                        EXPECT_GE(dose, 0.0) << what;

                        chem::CarbonateSpecies own;
                        ASSERT_TRUE(chem::carbonateAtPh(strength, before, before, 25.0, hco3, own)) << what;
                        double d[3] = {0, 0, 0}, h = 0, c3 = 0, c2 = 0;
                        ASSERT_TRUE(gCalcIon::mCalcChemDose(strength, before, target, 298.15, hco3, own.co3,
                                                            0.98, 0.0, d[0], d[1], d[2], h, c3, c2))
                            << what;
                        const int used = before > target ? (chemical == 2 ? 0 : chemical) : 2;
                        EXPECT_EQ(dosed, used) << what;
                        EXPECT_GE(d[used], 0.0) << what;
                        EXPECT_NEAR(dose, d[used], 1e-6 * (1.0 + std::abs(d[used]))) << what;
                        EXPECT_GE(s.numberOr(1, ION_NA, 0), na) << what;
                        EXPECT_GE(s.numberOr(1, ION_CL, 0), cl) << what;
                        EXPECT_GE(s.numberOr(1, ION_SO4, 0), so4) << what;
                        EXPECT_NEAR(gCalcIon::mCalcStreamPH(1, s, 25.0).value, target, 1e-6) << what;
                    }
}

TEST_F(StreamPhAdjust, TheBoronsBorateTakesItsShareOfTheDose) {
    // A second-pass feed like a seawater pass-1 permeate (HCO3 1.41 mg/L at pH 6.16, 150 mg/L of NaCl)
    // raised to pH 10 with 25 % NaOH doses 24.90 mg/L without boron; its 0.9 mg/L of boron turns 87.6 % to
    // borate there (0.0729 mmol/L), which takes 11.66 mg/L more: 36.56 mg/L. To pH 8.5 only 18 % is borate.
    // A water at pH 9.8 (HCO3 60, CO3 28.05, NaCl 1000 mg/L) lowered to 7 with 98 % H2SO4 doses 38.53
    // mg/L; with 5 mg/L of boron the 0.3747 mmol/L of borate it holds at 9.8 takes back its acid: 57.26.
    // Own arithmetic: the dose formula with the borate term, B x Ka / (Ka + [H]) / 10.81 mmol/L at each pH
    // (Ka = 10^-9.15), with the constants of the water before the dose (0.01).
    struct Case {
        const char* what;
        double pH, hco3, co3, nacl, boron, target;
        int chemical;
        double concPct, dose;
    } cases[] = {{"raise to 10 without boron", 6.16, 1.41, 0.0, 150, 0.0, 10.0, 2, 25, 24.90},
                 {"raise to 10 with boron", 6.16, 1.41, 0.0, 150, 0.9, 10.0, 2, 25, 36.56},
                 {"raise to 8.5 with boron", 6.16, 1.41, 0.0, 150, 0.9, 8.5, 2, 25, 8.66},
                 {"lower to 7 without boron", 9.8, 60.0, 28.0465, 1000, 0.0, 7.0, 0, 98, 38.53},
                 {"lower to 7 with boron", 9.8, 60.0, 28.0465, 1000, 5.0, 7.0, 0, 98, 57.26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Grid s = stream(c.pH, c.hco3, c.co3, c.nacl, c.boron);
        EXPECT_NEAR(gResult::adjustStreamPh(s, 1, c.chemical, c.target, c.concPct), c.dose, 0.01);
        // The dosed water reads the target and holds its boric acid at the target's split.
        EXPECT_NEAR(gCalcIon::mCalcStreamPH(1, s, 25.0).value, c.target, 1e-9);
        EXPECT_NEAR(s.numberOr(1, ION_BOH3, -1), gCalcIon::mCalcBoricAcid(c.target, c.boron).value, 1e-12);
    }
}

} // namespace
