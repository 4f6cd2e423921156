/*
 * Works an exercise out through a topic's own handler, with a recording view in place of a window.
 * Work binds an ExerciseView to a fresh WorkedExercise, lets the topic set up a Calculation, and
 * runs the topic's solve as one click. As the handler reads boxes, the view hands out the
 * exercise's input numbers in reading order; everything else the handler writes, says or shows is
 * stored in the WorkedExercise. After the click, each stored result gets its field's formula from
 * the calculation, which resultOf and expected depend on.
 */
#include "practice/Worked.h"

#include <algorithm>

#include "formula/Exact.h"

namespace numora {
namespace {

// A view that types the exercise into the boxes as they are read and keeps what the window would
// show.
class ExerciseView final : public ResultView {
 public:
  ExerciseView(const Exercise& exercise, const WorkedTopic& topic, Notation notation,
               WorkedExercise& worked)
      : exercise_(exercise), topic_(topic), notation_(notation), worked_(worked) {}

  // A box already typed returns its earlier text, so rereading a box uses up no input. A new box
  // takes the input at the index equal to the count of boxes typed so far, or empty text once the
  // inputs run out. Example: with inputs {3, 4}, reading A, then B, then A again gives "3", "4",
  // "3".
  std::u16string text(Field box) const override {
    auto typed = std::find_if(worked_.boxes.begin(), worked_.boxes.end(),
                              [box](const WorkedExercise::Box& b) { return b.field == box; });
    if (typed != worked_.boxes.end()) return typed->text;
    const std::size_t next = worked_.boxes.size();
    std::u16string number = next < exercise_.inputs.size()
                                ? NumberToText(exercise_.inputs[next].second, notation_)
                                : std::u16string();
    worked_.boxes.push_back({box, number});
    return number;
  }
  std::u16string name(Field box) const override { return topic_.name(box); }
  // Every group of options the handler asks about gets the option that computes the first asked
  // formula. The answer is -1 when the topic has no optionOf or nothing is asked. Each call is
  // recorded, including repeated calls for the same group.
  int chosen(Field options) const override {
    const int option = topic_.optionOf && !exercise_.asked.empty()
                           ? topic_.optionOf(*exercise_.asked.front())
                           : -1;
    worked_.options.emplace_back(options, option);
    return option;
  }
  // A second write to the same field replaces the text but keeps the field's first place. The
  // formula is left null because only Work, after the run, can look it up.
  void setText(Field result, std::u16string_view text) override {
    auto written = std::find_if(worked_.results.begin(), worked_.results.end(),
                                [result](const auto& r) { return r.field == result; });
    if (written == worked_.results.end())
      worked_.results.push_back({result, nullptr, std::u16string(text)});
    else
      written->text = text;
  }
  // Workings, box notes and staleness are not recorded.
  void setWorking(Field, std::u16string_view) override {}
  void setNote(Field, std::u16string_view) override {}
  void setStale(Field, std::u16string_view) override {}
  void showFault(const Fault& fault, std::u16string_view) override { worked_.fault = fault; }
  void showFailure(std::u16string_view what) override { worked_.failure = what; }
  void showMessage(std::u16string_view text) override { worked_.message = text; }
  void showSolution(const Solution& solution) override { worked_.solution = solution; }
  void setSolutionStale(std::u16string_view) override {}
  void announce(std::u16string_view sentence) override { worked_.announcement = sentence; }

 private:
  const Exercise& exercise_;
  const WorkedTopic& topic_;
  Notation notation_;
  WorkedExercise& worked_;
};

}  // namespace

// Matching is by formula address, so it only works after Work has filled in the formulas. A result
// that was left out has empty text and so counts as not written.
const WorkedExercise::Result* WorkedExercise::resultOf(const Formula& formula) const {
  auto found = std::find_if(results.begin(), results.end(), [&formula](const Result& result) {
    return result.formula == &formula && !result.text.empty();
  });
  return found != results.end() ? &*found : nullptr;
}

std::vector<Expected> WorkedExercise::expected(const Exercise& exercise) const {
  std::vector<Expected> answers;
  for (const Formula* formula : exercise.asked) {
    const double* value = solution.values.result(*formula);
    // An asked formula is skipped unless the handler both wrote its field and stored a value for
    // it in the solution.
    if (resultOf(*formula) == nullptr || value == nullptr) continue;
    answers.push_back({.formula = formula,
                       .value = *value,
                       .exact = ExactValue(formula->expression, solution.values),
                       .places = exercise.places});
  }
  return answers;
}

WorkedExercise Work(const Exercise& exercise, Notation notation, const WorkedTopic& topic) {
  WorkedExercise worked;
  ExerciseView view(exercise, topic, notation, worked);
  Calculation calculation(view, notation);
  // setUp must come before run, because run marks only the results shown so far as pending.
  topic.setUp(calculation);
  calculation.run([&] { topic.solve(calculation); });
  // Each result gets the formula last shown for its field, after the handler may have switched it.
  for (WorkedExercise::Result& result : worked.results)
    result.formula = calculation.formulaOf(result.field);
  return worked;
}

}  // namespace numora
