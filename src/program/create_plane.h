// Creating one plane, the work behind the plane dialog: through three
// points, through a point and a line, by its intercepts on the axes, through
// a line parallel to another line, through a point parallel to another
// plane, through a point perpendicular to a line, or through a line
// perpendicular to another plane. The plane is stored as a point and two
// spanning directions, with its trace line in the projection plane.
#pragma once

#include <string>

#include "program/creation.h"

namespace tekra {

enum class PlaneMode {
  ThreePoints,           // "Body": points in first, second, third
  PointAndLine,          // "Bodem a přímkou": point, line
  Intercepts,            // "Souřadnicemi": numbers x, y, z
  ParallelToLine,        // "s přímkou": line in the plane, line it is parallel to
  ParallelToPlane,       // "s rovinou": point, plane
  PerpendicularToLine,   // "na přímku": point, line
  PerpendicularToPlane,  // "na rovinu": line in the plane, plane
};

struct PlaneRequest {
  PlaneMode mode = PlaneMode::ThreePoints;
  std::string name;  // as typed, without "&"
  bool bold = false;
  // As typed: point, line (or segment) and plane names, or the intercepts.
  std::string first, second, third;
};

// The refusal when the name cannot be a new plane's: it breaks the name rule
// (lower-case letters and digits), or a plane of the name as it would be
// stored exists.
Refused CheckPlaneName(const Document& doc, const std::string& typed);

// Appends the plane to Planes; its trace line to TraceLines (unless the
// plane is horizontal); in the intercept mode the principal line at the
// height of the z intercept to Lines. Logs them (principal line, trace
// line, plane), lists in the plane the points and lines it was built from,
// asks for both windows to be repainted, advances the offered letter and enables the
// commands that a plane makes available. Planes never get style 2.
Created CreatePlane(Program& program, const PlaneRequest& request);

void AdvancePlaneLetter(Program& program, const std::string& typedName);

}  // namespace tekra
