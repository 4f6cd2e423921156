/*
 * Rewrites formulas and numbers into a notation style's letters, signs, units and digits. A fixed
 * table maps each name the formulas declare to its Arabic and Latin letter; Notation::letter and
 * isLetter both search it. Written walks a Math tree and sends each row through RowParts, which
 * joins a prefix minus to the number after it and drops a × that LetterFactor, using isLetter,
 * judges a textbook would leave out. The free functions derive a style's direction and numerals,
 * pick a region's style, and keep styles and length units under string keys.
 */
#include "typeset/Notation.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "number/Bidi.h"

namespace numora {
namespace {

// The names the formulas declare, each with its letter in Arabic and in Latin; a name in words
// is in none of them.
struct Letter {
  std::u16string_view name, arabic, latin;
};
// Latin letters are not unique: "B", "ق" and "ق٢" all give "b", so a Latin letter cannot be mapped
// back to its name.
constexpr std::array kLetters{
    Letter{u"A", u"أ", u"a"},           Letter{u"B", u"ب", u"b"},   Letter{u"C", u"جـ", u"c"},
    Letter{u"س", u"س", u"x"},           Letter{u"ص", u"ص", u"y"},   Letter{u"نق", u"نق", u"r"},
    Letter{u"ع", u"ع", u"h"},           Letter{u"ل", u"ل", u"L"},   Letter{u"ض", u"ض", u"l"},
    Letter{u"ق", u"ق", u"b"},           Letter{u"ق١", u"ق١", u"B"}, Letter{u"ق٢", u"ق٢", u"b"},
    Letter{u"المميز", u"المميز", u"Δ"},
};

// A linear search that returns the first entry whose name matches exactly; null for any name not
// in the table, such as a name in words.
const Letter* Find(std::u16string_view name) {
  const auto* found = std::find_if(kLetters.begin(), kLetters.end(),
                                   [name](const Letter& letter) { return letter.name == name; });
  return found == kLetters.end() ? nullptr : found;
}

using Kind = Math::Kind;

// A part a textbook sets beside what multiplies it: a letter, π, a letter's power.
bool LetterFactor(const Math& part, const Notation& notation) {
  switch (part.kind()) {
    case Kind::Name:
      return notation.isLetter(part.text());
    case Kind::Pi:
      return true;
    case Kind::Power:
      return LetterFactor(part[0], notation);
    default:
      return false;
  }
}

bool Multiplies(const Math& part) { return part.kind() == Kind::Sign && part.text() == u"×"; }

// A row's parts in the notation: a prefix minus joined to the number after it, and the
// multiplication signs a textbook leaves out.
std::vector<Math> RowParts(const Math& row, const Notation& notation) {
  std::vector<Math> parts;
  const std::vector<Math>& in = row.parts();
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Math& part = in[i];
    // A prefix "-" before the number "5" becomes the single number "-5", and i steps past the
    // number so it is not pushed again; a number that already starts with "-" is left apart, which
    // avoids "--5".
    if (part.kind() == Kind::Sign && part.prefix() && part.text() == u"-" && i + 1 < in.size() &&
        in[i + 1].kind() == Kind::Number && !in[i + 1].text().starts_with(u'-')) {
      parts.push_back(MathNumber(u"-" + in[++i].text()));
      continue;
    }
    // A non-empty parts means i > 0, so in[i - 1] exists. before is read from the input row, not
    // from what was pushed, so it is the part as the formula declares it.
    if (Multiplies(part) && !parts.empty() && i + 1 < in.size()) {
      const Math& before = in[i - 1];
      const Math& after = in[i + 1];
      // 2 × π and 2 × (row) lose the sign; 2 × 3 keeps it, as does a sign after another sign or
      // after words.
      const bool beside = before.kind() != Kind::Sign && before.kind() != Kind::Words &&
                          (LetterFactor(after, notation) ||
                           (after.kind() == Kind::Parens && after[0].kind() == Kind::Row &&
                            (before.kind() == Kind::Number || LetterFactor(before, notation))));
      // The dropped sign leaves the two factors side by side; the typesetter spaces them.
      if (beside) continue;
    }
    parts.push_back(Written(part, notation));
  }
  return parts;
}

}  // namespace

std::u16string Notation::letter(std::u16string_view name) const {
  const Letter* found = Find(name);
  // Names in words come back unchanged, in every notation.
  if (found == nullptr) return std::u16string(name);
  if (latin()) return std::u16string(found->latin);
  // A letter's index in the notation's digits: "ق١", or "ق1" with Western digits.
  std::u16string arabic(found->arabic);
  // Only Arabic-Indic digits are shifted onto the notation's zero: with zero "0", "ق١" becomes
  // "ق1"; with zero "٠" it stays.
  for (char16_t& c : arabic)
    if (c >= u'\u0660' && c <= u'\u0669') c = static_cast<char16_t>(zero + (c - u'\u0660'));
  return arabic;
}

bool Notation::isLetter(std::u16string_view name) const {
  const Letter* found = Find(name);
  // The discriminant is a word in Arabic and a letter, Δ, in Latin.
  return found != nullptr && (latin() || found->arabic.size() <= 2);
}

std::u16string_view Notation::pairSeparator() const {
  // With a comma as the decimal mark, a comma between numbers would be misread, so a semicolon
  // takes its place.
  if (separator == u',') return u";";
  return latin() ? u"," : u"،";
}

std::u16string Notation::unitSign(Unit unit) const {
  const bool inLatin = latin();
  std::u16string_view length;
  // LengthUnit::None leaves length empty, which makes the sign of a length, an area and a volume
  // empty too.
  switch (lengths) {
    case LengthUnit::None:
      break;
    case LengthUnit::Centimetre:
      length = inLatin ? u"cm" : u"سم";
      break;
    case LengthUnit::Millimetre:
      length = inLatin ? u"mm" : u"مم";
      break;
    case LengthUnit::Metre:
      length = inLatin ? u"m" : u"م";
      break;
  }
  switch (unit) {
    case Unit::None:
      return {};
    case Unit::Length:
      return std::u16string(length);
    // Raised as an exponent is in a formula's text ("نق²"), in every notation's digits.
    case Unit::Area:
      return length.empty() ? std::u16string() : std::u16string(length) + u"²";
    case Unit::Volume:
      return length.empty() ? std::u16string() : std::u16string(length) + u"³";
    case Unit::Celsius:
      return inLatin ? u"°C" : u"°س";
    case Unit::Fahrenheit:
      return inLatin ? u"°F" : u"°ف";
    case Unit::Kelvin:
      return inLatin ? u"K" : u"كلفن";
  }
  return {};
}

std::u16string Notation::withUnit(std::u16string_view number, Unit unit) const {
  const std::u16string sign = unitSign(unit);
  // The no-break space is also the mark NumberBeforeUnit cuts at.
  return sign.empty() ? std::u16string(number) : std::u16string(number) + u'\u00A0' + sign;
}

std::optional<Math> UnitMath(Unit unit, const Notation& notation) {
  const std::u16string sign = notation.unitSign(unit);
  if (sign.empty()) return std::nullopt;
  // Area and volume are built as a power, so their exponent is raised and set in the notation's
  // digits: with zero "٠" an area gets "٢". A non-empty area or volume sign means the length sign
  // is non-empty too.
  if (unit != Unit::Area && unit != Unit::Volume) return MathWords(sign);
  const char16_t power = static_cast<char16_t>(notation.zero + (unit == Unit::Area ? 2 : 3));
  return MathPower(MathWords(notation.unitSign(Unit::Length)),
                   MathNumber(std::u16string(1, power)));
}

FormulaDirection StyleDirection(NotationStyle style) {
  return style == NotationStyle::Moroccan ? FormulaDirection::LeftToRight
                                          : FormulaDirection::RightToLeft;
}

Numerals StyleNumerals(NotationStyle style) {
  // The Mashriq gets U+066B, the Arabic decimal separator, and Arabic-Indic digits; every other
  // style gets "," and ASCII digits.
  return style == NotationStyle::Mashriq ? Numerals(u'\u066B', u'\u0660') : Numerals(u',', u'0');
}

// ("ar", "EG") gives Mashriq, ("ar", "MA") and ("fr", "EG") give Moroccan. Maghreb is never
// returned here.
NotationStyle RegionStyle(std::string_view language, std::string_view territory) {
  if (language != "ar") return NotationStyle::Moroccan;
  if (territory == "MA" || territory == "DZ" || territory == "TN") return NotationStyle::Moroccan;
  return NotationStyle::Mashriq;
}

Notation NotationOf(NotationStyle style, NotationStyle regionStyle, Numerals regionNumerals,
                    std::optional<FormulaDirection> direction) {
  // A region's own numerals are kept only when the style is the region's: a Mashriq region whose
  // pupil picks Maghreb gets "," and ASCII digits. lengths keeps its default, None.
  return Notation(style == regionStyle ? regionNumerals : StyleNumerals(style), style,
                  direction.value_or(StyleDirection(style)));
}

std::string_view StyleKey(NotationStyle style) {
  switch (style) {
    case NotationStyle::Mashriq:
      return "mashriq";
    case NotationStyle::Maghreb:
      return "maghreb";
    case NotationStyle::Moroccan:
      return "moroccan";
  }
  return {};
}

std::optional<NotationStyle> StyleOfKey(std::string_view key) {
  // Keys are matched exactly; any other key, the empty one included, gives none.
  for (const NotationStyle style :
       {NotationStyle::Mashriq, NotationStyle::Maghreb, NotationStyle::Moroccan})
    if (StyleKey(style) == key) return style;
  return std::nullopt;
}

std::string_view LengthUnitKey(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::None:
      return "none";
    case LengthUnit::Centimetre:
      return "cm";
    case LengthUnit::Millimetre:
      return "mm";
    case LengthUnit::Metre:
      return "m";
  }
  return {};
}

std::optional<LengthUnit> LengthUnitOfKey(std::string_view key) {
  for (const LengthUnit unit :
       {LengthUnit::None, LengthUnit::Centimetre, LengthUnit::Millimetre, LengthUnit::Metre})
    if (LengthUnitKey(unit) == key) return unit;
  return std::nullopt;
}

// Numbers, signs and words pass through untouched, so their digits are not converted here.
Math Written(const Math& math, const Notation& notation) {
  switch (math.kind()) {
    case Kind::Name:
      return MathName(notation.letter(math.text()));
    case Kind::Pi:
      return MathPi(std::u16string(notation.pi()));
    case Kind::Number:
    case Kind::Sign:
    case Kind::Words:
      return math;
    case Kind::Row:
      return MathRow(RowParts(math, notation));
    // Fractions, powers, roots, bars, parentheses and mixed numbers are rebuilt with written parts
    // and keep their own flags. Outside the Mashriq a root is marked upright, which tells the
    // layout to keep the sign unmirrored in a right-to-left formula.
    default: {
      std::vector<Math> parts;
      for (const Math& part : math.parts()) parts.push_back(Written(part, notation));
      Math out = MathWithParts(math, std::move(parts));
      return math.kind() == Kind::Root && !notation.mirroredRadical() ? MathUpright(out) : out;
    }
  }
  return math;
}

std::u16string IsolatedNumber(std::u16string_view number) {
  return LeftToRightIsolate(LeftToRightNumbers(number));
}

std::u16string IsolatedMeasure(std::u16string_view number, Unit unit, const Notation& notation) {
  // In a Latin notation the number and its unit form one left-to-right run; otherwise only the
  // number is isolated and the Arabic unit follows it in the sentence's direction.
  if (notation.latin())
    return LeftToRightIsolate(notation.withUnit(LeftToRightNumbers(number), unit));
  return notation.withUnit(IsolatedNumber(number), unit);
}

std::u16string MeasureLabel(std::u16string_view number, Unit unit, const Notation& notation) {
  // Without a unit the number is returned as given, with no isolating marks.
  if (notation.unitSign(unit).empty()) return std::u16string(number);
  return IsolatedMeasure(number, unit, notation);
}

}  // namespace numora
