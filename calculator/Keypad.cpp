/*
 * Turns typed characters into calculator keys, including the multiplication, division and Arabic
 * decimal signs. It also decides whether a digit or point key should be typed into the display box
 * as plain text, and words the sentence shown for each kind of calculation fault.
 */
#include "calculator/Keypad.h"

#include "number/Fault.h"

namespace numora {

std::optional<CalculatorKey> KeyForCharacter(char16_t c) {
  switch (c) {
    case u'+':
      return CalculatorKey::Operator(Operation::Add);
    case u'-':
      return CalculatorKey::Operator(Operation::Subtract);
    case u'*':
    case u'\u00D7':
      return CalculatorKey::Operator(Operation::Multiply);
    case u'/':
    case u'\u00F7':
      return CalculatorKey::Operator(Operation::Divide);
    case u'=':
      return CalculatorKey::Equals();
    case u'.':
    case u',':
    case u'\u066B':
      return CalculatorKey::Point();
    default:
      break;
  }
  // Three runs of ten digits are accepted: ASCII, Arabic-Indic and extended Arabic-Indic. For
  // example, U+0663 gives digit 3.
  for (const char16_t zero : {u'0', u'\u0660', u'\u06F0'}) {
    if (c >= zero && c <= zero + 9) return CalculatorKey::Digit(c - zero);
  }
  return std::nullopt;
}

bool GoesInAsText(const CalculatorKey& key, const CalculatorState& state,
                  std::u16string_view displayText) {
  if (key.kind != CalculatorKey::Kind::Digit && key.kind != CalculatorKey::Kind::Point) {
    return false;
  }
  // A key is left to the state machine only when a new number is awaited and the box still shows
  // the state's display.
  return !(state.awaitsNumber() && displayText == state.display());
}

std::u16string CalculatorFaultSentence(FaultKind kind) {
  return std::u16string(FaultTexts{
      .divisionByZero = u"لا قسمة على الصفر: اكتب عددا غير الصفر بعد مفتاح القسمة.",
      .typeMismatch = u"ما في شاشة الحاسبة ليس عددا.",
      .otherwise =
          u"لا يحسب هذا الناتج: إما أنه أكبر مما تحسبه الحاسبة وإما أنه صفر مقسوم على صفر.",
  }[kind]);
}

}  // namespace numora
