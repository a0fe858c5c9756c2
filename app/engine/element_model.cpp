// The two-stage element model: a first estimate at a fixed element recovery gives the concentrations on
// the feed side, from which the osmotic difference across the membrane and then the permeate follow.
#include "app/engine/element_model.h"

#include <algorithm>
#include <cmath>

namespace app::engine {
namespace {

constexpr int ION_CO2 = 15;
constexpr int ION_B = 16;
constexpr int ION_BOH3 = 17;
constexpr double KELVIN = 273.15;

// A step whose value cannot be formed keeps the value it had; every caller passes that value in.
double divOr(double num, double den, double keep) {
    if (den == 0.0) return keep;
    const double v = num / den;
    return std::isfinite(v) ? v : keep;
}

// gamma^0.14 with log10 gamma = -0.5 z^2 sqrt(I) / (1 + sqrt(I)), in one power.
double activity(double z, double sqrtStrength) {
    return std::pow(10.0, -0.07 * z * z * sqrtStrength / (1.0 + sqrtStrength));
}

// The same for every ion of a vector: the charges take only a few values, so each is powered once.
struct ActivityCache {
    double s = 0.0;
    double z[4] = {-1, -1, -1, -1};
    double value[4] = {0, 0, 0, 0};
    double of(double charge) {
        for (int i = 0; i < 4; ++i) {
            if (z[i] == charge) return value[i];
            if (z[i] < 0) {
                z[i] = charge;
                value[i] = activity(charge, s);
                return value[i];
            }
        }
        return activity(charge, s);
    }
};

// The model's slots in flow order: every ion but total boron, whose place the borate takes; total boron
// is formed from the borate and boric acid once boric acid is done.
constexpr std::array<int, 18> SLOT_ORDER = {1,  2,  3,  4,  5,  6,  7,           8,  9,
                                            10, 11, 12, 13, 14, 15, SLOT_BORATE, 17, 18};

} // namespace

double ionicStrength(const IonValues& mgL, const IonConstants& ions, int lastIon) {
    double sum = 0.0;
    for (int i = 1; i <= lastIon; ++i) {
        if (i == ION_CO2 || ions.molarMass[i] <= 0.0) continue;
        sum += mgL[i] / ions.molarMass[i] / 1000.0 * ions.charge[i] * ions.charge[i];
    }
    const double strength = sum / 2.0;
    return std::isfinite(strength) && strength > 0.0 ? strength : 0.0;
}

double osmoticPsiIons(const IonValues& mgL, const IonConstants& ions, double strength, double tempK) {
    ActivityCache gamma;
    gamma.s = std::sqrt(std::max(strength, 0.0));
    double sum = 0.0;
    for (int i = 1; i <= 18; ++i) {
        if (ions.molarMass[i] <= 0.0) continue;
        sum += mgL[i] / ions.molarMass[i] / 1000.0 * gamma.of(ions.charge[i]);
    }
    return OSMOTIC_PSI_PER_MOLAR_K * tempK * sum;
}

double osmoticPsiNaCl(double tdsMgL, double strength, double tempK) {
    const double s = std::sqrt(std::max(strength, 0.0));
    return OSMOTIC_PSI_PER_MOLAR_K * tempK * 2.0 * tdsMgL / NACL_MG_PER_MMOL / 1000.0 * activity(1.0, s);
}

double temperatureFactor(double u, double tempC) {
    const double f = std::exp(u * (1.0 / 298.0 - 1.0 / (tempC + KELVIN)));
    return std::isfinite(f) ? f : 0.0;
}

double permeateTds(const IonValues& mgL) {
    double sum = 0.0;
    for (int i = 1; i <= 18; ++i)
        if (i != ION_CO2 && i != ION_B) sum += mgL[i];
    return sum;
}

void computeElement(const ElementData* data, const ElementConditions& cond, const IonConstants& ions,
                    const StreamValues& feed, ElementOutcome& out) {
    out = ElementOutcome{};
    const ElementData none{};
    const ElementData& d = data ? *data : none;
    const double tK = feed.tempC + KELVIN;
    const double p = feed.pressurePsi;
    const double qf = std::max(feed.flowGpm, 0.0);

    IonValues cf = feed.ion;
    for (double& c : cf)
        c = std::max(c, 0.0);
    cf[SLOT_BORATE] = std::max(cf[ION_B] - cf[ION_BOH3], 0.0);

    // Corrected permeabilities. A pressure ratio that is not positive gives no water permeability (the
    // power is undefined for a fractional exponent).
    const double tcf = temperatureFactor(feed.tempC >= 25.0 ? d.u2 : d.u1, feed.tempC);
    const double bT = d.b * tcf;
    double aT = 0.0;
    if (d.refPressPsi > 0.0 && p > 0.0) {
        const double ratio = std::pow(p / d.refPressPsi, d.c);
        if (std::isfinite(ratio)) aT = d.a * cond.fouling * tcf * ratio;
    }
    aT = std::max(aT, 0.0);
    const double areaFt2 = std::max(d.areaFt2, 0.0);

    // First osmotic estimate of the feed.
    double piFeed = 0.0;
    if (cond.ionByIon) {
        const double strength = ionicStrength(cf, ions, 17);
        piFeed = osmoticPsiIons(cf, ions, strength, tK);
    } else {
        const double strength = std::max(feed.tdsMgL, 0.0) / NACL_MG_PER_MMOL / 1000.0;
        piFeed = OSMOTIC_PSI_PER_MOLAR_K * tK * strength * activity(1.0, std::sqrt(strength));
    }
    const double piConc0 = piFeed / (1.0 - FIRST_ESTIMATE_RECOVERY);

    // First estimate at a fixed recovery, with the same back pressures the final stage sees. Its recovery
    // is capped where the estimated concentrate would reach the pressure available, and where a higher
    // estimate would raise the osmotic difference faster than the pressure that caused it: beyond either
    // point more pressure would give less water. That holds for the element alone; an array of them may
    // still make less water over a stretch of feed pressure, where an element, which forms its permeate
    // at the osmotic pressure of its feed side, takes so much that the next one dries out. The model
    // keeps that; the search of the pass's feed pressure steps over such a stretch.
    const double meanFlow0 = (qf + (1.0 - FIRST_ESTIMATE_RECOVERY) * qf) / 2.0;
    const double dp0 = d.dpCoef * std::pow(meanFlow0, d.dpAlpha);
    double qp0 = aT * areaFt2 *
                 (p - dp0 / 2.0 - (piFeed + piConc0) / 2.0 - cond.backPressPsi - cond.pass1BackPressPsi);
    qp0 = std::isfinite(qp0) ? std::max(qp0, 0.0) : 0.0;
    if (qf > 0.0) {
        double cap = MAX_ELEMENT_RECOVERY;
        const double available = p - dp0;
        cap = std::min(cap, available > piFeed ? 1.0 - piFeed / available : 0.0);
        const double steep = 1.0 - std::sqrt(piFeed * aT * areaFt2 / (2.0 * qf));
        cap = std::min(cap, std::max(steep, 0.0));
        qp0 = std::min(qp0, std::max(cap, 0.0) * qf);
    } else {
        qp0 = 0.0;
    }
    out.firstRecovery = qf > 0.0 ? qp0 / qf : 0.0;
    const double qc0 = qf - qp0;
    const double sp0 = divOr(bT, bT + aT * p, 0.0);

    for (int slot : SLOT_ORDER) {
        const double pass = slot == SLOT_BORATE ? d.passage[ION_B] : d.passage[slot];
        const double cp = sp0 * pass * cf[slot];
        const double cc = qc0 > 0.0 ? std::max((qf * cf[slot] - qp0 * cp) / qc0, 0.0) : cf[slot];
        out.firstPerm[slot] = cp;
        out.firstConc[slot] = cc;
        out.meanConc[slot] = (cf[slot] + cc) / 2.0;
        out.meanLessPerm[slot] = out.meanConc[slot] - cp;
    }
    {
        const double cp = out.firstPerm[SLOT_BORATE] + out.firstPerm[ION_BOH3];
        const double cc = qc0 > 0.0 ? std::max((qf * cf[ION_B] - qp0 * cp) / qc0, 0.0) : cf[ION_B];
        out.firstPerm[ION_B] = cp;
        out.firstConc[ION_B] = cc;
        out.meanConc[ION_B] = (cf[ION_B] + cc) / 2.0;
        out.meanLessPerm[ION_B] = out.meanConc[ION_B] - cp;
    }

    // Osmotic difference across the membrane and the net driving pressure.
    double deltaPi = 0.0;
    if (cond.ionByIon) {
        deltaPi = osmoticPsiIons(out.meanLessPerm, ions, ionicStrength(out.meanLessPerm, ions), tK);
    } else {
        const double tds = std::max(feed.tdsMgL, 0.0);
        deltaPi = osmoticPsiNaCl(tds, 2.0 * tds / NACL_MG_PER_MMOL / 1000.0, tK);
    }
    const double pNet = p > deltaPi ? p - deltaPi : 0.0;
    const double ndp = std::max(pNet - dp0 / 2.0 - cond.backPressPsi - cond.pass1BackPressPsi, 0.0);
    double qp = aT * areaFt2 * ndp;
    qp = std::isfinite(qp) ? std::min(std::max(qp, 0.0), MAX_ELEMENT_RECOVERY * qf) : 0.0;

    // Pressure drop over the element from its mean flow.
    double dp = 0.0;
    if (qf > 0.0) {
        const double meanFlow = (qf + (qf - qp)) / 2.0;
        dp = d.dpCoef * std::pow(std::abs(meanFlow), d.dpAlpha);
        if (!std::isfinite(dp)) dp = 0.0;
    }
    // The concentrate leaves at the feed pressure less the drop, below zero too: a pressure that runs
    // out inside the pass stays visible in the figures, and the run reports it as an error.
    const double pConc = p - dp;

    // Polarisation and salt passage. The salt terms take the water flux the element really has (after
    // the pressure drop and both back pressures), so a back pressure raises the permeate salinity.
    out.hasPermeate = qp > 0.0;
    out.beta = out.hasPermeate ? std::exp(d.cpCoef * qp / qf) : 1.0;
    const double bS = bT * (1.0 + cond.spIncrease);
    const double waterTerm = aT * ndp;

    out.permeate.tempC = feed.tempC;
    out.permeate.pressurePsi = cond.backPressPsi;
    out.permeate.flowGpm = qp;
    IonValues& cp = out.permeate.ion;
    if (out.hasPermeate) {
        for (int slot : SLOT_ORDER) {
            const double pass = slot == SLOT_BORATE ? d.passage[ION_B] : d.passage[slot];
            const double ccEst = out.firstConc[slot];
            const double cpEst = out.firstPerm[slot];
            const double c = cf[slot] > 0.0 ? cf[slot] : ccEst;
            double wall = 0.0;
            if (ccEst > 0.0) {
                const double ratio = c / ccEst;
                wall = ratio == 1.0 ? out.beta * (c + ccEst) / 2.0
                                    : divOr(out.beta * (c - ccEst), std::log(ratio), out.beta * c);
            } else {
                wall = out.beta * c;
            }
            out.wall[slot] = wall;
            double perm = 0.0;
            if (slot == ION_CO2) {
                perm = c; // the gas passes unhindered
            } else if (bS <= 0.0) {
                perm = 0.0;
            } else if (wall - cpEst <= 0.0) {
                perm = std::min(1.1 * c, wall);
            } else {
                perm = std::min(pass * (wall - cpEst) * bS / (waterTerm + bS), wall);
            }
            // The permeate never carries more of an ion than the feed brings.
            perm = std::max(std::min(perm, divOr(qf * cf[slot], qp, perm)), 0.0);
            cp[slot] = perm;
        }
        out.wall[ION_B] = out.wall[SLOT_BORATE] + out.wall[ION_BOH3];
        cp[ION_B] = cp[SLOT_BORATE] + cp[ION_BOH3];
    }
    out.permeate.tdsMgL = out.hasPermeate ? permeateTds(cp) : 0.0;
    out.firstPerm = out.hasPermeate ? cp : IonValues{};
    if (!out.hasPermeate) out.wall = IonValues{};

    // Concentrate by the balance of every ion; CO2 stays at its feed concentration.
    const double qc = qf - qp;
    StreamValues& conc = out.concentrate;
    conc.tempC = feed.tempC;
    conc.flowGpm = std::max(qc, 0.0);
    conc.pressurePsi = pConc;
    for (int slot = 1; slot < ION_SLOTS; ++slot) {
        double c = cf[slot];
        if (slot != ION_CO2 && qc > 0.0) c = std::max((qf * cf[slot] - qp * cp[slot]) / qc, 0.0);
        conc.ion[slot] = c;
    }
    conc.ion[ION_B] = conc.ion[SLOT_BORATE] + conc.ion[ION_BOH3];
    conc.tdsMgL = std::max(permeateTds(conc.ion), 0.0);
    out.firstConc = conc.ion;

    out.permeate.ion[SLOT_BORATE] = cp[SLOT_BORATE];
    const double piF = osmoticPsiIons(cf, ions, ionicStrength(cf, ions), tK);
    const double piC = osmoticPsiIons(conc.ion, ions, ionicStrength(conc.ion, ions), tK);
    out.meanOsmoticPsi = (piF + piC) / 2.0;
}

} // namespace app::engine
