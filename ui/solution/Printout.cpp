/*
 * Lays out the printout of one topic window's calculation on a PrintDocument and paints it, or,
 * through WritePdf, on the PDF device that WritePdfFile hands over. The order of calls is the
 * order on paper: the title, the date, then either the formulas in words (no solution yet) or the
 * problem, its figure, the inputs, the working and the answer. The last call, paint, ends the
 * document and carries the device's failure back as false.
 */
#include "ui/solution/Printout.h"

#include <QDate>
#include <QLocale>
#include <vector>

#include "number/Bidi.h"
#include "ui/platform/Utf16Text.h"
#include "ui/solution/PrintDocument.h"

namespace numora {

bool PrintCalculation(const PrintedCalculation& calculation, QPagedPaintDevice& device) {
  PrintDocument printout(device);
  printout.title(calculation.title);
  // The date in Arabic words, its numbers in the region's digits as every other number.
  QString date = QLocale(QLocale::Arabic).toString(QDate::currentDate(), QLocale::LongFormat);
  // digitValue gives a digit's worth whatever its script, so a 7 becomes the character seven
  // places after the notation's zero; characters that are not digits stay as they are.
  for (QChar& c : date)
    if (c.isDigit()) c = QChar(calculation.notation.zero + c.digitValue());
  printout.line(QStringLiteral(u"التاريخ: ") + date);

  const std::optional<Solution>& solution = calculation.solution;
  if (!solution) {
    printout.heading(QStringLiteral(u"لم يحسب شيء بعد. الصيغ:"));
    for (const std::u16string& formula : calculation.formulasInWords)
      printout.line(ToQString(formula));
  } else {
    // The out-of-date sentence comes before any heading and in bold, so it is read before the
    // solution it warns about.
    if (!calculation.outOfDate.empty())
      printout.line(ToQString(calculation.outOfDate) +
                        QStringLiteral(u" المطبوع هنا هو الحل بالمدخلات التي حُسب بها."),
                    true);
    // As a textbook sets a worked example out: the problem with its figure, what was given,
    // the working, and the answer last.
    const FormulaDirection direction = calculation.direction;
    using Kind = SolutionLine::Kind;
    // Each list keeps only the kinds it names, and the three are printed in the order problem,
    // working, answer, whatever order they have in the solution.
    const std::vector<SolutionLine> problem = LinesOf(*solution, {Kind::Problem});
    const std::vector<SolutionLine> steps =
        LinesOf(*solution, {Kind::Step, Kind::NextStep, Kind::Exact, Kind::Reason, Kind::Note});
    const std::vector<SolutionLine> answer = LinesOf(*solution, {Kind::Answer});
    if (!problem.empty()) {
      printout.heading(QStringLiteral(u"المسألة"));
      printout.solution(problem, direction);
    }
    printout.figure(calculation.figure, direction);
    printout.heading(QStringLiteral(u"المدخلات"));
    for (const SolutionInput& input : solution->inputs)
      printout.line(
          ToQString(input.name) + QStringLiteral(u": ") +
          (input.text.empty() ? QStringLiteral(u"(فارغة)") : ToQString(Isolate(input.text))));
    printout.heading(QStringLiteral(u"الحل"));
    printout.solution(steps, direction);
    if (!answer.empty()) {
      // There is no endTogether: the answer's heading and lines stay together up to the end of the
      // document, so the heading is never left alone at the foot of a page.
      printout.keepTogether();
      printout.heading(QStringLiteral(u"الجواب"));
      printout.solution(answer, direction);
    }
  }
  return printout.paint();
}

bool WritePdf(const PrintedCalculation& calculation, const QString& path) {
  // The calculation is captured by reference, so it must live until WritePdfFile returns.
  return WritePdfFile(path, calculation.title, [&calculation](QPagedPaintDevice& device) {
    return PrintCalculation(calculation, device);
  });
}

}  // namespace numora
