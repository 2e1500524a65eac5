/*
 * Helpers shared by the creation operations: the style of a new record, the conversion of typed
 * names, the reading of length texts, and the resolving of a line or segment name. RunCreation
 * runs a creation lambda as one undo command that is all or nothing, and TryCreation also takes
 * back a creation that succeeds.
 */
#include "program/creation.h"

#include <cmath>

#include "document/cp1250.h"
#include "geometry/vectors.h"

namespace tekra {

const char* const kLengthNotPositive = "Velikost musí být větší než nula!";

std::uint8_t NewStyle(const Program& program, bool bold) {
  // Construction mode overrides the bold check box.
  if (program.commands.Mode() == DrawingMode::Construction) return kStyleConstruction;
  return bold ? kStyleBold : kStyleNormal;
}

std::string StoredName(std::string_view utf8) {
  // With the fallback byte, lookups by an unconvertible name find nothing.
  return Utf8ToCp1250(utf8).value_or(std::string("\x01", 1));
}

std::optional<long double> LengthOfText(const Document& doc, std::string_view utf8) {
  // The number test comes first. Otherwise the text splits only at its first blank: "A B" with A
  // at (0, 0) and B at (3, 4) gives 5, Z not counted, and a trailing blank gives nothing.
  if (IsNumber(utf8)) return ParseReal(utf8);
  const std::size_t blank = utf8.find(' ');
  if (blank == std::string_view::npos || blank + 1 >= utf8.size()) return std::nullopt;
  const auto p = FindPoint(doc, StoredName(utf8.substr(0, blank)));
  const auto q = FindPoint(doc, StoredName(utf8.substr(blank + 1)));
  if (!p || !q) return std::nullopt;
  const long double dx = p->X - q->X;
  const long double dy = p->Y - q->Y;
  return std::sqrt(dx * dx + dy * dy);
}

std::optional<GivenLine> LineByName(const Document& doc, std::string_view utf8) {
  const std::string name = StoredName(utf8);
  if (const auto found = FindLine(doc, name)) {
    return GivenLine{found->record, false, found->table, found->index};
  }
  if (const auto s = FindSegment(doc, name)) {
    GivenLine given{};
    given.isSegment = true;
    given.line.Name = name;
    given.line.Base = s->A;
    given.line.Dir = OrientPositiveX(Difference(s->A, s->B));
    // A segment's line has no trace record.
    given.line.Trace.Name = kNoTrace;
    return given;
  }
  return std::nullopt;
}

TLineRec* ListOwner(Document& doc, const GivenLine& given) {
  if (given.isSegment) return nullptr;
  return given.table == TableId::Lines ? &doc.Lines[given.index] : &doc.TraceLines[given.index];
}

bool Vertical(const TVector3& dir) {
  return GroundPlanZero(dir);
}

void AdvanceLetter(std::string& letter, const std::function<bool(const std::string&)>& taken) {
  const auto bytes = Utf8ToCp1250(letter);
  if (!bytes || bytes->size() != 1) return;
  unsigned char code = static_cast<unsigned char>((*bytes)[0]);
  do {
    // At code 0xFF the loop stops, even when that letter is taken. From "A", with "B" taken, the
    // letter becomes "C".
    if (code == 0xFF) break;
    ++code;
    letter = Cp1250ToUtf8(std::string(1, static_cast<char>(code)));
  } while (taken(letter));
}

Refused RunCreation(Document& doc, const std::function<Refused()>& create) {
  // Everything one creation stores is one command for undo.
  doc.ActionLog.BeginCommand();
  const Refused refused = AllOrNothing(doc, create);
  doc.ActionLog.EndCommand();
  return refused;
}

Refused TryCreation(Document& doc, const std::function<Refused()>& create) {
  // The transaction ends uncommitted when it goes out of scope, so even a successful trial leaves
  // the document unchanged.
  const DocumentTransaction trial(doc);  // never committed
  return RunCreation(doc, create);
}

}  // namespace tekra
