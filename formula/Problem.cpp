/*
 * Replaces each "{name}" in a sentence with the pupil's number for that name, written in the
 * notation and with the unit, and returns the filled sentence as a Problem's text.
 */
#include "formula/Problem.h"

#include "typeset/Notation.h"

namespace numora {

std::optional<Problem> Stated(std::u16string_view sentence, const Values& values, Notation notation,
                              Unit unit) {
  Problem problem;
  while (!sentence.empty()) {
    const std::size_t open = sentence.find(u'{');
    // Searching from the '{' skips any earlier '}'; when no '{' was found, this search also yields
    // npos.
    const std::size_t close = sentence.find(u'}', open);
    if (open == std::u16string_view::npos || close == std::u16string_view::npos) {
      problem.text += sentence;
      break;
    }
    const double* number = values.find(sentence.substr(open + 1, close - open - 1));
    // A name with no read value fails the whole problem.
    if (number == nullptr) return std::nullopt;
    problem.text += sentence.substr(0, open);
    problem.text += IsolatedMeasure(NumberToText(*number, notation), unit, notation);
    // Drops everything through the '}', so the next pass scans only the rest.
    sentence.remove_prefix(close + 1);
  }
  return problem;
}

}  // namespace numora
