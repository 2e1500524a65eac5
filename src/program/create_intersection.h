// Creating the intersection of two objects under a new name, the work
// behind the intersection dialog: the point where two lines meet, the two
// points where a line meets a circle, the point where a line pierces a
// plane, the line in which two planes meet, the two points where two
// circles meet.
#pragma once

#include <string>

#include "program/creation.h"
#include "program/main_commands.h"

namespace tekra {

enum class IntersectionMode {
  Lines,         // "Přímek"
  LineCircle,    // "Přímky s kružnicí"
  LinePlane,     // "Přímky s rovinou"
  Planes,        // "Rovin"
  Circles,       // "Kružnic"
};

struct IntersectionRequest {
  IntersectionMode mode = IntersectionMode::Lines;
  std::string first;   // UTF-8, as typed
  std::string second;
  std::string name;    // the result's name, decorated as the dialog shows it
  bool bold = false;
  // "Rovin" with parallel traces: the step boxes were enabled.
  bool parallelTraces = false;
  bool resultOnly = false;
  bool stepByStep = false;
};

// Fields: First, Second, Third (the result's name).

// The names of the two result points made of n: "X1", "X2"; "(X1)",
// "(X2)"; "X1o", "X2o"; each cut as stored.
std::string ResultPointName(const std::string& n, int i);

// Whether the traces of the two planes named are parallel (the step boxes
// are offered then).
bool TracesParallel(const Document& doc, const std::string& first, const std::string& second);

// Creates the intersection. A refusal (Refused with a field) keeps the dialog
// open; the four outcomes where nothing meets are reported through the
// program's messages and return nothing, like a success: the dialog closes.
Refused CreateIntersection(Program& program, WindowHost& host, const IntersectionRequest& request);

}  // namespace tekra
