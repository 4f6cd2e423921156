/*
 * Turns a worksheet choice into a PrintedSheet and paints it. MakeSheet asks ComposeSheet for the
 * copies, works out each exercise with its own topic, and gathers per copy the details, footer
 * mark, common rounding, key title and entries. PrintSheet then lays out each copy and its key
 * with PrintCopy and PrintKey on one PrintDocument, with the keys after each copy or all at the
 * end. Each of these starts with newPage, so each copy and each key is a run of its own with its
 * own footer. Both stages report progress and stop when it returns false; a stopped print is
 * abandoned, not painted.
 */
#include "ui/solution/Worksheet.h"

#include "ui/platform/Utf16Text.h"
#include "ui/solution/PrintDocument.h"

namespace numora {
namespace {

// A figure's room beside an exercise, in centimetres; a figure of many labels (three thermometers
// with their scales) has a wider room of its own under the exercise's words, where its labels
// stand beside their points.
constexpr qreal kFigureWidth = 6, kFigureHeight = 4;
// A figure goes wide once it has more than kLabelsBeside labels: 9 labels put it under the words,
// 8 keep it beside them.
constexpr qreal kWideFigureWidth = 10, kWideFigureHeight = 4.5;
constexpr std::size_t kLabelsBeside = 8;

PrintDocument::Footer FooterOf(std::u16string mark, Notation notation) {
  // The lambda owns its copy of the mark, because the footer is called later, once for each page
  // of the run.
  return [mark = std::move(mark), notation](int page, int pages) {
    return ToQString(PageFooter(page, pages, mark, notation));
  };
}

// Each exercise told to the progress as it is printed; false when the progress stops it.
bool PrintCopy(PrintDocument& page, const PrintedSheet& sheet, const PrintedSheet::Copy& copy,
               const std::function<bool()>& printed) {
  // newPage comes first, so the earlier run is painted with its own footer before this copy's
  // footer takes over.
  page.newPage();
  page.footer(FooterOf(copy.mark, sheet.notation));
  page.title(ToQString(sheet.title));
  page.line(ToQString(copy.details));
  page.line(ToQString(kNameLine), true);
  page.line(ToQString(MarkLine(static_cast<int>(copy.entries.size()), sheet.notation)), true);
  if (!copy.rounding.empty()) page.line(ToQString(copy.rounding));
  int number = 0;
  for (const SheetEntry& entry : copy.entries) {
    // Each exercise is kept whole on one page where it fits; endTogether closes it once its rules
    // are written.
    page.keepTogether();
    const bool wide = entry.figure.labels.size() > kLabelsBeside;
    // The beside room is opened before the heading, so the figure stands beside the heading, the
    // problem, the question and the ruled lines up to endBeside.
    if (!entry.figure.paths.empty() && !wide)
      page.beside(entry.figure, sheet.direction, kFigureWidth, kFigureHeight);
    page.heading(ToQString(ExerciseHeading(++number, sheet.notation)));
    page.solution(entry.problem, sheet.direction);
    page.line(ToQString(entry.asked));
    if (!entry.figure.paths.empty() && wide)
      page.figure(entry.figure, sheet.direction, kWideFigureWidth, kWideFigureHeight);
    page.rules(AnswerLines(entry));
    page.endBeside();
    page.endTogether();
    // Counts one exercise; a stop leaves the rest of the copy unwritten.
    if (!printed()) return false;
  }
  return true;
}

bool PrintKey(PrintDocument& page, const PrintedSheet& sheet, const PrintedSheet::Copy& copy,
              const std::function<bool()>& printed) {
  page.newPage();
  page.footer(FooterOf(u"مفتاح الإجابات: " + copy.mark, sheet.notation));
  page.title(ToQString(copy.keyTitle));
  page.line(ToQString(sheet.title + u"، " + copy.details));
  int number = 0;
  for (const SheetEntry& entry : copy.entries) {
    page.keepTogether();
    page.heading(ToQString(ExerciseHeading(++number, sheet.notation)));
    page.solution(entry.problem, sheet.direction);
    // An equation without a real root has no answer: its working says why.
    if (!entry.answers.empty()) {
      page.heading(QStringLiteral(u"الجواب"));
      page.solution(entry.answers, sheet.direction);
    }
    // The decimal answers, where there are any, in bold under the exact ones.
    if (!entry.rounded.empty()) page.line(ToQString(entry.rounded), true);
    page.heading(QStringLiteral(u"الحل"));
    page.solution(entry.working, sheet.direction);
    page.endTogether();
    if (!printed()) return false;
  }
  return true;
}

}  // namespace

PrintedSheet MakeSheet(const WorksheetChoice& choice, Notation notation,
                       FormulaDirection direction) {
  // With an empty Progress the check in the other overload never stops, so the optional always
  // holds a sheet here.
  return *MakeSheet(choice, notation, direction, Progress{});
}

std::optional<PrintedSheet> MakeSheet(const WorksheetChoice& choice, Notation notation,
                                      FormulaDirection direction, const Progress& progress) {
  SheetRequest request{.topics = {},
                       .count = choice.count,
                       .level = choice.level,
                       .seed = choice.seed,
                       .copies = choice.copies};
  std::vector<std::u16string> captions;
  for (const SheetTopic& topic : choice.topics) {
    request.topics.push_back(topic.topic->exercises);
    captions.push_back(topic.caption);
  }
  PrintedSheet sheet{.title = SheetTitle(captions),
                     .notation = notation,
                     .direction = direction,
                     .keys = choice.keys,
                     .copies = {}};
  const std::vector<SheetCopy> copies = ComposeSheet(request);
  int total = 0, done = 0;
  // The total covers every copy before any work starts: 2 copies of 10 exercises give 20, and done
  // runs from 1 to 20 across the copies.
  for (const SheetCopy& copy : copies) total += static_cast<int>(copy.exercises.size());
  for (std::size_t at = 0; at < copies.size(); ++at) {
    const int copy = static_cast<int>(at) + 1;
    PrintedSheet::Copy printed{
        .details = SheetDetails(choice.level, copies[at].seed, copy, choice.copies, notation),
        .mark = CopyMark(copies[at].seed, copy, choice.copies, notation),
        .rounding = CommonRounding(copies[at].exercises),
        .keyTitle = KeyTitle(copy, choice.copies, notation),
        .entries = {}};
    for (const SheetExercise& item : copies[at].exercises) {
      const Topic& topic = *choice.topics[item.topic].topic;
      const WorkedExercise worked = WorkOut(topic, item.exercise, notation);
      SheetEntry entry =
          EntryOf(item.exercise, worked, FigureOfSolution(worked.solution, topic.figure, notation),
                  notation);
      // Where the copy's rounding is printed once at its head, the question is written again with
      // false as its second argument.
      if (!printed.rounding.empty()) entry.asked = AskedSentence(item.exercise, false, notation);
      printed.entries.push_back(std::move(entry));
      // A stop drops everything worked out so far; no partial sheet is returned.
      if (progress && !progress(++done, total)) return std::nullopt;
    }
    sheet.copies.push_back(std::move(printed));
  }
  return sheet;
}

bool PrintSheet(const PrintedSheet& sheet, QPagedPaintDevice& device, const Progress& progress) {
  int total = 0, done = 0;
  for (const PrintedSheet::Copy& copy : sheet.copies)
    total += 2 * static_cast<int>(copy.entries.size());
  // Without a progress, printed always goes on.
  const std::function<bool()> printed = [&] { return !progress || progress(++done, total); };
  PrintDocument page(device);
  bool going = true;
  for (const PrintedSheet::Copy& copy : sheet.copies) {
    // Once going is false, the && skips every further PrintCopy and PrintKey call.
    going = going && PrintCopy(page, sheet, copy, printed);
    if (sheet.keys == KeysPlace::AfterEachCopy)
      going = going && PrintKey(page, sheet, copy, printed);
  }
  if (sheet.keys == KeysPlace::AtTheEnd)
    for (const PrintedSheet::Copy& copy : sheet.copies)
      going = going && PrintKey(page, sheet, copy, printed);
  if (!going) {
    // The document is given up rather than painted, so a printer's job is cancelled instead of
    // sent in part.
    page.abandon();
    return false;
  }
  return page.paint();
}

bool WriteSheetPdf(const PrintedSheet& sheet, const QString& path, const Progress& progress) {
  // The sheet and progress are captured by reference; they must live until WritePdfFile returns.
  return WritePdfFile(path, ToQString(sheet.title), [&](QPagedPaintDevice& device) {
    return PrintSheet(sheet, device, progress);
  });
}

}  // namespace numora
