// The lines the user was told are perpendicular to the projection plane.
// Their ground plan is a point, and the drawing window, the 3D view and the
// printed page all draw it: without this memory every redraw would tell again.
#pragma once

#include <string>
#include <vector>

#include "document/records.h"

namespace tekra {

// A line as it was when the user was told. It is not told again while the
// document holds it unchanged.
struct ReportedLine {
  bool isLine = true;  // Lines, or TraceLines
  std::string name;    // as stored
  TVector3 base{}, dir{};
};

using ReportedLines = std::vector<ReportedLine>;

}  // namespace tekra
