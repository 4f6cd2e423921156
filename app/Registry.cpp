/*
 * Owns the program's windows and the state they share: the settings store, the formula setting,
 * the user's choices, the zoom, and a FormContext whose callbacks lead back into this registry.
 * Windows are made on demand: form() creates a window the first time its FormId is asked for,
 * names it, loads it once, and keeps it in a slot for every later call. The worksheet dialog, the
 * help window and the settings window are likewise made on first use and reused afterwards.
 */
#include "app/Registry.h"

#include <optional>

#include "app/AboutWindow.h"
#include "app/HelpWindow.h"
#include "app/MainMenuWindow.h"
#include "app/SettingsWindow.h"
#include "app/SplashWindow.h"
#include "app/Topics.h"
#include "app/WorksheetDialog.h"
#include "ui/calculator/CalculatorWindow.h"
#include "ui/topic/TopicWindow.h"

namespace numora {
namespace {

// FormId numbers start at 1 and slots at 0, so MainMenu (1) maps to slot 0 and Calculator (16) to
// slot 15.
std::size_t Slot(FormId form) { return static_cast<std::size_t>(form) - 1; }

}  // namespace

Registry::Registry(ProgramEnd& programEnd, MessageBoxes& messages, Notation region,
                   const QString& settingsFile)
    : settings_(settingsFile),
      formulas_(region, settings_),
      choices_(settings_),
      context_{.showMainMenu = [this] { show(FormId::MainMenu); },
               .programEnd = &programEnd,
               .messages = &messages,
               .numerals = region.numerals(),
               .zoom = &zoom_,
               .formulas = &formulas_,
               .openWorksheet = [this](QWidget& from) { openWorksheet(from); },
               .openHelp = [this] { openHelp(); },
               .openSettings = [this] { openSettings(); },
               .choices = &choices_} {
  // The zoom kept at the last run, where it is one of the zoom's steps; and each change kept.
  zoom_.setPercent(choices_.zoom());
  // The zoom is connected only after the kept value is restored, so restoring it does not write it
  // straight back.
  QObject::connect(&zoom_, &Zoom::changed, &choices_,
                   [this] { choices_.setZoom(zoom_.percent()); });
}

Registry::~Registry() = default;

void Registry::show(FormId form) { this->form(form).show(); }

FormWindow& Registry::form(FormId form) {
  std::unique_ptr<FormWindow>& slot = slots_[Slot(form)];
  // Creation, naming and load happen once per id; later calls return the same window untouched.
  if (!slot) {
    slot = create(form);
    // The layout's name of the window, as its controls carry theirs.
    slot->setObjectName(QStringLiteral("Form%1").arg(static_cast<int>(form)));
    slot->run([window = slot.get()] { window->load(); });
  }
  return *slot;
}

void Registry::openWorksheet(QWidget& from) {
  if (!worksheet_) worksheet_ = std::make_unique<WorksheetDialog>(context_, settings_);
  std::optional<FormId> topic;
  // All sixteen ids are checked. A source that is not one of the created forms leaves topic empty,
  // and choose() then changes nothing.
  for (int n = 1; n <= kFormCount; ++n)
    if (slots_[Slot(static_cast<FormId>(n))].get() == &from) topic = static_cast<FormId>(n);
  worksheet_->choose(topic);
  worksheet_->show();
  // Raising and activating brings a dialog that is already open to the front, rather than leaving
  // it behind the calling window.
  worksheet_->raise();
  worksheet_->activateWindow();
}

void Registry::openHelp() {
  if (!help_) help_ = std::make_unique<HelpWindow>(&zoom_);
  help_->open();
}

void Registry::openSettings() {
  if (!settingsWindow_)
    settingsWindow_ = std::make_unique<SettingsWindow>(zoom_, formulas_, choices_);
  settingsWindow_->open();
}

// Unlike form(), this never creates a window; it returns null for an id not yet shown.
FormWindow* Registry::created(FormId form) const { return slots_[Slot(form)].get(); }

std::unique_ptr<FormWindow> Registry::create(FormId form) {
  // The twelve topic windows come from the topics table, and the switch builds the other four ids,
  // so every FormId gets a window.
  if (const TopicEntry* topic = TopicOf(form))
    return std::make_unique<TopicWindow>(context_, *topic->layout, *topic->topic);
  switch (form) {
    case FormId::MainMenu:
      return std::make_unique<MainMenuWindow>(context_, *this);
    case FormId::About:
      return std::make_unique<AboutWindow>(context_);
    case FormId::Splash:
      return std::make_unique<SplashWindow>(context_);
    case FormId::Calculator:
      return std::make_unique<CalculatorWindow>(context_);
    default:
      return nullptr;
  }
}

}  // namespace numora
