// Closed-form cubic roots (trigonometric form for three distinct real roots).
#include "app/chemistry/cubic.h"

#include <cmath>

namespace chem {

// Reduces the cubic to one without a square term by shifting x by A, then lets the sign of delta
// choose between cube roots and the trigonometric form.
bool solveCubic(double a, double b, double c, double d, double re[3], double im[3]) {
    if (a == 0.0) return false;
    const double A = b / a / 3.0;
    const double B = c / a;
    const double C = d / a;
    const double Q = B / 3.0 - A * A;
    const double p = A * B - 2.0 * A * A * A - C;
    const double delta = 4.0 * Q * Q * Q + p * p;
    const double v = std::sqrt(std::fabs(delta));
    double roots[3];
    double imag[3] = {0.0, 0.0, 0.0};
    if (delta >= 0.0) {
        // When delta is 0, S equals T, so the imaginary parts are exactly 0 and the repeated root
        // counts as real.
        const double S = std::cbrt((v + p) / 2.0);
        const double T = std::cbrt((p - v) / 2.0);
        roots[0] = S + T - A;
        roots[1] = -(S + T) / 2.0 - A;
        roots[2] = roots[1];
        imag[1] = std::sqrt(3.0) * (S - T) / 2.0;
        imag[2] = -imag[1];
    } else {
        // For 1, -6, 11, -6: A = -2, Q = -1/3 and p = 0, so theta stays pi/2, w = 1.1547 and the
        // roots are 3, 1 and 2.
        double theta = kCubicPi / 2.0;
        if (p > 0.0) theta = std::atan(v / p);
        if (p < 0.0) theta = std::atan(v / p) + kCubicPi;
        const double w = 2.0 * std::sqrt(-Q);
        roots[0] = w * std::cos(theta / 3.0) - A;
        roots[1] = -w * std::cos((kCubicPi - theta) / 3.0) - A;
        roots[2] = -w * std::cos((kCubicPi + theta) / 3.0) - A;
    }
    // Huge coefficients can overflow the closed form; such roots are not handed out.
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(roots[k]) || !std::isfinite(imag[k])) return false;
    for (int k = 0; k < 3; ++k) {
        re[k] = roots[k];
        im[k] = imag[k];
    }
    return true;
}

} // namespace chem
