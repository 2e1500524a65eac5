// Whether a point lies on a line or in a plane, the steepest line of a plane
// through a point, and the ground-plan intersections of a line or a circle
// with a circle. Pure functions: records in, values out.
#pragma once

#include "document/records.h"

namespace tekra {

// Two points found by an intersection in the ground plan, stored coordinate
// by coordinate. Found points have Z1 = Z2 = 0; no intersection is marked by
// Z1 = 1 (callers test that value).
#pragma pack(push, 1)
struct IntersectionPair {
  Real48 X1, X2, Y1, Y2, Z1, Z2;

  bool Found() const { return Z1.Value() != 1.0L; }
};
#pragma pack(pop)
static_assert(sizeof(IntersectionPair) == 36);

// Whether P lies on L: at most 0.01 from it. A line without direction is
// a point, which P must be within 0.01 of.
bool PointOnLine(const TPointRec& P, const TLineRec& L);

// Whether P lies in the plane: at most 0.01 from it.
bool PointInPlane(const TPointRec& P, const TPlaneRec& plane);

// The line of steepest slope of plane whose ground plan passes through the
// ground plan of P: its ground plan is perpendicular to the plane's
// horizontal lines, its Trace is the point where it meets the trace line
// (Z 0, rounded to hundredths, no name), its Base that point unrounded, and
// its Dir runs within the plane, oriented to positive x. A horizontal plane
// has no trace line and every line of it has slope 0: the result then runs
// along x through the point of the plane above or below P, and has no trace
// point. Name, Shown, Style and the lists are left empty.
TLineRec SteepestLineAtTrace(const TPointRec& P, const TPlaneRec& plane);

// The steepest line through P: SteepestLineAtTrace with P as its Base when P
// lies in the plane. inPlane says whether it did; when not, the Base stays
// the trace point (the caller says "Zadaný bod neleží v zadané rovině.").
struct SteepestResult {
  TLineRec line;
  bool inPlane = false;
};
SteepestResult SteepestLine(const TPointRec& P, const TPlaneRec& plane);

// Where the ground plans of line L and circle K (centre and R1) meet, the
// point further along L's direction first. A line within 0.01 of touching
// gives its point of contact twice; a vertical line meets the circle only
// when its foot lies within 0.01 of it, and gives that foot twice.
IntersectionPair LineCircleIntersection(const TLineRec& L, const TCircleRec& K);

// Where the circles K1 and K2 (centres and R1) meet, coordinates rounded to
// hundredths, the point with the larger x first (with the larger y when the
// x are equal). Circles within 0.01 of touching give their point twice,
// concentric ones none; a circle of radius 0 is its centre point.
IntersectionPair CircleCircleIntersection(const TCircleRec& K1, const TCircleRec& K2);

}  // namespace tekra
