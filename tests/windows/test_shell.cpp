// The application shell: window registry, navigation, ending the program, the splash hand-over,
// the main menu, the about and help windows and the program's options, driven through the real
// windows on the offscreen platform.
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <set>

#include "app/AboutWindow.h"
#include "app/HelpWindow.h"
#include "app/MainMenuWindow.h"
#include "app/SplashWindow.h"
#include "tests/windows/Harness.h"
#include "ui/frame/Twips.h"
#include "ui/platform/Faces.h"

using namespace numora;
using numora::testing::Program;

namespace {

const FormId kAllForms[] = {
    FormId::MainMenu,  FormId::Root,      FormId::Power,       FormId::Trapezoid,
    FormId::Circle,    FormId::Rectangle, FormId::Cuboid,      FormId::Triangle,
    FormId::Sphere,    FormId::About,     FormId::Pythagoras,  FormId::Cylinder,
    FormId::Quadratic, FormId::Splash,    FormId::Temperature, FormId::Calculator};

// Finds the return button by its visible text rather than by a member, so one lookup serves every
// window type. It returns nullptr when no button carries that text, and callers that dereference
// the result rely on the window having one.
QPushButton* MainButton(FormWindow& window) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == QStringLiteral(u"الرئيسية")) return button;
  return nullptr;
}

// Records the order in which windows are shown and hidden.
class ShowHideLog : public QObject {
 public:
  // Each entry is "show " or "hide " followed by the watched window's objectName, appended in the
  // order the events arrive, so watched windows need distinct object names.
  QStringList entries;
  void watch(QWidget* window) { window->installEventFilter(this); }

 protected:
  // Returning false lets every event still reach the window, so the log only observes and never
  // changes what the window does.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) entries << "show " + watched->objectName();
    if (event->type() == QEvent::Hide) entries << "hide " + watched->objectName();
    return false;
  }
};

}  // namespace

// QtTest runs these private slots in declaration order, and each slot ending in _data supplies the
// rows for the slot of the same name without that suffix.
class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  void windowsHaveTheirCaptionAndFixedSize();
  void mainMenuOpensEachWindowAndItReturns();
  void returnButtonsKeepTheirOrderOfSteps_data();
  void returnButtonsKeepTheirOrderOfSteps();
  void closingAnyWindowEndsTheProgram();
  void closingTheSplashBeforeHandOverNeverShowsTheMenu();
  void exitButtonAndMenuItemEndTheProgram();
  void aboutButtonAndMenuItemOpenTheSameWindow();
  void splashHandsOverOnTheEleventhTick();
  void mainMenuStartsOnFirstButtonAndTabsInOrder();
  void windowsAreCentredOnceAndKeepTheirPlace();
  void aboutShowsTheVersionAndLicenceClearOfEverything_data();
  void aboutShowsTheVersionAndLicenceClearOfEverything();
  void f1OpensOneHelpWindowFromEveryWindow();
  void helpNamesEveryWindowAndKey();
  void optionsPrintAndEnd_data();
  void optionsPrintAndEnd();
};

// Every window as its look asks: its caption, a fixed size that is its client area's twips, no
// button to minimise or maximise it, a title bar and a taskbar button where the look has them,
// and its controls placed left to right as the layout gives them.
void ShellTest::windowsHaveTheirCaptionAndFixedSize() {
  // A new Program for each id builds every window fresh and alone, so no window created for an
  // earlier id can affect the checks.
  for (FormId id : kAllForms) {
    Program program;
    FormWindow& window = program.registry.form(id);
    window.show();
    const FormLook& look = window.look();
    const QString where = window.objectName();
    QCOMPARE(window.windowTitle(), QString::fromUtf16(look.caption));
    // TwipsSize turns the look's twips into pixels, and it is the client area, not the outer
    // window, that must have exactly that size.
    QCOMPARE(window.clientArea()->size(), TwipsSize(look.clientWidth, look.clientHeight));
    // Equal minimum and maximum sizes are how Qt expresses a window that cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY2(!(flags & Qt::WindowMinimizeButtonHint), qPrintable(where));
    QVERIFY2(!(flags & Qt::WindowMaximizeButtonHint), qPrintable(where));
    QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), look.frame == FormLook::Frame::None);
    // The Tool window type is tied to the taskbar: the window must be a Tool exactly when
    // look.taskbarButton is false.
    QCOMPARE((flags & Qt::WindowType_Mask) == Qt::Tool, !look.taskbarButton);
    QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
  }
}

void ShellTest::mainMenuOpensEachWindowAndItReturns() {
  Program program;
  auto& menu = program.form<MainMenuWindow>(FormId::MainMenu);
  menu.show();
  // Pairs each menu button with the window it must open. About is included, and no button leads to
  // the splash.
  const std::pair<QPushButton*, FormId> buttons[] = {{menu.triangleButton, FormId::Triangle},
                                                     {menu.rootsButton, FormId::Root},
                                                     {menu.cylinderButton, FormId::Cylinder},
                                                     {menu.sphereButton, FormId::Sphere},
                                                     {menu.powersButton, FormId::Power},
                                                     {menu.circleButton, FormId::Circle},
                                                     {menu.pythagorasButton, FormId::Pythagoras},
                                                     {menu.trapezoidButton, FormId::Trapezoid},
                                                     {menu.quadraticButton, FormId::Quadratic},
                                                     {menu.rectangleButton, FormId::Rectangle},
                                                     {menu.cuboidButton, FormId::Cuboid},
                                                     {menu.aboutButton, FormId::About},
                                                     {menu.temperatureButton, FormId::Temperature},
                                                     {menu.calculatorButton, FormId::Calculator}};
  // Two rounds are run. The first creates each window. The second checks that a click hands back
  // the very object created in the first round, because before is read from the registry ahead of
  // the click.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [button, target] : buttons) {
      // created() gives nullptr for a window not yet made, so in round 0 before may be null, and
      // only round 1 compares against it.
      FormWindow* before = program.registry.created(target);
      button->click();
      FormWindow* opened = program.registry.created(target);
      QVERIFY(opened != nullptr);
      if (round > 0) QCOMPARE(opened, before);  // the same window object every time
      // Exactly one window may be visible, so opening a window must also hide the menu.
      QCOMPARE(program.visible(), std::vector<FormWindow*>{opened});
      QPushButton* back = MainButton(*opened);
      QVERIFY2(back != nullptr, qPrintable(opened->windowTitle()));
      back->click();
      QCOMPARE(program.visible(), std::vector<FormWindow*>{&menu});
    }
  }
  // After 28 trips out and back (14 buttons, two rounds), the splash has still never been created.
  QVERIFY(program.registry.created(FormId::Splash) == nullptr);  // no path leads to the splash
  // end.calls counts requests to end the program. Navigation must make none and must show no
  // message.
  QCOMPARE(program.end.calls, 0);
  QVERIFY(program.messages.shown.empty());
}

// Rows marked true expect the menu to be shown before the window hides; rows marked false expect
// the reverse. Each row is named by its FormId's integer value.
void ShellTest::returnButtonsKeepTheirOrderOfSteps_data() {
  QTest::addColumn<FormId>("id");
  QTest::addColumn<bool>("showsMainFirst");
  for (FormId id :
       {FormId::Root, FormId::Trapezoid, FormId::About, FormId::Quadratic, FormId::Temperature})
    QTest::newRow(qPrintable(QString::number(static_cast<int>(id)))) << id << true;
  for (FormId id :
       {FormId::Power, FormId::Circle, FormId::Rectangle, FormId::Cuboid, FormId::Triangle,
        FormId::Sphere, FormId::Pythagoras, FormId::Cylinder, FormId::Calculator})
    QTest::newRow(qPrintable(QString::number(static_cast<int>(id)))) << id << false;
}

// The window is shown before the log starts watching, so its own Show event is not recorded and
// the log holds only the two steps caused by the click.
void ShellTest::returnButtonsKeepTheirOrderOfSteps() {
  QFETCH(FormId, id);
  QFETCH(bool, showsMainFirst);
  Program program;
  FormWindow& menu = program.registry.form(FormId::MainMenu);
  FormWindow& window = program.registry.form(id);
  // Renaming the two windows makes the entries read "show menu" and "hide window", whatever names
  // the registry gave them.
  menu.setObjectName("menu");
  window.setObjectName("window");
  window.show();
  ShowHideLog log;
  log.watch(&menu);
  log.watch(&window);
  // MainButton is used unchecked here. Every id in the data is a menu target, and the previous
  // test asserts that each of those has the button.
  MainButton(window)->click();
  // For example, Root expects {"show menu", "hide window"} and Power expects {"hide window", "show
  // menu"}. The comparison fails if an extra show or hide happens.
  const QStringList expected = showsMainFirst ? QStringList{"show menu", "hide window"}
                                              : QStringList{"hide window", "show menu"};
  QCOMPARE(log.entries, expected);
}

void ShellTest::closingAnyWindowEndsTheProgram() {
  for (FormId id : kAllForms) {
    Program program;
    FormWindow& window = program.registry.form(id);
    window.show();
    // close() returns true only when the window accepted closing, and each close must ask for the
    // end exactly once.
    QVERIFY(window.close());
    QCOMPARE(program.end.calls, 1);
    // Nothing is shown on the way out; closing the main menu does not bring anything back.
    QVERIFY(program.visible().empty());
  }
}

// Only one tick of the eleven needed for the hand-over passes, so closing now ends the program and
// the main menu is never created.
void ShellTest::closingTheSplashBeforeHandOverNeverShowsTheMenu() {
  Program program;
  auto& splash = program.form<SplashWindow>(FormId::Splash);
  splash.show();
  splash.tick();
  splash.close();
  QCOMPARE(program.end.calls, 1);
  QVERIFY(program.registry.created(FormId::MainMenu) == nullptr);
}

// end.calls accumulates, so the button brings it to 1 and the menu item to 2. This shows each path
// makes its own single request.
void ShellTest::exitButtonAndMenuItemEndTheProgram() {
  Program program;
  auto& menu = program.form<MainMenuWindow>(FormId::MainMenu);
  menu.show();
  menu.exitButton->click();
  QCOMPARE(program.end.calls, 1);
  menu.exit->trigger();
  QCOMPARE(program.end.calls, 2);
  QCOMPARE(menu.file->title(), QStringLiteral(u"ملف"));
  // Four items in a fixed order, compared by their text.
  const QList<QAction*> items = menu.file->actions();
  QCOMPARE(items.size(), 4);
  QCOMPARE(items[0]->text(), QStringLiteral(u"ورقة تمارين…"));
  QCOMPARE(items[1]->text(), QStringLiteral(u"الإعدادات"));
  QCOMPARE(items[2]->text(), QStringLiteral(u"عن البرنامج"));
  QCOMPARE(items[3]->text(), QStringLiteral(u"خروج"));
  // Only the settings show a key, the one every window takes.
  for (QAction* item : items)
    QCOMPARE(item->shortcut(),
             item == menu.settings ? QKeySequence(Qt::CTRL | Qt::Key_Comma) : QKeySequence());
  // The menu bar stays in the window on desktops with a global menu bar.
  const auto* bar = menu.findChild<QMenuBar*>();
  // isNativeMenuBar() being false keeps the bar drawn inside the window instead of handing it to
  // the desktop.
  QVERIFY(bar != nullptr && !bar->isNativeMenuBar());
}

void ShellTest::aboutButtonAndMenuItemOpenTheSameWindow() {
  Program program;
  auto& menu = program.form<MainMenuWindow>(FormId::MainMenu);
  menu.show();
  // The menu item opens About first. The button then opens it again after a return to the menu,
  // and both must yield the same registry object.
  menu.program->trigger();
  FormWindow* fromMenu = program.registry.created(FormId::About);
  QVERIFY(fromMenu != nullptr);
  QCOMPARE(program.visible(), std::vector<FormWindow*>{fromMenu});
  // Returning first makes the button click start from the menu, as a user would.
  MainButton(*fromMenu)->click();
  menu.aboutButton->click();
  QCOMPARE(program.visible(), std::vector<FormWindow*>{program.registry.created(FormId::About)});
  QCOMPARE(program.registry.created(FormId::About), fromMenu);
}

void ShellTest::splashHandsOverOnTheEleventhTick() {
  Program program;
  // The splash is shown through the registry, as the program starts it, and its timer is expected
  // to be running right after.
  program.registry.show(FormId::Splash);
  auto& splash = program.form<SplashWindow>(FormId::Splash);
  // Ticks come every 700 ms, but the test calls tick() directly, so it never waits on the timer.
  QCOMPARE(splash.timer->interval(), 700);
  QVERIFY(splash.timer->isActive());
  QCOMPARE(splash.progress->minimum(), 0);
  QCOMPARE(splash.progress->maximum(), 10);
  QCOMPARE(splash.progress->value(), 0);
  // Each of the first ten ticks raises the bar by one; for example, after tick 4 the value is 4.
  for (int tick = 1; tick <= 10; ++tick) {
    splash.tick();
    QCOMPARE(splash.progress->value(), tick);
  }
  // Full, but still the splash: the menu waits one more tick.
  QVERIFY(program.registry.created(FormId::MainMenu) == nullptr);
  QCOMPARE(program.visible(), std::vector<FormWindow*>{&splash});
  // The eleventh tick creates and shows the menu, hides the splash and stops the timer, and the
  // bar stays at its maximum of 10.
  splash.tick();
  QCOMPARE(program.visible(), std::vector<FormWindow*>{program.registry.created(FormId::MainMenu)});
  QVERIFY(!splash.timer->isActive());
  QCOMPARE(splash.progress->value(), 10);
  QVERIFY(program.messages.shown.empty());
}

void ShellTest::mainMenuStartsOnFirstButtonAndTabsInOrder() {
  Program program;
  auto& menu = program.form<MainMenuWindow>(FormId::MainMenu);
  // Showing through the registry gives the menu the initial focus it has in the program, which
  // must be the first button.
  program.registry.show(FormId::MainMenu);
  QCOMPARE(menu.focusWidget(), menu.triangleButton);
  // Object names of the fifteen buttons in the order Tab must visit them.
  const QStringList expected = {"Command1",  "Command2",  "Command3",  "Command4",  "Command5",
                                "Command6",  "Command7",  "Command8",  "Command9",  "Command10",
                                "Command11", "Command12", "Command13", "Command14", "cmdCommand15"};
  // The walk follows nextInFocusChain from the first button and keeps only widgets that take Tab
  // focus and are visible in the menu. It stops when the chain returns to the start or when 40
  // names have been collected.
  QStringList walked;
  QWidget* widget = menu.triangleButton;
  do {
    if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(&menu))
      walked << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != menu.triangleButton && walked.size() < 40);
  QCOMPARE(walked, expected);
}

void ShellTest::windowsAreCentredOnceAndKeepTheirPlace() {
  Program program;
  // Power is shown as one example window for centring.
  FormWindow& window = program.registry.form(FormId::Power);
  window.show();
  const QPoint centre = window.screen()->availableGeometry().center();
  // Allows up to 2 pixels of rounding between the frame's centre and the centre of the screen's
  // available area.
  QVERIFY((window.frameGeometry().center() - centre).manhattanLength() <= 2);
  // A move, hide and show must keep the new place, which shows centring happens only on the first
  // show.
  window.move(37, 41);
  window.hide();
  window.show();
  QCOMPARE(window.pos(), QPoint(37, 41));
}

void ShellTest::aboutShowsTheVersionAndLicenceClearOfEverything_data() {
  QTest::addColumn<int>("percent");
  // The two rows check the About window at 100 and 300 percent zoom.
  for (int percent : {100, 300}) QTest::newRow(qPrintable(QString::number(percent))) << percent;
}

// The two lines under the starfield: whole, inside the window, and over no control, line or
// picture of the layout, at the smallest and the largest zoom.
void ShellTest::aboutShowsTheVersionAndLicenceClearOfEverything() {
  QFETCH(int, percent);
  // Called before the Program exists, so the windows it builds are laid out with it in effect.
  UseLayoutFaces();
  Program program;
  while (program.registry.zoom().percent() < percent) program.registry.zoom().enlarge();
  auto& about = program.form<AboutWindow>(FormId::About);
  about.show();
  // NUMORA_VERSION is a string literal joined to the prefix by literal concatenation.
  QCOMPARE(about.version->text(), QStringLiteral(u"الإصدار " NUMORA_VERSION));
  // Containment is checked, so the licence text may say more than these three phrases.
  for (const char16_t* words :
       {u"برنامج حر", u"رخصة جنو العمومية، الإصدار 3 أو أي إصدار لاحق", u"دون أي ضمان"})
    QVERIFY2(about.licence->text().contains(QString::fromUtf16(words)),
             qPrintable(about.licence->text()));

  // The same zoom factor is passed to every Twips conversion, so drawn rectangles scale with the
  // controls.
  const double zoom = program.registry.zoom().factor();
  std::vector<QRect> taken;
  for (const Decoration& decoration : about.clientArea()->decorations()) {
    if (const auto* picture = std::get_if<Picture>(&decoration))
      taken.push_back(
          TwipsRect(picture->left, picture->top, picture->width, picture->height, zoom));
    // A line's rectangle runs from its first endpoint to its second, widened by one zoomed pixel
    // so a horizontal or vertical line still has area. For example, at factor 3 it is widened by 3
    // pixels each way.
    if (const auto* line = std::get_if<Line>(&decoration))
      taken.push_back(QRect(TwipsPoint(line->x1, line->y1, zoom),
                            TwipsPoint(line->x2, line->y2, zoom) + QPoint(1, 1) * qRound(zoom)));
  }
  // The client area's own rectangle, starting at the origin, against which every control's
  // geometry must fit.
  const QRect window(QPoint(), about.clientArea()->size());
  for (QWidget* control : about.clientArea()->findChildren<QWidget*>())
    QVERIFY2(window.contains(control->geometry()), qPrintable(control->objectName()));
  for (QLabel* line : {about.version, about.licence}) {
    // sizeHint is the size the label needs to show its text whole, so a smaller label would cut
    // it.
    const QSize whole = line->sizeHint();
    QVERIFY2(line->width() >= whole.width() && line->height() >= whole.height(),
             qPrintable(line->objectName()));
    // Every other control is checked, including the other label, which keeps the two lines apart.
    for (QWidget* control : about.clientArea()->findChildren<QWidget*>())
      QVERIFY2(control == line || !control->geometry().intersects(line->geometry()),
               qPrintable(line->objectName() + " over " + control->objectName()));
    for (const QRect& drawn : taken)
      QVERIFY2(!drawn.intersects(line->geometry()), qPrintable(line->objectName()));
  }
}

// F1 opens the help from every kind of window, the same window each time, in front; Escape
// closes it.
void ShellTest::f1OpensOneHelpWindowFromEveryWindow() {
  // One Program is kept for all five windows, so every F1 must reach the same registry and the
  // same help window.
  Program program;
  HelpWindow* help = nullptr;
  for (FormId id :
       {FormId::MainMenu, FormId::Circle, FormId::Calculator, FormId::About, FormId::Power}) {
    FormWindow& window = program.registry.form(id);
    window.show();
    window.activateWindow();
    // Key events go to the focus widget of an active window, so the test waits for activation,
    // which the offscreen platform delivers asynchronously.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The key goes to the focused widget if there is one, otherwise to the window, as a user's key
    // press would.
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_F1);
    QVERIFY2(program.registry.help() != nullptr, qPrintable(window.objectName()));
    // The first F1 fixes the help object that every later F1 must return.
    if (help == nullptr) help = program.registry.help();
    QCOMPARE(program.registry.help(), help);
    QVERIFY(help->isVisible());
    // QTRY_COMPARE waits, because activation of the help can arrive later through the event loop.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(help));
    QCOMPARE(help->objectName(), u"HelpWindow"_qs);
    QCOMPARE(help->windowTitle(), u"المساعدة"_qs);
    QCOMPARE(help->layoutDirection(), Qt::RightToLeft);
    QVERIFY(help->text->isReadOnly());
    // After About the help stays open, so the next F1, from Power, must bring back the already
    // open window rather than make a second one.
    if (id == FormId::About) continue;  // open still when F1 comes again
    QTest::keyClick(help->text, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(window.isVisible());  // the window it was opened from stays
  }
  QCOMPARE(program.end.calls, 0);
  QVERIFY(program.messages.shown.empty());
  int helps = 0;
  // Top-level widgets are counted by object name: after five F1 presses exactly one help window
  // exists.
  for (QWidget* top : QApplication::topLevelWidgets()) helps += top->objectName() == "HelpWindow";
  QCOMPARE(helps, 1);
}

// The help describes every window of the main menu by its caption there, and names every key a
// window takes (its shortcuts) and the zoom's and the settings' keys, as Qt writes them.
void ShellTest::helpNamesEveryWindowAndKey() {
  Program program;
  // Opens the help directly, without a key, and reads its plain text.
  program.registry.openHelp();
  const QString help = program.registry.help()->text->toPlainText();
  auto& menu = program.form<MainMenuWindow>(FormId::MainMenu);
  // Every button caption except About and exit must appear in the help.
  for (const QPushButton* button : menu.findChildren<QPushButton*>())
    if (button != menu.aboutButton && button != menu.exitButton)
      QVERIFY2(help.contains(button->text()), qPrintable(button->text()));

  // The std::set collapses a key that several windows share into one entry.
  std::set<QString> keys;
  for (FormId id : {FormId::MainMenu, FormId::Circle, FormId::About, FormId::Calculator})
    for (const QShortcut* shortcut : program.registry.form(id).findChildren<QShortcut*>())
      keys.insert(shortcut->key().toString(QKeySequence::PortableText));
  // The windows' own keys are all there to be named.
  for (const char* key : {"F1", "F2", "F3", "F4", "Ctrl+P", "Ctrl+Alt+P", "Ctrl+Shift+P"})
    QVERIFY2(keys.count(QString::fromLatin1(key)) == 1, key);
  // The zoom and settings keys are added by hand, and then every key in the set must appear in the
  // help text.
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Minus),
        QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::CTRL | Qt::Key_Comma)})
    keys.insert(key.toString(QKeySequence::PortableText));
  for (const QString& key : keys) QVERIFY2(help.contains(key), qPrintable(key));
}

// Each row gives the option, the exit code it must end with, and phrases standard output must
// contain. The unknown option expects code 1 and no particular text.
void ShellTest::optionsPrintAndEnd_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<int>("status");
  QTest::addColumn<QStringList>("printed");
  const QString version = QStringLiteral("Numora " NUMORA_VERSION);
  QTest::newRow("version") << "--version" << 0 << QStringList{version};
  QTest::newRow("short version") << "-v" << 0 << QStringList{version};
  QTest::newRow("help") << "--help" << 0
                        << QStringList{version, u"مساعد في رياضيات المدرسة"_qs, "-h, --help",
                                       "--help-all", "-v, --version"};
  // --help-all must also list Qt's own command-line options.
  QTest::newRow("Qt's own too") << "--help-all" << 0 << QStringList{"--platform", "--reverse"};
  QTest::newRow("unknown") << "--no-such-option" << 1 << QStringList{};
}

// The program itself, started with an option: it writes what the option asks for and ends, with
// no window (a window would keep it running).
void ShellTest::optionsPrintAndEnd() {
#ifndef NUMORA_PROGRAM
  // NUMORA_PROGRAM holds the built program's path. Without it, the test is skipped instead of
  // failing.
  QSKIP("The program is started only where the tests run on the machine they were built for.");
#else
  QFETCH(QString, option);
  QFETCH(int, status);
  QFETCH(QStringList, printed);
  QProcess numora;
  // The option is passed as a single argument to the built program.
  numora.start(QStringLiteral(NUMORA_PROGRAM), {option});
  // A 30-second limit: a program that opened a window would keep running and fail here.
  QVERIFY(numora.waitForFinished(30000));
  QCOMPARE(numora.exitStatus(), QProcess::NormalExit);
  QCOMPARE(numora.exitCode(), status);
  // Only standard output is read; anything on standard error is ignored.
  const QString out = QString::fromUtf8(numora.readAllStandardOutput());
  for (const QString& words : printed) QVERIFY2(out.contains(words), qPrintable(out));
#endif
}

// QTEST_MAIN creates the application object that widgets need and runs the slots in order.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
