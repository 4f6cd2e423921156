/*
 * Snapshots a layout's line edits, the labels a caller marks as results and every radio button,
 * then restores them. keep records each field's text, read-only flag and FieldNotes entries,
 * lockBoxes makes the recorded edits read-only, and giveBack puts options, then fields, back and
 * empties both lists, so kept() turns false again.
 */
#include "ui/topic/KeptControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "ui/frame/Fields.h"

namespace numora {

void KeptControls::keep(QWidget* layout, const FieldNotes& notes,
                        const std::function<bool(QWidget* field)>& isResult) {
  for (QWidget* field : layout->findChildren<QWidget*>()) {
    auto* box = qobject_cast<QLineEdit*>(field);
    auto* label = qobject_cast<QLabel*>(field);
    // A label is kept only when isResult accepts it; every other widget type is skipped.
    if (box == nullptr && (label == nullptr || !isResult(label))) continue;
    fields_.push_back({field, box ? box->text() : label->text(), box && box->isReadOnly(),
                       notes.working(field), notes.note(field), notes.staleSentence(field)});
  }
  for (QRadioButton* option : layout->findChildren<QRadioButton*>())
    options_.emplace_back(option, option->isChecked());
}

void KeptControls::lockBoxes() const {
  for (const Field& kept : fields_)
    if (auto* box = qobject_cast<QLineEdit*>(kept.field)) box->setReadOnly(true);
}

void KeptControls::giveBack(FieldNotes& notes,
                            const std::function<void(QWidget*, const QString&)>& setText) {
  // Where none was chosen, the group lets none be unchecked while it keeps one checked.
  for (const auto& [option, checked] : options_)
    if (checked) option->setChecked(true);
  for (const auto& [option, checked] : options_)
    if (!checked && option->isChecked()) {
      // Turning exclusivity off for a moment lets an option that was unchecked when kept be
      // unchecked now, which its group would otherwise refuse.
      option->setAutoExclusive(false);
      option->setChecked(false);
      option->setAutoExclusive(true);
    }
  options_.clear();
  for (const Field& kept : fields_) {
    if (auto* box = qobject_cast<QLineEdit*>(kept.field)) {
      box->setReadOnly(kept.readOnly);
      if (notes.note(box) != kept.note) notes.setNote(box, kept.note);
    }
    setText(kept.field, kept.text);
    // Notes are written only where they differ, so unchanged fields are left as they stand.
    if (notes.working(kept.field) != kept.working) notes.setWorking(kept.field, kept.working);
    if (notes.staleSentence(kept.field) != kept.stale) notes.setStale(kept.field, kept.stale);
  }
  fields_.clear();
}

}  // namespace numora
