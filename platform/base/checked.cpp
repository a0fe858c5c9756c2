// Checked arithmetic: every operation refuses to produce inf or NaN and names the reason instead.
#include "platform/base/checked.h"

#include <cmath>

namespace platform {

namespace {

// Operands are finite here, so a non-finite result can only come from a value beyond the double range.
Calc finish(double result) {
    if (!std::isfinite(result)) return Calc::fail(CalcError::Overflow);
    return Calc(result);
}

} // namespace

std::string_view calcErrorText(CalcError error) {
    switch (error) {
    case CalcError::None:
        return "";
    case CalcError::DivisionByZero:
        return "Division by zero";
    case CalcError::LogOfNonPositive:
        return "Logarithm of a number that is not positive";
    case CalcError::NegativeRoot:
        return "Root of a negative number";
    case CalcError::Overflow:
        return "Overflow";
    case CalcError::NotFinite:
        return "Not a finite number";
    }
    // Reached only by a value that matches none of the enumerators, such as one cast from an
    // integer.
    return "";
}

// An inf or NaN argument is recorded as NotFinite and value is reset to 0.0, so code that reads
// value without checking still gets a finite number.
Calc::Calc(double v) : value(v), error(std::isfinite(v) ? CalcError::None : CalcError::NotFinite) {
    if (!ok()) value = 0.0;
}

Calc operator+(Calc a, Calc b) {
    // The left operand is tested first, so when both have failed its reason is the one passed on.
    if (!a) return a;
    if (!b) return b;
    return finish(a.value + b.value);
}

Calc operator-(Calc a, Calc b) {
    if (!a) return a;
    if (!b) return b;
    return finish(a.value - b.value);
}

Calc operator*(Calc a, Calc b) {
    if (!a) return a;
    if (!b) return b;
    return finish(a.value * b.value);
}

Calc operator/(Calc a, Calc b) {
    return checkedDiv(a, b);
}

Calc operator-(Calc a) {
    if (!a) return a;
    // Negating a finite double cannot overflow, so the result needs no pass through finish.
    return Calc(-a.value);
}

Calc checkedDiv(Calc a, Calc b) {
    if (!a) return a;
    if (!b) return b;
    // Negative zero compares equal to 0.0 and is caught too. Without this test the infinite
    // quotient would reach finish and be reported as Overflow.
    if (b.value == 0.0) return Calc::fail(CalcError::DivisionByZero);
    return finish(a.value / b.value);
}

Calc checkedLog10(Calc x) {
    if (!x) return x;
    // Has to come before the call, because log10 of 0 is minus infinity and finish would name that
    // Overflow.
    if (x.value <= 0.0) return Calc::fail(CalcError::LogOfNonPositive);
    return finish(std::log10(x.value));
}

Calc checkedLn(Calc x) {
    if (!x) return x;
    if (x.value <= 0.0) return Calc::fail(CalcError::LogOfNonPositive);
    return finish(std::log(x.value));
}

Calc checkedExp(Calc x) {
    if (!x) return x;
    // Only large positive arguments fail: 1000 gives Overflow, while -1000 underflows to 0 and
    // counts as computed.
    return finish(std::exp(x.value));
}

Calc checkedSqrt(Calc x) {
    if (!x) return x;
    if (x.value < 0.0) return Calc::fail(CalcError::NegativeRoot);
    return finish(std::sqrt(x.value));
}

Calc checkedPow(Calc base, Calc exponent) {
    if (!base) return base;
    if (!exponent) return exponent;
    // std::pow gives NaN for these operands, which finish would report as Overflow. A base of -8
    // with exponent 0.5 fails here, while -2 with exponent 3 passes and gives -8.
    if (base.value < 0.0 && exponent.value != std::trunc(exponent.value)) {
        return Calc::fail(CalcError::NegativeRoot);
    }
    // Zero to a negative power is a reciprocal of zero; zero to the power 0 passes and gives 1.
    if (base.value == 0.0 && exponent.value < 0.0) return Calc::fail(CalcError::DivisionByZero);
    return finish(std::pow(base.value, exponent.value));
}

} // namespace platform
