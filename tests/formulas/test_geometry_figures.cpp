// The figures beside the geometry windows: drawn in proportion to the pupil's lengths, labelled
// with them as the window writes them, or not drawn with a sentence that says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "number/Bidi.h"
#include "topics/geometry/GeometryFigures.h"
#include "topics/geometry/GeometryFormulas.h"

namespace numora {
namespace {

// Bidi marks are removed before searching, so a word is found whatever direction marks surround it
// in the figure's text.
std::u16string Plain(std::u16string_view text) { return WithoutBidiMarks(text); }

bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != text.npos;
}
// The tolerance is relative to a but never below about 1e-9, because of the 1 +, so lengths near
// zero are compared almost absolutely.
bool Near(double a, double b) { return std::abs(a - b) <= 1e-9 * (1 + std::abs(a)); }
double Distance(FigurePoint a, FigurePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The paths are put into an otherwise empty figure to reuse FrameAround with 0 as its second
// argument; the frame's width and height are then compared directly with the expected lengths.
FigureFrame Bounds(std::vector<FigurePath> paths) {
  Figure figure;
  figure.paths = std::move(paths);
  return FrameAround(figure, 0);
}

// Bit flags, so a figure's marks form one int that equals the row's OR of expected marks only when
// no mark is missing or extra.
enum Marks { kRightAngle = 1, kHidden = 2, kFilled = 4, kRound = 8 };

// kRound: a closed path all at one distance from the centre dot.
int MarksOf(const Figure& figure) {
  // Several paths may set the same bit; how many right angles or hidden lines are drawn is not
  // counted.
  int marks = 0;
  for (const FigurePath& path : figure.paths) {
    const auto& p = path.points;
    // Three points with equal arms from the middle one and ends √2 times an arm apart form a right
    // angle at the middle, e.g. (1,0), (0,0), (0,1).
    if (!path.closed && path.line == FigureLine::Guide && p.size() == 3 &&
        Near(Distance(p[0], p[1]), Distance(p[2], p[1])) &&
        Near(Distance(p[0], p[2]), std::sqrt(2) * Distance(p[0], p[1])))
      marks |= kRightAngle;
    if (path.line == FigureLine::Hidden) marks |= kHidden;
    // Only filled paths in the accent ink count; a filled path in another ink adds nothing.
    if (path.filled && path.ink == FigureInk::Accent) marks |= kFilled;
    // The single dot is taken as the centre; with no dot or more than one, no path is round. Each
    // point must be as far from it as the first point.
    if (path.closed && figure.dots.size() == 1 && std::ranges::all_of(p, [&](FigurePoint q) {
          return Near(Distance(q, figure.dots[0]), Distance(p[0], figure.dots[0]));
        }))
      marks |= kRound;
  }
  return marks;
}

// Only a label's anchor point is tested against the frame, not the extent of its text.
bool AllInsideFrame(const Figure& figure) {
  auto inside = [&](FigurePoint p) { return figure.frame.contains(p); };
  return std::ranges::all_of(figure.dots, inside) &&
         std::ranges::all_of(figure.labels, [&](const auto& l) { return inside(l.at); }) &&
         std::ranges::all_of(figure.paths, [&](const auto& path) {
           return std::ranges::all_of(path.points, inside);
         });
}

// Sorting makes the expectation independent of drawing order: labels 6 and 2,5 join as "2,5 6".
std::u16string LabelTexts(const Figure& figure) {
  std::vector<std::u16string> texts;
  for (const FigureLabel& label : figure.labels) texts.push_back(label.text);
  std::ranges::sort(texts);
  std::u16string joined;
  for (const auto& text : texts) joined += (joined.empty() ? u"" : u" ") + text;
  return joined;
}

TEST(GeometryFigures, DrawnInProportionAndLabelledAsTheWindowWritesTheNumbers) {
  // Each row draws one figure with a decimal comma, so a length of 2.5 is labelled "2,5".
  const struct {
    FigureOf draw;
    Values values;
    std::u16string name, labels;     // the labels sorted, with a decimal comma
    // A width of 0, as in {0, 2.5}, is met by a vertical path of that length.
    std::vector<FigurePoint> sizes;  // each the width and height of some path
    int marks;
  } rows[] = {
      // clang-format off
      {TriangleFigure, {{kBase, 6}, {kHeight, 2.5}}, u"مثلث", u"2,5 6", {{6, 2.5}, {0, 2.5}}, kRightAngle | kFilled},
      {RectangleFigure, {{kWidth, 2}, {kLength, 8}}, u"مستطيل", u"2 8", {{8, 2}}, kRightAngle | kFilled},
      {RectangleFigure, {{kWidth, 5}, {kLength, 5}}, u"مربع", u"5 5", {{5, 5}}, kRightAngle | kFilled},
      {TrapezoidFigure, {{kFirstBase, 6}, {kSecondBase, 4}, {kHeight, 2}}, u"شبه منحرف", u"2 4 6",
       {{6, 2}, {0, 2}}, kRightAngle | kFilled},
      {TrapezoidFigure, {{kFirstBase, 3}, {kSecondBase, 7}, {kHeight, 2.5}}, u"شبه منحرف", u"2,5 3 7",
       {{7, 2.5}, {0, 2.5}}, kRightAngle | kFilled},
      {CircleFigure, {{kRadius, 2.5}}, u"دائرة", u"2,5", {{5, 5}, {2.5, 0}}, kFilled | kRound},
      {CuboidFigure, {{kWidth, 2}, {kHeight, 3}, {kLength, 8}}, u"متوازي مستطيلات", u"2 3 8", {{8, 3}}, kHidden},
      {CuboidFigure, {{kWidth, 2}, {kHeight, 2}, {kLength, 2}}, u"مكعب", u"2 2 2", {{2, 2}}, kHidden},
      {SphereFigure, {{kRadius, 3}}, u"كرة", u"3", {{6, 6}, {3, 0}}, kHidden | kRound},
      {CylinderFigure, {{kRadius, 1.5}, {kHeight, 4}}, u"أسطوانة", u"1,5 4", {{1.5, 0}, {0, 4}}, kHidden},
      // clang-format on
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << std::string(row.labels.begin(), row.labels.end()));
    const Figure figure = row.draw(row.values, u',');
    // A drawable row must have neither a refusal sentence nor a note of an enlarged length.
    EXPECT_TRUE(figure.cannotDraw.empty() && figure.notToScale.empty());
    EXPECT_EQ(figure.name, row.name);
    EXPECT_EQ(LabelTexts(figure), row.labels);
    const std::u16string description = Plain(figure.description);
    EXPECT_TRUE(description.starts_with(row.name));
    // The last sorted label must appear in the description, e.g. "8" for the 2 by 8 rectangle.
    EXPECT_TRUE(Contains(description, row.labels.substr(row.labels.rfind(u' ') + 1)));
    // Some path's box must have this width and height, so {8, 2} also fixes the length as
    // horizontal.
    for (FigurePoint size : row.sizes) {
      const auto spans = [&](const FigurePath& path) {
        const FigureFrame box = Bounds({path});
        return Near(size.x, box.width()) && Near(size.y, box.height());
      };
      EXPECT_TRUE(std::ranges::any_of(figure.paths, spans)) << size.x << " by " << size.y;
    }
    // Exact equality, so a mark the row does not list fails the row as well.
    EXPECT_EQ(MarksOf(figure), row.marks);
    EXPECT_TRUE(AllInsideFrame(figure));
  }
}

// Not drawn: the sentence names the length. Drawn: a length enlarged to stay visible is named,
// and a thin shape's outline is eased to an eighth of its length at least.
TEST(GeometryFigures, NotDrawnOrDrawnWithAThinSideEnlarged) {
  // Lengths that are not finite must be refused, with the length named in the sentence.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // Words to find in the refusal sentence and in the note of enlarged lengths; an empty list means
  // that text must be empty.
  const struct {
    FigureOf draw;
    Values values;
    std::vector<std::u16string> cannotDraw, enlarged;
  } rows[] = {
      // clang-format off
      {RectangleFigure, {{kWidth, 0}, {kLength, 8}}, {u"العرض", u"صفر"}, {}},
      {TriangleFigure, {{kBase, -3}, {kHeight, 2}}, {u"سالب", u"-3"}, {}},
      {RectangleFigure, {{kWidth, 1}, {kLength, 1E+9}}, {u"مقياس رسم", u"العرض", u"الطول", u"1000000000"}, {}},
      {TrapezoidFigure, {{kFirstBase, 5}, {kSecondBase, 0.001}, {kHeight, 2}}, {u"القاعدة الأولى", u"القاعدة الثانية"}, {}},
      {CircleFigure, {{kRadius, nan}}, {u"نصف القطر"}, {}},
      {CylinderFigure, {{kRadius, 1}, {kHeight, infinity}}, {u"الارتفاع"}, {}},
      {CuboidFigure, {{kWidth, 1}, {kHeight, 1}}, {u"الطول"}, {}},
      {SphereFigure, {{kRadius, 1E+200}}, {u"1E+200"}, {}},
      {RectangleFigure, {{kWidth, 1}, {kLength, 100}}, {}, {u"العرض"}},
      {RectangleFigure, {{kWidth, 1}, {kLength, 8}}, {}, {}},
      {RectangleFigure, {{kWidth, 1}, {kLength, 40}}, {}, {u"العرض"}},
      {CuboidFigure, {{kWidth, 1}, {kHeight, 3}, {kLength, 94}}, {}, {u"العرض", u"الارتفاع"}},
      {RectangleFigure, {{kWidth, 1}, {kLength, 1000}}, {}, {u"العرض"}},
      {TriangleFigure, {{kBase, 100}, {kHeight, 1}}, {}, {u"الارتفاع"}},
      {CylinderFigure, {{kRadius, 1}, {kHeight, 100}}, {}, {u"نصف القطر"}},
      {CuboidFigure, {{kWidth, 1}, {kHeight, 2}, {kLength, 200}}, {}, {u"العرض", u"الارتفاع"}},
      // clang-format on
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    const auto& row = rows[i];
    // Drawn with a decimal point, so the typed side of 1 is labelled "1".
    const Figure figure = row.draw(row.values, u'.');
    EXPECT_FALSE(figure.name.empty());
    // Both directions are checked: a sentence where none is expected fails as well as a missing
    // one.
    EXPECT_EQ(figure.cannotDraw.empty(), row.cannotDraw.empty());
    for (const auto& word : row.cannotDraw) EXPECT_TRUE(Contains(Plain(figure.cannotDraw), word));
    EXPECT_EQ(figure.notToScale.empty(), row.enlarged.empty());
    for (const auto& word : row.enlarged) EXPECT_TRUE(Contains(figure.notToScale, word));
    if (!figure.cannotDraw.empty()) {
      // A refused figure draws nothing at all: no paths, labels or dots.
      EXPECT_TRUE(figure.paths.empty() && figure.labels.empty() && figure.dots.empty());
      continue;
    }
    // The description carries the enlargement note; when nothing is enlarged the note is empty and
    // this holds trivially.
    EXPECT_TRUE(Contains(figure.description, figure.notToScale));
    // Every drawn row has a side typed as 1, and it stays labelled 1 however far it is enlarged;
    // "1" sorts before "100" because it is a prefix.
    EXPECT_TRUE(LabelTexts(figure).starts_with(u"1 "));  // the length as typed
    std::vector<FigurePath> outline;
    // Only the shape's own ink is measured, so other paths do not widen the box.
    std::ranges::copy_if(figure.paths, std::back_inserter(outline),
                         [](const FigurePath& path) { return path.ink == FigureInk::Shape; });
    const FigureFrame box = Bounds(outline);
    // The shorter side must be at least an eighth of the longer, with 1e-12 slack for rounding: a
    // 1 by 100 rectangle's outline is at least 12.5 by 100, while 1 by 8 already meets the eighth
    // exactly and so is not enlarged.
    EXPECT_GE(std::min(box.width(), box.height()) * 8,
              std::max(box.width(), box.height()) * (1 - 1e-12));
    EXPECT_TRUE(AllInsideFrame(figure));
  }
}

}  // namespace
}  // namespace numora
