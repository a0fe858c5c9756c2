// Checked arithmetic for the calculations: a step that cannot be computed (division by zero, log of a
// non-positive number, overflow, a non-finite operand or result) is reported instead of producing inf or
// NaN, so that no table ever receives one.
#pragma once

#include <string_view>

namespace platform {

enum class CalcError {
    None,
    DivisionByZero,
    LogOfNonPositive,
    NegativeRoot, // square root, or a fractional power, of a negative number
    Overflow,     // the result is beyond the range of a double
    NotFinite,    // an operand was already inf or NaN
};

std::string_view calcErrorText(CalcError error); // "Division by zero", "Overflow", ...

// A value or the reason it could not be computed. Operations on a failed Calc stay failed with the first
// error, so a formula can be written in one piece and checked once.
struct Calc {
    double value = 0.0;
    CalcError error = CalcError::None;

    Calc() = default;
    Calc(double v); // NOLINT(google-explicit-constructor): a plain number is a computed value
    static Calc fail(CalcError e) {
        Calc c;
        c.error = e;
        return c;
    }
    bool ok() const { return error == CalcError::None; }
    explicit operator bool() const { return ok(); }
    // The value when computed, else the fallback (the cell's last value, as the calculations need).
    double valueOr(double fallback) const { return ok() ? value : fallback; }
};

Calc operator+(Calc a, Calc b);
Calc operator-(Calc a, Calc b);
Calc operator*(Calc a, Calc b);
Calc operator/(Calc a, Calc b);
Calc operator-(Calc a);

Calc checkedDiv(Calc a, Calc b);
Calc checkedLog10(Calc x);
Calc checkedLn(Calc x);
Calc checkedExp(Calc x);
Calc checkedSqrt(Calc x);
Calc checkedPow(Calc base, Calc exponent); // a negative base needs a whole exponent

} // namespace platform
