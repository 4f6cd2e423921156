// The temperature window in a real window: six options in one group with none selected at
// first, and the converted temperature replacing the typed one.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "tests/windows/Harness.h"
#include "topics/temperature/TemperatureTopic.h"
#include "ui/topic/TopicWindow.h"

using namespace numora;
using numora::testing::Program;

namespace {

// The six conversions, in their order.
QList<QRadioButton*> Options(const TopicWindow& window) {
  // Copies the window's options for the conversion group into a QList, keeping the order the
  // window gives them, so that index 0 is Option1.
  const std::vector<QRadioButton*> options = window.options(temperature::conversion);
  return {options.begin(), options.end()};
}

// Joins the object names of the checked options with commas: an empty string when none is checked,
// and two names such as "Option1,Option3" if the group ever let two stay checked.
QString Selected(const TopicWindow& window) {
  QStringList names;
  for (const QRadioButton* option : Options(window))
    if (option->isChecked()) names << option->objectName();
  return names.join(",");
}

}  // namespace

class TemperatureWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void optionsFormOneGroupWithNoneSelectedAtFirst();
  void everyDirectionReplacesTheInput_data();
  void everyDirectionReplacesTheInput();
  void aCommaSeparatorIsReadBackWhole();
};

void TemperatureWindowTest::optionsFormOneGroupWithNoneSelectedAtFirst() {
  Program program;
  program.registry.show(FormId::Temperature);
  auto& window = program.form<TopicWindow>(FormId::Temperature);
  QCOMPARE(Selected(window), QString());
  // An option paints no background of its own, so the window's colour shows round its caption.
  const QImage shot = window.grab().toImage();
  const QColor background = window.palette().color(QPalette::Window);
  for (const QRadioButton* option : Options(window)) {
    // The top-right pixel of each option, a corner its caption does not reach.
    const QPoint corner = option->mapTo(&window, QPoint(option->width() - 1, 0));
    QCOMPARE(shot.pixelColor(corner * shot.devicePixelRatio()), background);
  }
  // Compared exactly, so the space at the end of the fifth caption must stay.
  QCOMPARE(window.options(temperature::conversion)[4]->text(),
           QStringLiteral(u"من كلفن إلى فهرنهايت "));

  QTest::keyClicks(window.box(temperature::degrees), "100");
  QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
  QCOMPARE(window.box(temperature::degrees)->text(),
           QStringLiteral("100"));  // nothing selected, nothing written

  // Selecting the third option first lets the next step show that choosing the first one unchecks
  // it.
  QTest::mouseClick(window.options(temperature::conversion)[2], Qt::LeftButton);
  QCOMPARE(window.box(temperature::degrees)->text(),
           QStringLiteral("100"));  // selecting computes nothing
  QTest::mouseClick(window.options(temperature::conversion)[0], Qt::LeftButton);
  QCOMPARE(Selected(window), QStringLiteral("Option1"));

  // Option1 is Celsius to Fahrenheit: 100 gives 100 × 9/5 + 32 = 212, and the next click converts
  // the shown 212 again, giving 381.6 + 32 = 413.6.
  QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
  QCOMPARE(window.box(temperature::degrees)->text(), QStringLiteral("212"));
  QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
  QCOMPARE(window.box(temperature::degrees)->text(), QStringLiteral("413.6"));
  QVERIFY(program.messages.shown.empty());
}

void TemperatureWindowTest::everyDirectionReplacesTheInput_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  // Worked cases: -40 is the same in both scales; an empty box counts as 0, so (0 − 32) × 5/9 =
  // -17.7777777777778; "25abc" reads as 25, so 25 + 273 = 298; Kelvin is offset by 273, so 273 K
  // gives 32 °F.
  QTest::newRow("C to F, -40") << "Option1"
                               << "-40"
                               << "-40";
  QTest::newRow("F to C, 212") << "Option2"
                               << "212"
                               << "100";
  QTest::newRow("F to C, empty box") << "Option2"
                                     << ""
                                     << "-17.7777777777778";
  QTest::newRow("C to K, 0") << "Option3"
                             << "0"
                             << "273";
  QTest::newRow("C to K, text after the number") << "Option3"
                                                 << "25abc"
                                                 << "298";
  QTest::newRow("K to C, 300") << "Option4"
                               << "300"
                               << "27";
  QTest::newRow("K to F, 273") << "Option5"
                               << "273"
                               << "32";
  QTest::newRow("F to K, 32") << "Option6"
                              << "32"
                              << "273";
}

void TemperatureWindowTest::everyDirectionReplacesTheInput() {
  QFETCH(QString, option);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  Program program;
  program.registry.show(FormId::Temperature);
  auto& window = program.form<TopicWindow>(FormId::Temperature);
  // The degrees are typed before the option is chosen, and the calculation comes last.
  QTest::keyClicks(window.box(temperature::degrees), typed);
  QTest::mouseClick(window.findChild<QRadioButton*>(option), Qt::LeftButton);
  QTest::mouseClick(window.calculateButton(), Qt::LeftButton);
  QCOMPARE(window.box(temperature::degrees)->text(), shown);
  QVERIFY(program.messages.shown.empty());
}

// The result is written with the user's separator, and the box reads it back whole on the next
// click.
void TemperatureWindowTest::aCommaSeparatorIsReadBackWhole() {
  // The program is made with a comma as its decimal separator.
  Program program(u',');
  program.registry.show(FormId::Temperature);
  auto& window = program.form<TopicWindow>(FormId::Temperature);
  QTest::keyClicks(window.box(temperature::degrees), "100");
  window.options(temperature::conversion)[0]->click();
  window.calculateButton()->click();
  window.calculateButton()->click();
  QCOMPARE(window.box(temperature::degrees)->text(), QStringLiteral("413,6"));
  // Had the box stopped reading at the comma, 413 would give 775.4; reading 413,6 whole gives
  // 744.48 + 32 = 776.48.
  window.calculateButton()->click();
  QCOMPARE(window.box(temperature::degrees)->text(), QStringLiteral("776,48"));  // from 413,6
}

QTEST_MAIN(TemperatureWindowTest)
#include "test_temperature_window.moc"
