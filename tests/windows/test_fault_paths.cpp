// Every fault path of every window, end to end: the box is captioned "Numora", says first in one
// sentence what went wrong and where to look, and names the fault by number and name; afterwards
// the results that the same click wrote before the fault show them, the results it stopped before
// are empty, and every other text of every window is as it was.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <map>

#include "tests/windows/Harness.h"

using namespace numora;
using numora::testing::Program;

namespace {

using Texts = std::map<QString, QString>;  // "window/control" -> text

// Builds a map from "window number/object name" to the text of every line edit and label under
// each window's client area, for windows 1 to kFormCount; it reads windows through created(), so
// each one must already exist, as the test's first loop ensures by calling form() for every
// number.
Texts Snapshot(const Program& program) {
  Texts texts;
  for (int n = 1; n <= kFormCount; ++n) {
    const FormWindow* window = program.registry.created(static_cast<FormId>(n));
    const QString prefix = QString::number(n) + "/";
    // The layout's own fields; the solution panel says what the click did, and is tested apart.
    const QWidget* layout = window->clientArea();
    for (const QLineEdit* box : layout->findChildren<QLineEdit*>())
      texts[prefix + box->objectName()] = box->text();
    for (const QLabel* label : layout->findChildren<QLabel*>())
      texts[prefix + label->objectName()] = label->text();
  }
  return texts;
}

}  // namespace

// Runs a single data-driven slot, so each row of the table below becomes its own test case with a
// fresh Program.
class FaultPathTest : public QObject {
  Q_OBJECT

 private slots:
  void faultShowsItsBoxAndLeavesEveryOtherText_data();
  void faultShowsItsBoxAndLeavesEveryOtherText();
};

void FaultPathTest::faultShowsItsBoxAndLeavesEveryOtherText_data() {
  QTest::addColumn<FormId>("id");
  QTest::addColumn<QStringList>("inputs");  // name, text, name, text, ...
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("number");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("sentence");     // how the box begins
  QTest::addColumn<QStringList>("written");  // results written before the fault: name, text
  const QString invalid = u"استدعاء إجراء أو وسيطة غير صالحة"_qs;
  const QString overflow = u"تجاوز السعة"_qs;
  const QString byZero = u"القسمة على صفر"_qs;
  // Packs one row in column order; written defaults to empty, meaning the click writes no result
  // before its fault.
  auto row = [&](const char* tag, FormId id, QStringList inputs, const char* button, int number,
                 const QString& name, const char16_t* sentence, QStringList written = {}) {
    QTest::newRow(tag) << id << inputs << QString(button) << number << name
                       << QString::fromUtf16(sentence) << written;
  };
  row("roots, index 0", FormId::Root, {"Text1", "0", "Text2", "9"}, "Command1", 11, byZero,
      u"دليل الجذر لا يمكن أن يكون صفرا");
  row("roots, even root of -4", FormId::Root, {"Text1", "2", "Text2", "-4"}, "Command1", 5, invalid,
      u"لا جذر حقيقيا لعدد سالب");
  row("roots, beyond the range", FormId::Root, {"Text1", "0.5", "Text2", "1e200"}, "Command1", 6,
      overflow, u"الناتج أكبر مما يحسبه البرنامج");
  row("powers, fractional power of -8", FormId::Power, {"Text1", "-8", "Text2", "0.5"}, "Command1",
      5, invalid, u"لا يرفع عدد سالب إلى أس كسري");
  row("powers, 0 to a negative power", FormId::Power, {"Text1", "0", "Text2", "-1"}, "Command1", 11,
      byZero, u"لا يرفع الصفر إلى أس سالب");
  row("powers, unreadably large text", FormId::Power, {"Text1", "1e999", "Text2", "1"}, "Command1",
      6, overflow, u"العدد المكتوب في خانة «الأساس» أكبر");
  row("Pythagoras, huge leg", FormId::Pythagoras, {"Text1", "1e200", "Text2", "1"}, "Command2", 6,
      overflow, u"مربع الضلعين أكبر");
  row("quadratic, a = 0 and b > 0", FormId::Quadratic, {"Text1", "0", "Text2", "2", "Text3", "1"},
      "Command1", 11, byZero, u"مع A = 0 ليست المعادلة تربيعية");
  row("quadratic, a = 0 and b <= 0", FormId::Quadratic, {"Text1", "", "Text2", "", "Text3", ""},
      "Command1", 6, overflow, u"مع A = 0 ليست المعادلة تربيعية");
  row("quadratic, huge coefficients", FormId::Quadratic,
      {"Text1", "1e300", "Text2", "1", "Text3", "-1e300"}, "Command1", 6, overflow, u"المميز أكبر");
  row("triangle", FormId::Triangle, {"Text1", "1e200", "Text2", "1e200"}, "Command1", 6, overflow,
      u"المساحة أكبر");
  // The area 1e200 times 0 is 0 and is written, then the diagonal needs 1e200 squared, about
  // 1e400, which is beyond a double, so Label3 keeps "0".
  row("rectangle, diagonal after the area", FormId::Rectangle, {"Text1", "1e200", "Text2", "0"},
      "Command1", 6, overflow, u"طول القطر أكبر", {"Label3", "0"});
  row("trapezoid", FormId::Trapezoid, {"Text1", "1e300", "Text2", "1", "Text3", "1e300"},
      "Command1", 6, overflow, u"المساحة أكبر");
  row("circle", FormId::Circle, {"Text1", "1e200"}, "Command1", 6, overflow, u"المساحة أكبر");
  row("cuboid", FormId::Cuboid, {"Text1", "1e200", "Text2", "1e200", "Text3", "1e200"}, "Command1",
      6, overflow, u"المساحة الكلية أكبر");
  // The surface 4 × 3.14 × 1e206 gives 1.256E+207 and is written; the volume needs the radius
  // cubed, 1e309, which overflows.
  row("sphere, volume after the surface", FormId::Sphere, {"Text1", "1e103"}, "Command2", 6,
      overflow, u"الحجم أكبر", {"Label3", "1.256E+207"});
  row("cylinder", FormId::Cylinder, {"Text1", "1e200", "Text2", "1"}, "Command1", 6, overflow,
      u"الحجم أكبر");
  row("temperature", FormId::Temperature, {"Text1", "1.7e308", "Option1", "checked"}, "Command1", 6,
      overflow, u"الدرجة المحولة أكبر");
  // "S(3)" is clicked as a push button and its paired text is ignored, so the display gets 8, then
  // the button, then 0 before Command5.
  row("calculator, 8 / 0", FormId::Calculator, {"Text1", "8", "S(3)", "click", "Text1", "0"},
      "Command5", 11, byZero, u"لا قسمة على الصفر");
  row("calculator, 0 / 0", FormId::Calculator, {"Text1", "0", "S(3)", "click", "Text1", "0"},
      "Command5", 6, overflow, u"صفر مقسوم على صفر");
}

void FaultPathTest::faultShowsItsBoxAndLeavesEveryOtherText() {
  QFETCH(FormId, id);
  QFETCH(QStringList, inputs);
  QFETCH(QString, button);
  QFETCH(int, number);
  QFETCH(QString, name);
  QFETCH(QString, sentence);
  QFETCH(QStringList, written);
  Program program;
  // Fills every box and every Panel-framed label of every window with "7", so a stray write or
  // clear anywhere in the program changes the snapshot and fails the comparison.
  for (int n = 1; n <= kFormCount; ++n) {
    FormWindow& window = program.registry.form(static_cast<FormId>(n));
    // Something typed in every box and shown in every result of every window, to see that it
    // stays where it should.
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->setText("7");
    for (QLabel* label : window.findChildren<QLabel*>())
      if (label->frameShape() == QFrame::Panel) label->setText("7");
  }
  FormWindow& window = program.registry.form(id);
  program.registry.show(id);
  // The inputs are applied in pairs and in order; with an odd length, the last name is skipped by
  // the i + 1 bound.
  for (int i = 0; i + 1 < inputs.size(); i += 2) {
    QWidget* control = window.findChild<QWidget*>(inputs[i]);
    QVERIFY2(control != nullptr, qPrintable(inputs[i]));
    // Only line edits use the paired text; a radio button is checked and a push button is clicked
    // whatever the text says.
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(inputs[i + 1]);
    if (auto* option = qobject_cast<QRadioButton*>(control)) option->setChecked(true);
    if (auto* key = qobject_cast<QPushButton*>(control)) key->click();
  }
  // The snapshot is taken after typing but before the click, so the typed inputs are part of what
  // must survive the fault.
  Texts expected = Snapshot(program);
  // The click's results that the fault stopped before are emptied.
  const QString prefix = QString::number(static_cast<int>(id)) + "/";
  // Every Panel result of the faulting window is first expected empty; the written pairs below
  // then restore the results set before the fault.
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->frameShape() == QFrame::Panel) expected[prefix + label->objectName()] = "";
  // In the quadratic window, the Text4 and Text5 boxes are also expected to be emptied by the
  // click.
  if (id == FormId::Quadratic) expected[prefix + "Text4"] = expected[prefix + "Text5"] = "";
  for (int i = 0; i + 1 < written.size(); i += 2)
    expected[QString::number(static_cast<int>(id)) + "/" + written[i]] = written[i + 1];

  window.findChild<QPushButton*>(button)->click();

  // Exactly one box is recorded, so a fault that also shows a second box, or none, fails here.
  QCOMPARE(program.messages.shown.size(), std::size_t{1});
  const Message& box = program.messages.shown[0];
  QCOMPARE(box.caption, QStringLiteral("Numora"));
  QCOMPARE(box.icon, Message::Icon::Critical);
  // The number is followed by a colon, for example "11:" for the division rows and "6:" for the
  // overflow rows.
  QVERIFY2(box.text.contains(QString::number(number) + ":"), qPrintable(box.text));
  QVERIFY2(box.text.contains(name), qPrintable(box.text));
  // section('\n', 0, 0) is the first line, so the sentence must open the box and not appear later
  // in its text.
  QVERIFY2(box.text.section('\n', 0, 0).contains(sentence), qPrintable(box.text));
  QCOMPARE(Snapshot(program), expected);
  // The fault must not reach program.end, so the program keeps running after the box.
  QCOMPARE(program.end.calls, 0);
  // Only the faulting window is left visible, so no other window was opened or shown by the fault.
  QCOMPARE(program.visible(), std::vector<FormWindow*>{&window});
}

QTEST_MAIN(FaultPathTest)
#include "test_fault_paths.moc"
