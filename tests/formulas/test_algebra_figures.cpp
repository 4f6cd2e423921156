// The figures of the algebra and temperature windows as geometry: what each shows for the numbers
// of a calculation, and that it stays framed however wild the numbers are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "number/Bidi.h"
#include "number/NumberWriting.h"
#include "tests/formulas/QuadraticClick.h"
#include "topics/algebra/AlgebraFigures.h"
#include "topics/algebra/AlgebraFormulas.h"
#include "topics/temperature/TemperatureFigures.h"
#include "topics/temperature/TemperatureFormulas.h"

namespace numora {
namespace {

// Shoelace area of a closed path: the sum of the cross products of each corner with the next,
// wrapping the last corner to the first, halved. For the unit square (0,0),(1,0),(1,1),(0,1) the
// sum is 0+1+1+0 = 2, so the area is 1. The absolute value makes clockwise and counterclockwise
// corners give the same area. An empty path skips the loop and gives 0.
double Area(const FigurePath& path) {
  double twice = 0;
  for (std::size_t i = 0; i < path.points.size(); ++i) {
    const FigurePoint p = path.points[i], q = path.points[(i + 1) % path.points.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::abs(twice) / 2;
}

// Keeps, in the figure's order, the filled paths with exactly that many corners. With 4 this picks
// out the squares, a cube's filled face and the thermometer columns.
std::vector<FigurePath> Filled(const Figure& figure, std::size_t corners) {
  std::vector<FigurePath> filled;
  for (const FigurePath& path : figure.paths)
    if (path.filled && path.points.size() == corners) filled.push_back(path);
  return filled;
}

// Whether a label says the text (its numbers set apart or not), at the height when one is given.
bool Labelled(const Figure& figure, std::u16string_view text, double y = NAN) {
  // Bidi marks are stripped first, so "√9 = 3" matches a label whose number is isolated. The
  // height check is relative, so a y of 0 needs an exact match, and the default NaN accepts a
  // label at any height.
  return std::any_of(figure.labels.begin(), figure.labels.end(), [&](const FigureLabel& l) {
    return WithoutBidiMarks(l.text) == text &&
           (std::isnan(y) || std::abs(l.at.y - y) <= 1e-12 * std::abs(y));
  });
}

// A number written as the figures write it with a point separator, for comparing against label
// text.
std::u16string Text(double value) { return NumberToText(value, u'.'); }

void ExpectNear(double actual, double expected) {
  // A relative tolerance with a floor of 1: an expected 1e200 allows 1e188, while an expected 0.5
  // allows 1e-12.
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::abs(expected)));
}

TEST(Figures, NameTheirShapeAndKeepEveryPointInASaneFrame) {
  const std::u16string_view square = u"مربع", cube = u"مكعب", line = u"خط الأعداد",
                            triangle = u"مثلث قائم والمربعات على أضلاعه",
                            parabola = u"القطع المكافئ", heat = u"مقاييس الحرارة", none;
  // Each row is a drawing function, the numbers of a click, and the name the figure should carry;
  // an empty name means the figure must refuse to draw.
  const std::tuple<FigureOf, Values, std::u16string_view> rows[] = {
      {RootFigure, {{kIndex, 3}, {kRadicand, -27}}, line},
      {RootFigure, {{kIndex, 2}, {kRadicand, 0}}, line},
      {RootFigure, {{kIndex, 2}, {kRadicand, 1e300}}, square},
      {RootFigure, {{kIndex, 2}, {kRadicand, -4}}, none},
      {PowerFigure, {{kPowerBase, 3}, {kExponent, 3}}, cube},
      {PowerFigure, {{kPowerBase, -5}, {kExponent, 2}}, line},
      {PowerFigure, {{kPowerBase, 1e-200}, {kExponent, 2}}, line},  // the square underflows
      {PowerFigure, {{kPowerBase, 1e-310}, {kExponent, 3}}, none},
      {PowerFigure, {{kPowerBase, 0}, {kExponent, -1}}, none},
      {PythagorasFigure, {{kFirstLeg, 1e100}, {kSecondLeg, 1e100}}, triangle},
      {PythagorasFigure, {{kFirstLeg, 1}, {kSecondLeg, 100}}, none},
      {PythagorasFigure, {{kFirstLeg, -3}, {kSecondLeg, 4}}, none},
      {PythagorasFigure, {{kFirstLeg, 0}, {kSecondLeg, 4}}, none},
      {ParabolaFigure, QuadraticClick(1, 0, 0), parabola},
      {ParabolaFigure, QuadraticClick(1e-9, 0, 1e9), parabola},
      {ParabolaFigure, QuadraticClick(1, 1e150, 0), parabola},
      {ParabolaFigure, QuadraticClick(0, 2, 1), none},
      {ParabolaFigure, QuadraticClick(1e-300, 1e10, 0), none},
      {ThermometersFigure, {{kCelsius, 1e6}}, heat},
      {ThermometersFigure, {{kCelsius, 1e7}}, none},
      {ThermometersFigure, {{kKelvin, -5}}, none},
      {ThermometersFigure, {}, none},
  };
  for (std::size_t row = 0; row < std::size(rows); ++row) {
    const auto& [draw, values, name] = rows[row];
    SCOPED_TRACE(row);
    const Figure figure = draw(values, u'.');
    // A figure either draws or gives a sentence saying why not, never both.
    EXPECT_EQ(figure.cannotDraw.empty(), !name.empty());
    if (name.empty()) {
      EXPECT_TRUE(figure.paths.empty());
      continue;
    }
    EXPECT_EQ(figure.name, name);
    EXPECT_FALSE(figure.description.empty());
    // isnormal rejects a zero, infinite, NaN or subnormal frame, which extreme rows such as 1e300
    // or 1e-200 could produce.
    ASSERT_TRUE(std::isnormal(figure.frame.width()) && std::isnormal(figure.frame.height()));
    // Dots, every path corner and every label anchor are gathered so each can be checked against
    // the frame.
    std::vector<FigurePoint> points = figure.dots;
    for (const FigurePath& path : figure.paths)
      points.insert(points.end(), path.points.begin(), path.points.end());
    for (const FigureLabel& label : figure.labels) points.push_back(label.at);
    for (FigurePoint p : points) EXPECT_TRUE(figure.frame.contains(p)) << p.x << ", " << p.y;
  }
}

TEST(Figures, SquareOrCubeHasTheResultAsItsSideOrMeasure) {
  const std::tuple<FigureOf, Values, double, std::u16string_view, std::u16string_view> rows[] = {
      {RootFigure, {{kIndex, 2}, {kRadicand, 9}}, 9, u"√9 = 3", u"9"},
      {RootFigure, {{kIndex, 3}, {kRadicand, 27}}, 27, u"∛27 = 3", u"27"},
      {PowerFigure, {{kPowerBase, 5}, {kExponent, 2}}, 25, u"5", u"5² = 25"},
      {PowerFigure, {{kPowerBase, 1.5}, {kExponent, 3}}, 3.375, u"1.5", u"1.5³ = 3.375"},
  };
  // The measure is the radicand for a root and the power for a power, so it is what the figure's
  // face or solid measures.
  for (const auto& [draw, values, measure, side, measured] : rows) {
    const Figure figure = draw(values, u'.');
    SCOPED_TRACE(measure);
    const bool cube = figure.name == u"مكعب";
    // The first filled quadrilateral is the square, or the cube's face, whose area is the side
    // squared.
    const double face = Area(Filled(figure, 4).at(0));
    // For a cube the face area raised to 1.5 gives side cubed: a side of 1.5 gives a face of 2.25,
    // and 2.25^1.5 = 3.375.
    ExpectNear(cube ? std::pow(face, 1.5) : face, measure);
    // A cube is drawn with three hidden-line paths and a square with none.
    EXPECT_EQ(std::count_if(figure.paths.begin(), figure.paths.end(),
                            [](const FigurePath& p) { return p.line == FigureLine::Hidden; }),
              cube ? 3 : 0);
    EXPECT_TRUE(Labelled(figure, side) && Labelled(figure, measured));
  }
}

TEST(Figures, SquaresOnTheLegsMakeTheSquareOnTheHypotenuse) {
  // 1e100 and 3e100 check that squaring in the figure does not overflow where the test's own c*c
  // still fits.
  const std::pair<double, double> legs[] = {{3, 4}, {5, 12}, {1, 1}, {2.5, 6}, {1e100, 3e100}};
  for (auto [a, b] : legs) {
    Values values{{kFirstLeg, a}, {kSecondLeg, b}};
    const Figure figure = PythagorasFigure(values, u'.');
    const double c = ValueOf(Hypotenuse, values);
    const std::vector<FigurePath> squares = Filled(figure, 4);
    // Exactly three filled quadrilaterals: one square on each leg and one on the hypotenuse.
    ASSERT_EQ(squares.size(), 3u);
    // The triangle is the closed three-corner path; the dereference relies on one existing.
    const FigurePath& triangle =
        *std::find_if(figure.paths.begin(), figure.paths.end(),
                      [](const FigurePath& p) { return p.closed && p.points.size() == 3; });
    double legSquares = 0;
    for (const FigurePath& square : squares) {
      // The accent-inked square is the hypotenuse's, with area c². The other two add up to a² +
      // b²: for legs 3 and 4 that is 9 + 16 = 25.
      if (square.ink == FigureInk::Accent)
        ExpectNear(Area(square), c * c);
      else
        legSquares += Area(square);
      // Outward: the square and the triangle's far corner lie either side of the edge they share.
      std::vector<FigurePoint> edge, far;
      // Triangle corners are split by exact point equality into the two on the square's shared
      // edge and the one far from it.
      for (FigurePoint p : triangle.points)
        (std::count(square.points.begin(), square.points.end(), p) ? edge : far).push_back(p);
      ASSERT_EQ(edge.size(), 2u);
      // The sign of this cross product tells which side of the shared edge's line a point lies on.
      const auto side = [&](FigurePoint p) {
        return (edge[1].x - edge[0].x) * (p.y - edge[0].y) -
               (edge[1].y - edge[0].y) * (p.x - edge[0].x);
      };
      FigurePoint centre;
      for (FigurePoint p : square.points) centre = {centre.x + p.x / 4, centre.y + p.y / 4};
      // Opposite signs put the square's centre across the edge from the triangle, so the square is
      // built outward.
      EXPECT_LT(side(centre) * side(far[0]), 0);
    }
    ExpectNear(legSquares, a * a + b * b);
    // Both legs, the hypotenuse and the three squares' areas each appear as a label.
    for (double shown : {a, b, c, a * a, b * b, c * c}) EXPECT_TRUE(Labelled(figure, Text(shown)));
  }
}

TEST(Figures, ParabolaFramesItsRootsVertexAndIntercept) {
  const std::tuple<double, double, double> equations[] = {
      {1, -5, 6}, {1, 2, 1}, {1, 0, 1}, {-2, 4, 30}, {1e-9, 0, 1e9}, {3, -1, -7}, {-0.5, 100, 0.1}};
  for (auto [a, b, c] : equations) {
    SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c);
    const Figure figure = ParabolaFigure(QuadraticClick(a, b, c), u'.');
    // For (1, -5, 6): axis 2.5, discriminant 1, roots 2 and 3, vertex y = 6 - 25/4 = -0.25.
    const double axis = -b / (2 * a), d = b * b - 4 * a * c;
    // The plotted curve is taken to be the path with the most points.
    const FigurePath& curve = *std::max_element(
        figure.paths.begin(), figure.paths.end(),
        [](const FigurePath& p, const FigurePath& q) { return p.points.size() < q.points.size(); });
    ASSERT_GT(curve.points.size(), 50u);
    for (FigurePoint p : curve.points)
      EXPECT_NEAR(p.y, a * p.x * p.x + b * p.x + c, 1e-12 * figure.frame.height());
    std::vector<FigurePoint> marks = {{axis, c - b * b / (4 * a)}, {0, c}};
    for (double sign : {-1.0, 1.0})
      if (d >= 0) marks.push_back({(-b + sign * std::sqrt(d)) / (2 * a), 0});
    for (FigurePoint p : marks) EXPECT_TRUE(figure.frame.contains(p)) << p.x << ", " << p.y;
    std::set<double> crossings;
    // Dots on the x-axis are collected as distinct x values, so a double root counts once.
    for (FigurePoint p : figure.dots)
      if (p.y == 0) crossings.insert(p.x);
    EXPECT_EQ(crossings.size(), d > 0 ? 2u : d == 0 ? 1u : 0u);
    // The scales: a number under the x-axis is its x, one left of the y-axis its y.
    for (const FigureLabel& label : figure.labels) {
      // Only labels made purely of number characters are treated as scale numbers and compared
      // with their position.
      if (label.text.find_first_not_of(u"0123456789.-E+") == std::u16string::npos) {
        EXPECT_EQ(label.text, Text(label.side == FigureSide::Left ? label.at.y : label.at.x));
      }
    }
    // The axis of symmetry is a guide path whose first and last points both lie exactly at x =
    // axis.
    EXPECT_TRUE(std::any_of(figure.paths.begin(), figure.paths.end(), [&](const FigurePath& p) {
      return p.line == FigureLine::Guide && p.points.front().x == axis && p.points.back().x == axis;
    }));
    // A caption appears only when there are no real roots.
    EXPECT_EQ(figure.caption.empty(), d >= 0);
  }
}

TEST(Figures, ParabolaDescriptionWritesNumbersAsTheWindow) {
  // With a point separator the vertex reads (2.5، -0.25).
  EXPECT_EQ(
      ParabolaFigure(QuadraticClick(1, -5, 6), u'.').description,
      u"قطع مكافئ: الرأس \u2066(2.5، -0.25)\u2069، الجذران 2 و3، محور التماثل س = 2.5، يقطع محور "
      u"الصادات عند 6.");
  // With a comma separator the decimals take the comma, so the vertex's coordinates are split by "
  // ; " instead.
  EXPECT_EQ(
      ParabolaFigure(QuadraticClick(1, -5, 6), u',').description,
      u"قطع مكافئ: الرأس \u2066(2,5 ; -0,25)\u2069، الجذران 2 و3، محور التماثل س = 2,5، يقطع محور "
      u"الصادات عند 6.");
}

TEST(Figures, ThermometersShowOneTemperatureAtOneLevel) {
  const std::tuple<Values, std::u16string_view, std::u16string_view, std::u16string_view> rows[] = {
      {{{kCelsius, 37}}, u"37\u00A0°س", u"98.6\u00A0°ف", u"310\u00A0كلفن"},
      {{{kKelvin, 300}}, u"27\u00A0°س", u"80.6\u00A0°ف", u"300\u00A0كلفن"},
      {{{kFahrenheit, -40}}, u"-40\u00A0°س", u"-40\u00A0°ف", u"233\u00A0كلفن"},
      {{{kCelsius, 1000}}, u"1000\u00A0°س", u"1832\u00A0°ف", u"1273\u00A0كلفن"},
      {{{kKelvin, 0}}, u"-273\u00A0°س", u"-459.4\u00A0°ف", u"0\u00A0كلفن"},
  };
  for (const auto& [values, celsius, fahrenheit, kelvin] : rows) {
    const Figure figure = ThermometersFigure(values, u'.');
    SCOPED_TRACE(std::string(celsius.begin(), celsius.end()));
    const std::vector<FigurePath> columns = Filled(figure, 4);
    ASSERT_EQ(columns.size(), 3u);
    // Index 2 is a column's top-right corner; all three columns must reach the same height because
    // they show one temperature.
    const double top = columns[0].points[2].y;  // corners counterclockwise from the bottom left
    for (const FigurePath& column : columns) ExpectNear(column.points[2].y, top);
    // Each reading over its thermometer, with its scale's sign.
    for (std::u16string_view reading : {celsius, fahrenheit, kelvin})
      EXPECT_TRUE(Labelled(figure, reading));
    // A negative reading keeps its minus with its digits before the scale's sign, read from the
    // right.
    if (celsius.starts_with(u'-'))
      EXPECT_TRUE(std::any_of(figure.labels.begin(), figure.labels.end(),
                              [&, celsius = celsius](const FigureLabel& l) {
                                // The negative number is wrapped in a left-to-right isolate before
                                // the unit, so its minus stays with its digits.
                                return l.text.find(LeftToRightIsolate(NumberBeforeUnit(celsius))) !=
                                       std::u16string::npos;
                              }));
    // Water's marks: a guide line across, and each scale's own number on it.
    std::vector<double> marks;
    // The heights of the freezing and boiling labels, in the order the figure lists them.
    for (const FigureLabel& label : figure.labels)
      if (label.text == u"تجمد الماء" || label.text == u"غليان الماء") marks.push_back(label.at.y);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_LT(marks[0], marks[1]);
    const std::pair<double, std::vector<std::u16string_view>> water[] = {
        {marks[0], {u"0", u"32", u"273"}}, {marks[1], {u"100", u"212", u"373"}}};
    // At each water mark, each scale's own number sits at that height, with a horizontal guide
    // exactly on it.
    for (const auto& [y, numbers] : water) {
      for (std::u16string_view number : numbers) EXPECT_TRUE(Labelled(figure, number, y));
      EXPECT_TRUE(
          std::any_of(figure.paths.begin(), figure.paths.end(), [&, y = y](const FigurePath& p) {
            return p.line == FigureLine::Guide && p.points.front().y == y && p.points.back().y == y;
          }));
    }
  }
}

}  // namespace
}  // namespace numora
