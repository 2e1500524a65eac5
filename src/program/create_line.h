// Creating one line, the work behind the line dialog: through two points,
// parallel to a line through a point, perpendicular from a point onto a line
// or to a plane, or as a principal line or a line of steepest slope of a
// plane through a point. The line comes with its trace point unless it is
// parallel to the projection plane.
#pragma once

#include <string>

#include "program/creation.h"

namespace tekra {

enum class LineMode {
  TwoPoints,           // "Dvěma body": point, point
  Parallel,            // "Rovnoběžka": point, line (or segment)
  PerpendicularLine,   // "Kolmice" - "Na přímku": point, line (or segment)
  PerpendicularPlane,  // "Kolmice" - "K rovině": point, plane
  Principal,           // "Roviny" - "Hlavní": point, plane
  Steepest,            // "Roviny" - "Spádová": point, plane
};

struct LineRequest {
  LineMode mode = LineMode::TwoPoints;
  std::string first;   // the point (UTF-8, as typed)
  std::string second;  // the second point, the line or segment, or the plane (without "&")
  // The name as the name edit holds it: decorated in the fold and rotation
  // modes; for a principal line "h(" + elevation + ")", the plane's name
  // being added when it is stored.
  std::string name;
  bool bold = false;
  bool resultOnly = false;  // "Jen výsledek" ("K rovině")
  bool stepByStep = false;  // "Krok po kroku" ("K rovině")
};

// Fields: First the point, Second the second object, Name the line's name.

// "Přímka není jednoznačně zadaná!"
extern const char* const kLineNotUnique;

// The name of the principal line through the point named `first`: "h(2)" for
// an elevation of 2, "h(2.5)" for 2.5 (one decimal whenever the elevation is
// not whole). Empty when there is no such point.
std::string PrincipalLineName(const Document& doc, const std::string& first);

// The check of the name edit: a trailing blank is dropped; in fold mode the
// name is checked without its parentheses and in rotation mode without its
// final "o"; then the name rule (lower-case letters and digits), the
// decorations of the mode, and the names of lines and circles already
// there. `name` comes back as the edit should show it: without the blank
// and, once it passed the name rule, decorated. A principal line's name is
// generated and only needs to be there.
Refused CheckLineName(const Program& program, LineMode mode, std::string& name);

// The perpendicular from a point onto a line in normal mode: a point on the
// line (or on the line through a segment) gives no direction. Unknown names
// pass; their own checks report them.
Refused CheckPerpendicularToLine(const Program& program, const std::string& first,
                                 const std::string& second);

// Creates the line, all or nothing: appends it to Lines, its trace point to
// TracePoints, logs both (the trace point first), lists a principal or
// steepest line in its plane; in mode "K rovině" the construction of the
// perpendicular does the storing, at once or step by step. Then both
// windows are to be repainted, the offered letter moves on when the line took it,
// and the commands a line makes available are enabled (the fold or rotation
// and intersection commands wait while a step-by-step construction runs).
Created CreateLine(Program& program, const LineRequest& request);

// The offered letter moves on when `name` (as the name edit held it, after
// the fold or rotation mode rewrote it) is the offered letter: to the next
// character code whose line does not exist. "(c)" or "co" leave it.
void AdvanceLineLetter(Program& program, const std::string& name);

}  // namespace tekra
