// Creating the intersection of two objects under a new name, the work
// behind the intersection dialog: the point where two lines meet, the two
// points where a line meets a circle, the point where a line pierces a
// plane, the line in which two planes meet, the two points where two
// circles meet.
#pragma once

#include <string>

#include "program/creation.h"

namespace tekra {

enum class IntersectionMode {
  Lines,       // "Přímek"
  LineCircle,  // "Přímky s kružnicí"
  LinePlane,   // "Přímky s rovinou"
  Planes,      // "Rovin"
  Circles,     // "Kružnic"
};

struct IntersectionRequest {
  IntersectionMode mode = IntersectionMode::Lines;
  // UTF-8, as typed: a line (or a segment standing for the line through
  // it), a circle or a plane (without "&").
  std::string first;
  std::string second;
  std::string name;  // the result's name, as CheckResultName left it
  bool bold = false;
  // "Rovin" when the construction builds the line: "Jen výsledek" and
  // "Krok po kroku".
  bool resultOnly = false;
  bool stepByStep = false;
};

// Fields: First, Second, Third (the result's name).

// The messages of the outcomes in which nothing meets; nothing is stored and
// the dialog closes. Skew lines are an error, the rest information.
extern const char* const kSkewLines;         // "Přímky jsou mimoběžné"
extern const char* const kParallelLines;     // "Přímky jsou rovnoběžné!"
extern const char* const kLineMissesCircle;  // "Přímka kružnici neprotíná!"
extern const char* const kLineParallelToPlane;
extern const char* const kCirclesDoNotMeet;

// Whether the mode gives two points.
bool TwoPoints(IntersectionMode mode);

// The name of the i-th (1 or 2) of two result points made of n: "X1", "X2";
// "(X1)", "(X2)"; "X1o", "X2o"; as stored (Windows-1250, cut to 15).
std::string ResultPointName(const std::string& n, int i);

// The check of the result's name when the focus leaves its edit. A line
// ("Rovin") must be lower-case letters and digits and name no line or circle.
// A point must be letters and digits; in fold mode it is put in parentheses
// and in rotation mode it gets an "o" at the end (a name typed so already
// stays as it is), and then it may name no point — nor may the two names
// made of it when the result is two points, and those two must differ.
// name is rewritten to the decorated form also when it is then refused.
Refused CheckResultName(const Document& doc, DrawingMode drawingMode, IntersectionMode mode,
                        std::string& name);

// Whether the intersection of the two planes named is built by the
// construction of a common vertical section: both have trace lines, the
// traces are parallel, and the planes themselves are not (parallel planes
// meet nowhere). Then "Jen výsledek" and "Krok po kroku" are offered.
bool TracesParallel(const Document& doc, const std::string& first, const std::string& second);

// Creates the intersection and asks for both windows to be repainted (also
// when nothing meets). A refusal (Refused
// with a field) stores nothing and keeps the dialog open: unknown objects, a
// name that cannot be stored, a table or list without room. The outcomes
// where nothing meets are reported through the program's messages, store
// nothing and return nothing, like a success: the dialog closes.
Created CreateIntersection(Program& program, const IntersectionRequest& request);

}  // namespace tekra
