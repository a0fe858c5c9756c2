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
    platform::Grid stream(double pH, double hco3, double co3) {
        platform::Grid s;
        s.setColumnCount(1);
        s.setRowCount(ROW_TEMP);
        s.setNumber(-1, -1, 0.0);
        s.setNumber(1, ION_NA, (hco3 / 61.0 + 2.0 * co3 / 60.0) * 22.99);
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
    // The stream reads the target again, but for the shift of K1 by the chloride the dose added (0.005).
    EXPECT_NEAR(gCalcIon::mCalcStreamPH(1, s, 25.0).value, 8.93, 0.005);
    EXPECT_NEAR(s.number(1, ION_CL).value_or(-1), dose * 35.45 / 36.46, 1e-6);
}

TEST_F(StreamPhAdjust, AcidDownAndCausticUpNeverDoseBelowZero) {
    // Streams from pH 4 to 11 of little to much alkalinity, the CO3 row from none to far above its
    // equilibrium share, dosed to targets over the same range: lowering with either acid and raising with
    // NaOH always dose at least 0, and the routine called with the CO3 of the stream's own carbonate total
    // at its pH gives the same dose.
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
                        const double dose = gResult::adjustStreamPh(s, 1, chemical, target, 98.0);
                        EXPECT_GE(dose, 0.0) << what;

                        chem::CarbonateSpecies own;
                        ASSERT_TRUE(chem::carbonateAtPh(strength, before, before, 25.0, hco3, own)) << what;
                        double d[3] = {0, 0, 0}, h = 0, c3 = 0, c2 = 0;
                        ASSERT_TRUE(gCalcIon::mCalcChemDose(strength, before, target, 298.15, hco3, own.co3,
                                                            0.98, d[0], d[1], d[2], h, c3, c2))
                            << what;
                        const int used = before > target ? (chemical == 2 ? 0 : chemical) : 2;
                        EXPECT_GE(d[used], 0.0) << what;
                        EXPECT_NEAR(dose, d[used], 1e-6 * (1.0 + std::abs(d[used]))) << what;
                    }
}

} // namespace
