#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "number/Fault.h"
#include "practice/Answer.h"
#include "practice/Exercise.h"
#include "solution/Calculation.h"

namespace numora {

// An exercise worked out by its topic's handler, with nothing shown and no box changed: the
// boxes get the exercise's numbers as the pupil would type them, in the order the handler reads
// them, and what the window would write, say and show is kept instead.
struct WorkedExercise {
  struct Box {
    Field field;
    std::u16string text;  // the number as the pupil would type it, in the region's digits
  };
  struct Result {
    Field field;
    const Formula* formula;
    std::u16string text;  // as the window writes it; empty where it was left out
  };
  std::vector<Box> boxes;       // in the order the handler read them
  std::vector<Result> results;  // in the order the handler wrote them
  // The option the handler found chosen in each group of options it asked about.
  std::vector<std::pair<Field, int>> options;
  Solution solution;
  std::u16string message;       // the window's own message, where the handler showed one
  std::u16string announcement;  // what the screen reader would have said
  // A fault or failure that stopped the handler: no exercise should ever give one.
  std::optional<Fault> fault;
  std::u16string failure;

  // The result field that answers an asked formula; null where the handler did not write it.
  const Result* resultOf(const Formula& formula) const;
  // What the pupil is asked for, as the window computed it: each asked formula's value and exact
  // value; none for an asked result the handler left out (an equation with no real root).
  std::vector<Expected> expected(const Exercise& exercise) const;
};

// What working an exercise out needs of its topic: the names of its boxes, how a calculation is
// set up for it (its results and problem), its handler, and the option of a group of options that
// computes a formula (-1 where none does).
struct WorkedTopic {
  std::function<std::u16string(Field field)> name;
  std::function<void(Calculation& calculation)> setUp;
  std::function<void(Calculation& click)> solve;
  std::function<int(const Formula& formula)> optionOf = {};
};

// Works the exercise out with a calculation of its own in the notation: one click of the
// handler, the exercise's numbers typed in as it reads them and, in a group of options, the one
// that computes the first asked formula chosen.
WorkedExercise Work(const Exercise& exercise, Notation notation, const WorkedTopic& topic);

}  // namespace numora
