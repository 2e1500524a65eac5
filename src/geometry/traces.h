// Trace points and trace lines: where a line pierces a plane, where the
// ground plans of two lines cross, and where two planes meet. With the
// projection plane as the second operand these are a line's trace point and
// a plane's trace line.
//
// Pure functions: records in, values out. They store nothing, log nothing
// and show nothing; callers register trace records and say the messages.
#pragma once

#include <optional>
#include <string>

#include "document/command_error.h"
#include "document/records.h"
#include "geometry/space.h"

namespace tekra {

// The point where line L pierces the plane E (only E's Base, U and V are
// read), exactly. Nothing when L is parallel to E within 0.1°, has no
// direction, or E's directions span no plane.
std::optional<Vec3> PiercePoint(const TLineRec& L, const TPlaneRec& E);

// The same point as a record: coordinates rounded to hundredths, Shown 0,
// no name. With E the projection plane its Z is 0: the line's trace point.
std::optional<TPointRec> LineTracePoint(const TLineRec& L, const TPlaneRec& E);

// The point of L at elevation z, exactly: where L pierces the horizontal
// plane at that height. Nothing when L is parallel to the projection plane
// (ParallelToProjectionPlane: horizontal within 0.1°, or no direction).
// A point beyond a Real48's reach is the storing caller's to refuse.
std::optional<Vec3> PointAtElevation(const TLineRec& L, long double z);

// The point of L1 above (or below) the crossing of the ground plans of L1
// and L2, exactly. When the ground plans are parallel within 0.1° the two
// lines can meet only in one vertical plane: the result is then the point
// of L1 nearest to L2. Nothing for parallel lines and lines without
// direction. Skew lines are not detected.
std::optional<Vec3> GroundPlanCrossing(const TLineRec& L1, const TLineRec& L2);

// The crossing as a record: coordinates rounded to hundredths (Z 0 with
// zeroZ), no name.
std::optional<TPointRec> LineIntersection(const TLineRec& L1, const TLineRec& L2, bool zeroZ);

// Whether two planes are parallel within 0.1° (or one of them is no plane).
bool PlanesParallel(const TPlaneRec& E1, const TPlaneRec& E2);

// Whether both planes have trace lines, these are parallel within 0.1° and
// the planes meet in a line horizontal within 0.1° (or not at all): the
// line of the construction for parallel traces.
bool TracesParallel(const TPlaneRec& E1, const TPlaneRec& E2);

// "Rovina <E1> je rovnoběžná s rovinou <E2>!", with the names as the user
// reads them.
std::string ParallelPlanesMessage(const TPlaneRec& E1, const TPlaneRec& E2);

// The line in which the planes E1 and E2 meet, or nothing when they are
// parallel. Its Base is the point of the line on E2's line Base + s·U when
// that lies within reach, otherwise the point of the line nearest to E2's
// Base; its Dir is the change of that point per unit along E2's V, at full
// precision (for the projection plane: the Dir whose y is -1). Name empty,
// Trace named "+", Shown 0, no lists.
std::optional<TLineRec> PlaneIntersection(const TPlaneRec& E1, const TPlaneRec& E2);

// E's trace line, as stored: PlaneIntersection with the projection plane,
// Dir.Z 0 and oriented to positive x, named "p" + E's stored name. Nothing
// for a plane parallel to the projection plane.
std::optional<TLineRec> PlaneTraceLine(const TPlaneRec& E, const TPlaneRec& projectionPlane);

// For a construction whose earlier checks promise a result: the value, or a
// CommandError that abandons the command (the document is rolled back).
template <typename T>
T Required(const std::optional<T>& value) {
  if (!value) throw CommandError("Konstrukci nelze dokončit: potřebný průsečík neexistuje.");
  return *value;
}

}  // namespace tekra
