// The exact answer beside the decimal, from the topics' own formula declarations and a pupil's
// numbers: its line as the window writes it, and its value against the decimal evaluation.
#include "formula/Exact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "number/NumberWriting.h"
#include "topics/algebra/AlgebraFormulas.h"
#include "topics/geometry/GeometryFormulas.h"
#include "topics/temperature/TemperatureFormulas.h"

namespace numora {
namespace {

// The decimal the window shows, empty where its computation raises a fault.
std::u16string ShownDecimal(const Expr& expr, Values values, char16_t separator) {
  // The evaluation's result goes through ValueOrFault, so a fault in the computation arrives here
  // as a thrown Fault. The decimal is written with the row's own separator, because ExactAnswer
  // gets it together with that same separator.
  try {
    return NumberToText(ValueOrFault(Evaluation(values)(expr)), separator);
  } catch (const Fault&) {
    // An empty text is how a faulting computation reaches ExactAnswer; no row in this file expects
    // a value from such a computation.
    return {};
  }
}

// One case of the table. `what` labels a failure, `values` binds the pupil's numbers to the
// expression's variables, and `separator` is used both for the shown decimal and for the exact
// answer.
struct Row {
  const char* what;
  Expr expr;
  Values values;
  std::optional<std::u16string> answer;  // nullopt: no exact value
  // The point is the default; the two rows that pass a comma check that an ending decimal written
  // with a comma still needs no exact answer.
  char16_t separator = u'.';
};

// A named nullopt, so a row reads as "no exact value". An empty u"" means something else: an exact
// value exists, but the answer beside the decimal is empty, as for 4^0.5, whose decimal 2 already
// is the value.
const std::optional<std::u16string> kNone;

TEST(ExactAnswers, AreWrittenFromTheFormulasOwnDeclarations) {
  // These four expressions are reused across many rows; the quadratic's two roots come from one
  // shared coefficient binding.
  const Expr root = RootOfNumber.expression, power = PowerOfNumber.expression,
             first = FirstRoot.expression, second = SecondRoot.expression;
  // roots(index, radicand): roots(3, 54) is the cube root of 54 = 27·2, written 3∛2.
  const auto roots = [](double index, double radicand) {
    return Values{{kIndex, index}, {kRadicand, radicand}};
  };
  // powers(base, exponent): powers(2, 1.5) is 2·2^0.5, written 2√2.
  const auto powers = [](double base, double exponent) {
    return Values{{kPowerBase, base}, {kExponent, exponent}};
  };
  // quadratic(a, b, c) binds ax² + bx + c. For x² − 5x + 3 the discriminant is 25 − 12 = 13, so
  // the roots are (5 ∓ √13)/2.
  const auto quadratic = [](double a, double b, double c) {
    return Values{{kA, a}, {kB, b}, {kC, c}};
  };
  // A worked row: 100 °F gives (100 − 32)·5/9 = 340/9, and 340 = 9·37 + 7 gives the mixed form 37
  // 7/9. For the fifth root of 486 = 3⁵·2, the factor 3 leaves the root. The rows with 65537
  // expect a value where the whole radicand is still settled (65537²·2 gives 65537√2, 65537·65539
  // stays under the root), and none where a square could hide in what is left.
  const std::vector<Row> rows = {
      {"100 °F in Celsius",
       FahrenheitToCelsius.expression,
       {{kFahrenheit, 100}},
       u"340/9 = 37 7/9"},
      {"-100 °F", FahrenheitToCelsius.expression, {{kFahrenheit, -100}}, u"-220/3 = -73 1/3"},
      {"sphere of radius 1", SphereVolume.expression, {{kRadius, 1}}, u"4π/3 = 1 1/3 π"},
      {"a circle's area is a multiple of π", CircleArea.expression, {{kRadius, 2}}, u"4π"},
      {"a decimal that ends, shown with a comma",
       TrapezoidArea.expression,
       {{kFirstBase, 0.5}, {kSecondBase, 0.5}, {kHeight, 0.5}},
       u"",
       u','},
      {"√8", root, roots(2, 8), u"2√2"},
      {"∛54", root, roots(3, 54), u"3∛2"},
      {"fifth root of 486", root, roots(5, 486), u"3 × ⁵√2"},
      {"√0.5", root, roots(2, 0.5), u"√2/2"},
      {"odd root of a negative", root, roots(3, -54), u"-3∛2"},
      {"⁴√4 is √2", root, roots(4, 4), u"√2"},
      {"index -2", root, roots(-2, 8), u"√2/4"},
      {"index ½ squares", root, roots(0.5, 3), u""},
      {"∛0.001", root, roots(3, 0.001), u""},
      {"a square beyond the trial bound", root, roots(2, 65537.0 * 65537 * 2), u"65537√2"},
      {"two primes beyond the bound", root, roots(2, 65537.0 * 65539), u"√4295229443"},
      {"a square that may hide", root, roots(2, 65537.0 * 65537 * 65539), kNone},
      {"even root of a negative", root, roots(2, -4), kNone},
      {"1E+308 under a root", root, roots(3, 1e308), kNone},
      {"4^0.5", power, powers(4, 0.5), u""},
      {"2^0.5", power, powers(2, 0.5), u"√2"},
      {"2^1.5", power, powers(2, 1.5), u"2√2"},
      {"2^-0.5", power, powers(2, -0.5), u"√2/2"},
      {"2^0.1", power, powers(2, 0.1), u"¹⁰√2"},
      {"3^-2", power, powers(3, -2), u"1/9"},
      {"10^20 shown in exponent form", power, powers(10, 20), u""},
      {"0.1^3 with a comma", power, powers(0.1, 3), u"", u','},
      {"2^99 ends though shown rounded", power, powers(2, 99), u""},
      {"1.1^20 ends though shown rounded", power, powers(1.1, 20), u""},
      {"2^100 has 31 digits", power, powers(2, 100), kNone},
      {"7^47 has 40 digits", power, powers(7, 47), kNone},
      {"2^2147483647", power, powers(2, 2147483647), kNone},
      {"0.5^-2147483647", power, powers(0.5, -2147483647), kNone},
      {"1^2147483647", power, powers(1, 2147483647), u""},
      {"(-1)^2147483647", power, powers(-1, 2147483647), u""},
      {"1E+308 as the exponent", power, powers(2, 1e308), kNone},
      {"a fractional power of a negative", power, powers(-8, 0.5), kNone},
      {"0^-1", power, powers(0, -1), kNone},
      {"hypotenuse 1, 1", Hypotenuse.expression, {{kFirstLeg, 1}, {kSecondLeg, 1}}, u"√2"},
      {"hypotenuse 2, 4", Hypotenuse.expression, {{kFirstLeg, 2}, {kSecondLeg, 4}}, u"2√5"},
      {"hypotenuse 0, 0", Hypotenuse.expression, {{kFirstLeg, 0}, {kSecondLeg, 0}}, u""},
      {"hypotenuse 0.1, 0.2",
       Hypotenuse.expression,
       {{kFirstLeg, 0.1}, {kSecondLeg, 0.2}},
       u"√5/10"},
      {"x² = 2, first", first, quadratic(1, 0, -2), u"-√2"},
      {"x² = 2, second", second, quadratic(1, 0, -2), u"√2"},
      {"x² - 5x + 3, first", first, quadratic(1, -5, 3), u"(5 - √13)/2"},
      {"x² - 5x + 3, second", second, quadratic(1, -5, 3), u"(5 + √13)/2"},
      {"x² - x - 1", second, quadratic(1, -1, -1), u"(1 + √5)/2"},
      {"x² - 2x - 2", second, quadratic(1, -2, -2), u"1 + √3"},
      {"2x² + 4x + 1", first, quadratic(2, 4, 1), u"(-2 - √2)/2"},
      {"a double root", first, quadratic(1, -2, 1), u""},
      {"x² - 5x + 6, first", first, quadratic(1, -5, 6), u""},
      {"x² - 5x + 6, second", second, quadratic(1, -5, 6), u""},
      {"2x² - 7x + 3, first", first, quadratic(2, -7, 3), u""},
      {"2x² - 7x + 3, second", second, quadratic(2, -7, 3), u""},
      {"no real root", first, quadratic(1, 2, 5), kNone},
      {"A = 0", first, quadratic(0, 2, 5), kNone},
      {"sum of two different roots", Sqrt(2) + Sqrt(3), {}, kNone},
      {"sum of like roots", Sqrt(2) + Sqrt(8), {}, u"3√2"},
      {"product of cube roots", NthRoot(2, 3) * NthRoot(4, 3), {}, u""},
      {"quotient by a root", (1 + Sqrt(2)) / Sqrt(2), {}, u"(2 + √2)/2"},
      {"absolute value of 1 - √2", Abs(1 - Sqrt(2)), {}, u"-1 + √2"},
      {"root of a root", Sqrt(Sqrt(2)), {}, kNone},
      // π is a number of its own: what leaves a fraction times π has no exact value here.
      {"π × π", Pi() * Pi(), {}, kNone},
      {"π plus a fraction", Pi() + 1, {}, kNone},
      {"π times a root", Pi() * Sqrt(2), {}, kNone},
      {"the root of π", Sqrt(Pi()), {}, kNone},
      {"one over π", 1 / Pi(), {}, kNone},
      {"π to the first power", Pow(Pi(), 1), {}, u"π"},
      {"4π over π is a whole number", Pi(4) / Pi(), {}, u""},
      {"a root times 0, plus π", 0 * Sqrt(2) + Pi(), {}, u"π"},
      {"a negative multiple", -Pi() / 6, {}, u"-π/6"},
  };
  // ASSERT_EQ inside the loop leaves the whole test at the first row whose presence of a value
  // differs, so its later rows go unchecked.
  for (const Row& row : rows) {
    const std::optional<ExactNumber> exact = ExactValue(row.expr, row.values);
    ASSERT_EQ(exact.has_value(), row.answer.has_value()) << row.what;
    // Rows expecting no value end here, since only the presence was to be checked.
    if (!exact) continue;
    // ExactAnswer gets the decimal as the window would show it. Where that decimal already is
    // exact, as with 2^99 or a whole quadratic root, the expected text is empty.
    const std::u16string shown = ShownDecimal(row.expr, row.values, row.separator);
    EXPECT_EQ(test::Show(ExactAnswer(*exact, shown, row.separator)), test::Show(*row.answer))
        << row.what << ", shown " << test::Show(shown);
  }
}

// The windows that take π as 3.14 answer in terms of π: a fraction times π, whatever the decimal,
// written with the direction's letter.
TEST(ExactAnswers, OfTheCircleSphereAndCylinderAreFractionsOfPi) {
  // The height defaults to 0 for the circle and sphere formulas, which do not read it.
  const auto r = [](double r, double h = 0) { return Values{{kRadius, r}, {kHeight, h}}; };
  const struct {
    const Formula& formula;
    Values values;
    ExactFraction ofPi;
    // The expected line in left-to-right form; the right-to-left line is derived from it below.
    std::u16string_view text;  // left to right
  } rows[] = {
      {CircleArea, r(7), {49, 1}, u"49π"},
      {CircleArea, r(2.5), {25, 4}, u"25π/4 = 6 1/4 π"},
      {CircleCircumference, r(0.5), {1, 1}, u"π"},
      {CircleCircumference, r(-1), {-2, 1}, u"-2π"},
      {SphereSurface, r(0.1), {1, 25}, u"π/25"},
      {SphereVolume, r(2), {32, 3}, u"32π/3 = 10 2/3 π"},
      {SphereVolume, r(-1), {-4, 3}, u"-4π/3 = -1 1/3 π"},
      {CylinderVolume, r(0.3, 0.7), {63, 1000}, u"63π/1000"},
      {CylinderLateralArea, r(3, 10), {60, 1}, u"60π"},
      {CylinderTotalArea, r(2.5, 1.25), {75, 4}, u"75π/4 = 18 3/4 π"},
  };
  for (const auto& row : rows) {
    // Each failure inside the loop is labelled with the row's expected text.
    SCOPED_TRACE(test::Show(std::u16string(row.text)));
    const std::optional<ExactNumber> exact = ExactValue(row.formula.expression, row.values);
    // The value must be a fraction times π rather than a plain fraction. rational() then holds
    // that fraction: a radius of 2.5 gives an area of 6.25π, which is 25/4.
    ASSERT_TRUE(exact && exact->timesPi() && !exact->isFraction());
    EXPECT_EQ(exact->rational(), row.ofPi);
    // ExactAnswerMath yields the answer as a laid-out formula, not as text; LinearText flattens it
    // for each direction.
    const auto answer =
        ExactAnswerMath(*exact, ShownDecimal(row.formula.expression, row.values, u'.'), u'.');
    ASSERT_TRUE(answer.has_value());
    std::u16string mashriq(row.text);
    // The right-to-left line differs from the left-to-right one only by writing π as the letter ط.
    std::replace(mashriq.begin(), mashriq.end(), u'π', u'ط');
    EXPECT_EQ(LinearText(*answer, FormulaDirection::LeftToRight), row.text);
    EXPECT_EQ(LinearText(*answer, FormulaDirection::RightToLeft), mashriq);
  }
  // A radius of 0 is 0, which the decimal says whole.
  const std::optional<ExactNumber> zero = ExactValue(SphereVolume.expression, r(0));
  // Zero is not taken as a multiple of π. Its answer is empty because the decimal "0" is already
  // exact.
  ASSERT_TRUE(zero && !zero->timesPi());
  EXPECT_EQ(ExactAnswer(*zero, u"0", u'.'), u"");
}

// Euclid's algorithm: std::exchange moves b into a and a % b into b. The sign is dropped at the
// end. For example, Gcd(-12, 18) runs through (18, −12), (−12, 6) and (6, 0), giving 6.
ExactInteger Gcd(ExactInteger a, ExactInteger b) {
  while (b != 0) a = std::exchange(b, a % b);
  return a < 0 ? -a : a;
}

// A positive denominator is required too, so 1/−2 fails. Zero passes only as 0/1, since Gcd(0, 5)
// is 5.
bool InLowestTerms(const ExactFraction& f) {
  return f.denominator > 0 && Gcd(f.numerator, f.denominator) == 1;
}

// Whether the n-th power of some number below 200 still divides the radicand.
bool HasSmallPower(ExactInteger radicand, int index) {
  // Only bases below 200 are tried; a larger factor that is an n-th power goes unnoticed.
  for (ExactInteger p = 2; p < 200; ++p) {
    ExactInteger power = 1;
    // Multiplying stops as soon as the power passes the radicand. For radicand 54 and index 3,
    // base 3 gives 27, which divides 54.
    for (int i = 0; i < index && power <= radicand; ++i) power *= p;
    // The size test is repeated because the inner loop can stop early, leaving a partial power
    // that exceeds the radicand.
    if (power <= radicand && radicand % power == 0) return true;
  }
  return false;
}

TEST(ExactValues, AgreeWithTheDecimalEvaluationAndAreInLowestTerms) {
  std::mt19937 random(20240611);
  // A decimal of one place between the bounds; k / 10 is the double a pupil's "k/10" reads as.
  const auto decimal = [&](int low, int high) {
    // A draw of 37 from the range gives 37 / 10.0 = 3.7, the same double as typing 3.7.
    return std::uniform_int_distribution<int>(low * 10, high * 10)(random) / 10.0;
  };
  const auto whole = [&](int low, int high) {
    return static_cast<double>(std::uniform_int_distribution<int>(low, high)(random));
  };
  // Halves, quarters and fifths as exponents lead to square, fourth and fifth roots. The index
  // list also has 0.5, −2, 2.5 and 1.5, which turn into powers or reciprocals.
  const double exponents[] = {0.5, 1.5, -0.5, 0.25, 0.2, 2.5, -1.5};
  const double indices[] = {2, 3, 4, 6, 0.5, -2, 2.5, 1.5};
  const auto exponent = [&] {
    // Half the draws give a whole exponent from −4 to 5; the rest pick from the list.
    return random() % 2 ? whole(-4, 5) : exponents[random() % std::size(exponents)];
  };
  struct Case {
    const Formula* formula;
    Values values;
  };
  int exactValues = 0, roots = 0, multiplesOfPi = 0;
  for (int i = 0; i < 4000; ++i) {
    // All eleven cases are rebuilt, drawing their random numbers, on every pass even though only
    // one is used, so the sequence of draws does not depend on which case is tested.
    const Case cases[] = {
        {&RootOfNumber, {{kRadicand, decimal(-50, 50)}, {kIndex, whole(-3, 7)}}},
        {&RootOfNumber,
         {{kRadicand, whole(0, 2000)}, {kIndex, indices[random() % std::size(indices)]}}},
        {&PowerOfNumber, {{kPowerBase, decimal(-10, 10)}, {kExponent, exponent()}}},
        {&Hypotenuse, {{kFirstLeg, decimal(0, 30)}, {kSecondLeg, decimal(0, 30)}}},
        {&FirstRoot, {{kA, decimal(-10, 10)}, {kB, decimal(-10, 10)}, {kC, decimal(-10, 10)}}},
        {&SecondRoot, {{kA, decimal(-10, 10)}, {kB, decimal(-10, 10)}, {kC, decimal(-10, 10)}}},
        {&SphereVolume, {{kRadius, decimal(0, 100)}}},
        {&CylinderTotalArea, {{kRadius, decimal(0, 100)}, {kHeight, decimal(0, 100)}}},
        {&TrapezoidArea,
         {{kFirstBase, decimal(0, 99)}, {kSecondBase, decimal(0, 99)}, {kHeight, decimal(0, 99)}}},
        {&FahrenheitToCelsius, {{kFahrenheit, decimal(-500, 500)}}},
        {&KelvinToFahrenheit, {{kKelvin, decimal(0, 1000)}}},
    };
    // Cycling by i % 11 gives each formula about 4000 / 11 ≈ 363 draws.
    const Case& drawn = cases[i % std::size(cases)];
    const std::optional<ExactNumber> exact = ExactValue(drawn.formula->expression, drawn.values);
    // An expression without an exact value is skipped, not failed; the counts at the end check
    // that skips stay rare.
    if (!exact) continue;
    ++exactValues;
    Values values = drawn.values;
    double computed = 0;
    // A formula whose decimal evaluation throws must not have an exact value; this fails the test
    // when it does.
    ASSERT_NO_THROW(computed = ValueOf(*drawn.formula, values)) << "an exact value of a fault";
    // The double rounds each step; a sum of the form's two terms may cancel, so its rounding is
    // that of the larger term.
    const double rational = static_cast<double>(exact->rational().numerator) /
                            static_cast<double>(exact->rational().denominator);
    // The rational part and the root's coefficient must both be reduced, with positive
    // denominators.
    EXPECT_TRUE(InLowestTerms(exact->rational()));
    EXPECT_TRUE(InLowestTerms(exact->coefficient()));
    if (exact->timesPi()) {
      // The window computes with 3.14 for π: the fraction times 3.14 is its decimal, and the
      // value itself the fraction times π.
      ++multiplesOfPi;
      // The tolerance is relative to the decimal: 1e-12 of its size.
      EXPECT_LE(std::fabs(rational * kPi - computed), 1e-12 * std::fabs(computed))
          << test::Show(ExactAnswer(*exact, NumberToText(computed, u'.'), u'.'));
      EXPECT_NEAR(Approximate(*exact), rational * std::numbers::pi,
                  1e-12 * std::fabs(rational * std::numbers::pi));
      continue;
    }
    // When the rational part and the root term cancel, as in (5 − √13)/2 ≈ 0.697, the double's
    // error follows the larger term, 2.5. The scale is therefore the largest of the result, the
    // rational part and the root term.
    const double scale = std::max(
        {std::fabs(computed), std::fabs(rational), std::fabs(Approximate(*exact) - rational)});
    EXPECT_LE(std::fabs(Approximate(*exact) - computed), 1e-12 * scale)
        << test::Show(ExactAnswer(*exact, NumberToText(computed, u'.'), u'.'));
    // A plain fraction has no root, so the root's form checks do not apply.
    if (exact->isFraction()) continue;
    ++roots;
    // A root term must be reduced: index at least 2, radicand at least 2, and no n-th power of a
    // base from 2 to 199 left in the radicand. √8, for example, must appear as 2√2.
    EXPECT_GE(exact->index(), 2);
    EXPECT_GE(exact->radicand(), 2);
    EXPECT_FALSE(HasSmallPower(exact->radicand(), exact->index()));
  }
  // The draw reaches both forms often.
  EXPECT_GT(exactValues, 3000);
  // These lower bounds make sure the random draw reaches each form often enough for the checks
  // above to mean something.
  EXPECT_GT(roots, 1000);
  EXPECT_GT(multiplesOfPi, 500);
}

}  // namespace
}  // namespace numora
