#include "ui/topic/TopicWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <string_view>
#include <type_traits>
#include <variant>

#include "formula/Working.h"
#include "ui/frame/FaultBox.h"
#include "ui/frame/Twips.h"
#include "ui/platform/Choices.h"
#include "ui/platform/FormulaSetting.h"
#include "ui/platform/Settings.h"
#include "ui/platform/Utf16Text.h"
#include "ui/solution/PrintDocument.h"
#include "ui/solution/PrintPreview.h"
#include "ui/solution/Printout.h"
#include "ui/solution/SolutionPanel.h"

namespace numora {
namespace {

Notation NotationIn(const FormContext& context) {
  return NotationOr(context.formulas, context.numerals);
}

}  // namespace

TopicWindow::TopicWindow(const FormContext& context, const TopicLayout& table, const Topic& topic)
    : FormWindow(context, table.look), topic_(topic), calculation_(*this, NotationIn(context)) {
  parts_ = new TopicParts(*this, clientArea());

  setTextBoxHook([this](QLineEdit* box) { boxAdded(box); });
  auto* key = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(key, &QShortcut::activated, this, &TopicWindow::toggleSolution);
  auto* printKey = new QShortcut(QKeySequence::Print, this);
  connect(printKey, &QShortcut::activated, this, [this] { run([this] { print(); }); });
  auto* previewKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), this);
  connect(previewKey, &QShortcut::activated, this, [this] { run([this] { preview(); }); });
  auto* pdfKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this);
  connect(pdfKey, &QShortcut::activated, this, [this] { run([this] { saveAsPdf(); }); });
  if (FormulaSetting* formulas = context.formulas) {
    auto* directionKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(directionKey, &QShortcut::activated, formulas, &FormulaSetting::toggle);
    // Every window follows the program's direction, shown or hidden.
    connect(formulas, &FormulaSetting::changed, this, [this, formulas] {
      // In practice the fields show the exercise's: what the pupil had is marked once it ends.
      if (practising_)
        calculation_.setNotation(formulas->notation());
      else
        calculation_.renotate(formulas->notation());
      if (panel_ != nullptr) panel_->setDirection(formulas->direction());
      if (practice_ != nullptr) {
        practice_->setDirection(formulas->direction());
        practice_->setNotation(formulas->notation());
      }
    });
    // Said once, by the window the choice was made in; shown in every panel from then on.
    connect(&formulas->settings(), &SettingsStore::notKept, this, [this] {
      if (panel_ != nullptr) panel_->showNotKept(SettingsStore::kNotKeptNote);
      if (isActiveWindow()) FormWindow::announce(SettingsStore::kNotKeptNote);
    });
  }
  calculation_.setProblem(topic.problem, topic.answerForm);
  build(table);
  setExercises(topic.exercises);
  finishLayout();
}

void TopicWindow::build(const TopicLayout& layout) {
  for (const std::variant<Line, Shape>& drawn : layout.drawing)
    std::visit(
        [this](const auto& part) {
          if constexpr (std::is_same_v<std::decay_t<decltype(part)>, Line>)
            addLine(part);
          else
            addShape(part);
        },
        drawn);
  std::map<std::string_view, QGroupBox*> frames;
  for (const TopicRow& row : layout.rows) {
    QWidget* in = row.in != nullptr ? frames.at(row.in) : nullptr;
    const TopicField* declared = nullptr;
    for (const TopicField& field : topic_.fields)
      if (row.field && field.field == row.field) declared = &field;
    using Kind = TopicRow::Kind;
    switch (row.kind) {
      case Kind::Label:
        addLabel(row.control, in);
        break;
      case Kind::TextBox:
      case Kind::ResultBox: {
        QLineEdit* box = addTextBox(row.control, in);
        if (declared != nullptr && !declared->name.empty())
          box->setAccessibleName(ToQString(declared->name));
        bind(row.field, box);
        if (declared != nullptr && declared->formula != nullptr)
          showFormula(box, *declared->formula);
        break;
      }
      case Kind::Result: {
        QLabel* label = addLabel(row.control, in);
        bind(row.field, label);
        if (declared != nullptr && declared->formula != nullptr)
          showFormula(label, *declared->formula);
        break;
      }
      case Kind::Option: {
        QRadioButton* option = addOption(row.control, in);
        std::vector<QRadioButton*>& group = options_[row.field.index];
        const int index = static_cast<int>(group.size());
        group.push_back(option);
        bind(row.field, option);
        // The result shows the formula of the option chosen; choosing one does what a refused
        // click asked.
        if (topic_.optionFormula != nullptr)
          connect(option, &QRadioButton::toggled, this, [this, index](bool checked) {
            const Formula* formula = topic_.optionFormula(index);
            if (!checked || formula == nullptr) return;
            showFormula(field(topic_.optionResult), *formula);
            if (calculation_.refused()) calculation_.forget(topic_.optionResult);
          });
        break;
      }
      case Kind::Frame:
        frames[row.control.name] = addFrame(row.control);
        break;
      case Kind::Calculate:
        addCalculateButton(row.control);
        break;
      case Kind::MainMenu:
        mainMenuButton_ = addMainButton(row.control, layout.mainMenuOrder);
        break;
    }
  }
}

void TopicWindow::bind(Field field, QWidget* control) {
  if (!field) return;
  const auto at = static_cast<std::size_t>(field.index);
  if (fields_.size() <= at) fields_.resize(at + 1, nullptr);
  if (fields_[at] == nullptr) fields_[at] = control;
}

QWidget* TopicWindow::field(Field field) const {
  const auto at = static_cast<std::size_t>(field.index);
  return field && at < fields_.size() ? fields_[at] : nullptr;
}

QLineEdit* TopicWindow::box(Field field) const {
  return qobject_cast<QLineEdit*>(this->field(field));
}

QLabel* TopicWindow::resultLabel(Field field) const {
  return qobject_cast<QLabel*>(this->field(field));
}

std::vector<QRadioButton*> TopicWindow::options(Field field) const {
  const auto group = options_.find(field.index);
  return group != options_.end() ? group->second : std::vector<QRadioButton*>();
}

Field TopicWindow::fieldOf(const QWidget* control) const {
  for (std::size_t at = 0; at < fields_.size(); ++at)
    if (fields_[at] == control) return Field{static_cast<int>(at)};
  return {};
}

Notation TopicWindow::notation() const { return NotationIn(context()); }

FormulaDirection TopicWindow::formulaDirection() const {
  return context().formulas ? context().formulas->direction() : FormulaDirection::LeftToRight;
}

Figure TopicWindow::solutionFigure() const {
  const std::optional<Solution>& solution = calculation_.shownSolution();
  return solution ? figureOf(*solution) : Figure{};
}

Figure TopicWindow::figureOf(const Solution& solution) const {
  return FigureOfSolution(solution, topic_.figure, notation());
}

PrintedCalculation TopicWindow::printed() const {
  return {.title = windowTitle(),
          .notation = calculation_.notation(),
          .direction = formulaDirection(),
          .solution = calculation_.shownSolution(),
          .outOfDate = calculation_.outOfDate(),
          .figure = solutionFigure(),
          .formulasInWords = calculation_.formulasInWords()};
}

void TopicWindow::print() {
  const QString failed = PrintThroughDialog(
      this, QStringLiteral(u"طباعة الحساب"), windowTitle(),
      [this](QPagedPaintDevice& device) { return PrintCalculation(printed(), device); });
  if (!failed.isEmpty()) printFailed(failed);
}

void TopicWindow::preview() {
  const QString failed = PreviewThroughDialog(
      this, QStringLiteral(u"معاينة الحساب"), windowTitle(),
      [this](QPagedPaintDevice& device, Painting) { return PrintCalculation(printed(), device); });
  if (!failed.isEmpty()) printFailed(failed);
}

void TopicWindow::saveAsPdf() {
  const QString path =
      AskPdfPath(this, *context().messages, QStringLiteral(u"حفظ الحساب ملف PDF"), windowTitle());
  if (path.isEmpty()) return;  // cancelled
  if (!WritePdf(printed(), path)) printFailed(NotWritten(path));
}

void TopicWindow::printFailed(const QString& sentence) {
  context().messages->show({kProgramTitle, sentence, Message::Icon::Critical});
}

SolutionPanel& TopicWindow::panel() {
  if (panel_ == nullptr) {
    // Beside the layout, on its right: the layout keeps its place on the screen and its size, and
    // the window grows by the panel alone.
    panel_ = new SolutionPanel(this, topic_.figure, notation(), clientArea()->height(),
                               formulaDirection());
    panel_->setZoom(zoomFactor(), clientArea()->height());
    if (FormulaSetting* formulas = context().formulas) {
      connect(panel_->directionButton(), &QToolButton::clicked, formulas, &FormulaSetting::toggle);
      if (!formulas->settings().kept()) panel_->showNotKept(SettingsStore::kNotKeptNote);
    }
    parts_->addPanel(panel_);
    arrange();
    panel_->show();
  }
  return *panel_;
}

void TopicWindow::arrange() { parts_->arrange(zoomFactor()); }

void TopicWindow::keepOnScreen() { parts_->keepOnScreen(); }

void TopicWindow::toggleSolution() {
  panel().toggle();
  keepOnScreen();
}

void TopicWindow::zoomed(double zoom) {
  parts_->zoomed();
  if (panel_ != nullptr) panel_->setZoom(zoom, Px(look().clientHeight, zoom));
  arrange();
}

void TopicWindow::placeOnScreen() {
  FormWindow::placeOnScreen();
  keepOnScreen();
}

void TopicWindow::showEvent(QShowEvent* event) {
  // Placed for the screen it opens on, framed now.
  arrange();
  layout()->activate();
  FormWindow::showEvent(event);
}

void TopicWindow::resizeEvent(QResizeEvent* event) {
  FormWindow::resizeEvent(event);
  keepOnScreen();
}

void TopicWindow::moveEvent(QMoveEvent* event) {
  FormWindow::moveEvent(event);
  // A window manager frames a window once it is shown: the room the frame leaves is known then.
  if (parts_->frameChanged()) arrange();
}

void TopicWindow::boxAdded(QLineEdit* box) {
  box->installEventFilter(this);  // Enter in a box calculates
  // A text cut to the box's bound is noted at once, and again by each calculation that reads it.
  if (auto* bound = qobject_cast<const LengthBound*>(box->validator()))
    connect(bound, &LengthBound::cut, this, [this, box] {
      notes_.setNote(box, LengthBound::kCutNote);
      FormWindow::announce(LengthBound::kCutNote);
    });
  // Any change that is not the window's own writing is an edit: typing, pasting, and text set
  // through assistive technology.
  connect(box, &QLineEdit::textChanged, this, [this, box] {
    if (writing_) return;
    ++edits_[box];
    const Field field = fieldOf(box);
    calculation_.edited(field);
    // A box that shows a result keeps its cursor where the pupil types.
    if (calculation_.showsResult(field)) ShowWhole(box, false);
  });
}

QPushButton* TopicWindow::addCalculateButton(const Control& row) {
  QPushButton* button = addButton(row);
  calculateButton_ = button;
  setEnterButton(button);
  setResultsAfter(button);
  calculation_.setButtonCaption(ToU16String(button->text()));
  connect(button, &QPushButton::clicked, this, [this] {
    calculation_.run([this] { topic_.solve(calculation_); });
    boundUndo();
  });
  return button;
}

void TopicWindow::boundUndo() {
  for (auto& [box, edits] : edits_) {
    if (edits < kUndoneEdits) continue;
    edits = 0;
    // Setting the text starts its undo history afresh; the text and the cursor stay as they were.
    const int cursor = box->cursorPosition();
    writing_ = true;
    box->setText(box->text());
    writing_ = false;
    box->setCursorPosition(cursor);
  }
}

void TopicWindow::showFormula(QWidget* result, const Formula& formula) {
  calculation_.show(fieldOf(result), formula);
}

void TopicWindow::setExercises(ExerciseOf exercises) {
  if (exercises == nullptr || practice_ != nullptr) return;
  practice_ = new PracticePane(this, *this, exercises, notation(), formulaDirection(),
                               static_cast<bool>(context().openWorksheet), context().choices);
  parts_->addPane(practice_);
  arrange();
  if (QPushButton* worksheet = practice_->worksheetButton())
    onClick(worksheet, [this] { context().openWorksheet(*this); });
  auto* key = new QShortcut(QKeySequence(Qt::Key_F4), this);
  connect(key, &QShortcut::activated, practice_, &PracticePane::start);
}

void TopicWindow::keyPressEvent(QKeyEvent* event) {
  // Escape leaves practice before it leaves the window.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      practice_ != nullptr && practice_->practising()) {
    if (!event->isAutoRepeat()) practice_->leave();
    return;
  }
  FormWindow::keyPressEvent(event);
}

void TopicWindow::practiseControls(bool practising) {
  // The exercise's numbers and conversion stay as they were set: the pupil answers in the pane.
  if (calculateButton_ != nullptr) calculateButton_->setEnabled(!practising);
  for (QRadioButton* option : clientArea()->findChildren<QRadioButton*>())
    option->setEnabled(!practising);
  for (QCheckBox* option : clientArea()->findChildren<QCheckBox*>())
    option->setEnabled(!practising);
}

WorkedExercise TopicWindow::setExercise(const Exercise& exercise) {
  if (!practising_) {
    // Every box and result as the pupil left it, before anything is worked out: working an
    // exercise out may choose the temperature's conversion, whose formula the box then shows.
    practising_ = true;
    practiceNotation_ = calculation_.notation();
    keptPanel_ = panel_ != nullptr;
    panelWasOpen_ = panel_ != nullptr && panel_->isOpen();
    kept_.keep(clientArea(), notes_,
               [this](QWidget* field) { return calculation_.showsResult(fieldOf(field)); });
    practiseControls(true);
  }
  WorkedExercise worked = WorkOut(topic_, exercise, calculation_.notation());
  // The option the exercise chose stays chosen while it lasts.
  for (const auto& [group, chosen] : worked.options) {
    const std::vector<QRadioButton*> choices = options(group);
    if (chosen >= 0 && chosen < static_cast<int>(choices.size())) choices[chosen]->setChecked(true);
  }

  // No result shows before the pupil has answered, and none of the pupil's own: results first,
  // since the temperature's box is both.
  for (const WorkedExercise::Result& result : worked.results) {
    setText(result.field, {});
    notes_.setStale(field(result.field), {});
    if (result.formula != nullptr)
      notes_.setWorking(field(result.field), ToQString(InWords(*result.formula, notation())));
  }
  for (const WorkedExercise::Box& typed : worked.boxes) {
    QLineEdit* box = this->box(typed.field);
    if (box == nullptr) continue;
    notes_.setNote(box, {});
    setText(typed.field, typed.text);
    box->setReadOnly(true);
  }
  kept_.lockBoxes();
  if (panel_ != nullptr) {
    panel_->clear();
    panel_->setOpen(false);
  }
  return worked;
}

void TopicWindow::showWorked(const WorkedExercise& worked) {
  for (const WorkedExercise::Result& result : worked.results) setText(result.field, result.text);
  panel().showSolution(worked.solution);
  panel_->setOpen(true);
  keepOnScreen();
}

void TopicWindow::endExercises() {
  if (!practising_) return;
  practising_ = false;
  kept_.giveBack(notes_, [this](QWidget* field, const QString& text) {
    setText(fieldOf(field), ToU16String(text));
  });
  practiseControls(false);
  // A notation chosen in practice: what the pupil had is rewritten or out of date, as it would
  // have been at the choice.
  if (const Notation now = calculation_.notation(); now != practiceNotation_) {
    calculation_.setNotation(practiceNotation_);
    calculation_.renotate(now);
  }
  if (panel_ == nullptr) return;
  const std::optional<Solution>& shown = calculation_.shownSolution();
  if (keptPanel_ && shown) {
    panel_->showSolution(*shown);
    panel_->setStale(ToQString(calculation_.outOfDate()));
  } else {
    panel_->clear();
  }
  panel_->setOpen(keptPanel_ && panelWasOpen_);
}

std::u16string TopicWindow::text(Field box) const {
  const QLineEdit* edit = this->box(box);
  return edit ? ToU16String(edit->text()) : std::u16string();
}

std::u16string TopicWindow::name(Field box) const { return std::u16string(topic_.name(box)); }

int TopicWindow::chosen(Field group) const {
  const std::vector<QRadioButton*> choices = options(group);
  for (std::size_t at = 0; at < choices.size(); ++at)
    if (choices[at]->isChecked()) return static_cast<int>(at);
  return -1;
}

std::u16string TopicWindow::readNote(Field box) const {
  const QLineEdit* edit = this->box(box);
  return edit != nullptr && LengthBound::Cut(edit) ? ToU16String(LengthBound::kCutNote)
                                                   : std::u16string();
}

void TopicWindow::setText(Field result, std::u16string_view text) {
  QWidget* field = this->field(result);
  if (auto* box = qobject_cast<QLineEdit*>(field)) {
    writing_ = true;
    box->setText(ToQString(text));
    writing_ = false;
  } else if (auto* label = qobject_cast<QLabel*>(field)) {
    label->setText(
        ToQString(text));  // also to empty it: clear() would not tell assistive technology
  }
  ShowWhole(field);
}

void TopicWindow::setWorking(Field field, std::u16string_view working) {
  notes_.setWorking(this->field(field), ToQString(working));
}

void TopicWindow::setNote(Field box, std::u16string_view note) {
  notes_.setNote(this->box(box), ToQString(note));
}

void TopicWindow::setStale(Field result, std::u16string_view sentence) {
  notes_.setStale(field(result), ToQString(sentence));
}

void TopicWindow::showFault(const Fault& fault, std::u16string_view sentence) {
  context().messages->show(FaultMessage(fault, ToQString(sentence), context().numerals));
}

void TopicWindow::showFailure(std::u16string_view what) {
  context().messages->show(FailureMessage(ToQString(what)));
}

void TopicWindow::showMessage(std::u16string_view text) {
  context().messages->show({kProgramTitle, ToQString(text)});
}

void TopicWindow::showSolution(const Solution& solution) {
  const bool first = panel_ == nullptr;
  SolutionPanel& shown = panel();
  shown.showSolution(solution);
  // Open from the first calculation on, unless the pupil chose it to wait for F2 or its button.
  if (first) {
    const Choices* choices = context().choices;
    shown.setOpen(choices == nullptr || choices->panelAtFirst());
    keepOnScreen();
  }
}

void TopicWindow::announce(std::u16string_view sentence) {
  FormWindow::announce(ToQString(sentence));
}

void TopicWindow::setSolutionStale(std::u16string_view sentence) {
  // In practice the panel shows the exercise's solution; the window's is marked when it is back.
  if (panel_ != nullptr && !practising_) panel_->setStale(ToQString(sentence));
}

}  // namespace numora
