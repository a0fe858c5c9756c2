// Softening and chemical dosing.
#include "app/chemistry/dosing.h"

namespace chem {

using platform::checkedSqrt;

Calc softenedSodium(double naMeq, double caMeq, double mgMeq, double naFactor, double caFactor,
                    double mgFactor, double caLeakageMgL, double mgLeakageMgL) {
    const Calc removed =
        (Calc(caMeq) - Calc(caFactor) * caLeakageMgL) + (Calc(mgMeq) - Calc(mgFactor) * mgLeakageMgL);
    return (Calc(naMeq) + removed) / naFactor;
}

bool chemDose(double ionicStrength, double pHBefore, double pHAfter, double tempK, double hco3MgL,
              double co3MgL, double fraction, double boronMgL, ChemDose& out) {
    const CarbonicConstants k = carbonicConstants(tempK, ionicStrength);
    const Calc one(1.0);
    const Calc h0 = pow10(Calc(-pHBefore));
    const Calc h1 = pow10(Calc(-pHAfter));
    const Calc a2 = one / (one + h1 / k.k2 + h1 * h1 / (k.k1 * k.k2));
    const Calc a0 = one / (one + k.k1 / h1 + k.k1 * k.k2 / (h1 * h1));
    const Calc a1 = one / (h1 / k.k1 + one + k.k2 / h1);
    const Calc ct = (one + h0 / k.k1 + k.k2 / h0) * hco3MgL / kMwHco3;
    const Calc hco3After = a1 * ct * kMwHco3;
    const Calc co3After = a2 * ct * kMwCo3;
    const Calc co2After = a0 * ct * kMwCo2;

    // The water's own H+ and OH- in mmol/L, like the carbonate terms: both as H+ equivalents.
    const Calc water = Calc(1000.0) * ((pow10(Calc(pHBefore - 14.0)) - pow10(Calc(pHAfter - 14.0))) -
                                       (pow10(Calc(-pHBefore)) - pow10(Calc(-pHAfter))));
    // Borate in mmol/L at each pH by the boric-acid split: the borate the dose forms took an OH- from it
    // (or gave an H+ to it), as the carbonate does. Without boron the term is 0 and the dose the
    // carbonate's and the water's alone, to the last digit.
    Calc borate(0.0);
    if (boronMgL != 0.0) {
        const Calc b(boronMgL);
        borate = ((b - boricAcid(pHBefore, boronMgL)) - (b - boricAcid(pHAfter, boronMgL))) / kMwBoron;
    }
    const Calc dCo3 = Calc(co3MgL) - co3After;
    const Calc dHco3 = Calc(hco3MgL) - hco3After;
    // One H2SO4 gives two H+, so every H+ term of the sulfuric dose is halved, the water term too.
    const Calc h2so4 = (dCo3 * 2.0 / 2.0 / kMwCo3 + dHco3 / 2.0 / kMwHco3 + water / 2.0 + borate / 2.0) *
                       kMwH2so4 / fraction;
    const Calc hcl = (dCo3 * 2.0 / kMwCo3 + dHco3 / kMwHco3 + water + borate) * kMwHcl / fraction;
    const Calc naoh = -hcl * kMwNaoh / kMwHcl;
    if (!h2so4.ok() || !hcl.ok() || !naoh.ok() || !hco3After.ok() || !co3After.ok() || !co2After.ok())
        return false;
    out.h2so4 = h2so4.value;
    out.hcl = hcl.value;
    out.naoh = naoh.value;
    out.after = {hco3After.value, co3After.value, co2After.value};
    return true;
}

int chemicalMovingPh(int chosen, double pHBefore, double pHTarget) {
    if (chosen == static_cast<int>(DoseChemical::Naoh) && pHBefore > pHTarget)
        return static_cast<int>(DoseChemical::H2so4);
    if ((chosen == static_cast<int>(DoseChemical::H2so4) || chosen == static_cast<int>(DoseChemical::Hcl)) &&
        pHBefore < pHTarget)
        return static_cast<int>(DoseChemical::Naoh);
    return chosen;
}

double doseOf(const ChemDose& dose, DoseChemical chemical) {
    switch (chemical) {
    case DoseChemical::H2so4:
        return dose.h2so4;
    case DoseChemical::Hcl:
        return dose.hcl;
    case DoseChemical::Naoh:
        return dose.naoh;
    }
    return 0.0;
}

int doseIonRow(DoseChemical chemical) {
    switch (chemical) {
    case DoseChemical::H2so4:
        return 11;
    case DoseChemical::Hcl:
        return 9;
    case DoseChemical::Naoh:
        return 1;
    }
    return 0;
}

double doseIonIncrement(DoseChemical chemical, double doseMgL, double fraction) {
    const double pure = doseMgL * fraction;
    switch (chemical) {
    case DoseChemical::H2so4:
        return pure * 96.06 / 98.08;
    case DoseChemical::Hcl:
        return pure * 35.45 / 36.46;
    case DoseChemical::Naoh:
        return pure * 22.99 / 40.00;
    }
    return 0.0;
}

} // namespace chem
