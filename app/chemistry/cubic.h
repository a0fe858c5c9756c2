// Roots of a real cubic a x^3 + b x^2 + c x + d = 0 in closed form, real and imaginary parts.
#pragma once

namespace chem {

// The pi the closed form uses; roots of three-real-root cubics are good to about 1e-7 with it.
inline constexpr double kCubicPi = 3.1415926;

// False when a is 0 (the arrays untouched); else true with roots 0..2 in re[0..2] and im[0..2]. A root
// is real when its imaginary part is exactly 0.
bool solveCubic(double a, double b, double c, double d, double re[3], double im[3]);

} // namespace chem
