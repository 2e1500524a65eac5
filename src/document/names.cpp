/*
 * Finds records by name with linear scans of the document's tables, checks a dialog's edit text
 * against those tables, and reads typed numbers. CheckObjectName ties these together: it trims the
 * text and converts it to the stored code page, then, by kind, tests it as a number, validates and
 * decorates it as a new point name that must not be taken, or requires an existing point, line or
 * segment, plane or circle. IsNumber, WholePart and ParseReal share one grammar: an optional
 * minus, digits and at most one point or comma.
 */
#include "document/names.h"

#include <cstdint>

#include "document/refusal_texts.h"

namespace tekra {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

// A Czech user writes a decimal comma; the program itself writes a point.
constexpr std::string_view kDecimalSeparators = ".,";
// Must agree with kDecimalSeparators: IsNumber counts separators with this test but cuts the whole
// part at the first character of that set.
bool IsDecimalSeparator(char c) {
  return c == '.' || c == ',';
}

// The bound WholePart enforces, the largest signed 32-bit value.
constexpr std::uint64_t kLargestWholePart = 2147483647;
// ParseReal keeps at most this many fraction digits, so the fraction fits a uint64_t: eighteen
// nines stay below 2^64, about 1.8e19.
constexpr int kMostFractionDigits = 18;

// The whole part of a number text (its digits), or nothing above the limit.
std::optional<std::uint64_t> WholePart(std::string_view digits) {
  std::uint64_t v = 0;
  for (char c : digits) {
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
    // Testing after each digit stops before v can overflow, since v is at most 2147483647 when
    // multiplied. For example, "2147483648" fails at its last digit. Callers pass digits only, and
    // an empty view gives 0.
    if (v > kLargestWholePart) return std::nullopt;
  }
  return v;
}

}  // namespace

// Points are searched before TracePoints, so a name held by both yields the Points record.
std::optional<TPointRec> FindPoint(const Document& doc, std::string_view name) {
  for (int i = 1; i <= doc.PointCount(); ++i)
    if (doc.Points[i].Name == name) return doc.Points[i];
  for (int i = 1; i <= doc.TracePointCount(); ++i)
    if (doc.TracePoints[i].Name == name) return doc.TracePoints[i];
  return std::nullopt;
}

// Either order matches, so "A B" and "B A" find the same segment.
std::optional<TSegmentRec> FindSegment(const Document& doc, std::string_view name) {
  for (int i = 1; i <= doc.SegmentCount(); ++i) {
    const TSegmentRec& s = doc.Segments[i];
    if (s.Name == name || s.RevName == name) return s;
  }
  return std::nullopt;
}

// Lines win over TraceLines for a shared name. The table and 1-based index let a caller reach the
// stored record, not only the returned copy.
std::optional<FoundLine> FindLine(const Document& doc, std::string_view name) {
  for (int i = 1; i <= doc.LineCount(); ++i)
    if (doc.Lines[i].Name == name) return FoundLine{doc.Lines[i], TableId::Lines, i};
  for (int i = 1; i <= doc.TraceLineCount(); ++i)
    if (doc.TraceLines[i].Name == name) return FoundLine{doc.TraceLines[i], TableId::TraceLines, i};
  return std::nullopt;
}

// Stored plane names begin with "&", and a name without it gets one, so "a" and "&a" find the same
// plane. An empty name becomes "&".
int PlaneIndex(const Document& doc, std::string_view name) {
  const std::string stored =
      (!name.empty() && name[0] == '&') ? std::string(name) : "&" + std::string(name);
  for (int i = 1; i <= doc.PlaneCount(); ++i)
    if (doc.Planes[i].Name == stored) return i;
  // Tables are 1-based, so 0 never names a record and serves as "not found".
  return 0;
}

std::optional<FoundPlane> FindPlane(const Document& doc, std::string_view name) {
  const int i = PlaneIndex(doc, name);
  if (i == 0) return std::nullopt;
  return FoundPlane{doc.Planes[i], i};
}

std::optional<TCircleRec> FindCircle(const Document& doc, std::string_view name) {
  for (int i = 1; i <= doc.CircleCount(); ++i)
    if (doc.Circles[i].Name == name) return doc.Circles[i];
  return std::nullopt;
}

std::optional<std::string> CheckObjectName(const Document& doc, PointNameForm form,
                                           std::string& text, std::string_view kind) {
  // Only one trailing blank is dropped.
  if (!text.empty() && text.back() == ' ') text.pop_back();
  // Names are looked up as stored; a text that the code page cannot hold
  // names nothing.
  const std::string stored = Utf8ToCp1250(text).value_or(std::string("\x01", 1));
  const bool fold = form == PointNameForm::Folded;
  const bool rotation = form == PointNameForm::Rotated;

  // A number needs no look-up, so the UTF-8 text itself is tested.
  if (kind == "Cislo") {
    if (!IsNumber(text)) return text + " není číslo!";
    return std::nullopt;
  }
  // Decorations are stripped before IsValidName, since a folded name's brackets would fail it, and
  // then put back so that the taken-name test and the caller see the name as stored. A valid name
  // is ASCII, so text is also its stored bytes.
  if (kind == "Jmeno") {
    if (fold) text = WithoutFoldedForm(text);
    if (rotation) text = WithoutRotatedForm(text);
    if (!IsValidName(text, true)) return text + " není vhodný název bodu!";
    if (fold) text = FoldedForm(text);
    if (rotation) text = RotatedForm(text);
    if (FindPoint(doc, text)) return NameTakenText(text);
    return std::nullopt;
  }
  if (kind == "Bod") {
    // Looked up by the converted name, while the message quotes the text as typed.
    if (!FindPoint(doc, stored)) return NoSuchObjectText(NamedKind::Point, text);
    return std::nullopt;
  }
  if (kind == "Primka") {
    // A line, a trace line or either name of a segment satisfies this kind.
    if (!FindLine(doc, stored) && !FindSegment(doc, stored))
      return NoSuchObjectText(NamedKind::LineOrSegment, text);
    return std::nullopt;
  }
  if (kind == "Rovina") {
    if (PlaneIndex(doc, stored) == 0) return NoSuchObjectText(NamedKind::Plane, text);
    return std::nullopt;
  }
  if (kind == "Kružnice") {
    if (!FindCircle(doc, stored)) return NoSuchObjectText(NamedKind::Circle, text);
    return std::nullopt;
  }
  return std::nullopt;
}

bool IsNumber(std::string_view text) {
  if (text.empty()) return false;
  // A "-" counts only in front, and a lone "-" is refused.
  if (text.front() == '-') {
    if (text.size() == 1) return false;
    text.remove_prefix(1);
  }
  int separators = 0;
  int digits = 0;
  for (char c : text) {
    if (IsDecimalSeparator(c)) {
      ++separators;
    } else if (IsDigit(c)) {
      ++digits;
    } else {
      return false;
    }
  }
  // For example, "1,5" and ".5" pass, "1.2.3" has two separators, and "," has no digit.
  if (separators > 1 || digits == 0) return false;
  // Without a separator, find_first_of gives npos and substr takes the whole text.
  return WholePart(text.substr(0, text.find_first_of(kDecimalSeparators))).has_value();
}

std::string WithDecimalPoint(std::string_view number) {
  std::string text(number);
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

bool IsValidName(std::string_view text, bool wide) {
  if (text.empty()) return false;
  for (char c : text) {
    // Upper case passes only when wide, so "A1" passes wide and fails otherwise. Any non-ASCII
    // byte fails.
    const bool ok = IsDigit(c) || IsLower(c) || (wide && IsUpper(c));
    if (!ok) return false;
  }
  return true;
}

long double ParseReal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t p = text.find_first_of(kDecimalSeparators);
  const std::string_view whole = text.substr(0, p);
  std::string_view fraction = p == std::string_view::npos ? std::string_view{} : text.substr(p + 1);
  if (fraction.size() > kMostFractionDigits) fraction = fraction.substr(0, kMostFractionDigits);

  // value_or(0) reads an empty whole part, as in ".5", as 0.
  const auto wholeValue = WholePart(whole).value_or(0);
  std::uint64_t f = 0;
  for (char c : fraction) f = f * 10 + static_cast<std::uint64_t>(c - '0');
  const long double i =
      negative ? -static_cast<long double>(wholeValue) : static_cast<long double>(wholeValue);
  const long double s = PowerOf(-static_cast<int>(fraction.size()), 10.0L);
  // For "-2,25": whole 2, f 25, s = 10^-2, so value = -2 - 0.25 = -2.25 before Real48 rounding.
  // The sign applies to both parts.
  const long double value =
      negative ? i - static_cast<long double>(f) * s : i + static_cast<long double>(f) * s;
  return ToReal48(value);
}

long double PowerOf(int n, long double base) {
  long double r = 1.0L;
  // Only one loop runs: multiplication for positive n, division for negative n, and 1 for n = 0.
  // Rounding after each step gives, for n = -2, round(round(1/10)/10).
  for (int k = 0; k < n; ++k) r = ToReal48(r * base);
  for (int k = 0; k > n; --k) r = ToReal48(r / base);
  return r;
}

}  // namespace tekra
