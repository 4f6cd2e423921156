/*
 * Answers questions about a topic's fields and options, and adapts a topic into the callbacks that
 * `Work` takes, so that an exercise can be worked out without a window.
 */
#include "topic/Topic.h"

#include <algorithm>

namespace numora {

std::u16string_view Topic::name(Field field) const {
  const auto found = std::find_if(fields.begin(), fields.end(),
                                  [field](const TopicField& f) { return f.field == field; });
  // With no entry for the field, an empty view is returned; if the field is listed twice, the
  // first entry's name wins.
  return found != fields.end() ? found->name : std::u16string_view();
}

void Topic::setUp(Calculation& calculation) const {
  for (const TopicField& field : fields)
    if (field.formula != nullptr) calculation.show(field.field, *field.formula);
  calculation.setProblem(problem, answerForm);
}

int Topic::optionOf(const Formula& formula) const {
  if (optionFormula == nullptr) return -1;
  // Stops at the first null the topic returns. The formula is matched by address, not by value.
  for (int option = 0; const Formula* computed = optionFormula(option); ++option)
    if (computed == &formula) return option;
  return -1;
}

WorkedExercise WorkOut(const Topic& topic, const Exercise& exercise, Notation notation) {
  // The lambdas hold `topic` by reference, so it must stay alive for as long as they are called.
  return Work(exercise, notation,
              {.name = [&topic](Field field) { return std::u16string(topic.name(field)); },
               .setUp = [&topic](Calculation& calculation) { topic.setUp(calculation); },
               .solve = topic.solve,
               .optionOf = [&topic](const Formula& formula) { return topic.optionOf(formula); }});
}

}  // namespace numora
