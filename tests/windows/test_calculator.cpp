// The calculator window: its keypad, the shared handlers of its key groups, its skin, and the
// state it keeps across a visit to the main menu.
#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <map>

#include "tests/windows/Harness.h"
#include "ui/calculator/CalculatorWindow.h"
#include "ui/frame/Fields.h"
#include "ui/frame/Twips.h"

using namespace numora;
using numora::testing::Program;

// Each test slot builds its own Program, so no calculator state, message or skin change carries
// from one slot to the next; Qt Test runs the private slots below as separate tests.
class CalculatorTest : public QObject {
  Q_OBJECT

 private slots:
  void keypadReadsAsAPocketCalculator();
  void eachKeyTypesItsCaption();
  void keysComputeThroughTheWindow();
  void skinIsAppliedOnceBeforeTheFirstShow();
  void backspaceClearsAndPutsTheFocusInTheDisplay();
  void exitEndsTheProgram();
  void faultShowsItsBoxAndTheCalculatorGoesOn();
  void stateSurvivesAVisitToTheMainMenu();
  void missingSkinLeavesAUsableWindow();
  void keyboardActsAsTheKeyButtons();
  void keyboardKeysOfEveryKind_data();
  void keyboardKeysOfEveryKind();
  void aDisplayReadInPartIsMarkedAndResultsAreSaid();
};

// Maps every key's pixel position to its caption, then looks each expected caption up at its
// layout position in twips converted by Px. For example, the key at left 1320 and top 1200 twips
// must read "5".
void CalculatorTest::keypadReadsAsAPocketCalculator() {
  Program program;
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  // Rows from the top, columns from the left, as a pupil sees the keys.
  const QStringList rows[] = {
      {"7", "8", "9", "+"}, {"4", "5", "6", "-"}, {"1", "2", "3", "*"}, {"=", "0", ".", "/"}};
  // Rows lie 600 twips apart and columns 1200 apart, both in twips from the client area's corner.
  const int tops[] = {600, 1200, 1800, 2400};
  const int lefts[] = {120, 1320, 2520, 3720};
  // operator[] inserts an empty caption for a position no key occupies, so a misplaced key fails
  // the comparison rather than crashing.
  std::map<std::pair<int, int>, QString> captionAt;
  for (QPushButton* key : calculator.clientArea()->findChildren<QPushButton*>())
    captionAt[{key->x(), key->y()}] = key->text();
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      QCOMPARE((captionAt[{Px(lefts[column]), Px(tops[row])}]), rows[row][column]);
  // The Exit and Backspace keys share a fifth row at 3000 twips, below the four-by-four grid.
  QCOMPARE((captionAt[{Px(120), Px(3000)}]), QStringLiteral("Exit"));
  QCOMPARE((captionAt[{Px(2520), Px(3000)}]), QStringLiteral("Backspace"));
  QCOMPARE(calculator.mainMenu->geometry(), TwipsRect(0, 3720, 4815, 720));
  QCOMPARE(calculator.font().family(), QStringLiteral("Tahoma"));
}

// The group passes the button index to one shared handler, and the caption decides what is typed.
// Indices 0 to 9 therefore append "0123546789", not "0123456789".
void CalculatorTest::eachKeyTypesItsCaption() {
  Program program;
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  calculator.show();
  // The shared handler is told the index; N(4) is captioned "5" and N(5) "4".
  calculator.digitKeys->button(4)->click();
  calculator.digitKeys->button(5)->click();
  QCOMPARE(calculator.display->text(), QStringLiteral("54"));
  for (int index = 0; index < 10; ++index) calculator.digitKeys->button(index)->click();
  QCOMPARE(calculator.display->text(), QStringLiteral("540123546789"));
  // Operator index 1 sets a pending multiply and index 2 a pending subtract. Later tests use index
  // 0 as plus and index 3 as divide.
  calculator.operatorKeys->button(1)->click();
  QVERIFY(calculator.state().pendingOperation() == Operation::Multiply);
  calculator.operatorKeys->button(2)->click();
  QVERIFY(calculator.state().pendingOperation() == Operation::Subtract);
}

// Index 7, then plus, then index 8 gives 7 + 8 = 15.
void CalculatorTest::keysComputeThroughTheWindow() {
  Program program;
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  calculator.show();
  calculator.digitKeys->button(7)->click();
  calculator.operatorKeys->button(0)->click();
  calculator.digitKeys->button(8)->click();
  calculator.equalsKey->click();
  QCOMPARE(calculator.display->text(), QStringLiteral("15"));
  // Text typed into the display takes part like key presses.
  calculator.display->clear();
  // Only the leading "12" counts, so 12 + 3 still gives 15 with no message box.
  QTest::keyClicks(calculator.display, "12abc");
  calculator.operatorKeys->button(0)->click();
  calculator.digitKeys->button(3)->click();
  calculator.equalsKey->click();
  QCOMPARE(calculator.display->text(), QStringLiteral("15"));
  QVERIFY(program.messages.shown.empty());
}

// The skin is already present before any show, so it is applied when the window is built. Five
// show and main-menu round trips must not put back a sheet that was cleared.
void CalculatorTest::skinIsAppliedOnceBeforeTheFirstShow() {
  Program program;
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  QVERIFY(!calculator.styleSheet().isEmpty());
  // Taken off again, the skin stays off: showing the window does not apply it a second time.
  calculator.setStyleSheet(QString());
  for (int visit = 0; visit < 5; ++visit) {
    program.registry.show(FormId::Calculator);
    calculator.mainMenu->click();
  }
  QVERIFY(calculator.styleSheet().isEmpty());
  QVERIFY(program.messages.shown.empty());
}

// Waiting for activation is needed because QApplication::focusWidget is only set for the active
// window.
void CalculatorTest::backspaceClearsAndPutsTheFocusInTheDisplay() {
  Program program;
  program.registry.show(FormId::Calculator);
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  QVERIFY(QTest::qWaitForWindowActive(&calculator));
  calculator.digitKeys->button(9)->click();
  calculator.operatorKeys->button(3)->click();
  calculator.digitKeys->button(2)->setFocus();
  // Clear index 1 is Backspace. It empties the display, drops the pending divide and resets the
  // first operand to "0", so the equals press that follows shows nothing.
  calculator.clearKeys->button(1)->click();
  QCOMPARE(calculator.display->text(), QString());
  QVERIFY(!calculator.state().pendingOperation());
  QCOMPARE(calculator.state().firstOperand(), u"0");
  QCOMPARE(QApplication::focusWidget(), calculator.display);
  calculator.equalsKey->click();
  QCOMPARE(calculator.display->text(), QString());
}

void CalculatorTest::exitEndsTheProgram() {
  Program program;
  program.registry.show(FormId::Calculator);
  // Index 10 of the exit group ends the program once, as counted by program.end.
  program.form<CalculatorWindow>(FormId::Calculator).exitKeys->button(10)->click();
  QCOMPARE(program.end.calls, 1);
}

// Computes 8 ÷ 0. The fault box cites 11 and the display shows "0", but the first operand 8 and
// the pending divide survive. The next 2 then gives 8 ÷ 2 = 4.
void CalculatorTest::faultShowsItsBoxAndTheCalculatorGoesOn() {
  Program program;
  program.registry.show(FormId::Calculator);
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  calculator.digitKeys->button(8)->click();
  calculator.operatorKeys->button(3)->click();
  calculator.digitKeys->button(0)->click();
  calculator.equalsKey->click();
  QCOMPARE(program.messages.shown.size(), std::size_t{1});
  QCOMPARE(program.messages.shown[0].caption, QStringLiteral("Numora"));
  QVERIFY(program.messages.shown[0].text.contains("11"));
  QCOMPARE(calculator.display->text(), QStringLiteral("0"));
  QCOMPARE(calculator.state().firstOperand(), u"8");
  QVERIFY(calculator.isVisible());
  QCOMPARE(program.end.calls, 0);
  calculator.digitKeys->button(2)->click();
  calculator.equalsKey->click();
  QCOMPARE(calculator.display->text(), QStringLiteral("4"));
}

// Index 5 is captioned "4", so the keys type 1.4 + 2. After a trip to the main menu, equals gives
// 3.4.
void CalculatorTest::stateSurvivesAVisitToTheMainMenu() {
  Program program;
  program.registry.show(FormId::Calculator);
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  calculator.digitKeys->button(1)->click();
  calculator.pointKey->click();
  calculator.digitKeys->button(5)->click();
  calculator.operatorKeys->button(0)->click();
  calculator.digitKeys->button(2)->click();
  calculator.mainMenu->click();
  // Clicking Main menu hides the calculator, leaving the main menu as the only visible window.
  QCOMPARE(program.visible(), std::vector<FormWindow*>{program.registry.created(FormId::MainMenu)});
  program.registry.show(FormId::Calculator);
  QCOMPARE(calculator.display->text(), QStringLiteral("2"));
  calculator.equalsKey->click();
  QCOMPARE(calculator.display->text(), QStringLiteral("3.4"));
}

// A skin whose resource is missing throws std::runtime_error when called directly. Through run,
// the failure becomes one message box, the earlier style sheet stays, and the keys still work.
void CalculatorTest::missingSkinLeavesAUsableWindow() {
  Program program;
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  const QString skinned = calculator.styleSheet();
  Skin missing(QStringLiteral(":/skins/missing.qss"));
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, missing.ApplySkin(calculator.winId()));
  calculator.run([&] { missing.ApplySkin(calculator.winId()); });
  QCOMPARE(program.messages.shown.size(), std::size_t{1});
  QCOMPARE(program.messages.shown[0].caption, QStringLiteral("Numora"));
  QCOMPARE(calculator.styleSheet(), skinned);
  calculator.digitKeys->button(6)->click();
  QCOMPARE(calculator.display->text(), QStringLiteral("6"));
}

void CalculatorTest::keyboardActsAsTheKeyButtons() {
  Program program;
  program.registry.show(FormId::Calculator);
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  // After the first show the display holds the focus, so keyboard input reaches it without a
  // click.
  QCOMPARE(calculator.focusWidget(), calculator.display);
  // In the display box digits are typed as text, the operator and equals keys are the buttons.
  QTest::keyClicks(calculator.display, "12+30=");
  QCOMPARE(calculator.display->text(), QStringLiteral("42"));
  // Equals is drawn pressed right after the key, and QTRY_VERIFY polls until it is released again.
  QVERIFY(calculator.equalsKey->isDown());  // shown pressed for a moment
  QTRY_VERIFY(!calculator.equalsKey->isDown());
  QTest::keyClick(calculator.display, Qt::Key_Escape);
  QCOMPARE(calculator.display->text(), QString());
  // Computing 5 ÷ 0 from the keyboard raises fault 11, and the window stays visible.
  QTest::keyClicks(calculator.display, "5/0");
  QTest::keyClick(calculator.display, Qt::Key_Return);
  QCOMPARE(program.messages.shown.size(), std::size_t{1});
  QVERIFY(program.messages.shown[0].text.contains("11"));
  QVERIFY(calculator.isVisible());
}

// Each row types characters while a key button has the focus. The row for "45" shows that a typed
// digit is matched to a key by caption, not by index. The character \x7f marks a Delete key press.
void CalculatorTest::keyboardKeysOfEveryKind_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::newRow("times") << "7*8="
                         << "56";
  QTest::newRow("minus") << "9-6="
                         << "3";
  QTest::newRow("Arabic-Indic digits and ×") << u"٨×٣="_qs << "24";
  QTest::newRow("extended Arabic-Indic digits and ÷") << u"۸÷۴="_qs << "2";
  // Both the point and the comma act as the decimal separator here: 1.5 + 2.5 = 4.
  QTest::newRow("the point and the comma") << "1.5+2,5="
                                           << "4";
  QTest::newRow("the Arabic decimal separator") << u"1٫5+1="_qs << "2.5";
  QTest::newRow("the digit on the caption: 4 and 5") << "45"
                                                     << "45";
  QTest::newRow("Delete clears everything") << "9+\x7f"
                                            << "";
}

void CalculatorTest::keyboardKeysOfEveryKind() {
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  Program program;
  program.registry.show(FormId::Calculator);
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  // Away from the display box every key is a button, digits and points too.
  calculator.digitKeys->button(7)->setFocus();
  for (const QChar key : keys) {
    if (key == u'\x7f')
      QTest::keyClick(calculator.digitKeys->button(7), Qt::Key_Delete);
    else
      QTest::sendKeyEvent(QTest::Click, calculator.digitKeys->button(7), Qt::Key_unknown,
                          QString(key), Qt::NoModifier);
  }
  QCOMPARE(calculator.display->text(), shown);
  // Delete moves the focus to the display, while every other key leaves it on index 7.
  QCOMPARE(calculator.focusWidget(), keys.endsWith(u'\x7f')
                                         ? static_cast<QWidget*>(calculator.display)
                                         : calculator.digitKeys->button(7));
  QVERIFY(program.messages.shown.empty());
}

void CalculatorTest::aDisplayReadInPartIsMarkedAndResultsAreSaid() {
  Program program;
  program.registry.show(FormId::Calculator);
  auto& calculator = program.form<CalculatorWindow>(FormId::Calculator);
  // Plus reads only 12 of "12,5" and announces that ",5" was dropped. Then 12 + 1 gives 13, and
  // the result is announced.
  QTest::keyClicks(calculator.display, "12,5");
  calculator.operatorKeys->button(0)->click();  // +
  const QString note = u"حُسب بالعدد 12 من شاشة الحاسبة وأُهمل «,5»."_qs;
  QCOMPARE(calculator.announced(), note);
  calculator.digitKeys->button(1)->click();
  calculator.equalsKey->click();
  QCOMPARE(calculator.display->text(), u"13"_qs);
  QCOMPARE(calculator.announced(), u"الناتج 13"_qs);
  // The mark stays while the result stands on what was read, and goes with "Backspace".
  const QAction* sign = FieldNotes::WarningSign(calculator.display);
  QVERIFY(sign != nullptr && sign->isVisible());
  QVERIFY(calculator.display->accessibleDescription().startsWith(note));
  calculator.clearKeys->button(1)->click();
  QVERIFY(!sign->isVisible());
  // A result computed keeps its full value: 1 ÷ 3 × 3 is 1.
  calculator.digitKeys->button(1)->click();
  // Computing 1 ÷ 3 × 3 must show exactly 1, so the intermediate third is carried at full
  // precision rather than as the text shown.
  calculator.operatorKeys->button(3)->click();  // /
  calculator.digitKeys->button(3)->click();
  calculator.operatorKeys->button(1)->click();  // *
  calculator.digitKeys->button(3)->click();
  calculator.equalsKey->click();
  QCOMPARE(calculator.display->text(), u"1"_qs);
}

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(CalculatorTest)
#include "test_calculator.moc"
