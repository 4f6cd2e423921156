/*
 * Checks that operations on Checked values carry division by zero and overflow through a whole
 * expression until ValueOrFault turns them into a Fault, and that Power and SquareRoot raise
 * faults for arguments they refuse. Capture turns each result into an Outcome holding either a
 * double or a FaultKind, so value rows and fault rows share one table and one EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

#include "TestSupport.h"
#include "number/Arithmetic.h"

namespace numora {
namespace {

using test::Capture;
using test::Outcome;

// The largest finite double; any factor above 1, such as 10, takes it out of range.
constexpr double kMax = std::numeric_limits<double>::max();
// The smallest positive subnormal, 2^-1074; halving it rounds to zero, which the table expects as
// the value 0 rather than a fault.
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();

// compute is run only inside Capture, so a fault raised while building the expression is caught
// and compared like a value.
struct ExpressionRow {
  std::string_view expression;
  std::function<Checked()> compute;
  Outcome expected;
};

// Shaped like the quadratic-root formula of a handler (the square root left out, as it checks
// itself), so that conditions must travel through several operations before the test.
Checked Root(Checked a, Checked b, Checked c) { return (-b + (b * b - 4.0 * a * c)) / (2.0 * a); }

// Underflow to zero is a plain value, while 0 / 0 counts as overflow. Root(1, -3, 2) is (3 + (9 -
// 8)) / 2 = 2, and Root(0, 2, 1) divides 2 by 0. Root(0, 0, 5) is 0 / 0, and Root(1e-310, 3, 1) is
// about 6 / 2e-310, which leaves the double range.
TEST(CheckedArithmetic, TheTestClassifiesWhatTheExpressionRaised) {
  const ExpressionRow rows[] = {
      {"1 / 3", [] { return Checked(1.0) / 3.0; }, 1.0 / 3.0},
      {"1 / 0", [] { return Checked(1.0) / 0.0; }, FaultKind::DivisionByZero},
      {"-1 / -0", [] { return Checked(-1.0) / -0.0; }, FaultKind::DivisionByZero},
      {"0 / 0", [] { return Checked(0.0) / 0.0; }, FaultKind::Overflow},
      {"max * 10", [] { return Checked(kMax) * 10.0; }, FaultKind::Overflow},
      {"max + max", [] { return Checked(kMax) + kMax; }, FaultKind::Overflow},
      {"-max - max", [] { return -Checked(kMax) - kMax; }, FaultKind::Overflow},
      {"max * 10 - max * 10", [] { return Checked(kMax) * 10.0 - Checked(kMax) * 10.0; },
       FaultKind::Overflow},
      {"(max * 10) / 0", [] { return Checked(kMax) * 10.0 / 0.0; }, FaultKind::Overflow},
      {"0 / (max * 10)", [] { return Checked(0.0) / (Checked(kMax) * 10.0); }, FaultKind::Overflow},
      {"1 / 0 - 1 / 0", [] { return Checked(1.0) / 0.0 - Checked(1.0) / 0.0; },
       FaultKind::DivisionByZero},
      {"0 / 0 + 1 / 0", [] { return Checked(0.0) / 0.0 + Checked(1.0) / 0.0; },
       FaultKind::DivisionByZero},
      {"(1 / 0) * 0", [] { return Checked(1.0) / 0.0 * 0.0; }, FaultKind::DivisionByZero},
      {"-(1 / 0)", [] { return -(Checked(1.0) / 0.0); }, FaultKind::DivisionByZero},
      {"1e-308 * 1e-308", [] { return Checked(1e-308) * 1e-308; }, 0.0},
      {"tiniest / 2", [] { return Checked(kTiniest) / 2.0; }, 0.0},
      {"1e-300 / 1e10", [] { return Checked(1e-300) / 1e10; }, 1e-300 / 1e10},
      {"root(1, -3, 2)", [] { return Root(1.0, -3.0, 2.0); }, 2.0},
      {"root(0, 2, 1)", [] { return Root(0.0, 2.0, 1.0); }, FaultKind::DivisionByZero},
      {"root(0, 0, 5)", [] { return Root(0.0, 0.0, 5.0); }, FaultKind::Overflow},
      {"root(1, 1e200, 1)", [] { return Root(1.0, 1e200, 1.0); }, FaultKind::Overflow},
      {"root(1e-310, 3, 1)", [] { return Root(1e-310, 3.0, 1.0); }, FaultKind::Overflow},
      // An infinity that entered as an operand, not through the checked operations.
      {"infinity + 1", [] { return Checked(std::numeric_limits<double>::infinity()) + 1.0; },
       FaultKind::Overflow},
  };
  for (const ExpressionRow& row : rows) {
    // The fault becomes an exception only at ValueOrFault, so that call must sit inside the lambda
    // that Capture runs.
    EXPECT_EQ(Capture([&] { return numora::ValueOrFault(row.compute()); }), row.expected)
        << row.expression;
  }
}

struct PowerRow {
  double base;
  double exponent;
  Outcome expected;
};

// 0 ^ 0 is 1, and zero to a negative power is division by zero. A negative or NaN base with a
// fractional exponent is an invalid argument. 10 ^ -400 underflows to 0 without a fault, and 0.5 ^
// -1075 = 2^1075 overflows.
TEST(Power, ChecksItsArgumentsAndRange) {
  const PowerRow rows[] = {
      {2.0, 10.0, 1024.0},
      {0.0, 0.0, 1.0},
      {-8.0, 3.0, -512.0},
      {-2.0, -2.0, 0.25},
      {4.0, 0.5, 2.0},
      {0.0, 2.0, 0.0},
      {10.0, 22.0, 1e22},
      {2.0, -1074.0, kTiniest},
      {10.0, -400.0, 0.0},
      {-8.0, 1.0 / 3.0, FaultKind::InvalidArgument},
      {-2.0, 0.5, FaultKind::InvalidArgument},
      {-1e-300, 1.5, FaultKind::InvalidArgument},
      {0.0, -1.0, FaultKind::DivisionByZero},
      {-0.0, -2.0, FaultKind::DivisionByZero},
      {0.0, -0.5, FaultKind::DivisionByZero},
      {10.0, 309.0, FaultKind::Overflow},
      {-2.0, 1025.0, FaultKind::Overflow},
      {kMax, 2.0, FaultKind::Overflow},
      {0.5, -1075.0, FaultKind::Overflow},
      {std::nan(""), 1.0, FaultKind::InvalidArgument},
      // Whole powers are the doubles nearest the exact powers, on every platform's library.
      {99.0, 99.0, 3.697296376497268e+197},
      {-13.0, 77.0, -5.937971757174852e+85},
      {7.0, -5.0, 5.9499018266198606e-05},
      {3.0, -40.0, 8.225263339969959e-20},
      {0.1, -308.0, 9.999999999999828e+307},  // the double 0.1, not a tenth
  };
  for (const PowerRow& row : rows) {
    EXPECT_EQ(Capture([&] { return Power(row.base, row.exponent); }), row.expected)
        << row.base << " ^ " << row.exponent;
  }
}

// A negative argument, even the tiniest subnormal, is an invalid argument, and so is NaN. Zero of
// either sign gives zero.
TEST(SquareRoot, RefusesNegativeArguments) {
  const struct {
    double x;
    Outcome expected;
  } rows[] = {
      {4.0, 2.0},
      {2.0, 1.4142135623730951},
      {0.0, 0.0},
      {-0.0, 0.0},
      {kTiniest, std::sqrt(kTiniest)},
      {-1.0, FaultKind::InvalidArgument},
      {-kTiniest, FaultKind::InvalidArgument},
      {std::nan(""), FaultKind::InvalidArgument},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Capture([&] { return SquareRoot(row.x); }), row.expected) << row.x;
  }
}

}  // namespace
}  // namespace numora
