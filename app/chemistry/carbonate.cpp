// Carbonic-acid equilibria: constants, species split, stream pH and total alkalinity.
#include "app/chemistry/carbonate.h"

#include <cmath>

namespace chem {

using platform::checkedDiv;
using platform::checkedLog10;
using platform::checkedPow;
using platform::checkedSqrt;

// Works out how inorganic carbon divides between CO2, HCO3 and CO3 at a pH, and goes back from
// such a division to a pH or an alkalinity. carbonicConstants supplies k1 and k2, and the split
// functions turn them with [H] = 10^-pH into molar shares, which they scale by a known HCO3 or a
// total carbon. carbonateBalance and phOfCarbonateBalance are a pair: both go through
// alkalinityAt, so the same constants lead back to the starting pH. Intermediate steps stay in
// Calc, and the functions that return plain numbers test ok() before they hand out a value.
Calc pow10(Calc x) {
    return checkedPow(Calc(10.0), x);
}

CarbonicConstants carbonicConstants(double tempK, double ionicStrength) {
    const Calc s = checkedSqrt(Calc(ionicStrength));
    // The pK falls linearly with absolute temperature and is lowered further by the ionic
    // strength. At 298.15 K and strength 0 the last term vanishes, so pk1 = 8.4454 - 2.0871 =
    // 6.358 and pk2 = 13.368 - 3.0113 = 10.357.
    const Calc pk1 = Calc(8.4454) - Calc(0.007) * tempK - Calc(0.5) * s / (Calc(1.0) + Calc(1.4) * s);
    const Calc pk2 = Calc(13.368) - Calc(0.0101) * tempK - Calc(2.0) * s / (Calc(1.0) + Calc(1.4) * s);
    return {pow10(-pk1), pow10(-pk2)};
}

Calc boricAcid(double pH, double boronMgL) {
    const Calc ka = pow10(Calc(-9.15));
    const Calc h = pow10(Calc(-pH));
    const Calc b(boronMgL);
    // The borate share ka / (ka + h) is taken off the whole. At pH 9.15 h equals ka and half the
    // boron remains; at a low pH nearly all of it does.
    return b - b * ka / (ka + h);
}

bool co3Co2FromHco3(double pH, double k1, double k2, double hco3MgL, CarbonateSpecies& out) {
    const Calc h = pow10(Calc(-pH));
    const Calc one(1.0);
    // a0, a1 and a2 are the molar shares of CO2, HCO3 and CO3 and add up to 1. Dividing by a1
    // below cancels the unknown total carbon, so the HCO3 alone fixes the other two species.
    const Calc a2 = one / (one + h / k2 + h * h / (Calc(k1) * k2));
    const Calc a1 = one / (one + h / k1 + Calc(k2) / h);
    const Calc a0 = one / (one + Calc(k1) / h + Calc(k1) * k2 / (h * h));
    const Calc co3 = a2 / a1 * hco3MgL / kMwHco3 * kMwCo3;
    const Calc co2 = a0 / a1 * hco3MgL / kMwHco3 * kMwCo2;
    if (!co3.ok() || !co2.ok()) return false;
    out.hco3 = hco3MgL;
    out.co3 = co3.value;
    out.co2 = co2.value;
    return true;
}

bool carbonateAtPh(double ionicStrength, double oldPh, double newPh, double tempC, double hco3OldMgL,
                   CarbonateSpecies& out) {
    const CarbonicConstants k = carbonicConstants(tempC + kKelvinOffset, ionicStrength);
    const Calc h0 = pow10(Calc(-oldPh));
    const Calc h1 = pow10(Calc(-newPh));
    const Calc one(1.0);
    // HCO3 in mmol/L divided by its share at the old pH, written as a product with the share's
    // denominator. This total stays the same while the pH moves, and the three lines below divide
    // it anew with h1.
    const Calc ct = Calc(hco3OldMgL) / kMwHco3 * (one + h0 / k.k1 + k.k2 / h0);
    const Calc hco3 = Calc(kMwHco3) * ct / (one + h1 / k.k1 + k.k2 / h1);
    const Calc co3 = Calc(kMwCo3) * ct / (one + h1 / k.k2 + h1 * h1 / (k.k1 * k.k2));
    const Calc co2 = Calc(kMwCo2) * ct / (one + k.k1 / h1 + k.k1 * k.k2 / (h1 * h1));
    if (!hco3.ok() || !co3.ok() || !co2.ok()) return false;
    out = {hco3.value, co3.value, co2.value};
    return true;
}

bool carbonateOfCarbon(double carbonMmol, double pH, double k1, double k2, CarbonateSpecies& out) {
    const Calc h = pow10(Calc(-pH));
    const Calc one(1.0);
    const Calc ct(carbonMmol);
    const Calc hco3 = Calc(kMwHco3) * ct / (one + h / k1 + Calc(k2) / h);
    const Calc co3 = Calc(kMwCo3) * ct / (one + h / k2 + h * h / (Calc(k1) * k2));
    const Calc co2 = Calc(kMwCo2) * ct / (one + Calc(k1) / h + Calc(k1) * k2 / (h * h));
    // All three species are tested before the assignment, so the caller never gets a half-written
    // split.
    if (!hco3.ok() || !co3.ok() || !co2.ok()) return false;
    out = {hco3.value, co3.value, co2.value};
    return true;
}

double carbonOf(const CarbonateSpecies& species) {
    return species.hco3 / kMwHco3 + species.co3 / kMwCo3 + species.co2 / kMwCo2;
}

namespace {

// The water's own ions: [OH] - [H] in mmol/L, [OH] as the alkalinity takes it (10^(pH - 14)).
Calc waterAlkalinityMmol(double pH) {
    // The difference is in mol/L, and the factor 1000 brings it to the mmol/L of the carbon terms.
    // At pH 7 both powers are 1e-7 and the result is 0; below pH 7 it is negative.
    return (pow10(Calc(pH - 14.0)) - pow10(Calc(-pH))) * 1000.0;
}

// HCO3 and CO3 as shares of the inorganic carbon at a pH.
struct CarbonShares {
    Calc hco3;
    Calc co3;
};
CarbonShares carbonShares(double pH, double k1, double k2) {
    const Calc h = pow10(Calc(-pH));
    const Calc one(1.0);
    return {one / (one + h / k1 + Calc(k2) / h), one / (one + h / k2 + h * h / (Calc(k1) * k2))};
}

Calc alkalinityAt(double pH, double carbonMmol, double k1, double k2) {
    const CarbonShares a = carbonShares(pH, k1, k2);
    // CO3 counts twice because it takes up two H+ where HCO3 takes up one.
    return (a.hco3 + Calc(2.0) * a.co3) * carbonMmol + waterAlkalinityMmol(pH);
}

} // namespace

std::optional<CarbonateBalance> carbonateBalance(double pH, double k1, double k2, double hco3MgL) {
    const CarbonShares a = carbonShares(pH, k1, k2);
    const Calc carbon = Calc(hco3MgL) / kMwHco3 / a.hco3;
    // alkalinityAt needs a plain number, so a failed carbon is passed on as the alkalinity instead
    // of having its value read.
    const Calc alkalinity = carbon.ok() ? alkalinityAt(pH, carbon.value, k1, k2) : carbon;
    if (!carbon.ok() || !alkalinity.ok()) return std::nullopt;
    return CarbonateBalance{alkalinity.value, carbon.value};
}

std::optional<double> phOfCarbonateBalance(const CarbonateBalance& balance, double k1, double k2) {
    double low = 1.0, high = 14.0;
    // Sixty halvings shrink the 13 pH units to about 1e-17, finer than a double resolves here, so
    // no tolerance test is needed. A balance outside the range is not reported as a failure: the
    // result then closes in on 1 or 14.
    for (int step = 0; step < 60; ++step) {
        const double mid = (low + high) / 2.0;
        const Calc a = alkalinityAt(mid, balance.carbonMmol, k1, k2);
        if (!a.ok()) return std::nullopt;
        (a.value < balance.alkalinityMmol ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

Calc phFromCo2Hco3(double k1, double co2MgL, double hco3MgL) {
    // The concentrations are made molar before the ratio is taken, so 44 mg/L CO2 with 61 mg/L
    // HCO3 gives a ratio of 1 and a pH equal to pK1.
    return -checkedLog10(Calc(co2MgL) / kMwCo2 * k1 / (Calc(hco3MgL) / kMwHco3));
}

Calc phFromHco3Co3(double k2, double hco3MgL, double co3MgL) {
    return -checkedLog10(Calc(hco3MgL) / kMwHco3 * k2 / (Calc(co3MgL) / kMwCo3));
}

Calc streamPh(double hco3MgL, double co3MgL, double co2MgL, double k1, double k2) {
    // The switch test keeps its halved CO3; the CO3 term itself does not halve it, so the two branches
    // meet instead of dropping 0.3 pH units at the switch.
    if (co3MgL / 2.0 > hco3MgL) return phFromHco3Co3(k2, hco3MgL, co3MgL);
    // Equality lands here too: with 20 mg/L HCO3, a CO3 of 50 halves to 25 and takes the branch
    // above, while a CO3 of 40 halves to 20 and takes this one.
    return phFromCo2Hco3(k1, co2MgL, hco3MgL);
}

Calc totalAlkalinity(double pH, double k1, double k2, double hco3MgL, double mwHco3, double ionicStrength) {
    const Calc one(1.0);
    const Calc h = pow10(Calc(-pH));
    const Calc a2 = one / (one + h / k2 + h * h / (Calc(k1) * k2));
    const Calc a1 = one / (one + h / k1 + Calc(k2) / h);
    const Calc co3 = a2 / a1 * hco3MgL;
    const Calc s = checkedSqrt(Calc(ionicStrength));
    // g1 and g2 weight the single and double charged ion by the ionic strength. At strength 0 both
    // exponents are 0 and both factors are 1.
    const Calc g1 = pow10(-(Calc(0.5) * s / (one + s) - Calc(0.3) * ionicStrength));
    const Calc g2 = pow10(-(Calc(2.0) * s / (one + s) - Calc(0.3) * ionicStrength));
    const Calc oh = pow10(Calc(pH - 14.0));
    // The factor 100.1 * 1.2 / 2 * 1000 (60 060) is the program's own and is kept as it stands.
    const Calc bracket = g1 * hco3MgL / mwHco3 / 1000.0 + Calc(2.0) * g2 * co3 / kMwCo3 / 1000.0 + oh - h;
    return bracket * 100.1 * (1.2 / 2.0) * 1000.0;
}

} // namespace chem
