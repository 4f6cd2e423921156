#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "figure/Figure.h"
#include "formula/Problem.h"
#include "layout/Layout.h"
#include "practice/Exercise.h"
#include "practice/Worked.h"
#include "solution/Calculation.h"
#include "typeset/Notation.h"

namespace numora {

// A topic of the main menu as plain C++: what its window reads and writes, how one click computes
// (its handler), the problem its solution states, its figure and its exercises. The window only
// wires its controls to the topic's fields (TopicLayout); practice and worksheets work an
// exercise out from the topic alone, with no window.
struct TopicField {
  Field field;
  // A box's name, which a sentence about it says and a screen reader reads; a result's, where the
  // pupil is asked for it by another name than its formula's.
  std::u16string_view name = {};
  // A result's formula, which its working shows in words until it is computed; none for a box,
  // or for a result whose formula the pupil chooses (the temperature's conversion).
  const Formula* formula = nullptr;
};

struct Topic {
  std::vector<TopicField> fields;
  // One click: reads the boxes and measures the results, in the order the topic computes them.
  void (*solve)(Calculation& click);
  ProblemOf problem = nullptr;
  AnswerForm answerForm = AnswerForm::Decimals;
  FigureOf figure = nullptr;
  ExerciseOf exercises = nullptr;
  // Where the topic has a group of options, the formula each option computes, counted from 0 (null
  // past the last), into which result; the result shows it as soon as it is chosen.
  const Formula* (*optionFormula)(int option) = nullptr;
  Field optionResult = {};

  // A field's name; empty for one the topic does not name.
  std::u16string_view name(Field field) const;
  // The option that computes a formula; -1 where none does.
  int optionOf(const Formula& formula) const;
  // Gives a calculation the topic's results with their formulas, and its problem.
  void setUp(Calculation& calculation) const;
};

// An exercise worked out by the topic's handler, as its window would have computed it from the
// exercise's numbers typed into its boxes and its option chosen.
WorkedExercise WorkOut(const Topic& topic, const Exercise& exercise, Notation notation);

// One row of a topic window's layout table: the control it makes, and the topic's field it is.
struct TopicRow {
  enum class Kind : std::uint8_t {
    Label,
    TextBox,    // a box the pupil types in
    Result,     // a framed label the calculation writes
    ResultBox,  // a text box the calculation writes (the quadratic's roots)
    Option,     // one of a group of options, in the order of the group's options
    Frame,      // a group box, whose controls name it as their container
    Calculate,  // the button that runs the handler
    MainMenu,   // "الرئيسية"
  };
  Kind kind;
  Control control;
  Field field = {};
  const char* in = nullptr;  // the layout name of the frame the control stands in
};

// A topic window's layout table: its look, what it draws (back to front), its rows and the order
// of its main-menu button's steps.
struct TopicLayout {
  FormLook look;
  std::vector<std::variant<Line, Shape>> drawing;
  std::vector<TopicRow> rows;
  ReturnOrder mainMenuOrder = ReturnOrder::HideThenShowMain;
};

}  // namespace numora
