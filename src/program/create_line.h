// Creating one line, the work behind the line dialog: through two points,
// parallel to a line through a point, perpendicular from a point onto a line
// or to a plane, or as a principal line or a line of steepest slope of a
// plane through a point. The line comes with its trace point unless it is
// parallel to the projection plane.
#pragma once

#include <string>

#include "program/creation.h"
#include "program/main_commands.h"

namespace tekra {

enum class LineMode {
  TwoPoints,           // "Dvěma body"
  Parallel,            // "Rovnoběžka"
  PerpendicularLine,   // "Kolmice" - "Na přímku"
  PerpendicularPlane,  // "Kolmice" - "K rovině"
  Principal,           // "Roviny" - "Hlavní"
  Steepest,            // "Roviny" - "Spádová"
};

struct LineRequest {
  LineMode mode = LineMode::TwoPoints;
  std::string first;   // the point (UTF-8, as typed)
  std::string second;  // the second point, the line or segment, or the plane
  std::string name;    // the new line's name as it will be stored (decorated)
  bool bold = false;
  bool resultOnly = false;  // "Jen výsledek" ("K rovině")
  bool stepByStep = false;  // "Krok po kroku" ("K rovině")
};

// Fields: First the point, Second the second object, Name the line's name.

// The name a principal line through point `first` gets: "h(2)" or "h(2.5)".
// Empty when there is no such point.
std::string PrincipalLineName(const Document& doc, const std::string& first);

// The check of the name edit as the dialog runs it on leaving it: the
// decorations of the fold and rotation modes, the name rule, names taken.
// `name` comes back decorated as it goes into the edit.
Refused CheckLineName(const Program& program, LineMode mode, std::string& name);

// Creates the line and everything that comes with it, all or nothing, and
// logs it. Both windows are not repainted here. On success the default
// letter is advanced when the name was the offered one.
Refused CreateLine(Program& program, WindowHost& host, const LineRequest& request);

}  // namespace tekra
