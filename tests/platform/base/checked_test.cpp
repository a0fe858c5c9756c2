// Checked arithmetic: each failure kind, and the first failure carried through a formula.
#include "platform/base/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(Checked, EachFailureIsNamed) {
    struct Case {
        const char* what;
        Calc result;
        CalcError expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Some cases could fit two names: 0/0 counts as a division by zero and not as a bad operand,
    // and pow(-8, 1/3) is a negative root although -2 is a real cube root of -8.
    const Case cases[] = {
        {"1/0", Calc(1) / Calc(0), CalcError::DivisionByZero},
        {"0/0", checkedDiv(0, 0), CalcError::DivisionByZero},
        {"log10(0)", checkedLog10(0), CalcError::LogOfNonPositive},
        {"log10(-1)", checkedLog10(-1), CalcError::LogOfNonPositive},
        {"ln(0)", checkedLn(0), CalcError::LogOfNonPositive},
        {"sqrt(-1)", checkedSqrt(-1), CalcError::NegativeRoot},
        {"pow(-8, 1/3)", checkedPow(-8, 1.0 / 3.0), CalcError::NegativeRoot},
        {"pow(0, -1)", checkedPow(0, -1), CalcError::DivisionByZero},
        {"exp(1000)", checkedExp(1000), CalcError::Overflow},
        {"1e308*10", Calc(1e308) * Calc(10), CalcError::Overflow},
        {"-1e308-1e308", Calc(-1e308) - Calc(1e308), CalcError::Overflow},
        {"1e308/1e-10", Calc(1e308) / Calc(1e-10), CalcError::Overflow},
        {"pow(10, 400)", checkedPow(10, 400), CalcError::Overflow},
        {"inf operand", Calc(inf) + Calc(1), CalcError::NotFinite},
        {"nan operand", Calc(std::nan("")), CalcError::NotFinite},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.error, c.expected) << c.what;
        EXPECT_FALSE(c.result.ok()) << c.what;
        // Even a failed result holds a finite number, so code that reads value without asking ok()
        // gets no infinity or NaN.
        EXPECT_TRUE(std::isfinite(c.result.value)) << c.what;
        EXPECT_FALSE(calcErrorText(c.expected).empty()) << c.what;
    }
}

TEST(Checked, ValidStepsCompute) {
    // A negative base is fine with a whole exponent; only a fractional one fails.
    EXPECT_DOUBLE_EQ(checkedPow(-2, 3).value, -8);
    EXPECT_DOUBLE_EQ(checkedPow(0, 0).value, 1);
    EXPECT_DOUBLE_EQ(checkedLog10(1000).value, 3);
    EXPECT_DOUBLE_EQ(checkedLn(std::exp(2.0)).value, 2);
    EXPECT_DOUBLE_EQ(checkedSqrt(0).value, 0);
    EXPECT_DOUBLE_EQ(checkedExp(-1000).value, 0); // underflow is a plain zero, not a failure
    // Step by step: 3 - 5 is -2, negated 2, times 2 is 4, divided by 4 is 1.
    EXPECT_DOUBLE_EQ((-(Calc(3) - 5) * 2 / 4).value, 1);
    // A subnormal number, below the smallest normal double of about 2.2e-308, is still a valid
    // value.
    EXPECT_TRUE(Calc(1e-320).ok());
}

TEST(Checked, FirstFailureIsCarriedThrough) {
    // Division by zero first, then a log of a negative number: the formula reports the division.
    const Calc r = checkedLog10(Calc(1) / 0 - 5) * 2 + checkedSqrt(-1);
    EXPECT_EQ(r.error, CalcError::DivisionByZero);
    // When both operands have failed, the left one's error wins: here the root, above the
    // division.
    EXPECT_EQ((checkedSqrt(-1) + Calc(1) / 0).error, CalcError::NegativeRoot);
    EXPECT_EQ(checkedExp(checkedLn(-1)).error, CalcError::LogOfNonPositive);
    // The fallback replaces the value of a failed result only; a valid 7 stays 7.
    EXPECT_DOUBLE_EQ(r.valueOr(42.0), 42.0);
    EXPECT_DOUBLE_EQ(Calc(7).valueOr(42.0), 7.0);
    EXPECT_TRUE(calcErrorText(CalcError::None).empty());
}

} // namespace
} // namespace platform
