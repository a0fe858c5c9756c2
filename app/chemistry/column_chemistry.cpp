// Ionic strength, molar sums and scaling figures of an ion column.
#include "app/chemistry/column_chemistry.h"

#include "app/chemistry/solution.h"

#include <algorithm>
#include <cmath>

namespace chem {

using namespace app::tables;

namespace {

// Derives the ionic strength, molar sums and scaling ratios of a water held as one ion column,
// looking up charges and molar masses in the ion table. The ionic strength comes first, since the
// activity sum, the sulfate and CaF2 ratios and the calcium indices take it as an argument.
// settleWaterAtPh is the one routine that changes a column: it alternates between the strength and
// the carbonate split, because each depends on the other. The ratio functions test the readable
// flags of the rows they use, so code that fills a row must set its flag as well.
std::size_t at(int row) {
    return static_cast<std::size_t>(row);
}

// c / M / 1000 of an ion, failing on a molar mass that does not read or is 0.
Calc molar(const IonColumn& ions, const IonTable& table, int row) {
    const IonConstant& mw = table.mw[at(row)];
    if (!mw) return Calc::fail(platform::CalcError::NotFinite);
    return Calc(ions[row]) / *mw / 1000.0;
}

} // namespace

IonicStrength ionicStrengthOf(const IonColumn& ions, const IonTable& table, bool withCarbonate) {
    IonicStrength out;
    double sum = 0.0;
    for (int i = 1; i <= ION_COUNT; ++i) {
        if (i == ION_HCO3) {
            // HCO3 is picked up here in passing and still goes on to the sum below. When its cell
            // does not read, the optional stays empty, which callers can tell from a concentration
            // of 0.
            if (ions.readable[at(i)]) out.hco3MgL = ions[i];
            out.mwHco3 = table.mw[at(i)];
        }
        if (i == ION_CO2 || (i == ION_CO3 && !withCarbonate)) continue;
        const IonConstant& z = table.charge[at(i)];
        if (!z) continue;
        const Calc term = molar(ions, table, i) * *z * *z;
        // A term that fails is left out and the sum goes on, unlike in activityMolarSum, where one
        // bad row fails the whole result.
        if (term.ok()) sum += term.value;
    }
    const double half = sum / 2.0;
    // Signed concentrations can bring the sum below 0. The comparison turns that into 0, so a
    // square root of the strength can be taken later.
    out.value = std::isfinite(half) && half > 0.0 ? half : 0.0;
    return out;
}

Calc activityMolarSum(const IonColumn& ions, const IonTable& table, double ionicStrength, bool allRows) {
    // The factor depends on the charge alone; the ions share a handful of charges.
    double lastCharge = std::nan("");
    Calc activity;
    Calc sum(0.0);
    for (int i = 1; i <= ION_COUNT; ++i) {
        if (!allRows && (i == ION_CO3 || i == ION_CO2)) continue;
        const IonConstant& z = table.charge[at(i)];
        // A missing charge fails the sum whatever the concentration of the row, even when it is 0.
        if (!z) return Calc::fail(platform::CalcError::NotFinite);
        // lastCharge starts as NaN, which is unequal to every number, so the first ion always
        // computes its activity. After that only a change of charge from one row to the next does.
        if (*z != lastCharge) {
            activity = osmoticActivity(*z, ionicStrength);
            lastCharge = *z;
        }
        sum = sum + molar(ions, table, i) * activity;
    }
    return sum;
}

double ionSumTds(const IonColumn& ions) {
    double sum = 0.0;
    for (int i = 1; i <= ION_COUNT; ++i)
        if (i != ION_CO3 && i != ION_CO2) sum += ions[i];
    return sum;
}

namespace {

// Enough for the strength to settle to the last digits: each round changes it by the strength the last
// round's change of species carried, a small share of a small share.
constexpr int kSettleRounds = 50;

bool settled(double a, double b) {
    // For strengths up to 1 mol/L the limit is an absolute 1e-14; above that it grows with the
    // value, as the rounding error does.
    return std::abs(a - b) <= 1e-14 * std::max(1.0, std::abs(a));
}

} // namespace

double strengthWithCarbonate(const IonColumn& water, const IonTable& table) {
    // The signs are dropped on a copy, so the caller's column keeps its own.
    IonColumn absolute = water;
    for (int i = 1; i <= ION_COUNT; ++i)
        absolute[i] = std::fabs(absolute[i]);
    return ionicStrengthOf(absolute, table, true).value;
}

bool settleWaterAtPh(IonColumn& water, const IonTable& table, double carbonMmol, double pH, double tempC) {
    // All the work is done on this copy. It replaces the caller's water only at the end, which
    // lets each early return leave that water as it was.
    IonColumn next = water;
    // The first strength still counts the carbonate species the water came with; the rounds below
    // replace them.
    double strength = strengthWithCarbonate(next, table);
    for (int round = 0; round < kSettleRounds; ++round) {
        const CarbonicConstants k = carbonicConstants(tempC + kKelvinOffset, strength);
        CarbonateSpecies species;
        if (!k.ok() || !carbonateOfCarbon(carbonMmol, pH, k.k1.value, k.k2.value, species)) return false;
        next[ION_HCO3] = species.hco3;
        next[ION_CO3] = species.co3;
        next[ION_CO2] = species.co2;
        // These rows now hold computed values even if their cells did not read before. Without the
        // flag, ionicStrengthOf would not hand out the new HCO3.
        next.readable[at(ION_HCO3)] = next.readable[at(ION_CO3)] = next.readable[at(ION_CO2)] = true;
        const double after = strengthWithCarbonate(next, table);
        if (settled(after, strength)) break;
        strength = after;
    }
    // The boric-acid split depends on the pH alone and not on the strength, so it is done once,
    // after the rounds.
    const Calc boric = boricAcid(pH, next[ION_B]);
    if (!boric.ok()) return false;
    next[ION_BOH3] = boric.value;
    next.readable[at(ION_BOH3)] = true;
    water = next;
    return true;
}

namespace {

Calc needs(const IonColumn& ions, std::initializer_list<int> rows) {
    for (int row : rows)
        if (!ions.readable[at(row)]) return Calc::fail(platform::CalcError::NotFinite);
    // The 0 carries no quantity; it is merely a result that has not failed. Callers test it and do
    // not use the value.
    return Calc(0.0);
}

Calc kspFor(int metalRow, double ionicStrength) {
    if (metalRow == ION_BA) return kspBaSO4(ionicStrength);
    if (metalRow == ION_SR) return kspSrSO4(ionicStrength);
    // Any row other than Ba and Sr gets the CaSO4 product, so a further metal needs its own line
    // above.
    return kspCaSO4(ionicStrength);
}

Calc mwOf(const IonTable& table, int row) {
    const IonConstant& mw = table.mw[at(row)];
    return mw ? Calc(*mw) : Calc::fail(platform::CalcError::NotFinite);
}

} // namespace

Calc sulfateSaturation(int metalRow, const IonColumn& ions, const IonTable& table, double ionicStrength,
                       double addedSo4MgL) {
    const Calc ready = needs(ions, {metalRow, ION_SO4});
    const Calc mwMetal = mwOf(table, metalRow);
    const Calc mwSo4 = mwOf(table, ION_SO4);
    if (!ready || !mwMetal || !mwSo4) return Calc::fail(platform::CalcError::NotFinite);
    // The added SO4 is in mg/L like the column's own and joins it before the molar mass is
    // applied: 200 in the water and 50 added count as 250.
    return sulfateRatio(ions[metalRow], mwMetal.value, ions[ION_SO4] + addedSo4MgL, mwSo4.value,
                        kspFor(metalRow, ionicStrength));
}

Calc caF2Saturation(const IonColumn& ions, const IonTable& table, double ionicStrength) {
    const Calc ready = needs(ions, {ION_CA, ION_F});
    const Calc mwCa = mwOf(table, ION_CA);
    const Calc mwF = mwOf(table, ION_F);
    if (!ready || !mwCa || !mwF) return Calc::fail(platform::CalcError::NotFinite);
    return caF2Ratio(ionicStrength, ions[ION_CA], mwCa.value, ions[ION_F], mwF.value);
}

Calc silicaSaturation(const IonColumn& ions, double pH, double tempC) {
    if (!ions.readable[at(ION_SIO2)]) return Calc::fail(platform::CalcError::NotFinite);
    return silicaRatio(pH, tempC, ions[ION_SIO2]);
}

Saturations saturationsOf(const IonColumn& ions, const IonTable& table, double ionicStrength,
                          double addedSo4MgL, double pH, double tempC) {
    Saturations s;
    // Each ratio succeeds or fails by itself, so an unreadable Ba leaves the other four usable.
    // The added SO4 enters the first three alone.
    s.ratio[0] = sulfateSaturation(ION_CA, ions, table, ionicStrength, addedSo4MgL);
    s.ratio[1] = sulfateSaturation(ION_BA, ions, table, ionicStrength, addedSo4MgL);
    s.ratio[2] = sulfateSaturation(ION_SR, ions, table, ionicStrength, addedSo4MgL);
    s.ratio[3] = caF2Saturation(ions, table, ionicStrength);
    s.ratio[4] = silicaSaturation(ions, pH, tempC);
    return s;
}

bool calciumIndicesOf(double hco3MgL, double caMgL, const IonTable& table, double ionicStrength, double pH,
                      double tempK, double co3MgL, CalciumIndices& out) {
    const Calc mwCa = mwOf(table, ION_CA);
    const Calc mwHco3 = mwOf(table, ION_HCO3);
    if (!mwCa || !mwHco3) return false;
    CalciumInputs in;
    in.ionicStrength = ionicStrength;
    in.pH = pH;
    in.tempK = tempK;
    in.co3MgL = co3MgL;
    in.hco3MgL = hco3MgL;
    in.hco3Mw = mwHco3.value;
    in.caMgL = caMgL;
    in.caMw = mwCa.value;
    return calciumIndices(in, out);
}

} // namespace chem
