#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QRadioButton;
class QWidget;

namespace numora {

class FieldNotes;

// What practice takes over in a topic window's layout, kept as the pupil left it and given back
// when practice ends: each box (its text, whether it was read-only, its note) and each result the
// calculation shows (its text, working and out-of-date sentence), and each option.
class KeptControls {
 public:
  // Keeps the boxes, the options and the results that `isResult` tells.
  void keep(QWidget* layout, const FieldNotes& notes,
            const std::function<bool(QWidget* field)>& isResult);
  bool kept() const { return !fields_.empty() || !options_.empty(); }
  // Every kept box read-only: the pupil answers in the pane.
  void lockBoxes() const;
  // Gives each back: the options, then each field's note (its mark takes room that the text is
  // fitted to), text, working and sentence; `setText` writes a field's text as the window writes.
  void giveBack(FieldNotes& notes, const std::function<void(QWidget*, const QString&)>& setText);

 private:
  struct Field {
    QWidget* field;
    QString text;
    bool readOnly;
    QString working, note, stale;
  };
  std::vector<Field> fields_;
  std::vector<std::pair<QRadioButton*, bool>> options_;
};

}  // namespace numora
