// Look-ups by name, the check every dialog runs on its edits, and the reading
// of typed numbers. Names handed to the look-ups are Windows-1250 bytes as
// stored; texts from edits (CheckObjectName) are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"

namespace tekra {

struct FoundLine {
  TLineRec record;
  TableId table;  // Lines or TraceLines
  int index;      // 1-based within that table
};

struct FoundPlane {
  TPlaneRec record;
  int index;
};

// Each returns a copy of the first record whose name matches, searching from
// index 1 upwards, or nothing.
std::optional<TPointRec> FindPoint(const Document& doc, std::string_view name);
std::optional<TSegmentRec> FindSegment(const Document& doc, std::string_view name);
std::optional<FoundLine> FindLine(const Document& doc, std::string_view name);
// "&" is put in front of the name when it does not begin with one.
std::optional<FoundPlane> FindPlane(const Document& doc, std::string_view name);
// The index of that plane, or 0: no copy of its record (a quarter of a
// megabyte with its lists).
int PlaneIndex(const Document& doc, std::string_view name);
std::optional<TCircleRec> FindCircle(const Document& doc, std::string_view name);

// How the names of new points look in the current drawing mode: as typed,
// folded ("(A)") or rotated ("Ao").
enum class PointNameForm { Plain, Folded, Rotated };

// Checks a non-empty edit text for one kind ("Cislo", "Jmeno", "Bod",
// "Primka", "Rovina", "Kružnice"; any other kind accepts) and may rewrite
// text (a trailing blank dropped, fold and rotation decorations added).
// Returns the error message of a refusal, or nothing when text is accepted.
std::optional<std::string> CheckObjectName(const Document& doc, PointNameForm form,
                                           std::string& text, std::string_view kind);

// A number as typed: an optional "-", digits and at most one decimal
// separator, a point or a comma ("2.5" and "2,5" alike). At least one digit
// must be present, and the part before the separator may not exceed the
// largest whole number the program reads, 2147483647. Every number typed
// into a dialog is tested here; the comma turns no name into a number, since
// names never hold one.
bool IsNumber(std::string_view text);
// A number text that passed IsNumber with its decimal comma, if any,
// written as a point, as the program writes numbers into names.
std::string WithDecimalPoint(std::string_view number);
// Letters A-Z, a-z and digits (wide), or lower-case letters and digits.
bool IsValidName(std::string_view text, bool wide);
// The value of a text that passed IsNumber (either separator), rounded to
// Real48 precision. An empty whole or fraction part reads as 0; fraction digits after the
// eighteenth (far below the stored precision) are ignored.
long double ParseReal(std::string_view text);
// base raised to the whole number n, rounded to Real48 after every step.
long double PowerOf(int n, long double base);

}  // namespace tekra
