// Conductivity and osmotic pressure.
#include "app/chemistry/solution.h"

#include "app/chemistry/carbonate.h"

#include <cmath>

namespace chem {

using platform::checkedExp;
using platform::checkedLn;
using platform::checkedSqrt;

double conductivityFromTds(double tdsMgL) {
    if (!(tdsMgL > 0.0)) return 0.0;
    const bool high = tdsMgL >= 4090.0;
    const double k0 = high ? 8.01e-11 : 7.7e-20;
    const double k1 = high ? 112.48395 : 188.884422;
    const double k2 = high ? -50.645805 : -90.475562;
    // ln(t / k0) is positive for every TDS above 0 (k0 is tiny), so the root and the exponent hold.
    const Calc ec = checkedExp(checkedSqrt(checkedLn(Calc(tdsMgL) / k0) * k1) + k2);
    return ec.valueOr(0.0);
}

Calc osmoticActivity(double charge, double ionicStrength) {
    const Calc s = checkedSqrt(Calc(ionicStrength));
    const Calc gamma = pow10(Calc(-0.5 * charge * charge) * s / (Calc(1.0) + s));
    return platform::checkedPow(gamma, Calc(0.14));
}

Calc osmoticPressureOfTds(double tdsMgL, double ionicStrength, double tempK) {
    const Calc sum = Calc(2.0) * tdsMgL / 58.5 / 1000.0 * osmoticActivity(1.0, ionicStrength);
    return Calc(kOsmoticConstant) * tempK * sum;
}

} // namespace chem
