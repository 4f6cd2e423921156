// A run of practice without a window: the exercises from a seed, the check of typed answers with
// their hints, the solution and the tally of a sitting.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "number/Bidi.h"
#include "practice/Round.h"
#include "topics/algebra/AlgebraFormulas.h"
#include "topics/algebra/AlgebraProblems.h"
#include "topics/algebra/AlgebraTopics.h"
#include "topics/geometry/GeometryFormulas.h"
#include "topics/geometry/GeometryProblems.h"
#include "topics/geometry/GeometryTopics.h"

namespace numora {
namespace {

// The circle topic and the quadratic topic, posing an exercise in a round as their windows do.
struct Window {
  const Topic* topic;
  static Window Circle() { return {&CircleTopic}; }
  static Window Quadratic() { return {&QuadraticTopic}; }

  // The Window keeps only a pointer to a topic object it does not own, so copying a Window is
  // cheap; pose hands the round the exercise, its worked steps from WorkOut with '.' as the
  // decimal mark, and a callback naming each field by the topic, and returns what round.pose
  // reports, which every test requires to be true.
  bool pose(PracticeRound& round, const Exercise& exercise) const {
    // The lambda captures this, so the callback refers to this Window and holds only while it
    // lives.
    return round.pose(exercise, WorkOut(*topic, exercise, u'.'),
                      [this](Field field) { return std::u16string(topic->name(field)); });
  }
};

// The third member is the places to round to: with radius 7 at 2 places the expected area is
// 153.86 and the circumference 43.96, the figures the rows below type as right.
Exercise Circle(double radius) {
  return {{{std::u16string(kRadius), radius}}, {&CircleArea, &CircleCircumference}, 2};
}
// The inputs are keyed by the literal names A, B and C; Equation(2, -7, 3) has discriminant 49 -
// 24 = 25 and roots (7 ± 5) ÷ 4, that is 3 and 0.5, while Equation(1, 0, 4) has discriminant -16
// and no real root.
Exercise Equation(double a, double b, double c) {
  return {{{u"A", a}, {u"B", b}, {u"C", c}}, {&FirstRoot, &SecondRoot}, 2};
}
// A topic's exercises for the run: the radius from the run's numbers.
Exercise Circles(Level level, Random& random) {
  // Easy draws the radius from 1 to 10, every other level from 11 to 99; the tests that pose
  // exercises by hand never reach this generator, only nextExercise does.
  return Circle(level == Level::Easy ? random.between(1, 10) : random.between(11, 99));
}

// The names of verdicts, to read a failing row.
const char* Named(Verdict verdict) {
  // Each Verdict in the switch has a name; any other value falls through to "?".
  switch (verdict) {
    case Verdict::Right:
      return "right";
    case Verdict::TooRough:
      return "too rough";
    case Verdict::Wrong:
      return "wrong";
    case Verdict::Unreadable:
      return "unreadable";
    case Verdict::Empty:
      return "empty";
  }
  return "?";
}

// Names come out in the order of the round's verdicts, one per asked result, so a failing row
// prints readable words.
std::vector<std::string> Verdicts(const RoundCheck& checked) {
  std::vector<std::string> names;
  for (const AnswerVerdict& verdict : checked.verdicts) names.push_back(Named(verdict.verdict));
  return names;
}

TEST(PracticeRound, ChecksEachTypedAnswerAndHintsAtAWrongOne) {
  const struct {
    const char* what;
    Exercise exercise;
    std::vector<std::u16string> typed;
    std::vector<std::string> verdicts;
    bool hinted;  // a step row is given with the verdict
    // The outcome expected after the one check; too rough counts as open, not right.
    Outcome outcome;
  } rows[] = {
      {"both right",
       Circle(7),
       {u"153.86", u"43.96"},
       {"right", "right"},
       false,
       Outcome::RightFirstTry},
      {"in Eastern digits",
       Circle(7),
       {u"١٥٣٫٨٦", u"٤٣٫٩٦"},
       {"right", "right"},
       false,
       Outcome::RightFirstTry},
      {"one left to type", Circle(7), {u"153.86", u""}, {"right", "empty"}, false, Outcome::Open},
      {"too rough", Circle(7), {u"154", u"43.96"}, {"too rough", "right"}, false, Outcome::Open},
      {"wrong", Circle(7), {u"150", u"43.96"}, {"wrong", "right"}, true, Outcome::Open},
      {"no number", Circle(7), {u"كثير", u""}, {"unreadable", "empty"}, true, Outcome::Open},
      {"roots in order",
       Equation(2, -7, 3),
       {u"0.5", u"3"},
       {"right", "right"},
       false,
       Outcome::RightFirstTry},
      {"roots the other way",
       Equation(2, -7, 3),
       {u"3", u"0.5"},
       {"right", "right"},
       false,
       Outcome::RightFirstTry},
      {"one root wrong", Equation(2, -7, 3), {u"3", u"2"}, {"right", "wrong"}, true, Outcome::Open},
      {"no root said of roots",
       Equation(2, -7, 3),
       {u"لا حل", u""},
       {"wrong", "empty"},
       true,
       Outcome::Open},
      {"no real root",
       Equation(1, 0, 4),
       {u"لا يوجد حل", u""},
       {"right", "right"},
       false,
       Outcome::RightFirstTry},
      {"a root of none", Equation(1, 0, 4), {u"2", u""}, {"wrong", "empty"}, true, Outcome::Open},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Window window =
        row.exercise.asked.front() == &CircleArea ? Window::Circle() : Window::Quadratic();
    // A fresh round with seed 1 for each row, so no row's tally or hints carry into the next.
    PracticeRound round(Circles, Level::Easy, 1, {});
    ASSERT_TRUE(window.pose(round, row.exercise));
    // One typed string per asked result, in the order the formulas are asked; the roots rows show
    // either order is accepted.
    const RoundCheck checked = round.check(row.typed);
    EXPECT_EQ(Verdicts(checked), row.verdicts);
    // A step row comes only with wrong or unreadable answers, not with empty or too rough ones.
    EXPECT_EQ(!checked.hint.row.empty(), row.hinted);
    EXPECT_EQ(round.outcome(), row.outcome);
    for (const AnswerVerdict& verdict : checked.verdicts)
      if (verdict.verdict != Verdict::Empty) {
        EXPECT_FALSE(verdict.sentence.empty());
      }
  }
}

TEST(PracticeRound, TellsTheProblemAndWhatToCompute) {
  const Window circle = Window::Circle();
  PracticeRound round(Circles, Level::Easy, 1, {});
  ASSERT_TRUE(circle.pose(round, Circle(7)));
  // Direction marks are stripped so the comparison sees only the words and digits.
  EXPECT_EQ(WithoutBidiMarks(round.problem()), u"دائرة نصف قطرها 7");
  // The circle's results have no names of their own: their formulas name them.
  EXPECT_EQ(round.instruction(), u"احسب المساحة والمحيط. " + RoundingInstruction(2) + u".");
  ASSERT_EQ(round.asked().size(), 2U);
  EXPECT_EQ(round.asked()[1].resultText, u"43.96");

  // An equation's roots may be none: the pupil is told how to say so.
  const Window quadratic = Window::Quadratic();
  // Posing on the same round replaces the circle with the equation.
  ASSERT_TRUE(quadratic.pose(round, Equation(1, 0, 4)));
  EXPECT_NE(round.instruction().find(u"«لا حل»"), std::u16string::npos);
  // x² + 4 = 0 has no real root, so the first asked result carries no expected value.
  EXPECT_FALSE(round.asked()[0].expected);
}

TEST(PracticeRound, HintsGoStepByStepAndKeepTheResultBack) {
  for (const Exercise& exercise : {Circle(7), Equation(2, -7, 3), Equation(1, 0, 4)}) {
    const Window window =
        exercise.asked.front() == &CircleArea ? Window::Circle() : Window::Quadratic();
    PracticeRound round(Circles, Level::Easy, 1, {});
    ASSERT_TRUE(window.pose(round, exercise));
    const AskedResult& first = round.asked().front();
    std::vector<std::u16string> rows;
    // Hints are asked for until one comes back with an empty row, which marks the steps as used
    // up.
    for (StepHint hint = round.hint(); !hint.row.empty(); hint = round.hint())
      rows.push_back(hint.row);
    ASSERT_FALSE(rows.empty());
    // Each row once, in order, and never the one that writes the result.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_NE(rows[i], rows[i - 1]);
    // Only a real result can be checked for; the equation without a root has none.
    if (first.expected) {
      EXPECT_EQ(rows.back().find(first.resultText), std::u16string::npos);
    }
    EXPECT_FALSE(round.hint().sentence.empty());  // no more steps: the solution shows the rest
  }
  // A wrong answer's hint counts as a step given: "تلميح" goes on after it.
  const Window window = Window::Circle();
  PracticeRound round(Circles, Level::Easy, 1, {});
  ASSERT_TRUE(window.pose(round, Circle(7)));
  const StepHint wrong = round.check({u"150", u""}).hint;
  // The wrong answer's hint used one step, so the next hint gives another row.
  EXPECT_NE(round.hint().row, wrong.row);
}

TEST(PracticeRound, TalliesHowEachExerciseEnded) {
  enum Action { Right, Wrong, Hint, Solution };
  const struct {
    const char* what;
    std::vector<Action> actions;
    // Read from the rows: exercises right at the first try, right later, and shown.
    Tally tally;
  } rows[] = {
      {"right at once", {Right}, {1, 0, 0}},
      {"right after a wrong try", {Wrong, Right}, {0, 1, 0}},
      {"right after a hint", {Hint, Right}, {0, 1, 0}},
      {"shown", {Wrong, Solution}, {0, 0, 1}},
      {"shown once right counts as right", {Right, Solution}, {1, 0, 0}},
      {"a check after the end changes nothing", {Solution, Right}, {0, 0, 1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Window window = Window::Circle();
    PracticeRound round(Circles, Level::Easy, 1, {});
    ASSERT_TRUE(window.pose(round, Circle(7)));
    for (Action action : row.actions) {
      // Right types both correct results; Wrong types 100 with the circumference left empty.
      if (action == Right) round.check({u"153.86", u"43.96"});
      if (action == Wrong) round.check({u"100", u""});
      if (action == Hint) round.hint();
      if (action == Solution) round.showSolution();
    }
    EXPECT_EQ(round.tally(), row.tally);
  }
  // The tally is the sitting's: it goes on over the exercises.
  const Window window = Window::Circle();
  PracticeRound round(Circles, Level::Easy, 1, {});
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(window.pose(round, Circle(7)));
    // The void cast gives both branches of the conditional one type; the second exercise is shown
    // and the other two right, hence {2, 0, 1}.
    i == 1 ? round.showSolution() : void(round.check({u"153.86", u"43.96"}));
  }
  EXPECT_EQ(round.tally(), (Tally{2, 0, 1}));
}

TEST(PracticeRound, KnowsTheWordsForNoRealRoot) {
  // The accepted wordings include a doubled space, a trailing full stop, marks over letters and no
  // space at all.
  for (std::u16string_view said : {u"لا يوجد حل", u"لا حل", u"لاحل", u"لا  حل.", u"لا يُوجَد حل",
                                   u"لا توجد حلول", u"المعادلة لا تحل", u"ليس لها حل حقيقي"})
    EXPECT_TRUE(SaysNoRealRoot(said)) << std::string(said.begin(), said.end()).size();
  for (std::u16string_view said : {u"", u"حل", u"0", u"لا أعرف", u"يوجد حل", u"لا"})
    EXPECT_FALSE(SaysNoRealRoot(said)) << std::string(said.begin(), said.end()).size();
}

TEST(PracticeRound, TheSameSeedGivesTheSameRun) {
  const auto run = [](std::uint64_t seed, Level level) {
    PracticeRound round(Circles, level, seed, {});
    std::vector<double> radii;
    // The first input of each generated exercise is the radius.
    for (int i = 0; i < 8; ++i) radii.push_back(round.nextExercise().inputs.front().second);
    return radii;
  };
  for (std::uint64_t seed : {1ULL, 42ULL, 99999ULL}) {
    EXPECT_EQ(run(seed, Level::Easy), run(seed, Level::Easy));
    // The numbers go on across the run's exercises rather than start again.
    const std::vector<double> radii = run(seed, Level::Hard);
    // Eight Hard radii drawn from 11 to 99 are not all equal, so the generator is not reseeded per
    // exercise.
    EXPECT_GT(std::set<double>(radii.begin(), radii.end()).size(), 1U);
  }
  EXPECT_NE(run(1, Level::Hard), run(2, Level::Hard));
}

}  // namespace
}  // namespace numora
