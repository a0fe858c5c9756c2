// Saturation ratios and calcium-carbonate indices.
#include "app/chemistry/saturation.h"

#include "app/chemistry/carbonate.h"

namespace chem {

using platform::checkedLog10;
using platform::checkedSqrt;

// Polynomial in ionic strength, scaled at the end: at 0 only the constant is left, giving
// 1.374e-10.
Calc kspBaSO4(double i) {
    return Calc(3.872 * i * i * i * i - 5.4453 * i * i * i + 0.6729 * i * i + 8.263 * i + 0.1374) / 1e9;
}

Calc kspCaSO4(double i) {
    return Calc(1.1802 * i * i * i - 6.6149 * i * i + 22.163 * i + 0.6981) * 0.0001;
}

Calc kspSrSO4(double i) {
    // The upper polynomial turns negative near zero ionic strength, so it cannot serve there. The
    // two do not quite meet: at 0.3 the lower gives about 9.00e-6 and the upper about 9.29e-6.
    if (i > 0.3) return Calc(507.35 * i * i * i - 2516.8 * i * i + 4396.6 * i - 177.1) * 1e-8;
    return Calc(152941 * i * i * i * i - 51018 * i * i * i + 3871.8 * i * i + 2216.3 * i + 25.318) * 1e-8;
}

Calc sulfateRatio(double metalMgL, double metalMw, double so4MgL, double so4Mw, Calc ksp) {
    // mg/L over g/mol is mmol/L, so the product of two such amounts needs 1e6 to become (mol/L)
    // squared: 1 mmol/L of each ion gives 1e-6.
    const Calc product = Calc(so4MgL) * (Calc(metalMgL) / metalMw) / so4Mw / 1e6;
    return product / ksp;
}

Calc caF2Ratio(double i, double caMgL, double caMw, double fMgL, double fMw) {
    const Calc mCa = Calc(caMgL) / caMw / 1000.0;
    const Calc mF = Calc(fMgL) / fMw / 1000.0;
    const Calc s = checkedSqrt(Calc(i));
    // The factor multiplies the product directly, as the program has always done.
    const Calc g = Calc(2.5) * s / (Calc(1.0) + Calc(1.4) * s - Calc(0.2) * i);
    return g * mF * mF * mCa / pow10(Calc(-8.5));
}

Calc silicaRatio(double pH, double tempC, double sio2MgL) {
    // At 25 deg C this is 125 mg/L. At pH 8 the factor below is about 1.17, so saturation lies
    // near 147 mg/L; from pH 7 to 7.75 the factor stays 1.
    const double solubility = 2.0 * tempC + 75.0;
    double f = 1.0;
    if (pH < 7.0) {
        f = 1.64 - 0.12 * pH;
    } else if (pH > 7.75) {
        f = 0.3102 * pH * pH * pH - 7.7173 * pH * pH + 64.611 * pH - 180.63;
    }
    return Calc(sio2MgL) / (Calc(solubility) * f);
}

namespace {

// -log10 of a molar amount, the amount raised to 1e-7 first.
Calc pFloored(Calc molar) {
    if (!molar) return molar;
    // The floor limits the result to 7, so a water without calcium still gets an index instead of
    // a failed logarithm.
    return -checkedLog10(Calc(molar.value < 1e-7 ? 1e-7 : molar.value));
}

// -log10 of an alkalinity, or 7 when it is at or below 1e-7.
Calc pAlkalinity(Calc alk) {
    if (!alk) return alk;
    // Alkalinity can be zero or negative in acid water, since the hydrogen ion is subtracted from
    // it; such values have no logarithm and take the 7 below.
    if (alk.value > 1e-7) return -checkedLog10(alk);
    return Calc(7.0);
}

} // namespace

// Each index is the pH minus a saturation pH. Both use the same carbonate sum, but LSI takes
// calcium as an activity with temperature-fitted constants, while S&DSI takes its plain molar
// amount with the fitted term k.
bool calciumIndices(const CalciumInputs& in, CalciumIndices& out) {
    const double i = in.ionicStrength;
    const double tK = in.tempK;
    const double tC = tK - kKelvinOffset;
    const Calc one(1.0);
    const Calc s = checkedSqrt(Calc(i));
    const Calc e1 = Calc(0.5) * s / (one + s) - Calc(0.3) * i;
    const Calc e2 = Calc(2.0) * s / (one + s) - Calc(0.3) * i;
    const Calc g1 = pow10(-e1);
    const Calc g2 = pow10(-e2);

    const Calc log10T = checkedLog10(Calc(tK));
    // Both constants are negative log10 values and depend on kelvin: at 298.15 K pk2 is about
    // 10.33 and pks about 8.48.
    const Calc pk2 = -(Calc(-107.8871) - Calc(0.03252849) * tK + Calc(5151.79) / tK +
                       Calc(38.92561) * log10T - Calc(563713.9) / (Calc(tK) * tK));
    const Calc pks = -(Calc(-171.9065) - Calc(0.077993) * tK + Calc(2839.319) / tK + Calc(71.595) * log10T);

    const Calc mCa = Calc(in.caMgL) / in.caMw / 1000.0;
    const Calc aCa = mCa / pow10(e2);
    const Calc pCaA = pFloored(aCa);
    const Calc pCaM = pFloored(mCa);

    const Calc h = pow10(Calc(-in.pH));
    // Carbonate counts twice because it carries two charges, which makes the sum equivalents per
    // litre.
    const Calc carbonate = g1 * in.hco3MgL / in.hco3Mw / 1000.0 + g2 * 2.0 * in.co3MgL / kMwCo3 / 1000.0;
    const Calc alk1 = carbonate + pow10(Calc(in.pH - 14.0)) - h;
    const Calc pHs = pk2 - pks + pCaA + pAlkalinity(alk1);
    const Calc lsi = Calc(in.pH) - pHs;

    const Calc k = Calc(-0.3971 * i * i * i * i + 1.6579 * i * i * i - 2.8408 * i * i + 2.458 * i + 2.8797 +
                        1.53e-6 * tC * tC * tC - 0.000165 * tC * tC - 0.0146 * tC);
    // Here the exponent for water's own ions follows temperature, about 14.03 at 298.15 K, where
    // alk1 uses a fixed 14.
    const Calc alk2 = carbonate + pow10(Calc(in.pH) - (Calc(23.955) - Calc(0.0333) * tK)) - h;
    Calc pHsSd = k + pCaM + pAlkalinity(alk2);
    // The cap keeps S&DSI from falling below pH minus 14. A failed value skips it and is caught by
    // the check below.
    if (pHsSd.ok() && pHsSd.value > 14.0) pHsSd = Calc(14.0);
    const Calc sdsi = Calc(in.pH) - pHsSd;

    if (!lsi.ok() || !sdsi.ok()) return false;
    out.lsi = lsi.value;
    out.sdsi = sdsi.value;
    return true;
}

} // namespace chem
