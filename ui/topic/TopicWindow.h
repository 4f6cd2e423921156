#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "figure/Figure.h"
#include "practice/Exercise.h"
#include "practice/Worked.h"
#include "solution/Calculation.h"
#include "topic/Topic.h"
#include "typeset/Typeset.h"
#include "ui/frame/Fields.h"
#include "ui/frame/FormWindow.h"
#include "ui/solution/PracticePane.h"
#include "ui/solution/Printout.h"
#include "ui/topic/KeptControls.h"
#include "ui/topic/TopicParts.h"

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace numora {

class SolutionPanel;

// A topic window: the layout table of a topic (topic/Topic.h) made into its controls, each of the
// topic's fields wired to the control its row names, and the calculate button running the topic's
// handler as one calculation (solution/Calculation.h) over them.
//
// Each result field shows its text whole (ShowWhole), and in its tooltip and accessible
// description the working behind it (FieldNotes). From the first calculation on, the panel "الحل"
// beside the layout shows the solution of the last one with the topic's figure (SolutionPanel);
// F2 hides and shows it; where the pupil chose so in the settings, it stays closed at the first
// calculation until F2 or its button. Another notation leaves no result or solution written in the
// last one without saying so: they are out of date until the next click. A topic that sets
// exercises has a bar under its layout to practise them (PracticePane; F4 starts, Escape leaves),
// and to ask for a worksheet.
//
// The window stays on its screen at every zoom: the panel goes below the layout where the screen
// is too narrow for it beside, the pane beside the layout where the screen is too short for it
// under, and what the screen still cannot hold scrolls, the control with the focus in view.
class TopicWindow : public FormWindow, private ResultView, private PracticeHost {
 public:
  TopicWindow(const FormContext& context, const TopicLayout& layout, const Topic& topic);

  const Topic& topic() const { return topic_; }
  // The control of one of the topic's fields; null for a field the layout has no row for. A group
  // of options is its options, in their order.
  QWidget* field(Field field) const;
  QLineEdit* box(Field field) const;
  QLabel* resultLabel(Field field) const;
  std::vector<QRadioButton*> options(Field field) const;
  QPushButton* calculateButton() const { return calculateButton_; }
  QPushButton* mainMenuButton() const { return mainMenuButton_; }

  // A box's undo history grows with every key typed into it, over any number of calculations: a
  // calculation after this many edits of a box since the last starts its history afresh.
  static constexpr int kUndoneEdits = 1000;

  // The solution panel, made at the first calculation (or the first F2); null until then.
  SolutionPanel* solutionPanel() const { return panel_; }
  void toggleSolution();
  // The practice bar and pane; null for a window that sets no exercises.
  PracticePane* practicePane() const { return practice_; }

  // What a printout of the window takes (ui/solution/Printout.h): the calculation, with the
  // solution it shows, and the figure of that solution.
  const Calculation& calculation() const { return calculation_; }
  Figure solutionFigure() const;
  // The window's figure of a solution, such as the solution of a worked exercise.
  Figure figureOf(const Solution& solution) const;
  // What a printout of the calculation shows.
  PrintedCalculation printed() const;
  // How the window writes mathematics, and the direction its formulas are set in: the program's.
  Notation notation() const;
  FormulaDirection formulaDirection() const;
  // Ctrl+P: the print dialog, which also writes a PDF file where it is Qt's own (Linux).
  // Ctrl+Alt+P: Qt's print preview of the same pages, printed from its own button.
  // Ctrl+Shift+P: a PDF file, on every platform, since Windows' print dialog writes none.
  void print();
  void preview();
  void saveAsPdf();

 private:
  std::u16string text(Field box) const override;
  std::u16string name(Field box) const override;
  void setText(Field result, std::u16string_view text) override;
  void setWorking(Field field, std::u16string_view working) override;
  void setNote(Field box, std::u16string_view note) override;
  void setStale(Field result, std::u16string_view sentence) override;
  void showFault(const Fault& fault, std::u16string_view sentence) override;
  void showFailure(std::u16string_view what) override;
  void showMessage(std::u16string_view text) override;
  void showSolution(const Solution& solution) override;
  void setSolutionStale(std::u16string_view sentence) override;
  void announce(std::u16string_view sentence) override;
  int chosen(Field options) const override;
  std::u16string readNote(Field box) const override;

  void zoomed(double zoom) override;
  void placeOnScreen() override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

  // Practice: the window holds an exercise's numbers while it lasts, and gives back what the
  // pupil had when it ends.
  WorkedExercise setExercise(const Exercise& exercise) override;
  void showWorked(const WorkedExercise& worked) override;
  void endExercises() override;
  std::u16string nameOf(Field field) const override { return name(field); }
  void say(const QString& sentence) override { FormWindow::announce(sentence); }
  void paneResized() override { arrange(); }
  void practiseControls(bool practising);

  // The layout's rows made into controls, each field's control kept.
  void build(const TopicLayout& layout);
  void bind(Field field, QWidget* control);
  // A result field and the formula that computes it, shown in words until it is computed.
  void showFormula(QWidget* result, const Formula& formula);
  QPushButton* addCalculateButton(const Control& row);
  void setExercises(ExerciseOf exercises);
  Field fieldOf(const QWidget* control) const;
  void boxAdded(QLineEdit* box);
  void boundUndo();
  // Puts the panel and the pane where the screen has room for them (TopicParts).
  void arrange();
  void printFailed(const QString& sentence);
  SolutionPanel& panel();
  void keepOnScreen();

  const Topic& topic_;
  Calculation calculation_;
  std::vector<QWidget*> fields_;  // by the field's index; a group of options by its first
  std::map<int, std::vector<QRadioButton*>> options_;  // of each group, by the field's index
  FieldNotes notes_;
  bool writing_ = false;             // the window is writing a result into a box: that is no edit
  std::map<QLineEdit*, int> edits_;  // of each box, since its undo history began
  SolutionPanel* panel_ = nullptr;
  TopicParts* parts_ = nullptr;
  QPushButton* calculateButton_ = nullptr;
  QPushButton* mainMenuButton_ = nullptr;
  PracticePane* practice_ = nullptr;
  // What practice changed, to be given back: the layout's controls as the pupil left them, and
  // the panel.
  KeptControls kept_;
  bool keptPanel_ = false, panelWasOpen_ = false, practising_ = false;
  Notation practiceNotation_;  // the window's when practice began
};

}  // namespace numora
