// Whether a point lies on a line, the steepest line of a plane through a
// point, and the ground-plan intersections of a line or a circle with a
// circle.
#pragma once

#include "document/records.h"
#include "program/messages.h"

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

// Whether P lies on L. For every axis along which L moves, the parameter of
// P on L (measured from L's trace point, or from its base point when it has
// none) is rounded to thousandths and cut to hundredths; P lies on L when all
// these agree. Along an axis on which L does not move, P's coordinate must
// differ from L's by less than a hundredth after the same rounding. A line
// without direction is a point, which P must match in every coordinate.
bool PointOnLine(const TPointRec& P, const TLineRec& L);

// The line of steepest slope of plane through P: its ground plan is
// perpendicular to the plane's trace line, its Trace is the point where it
// meets that trace (Z 0, no name), its Dir runs within the plane, oriented to
// positive x. Its Base is P when P lies in the plane; otherwise the message
// "Zadaný bod neleží v zadané rovině." is shown and the Base is the trace
// point. A horizontal plane has no trace line and every line of it has slope
// 0: the result then runs along x through the point of the plane above or
// below P, and has no trace point. Name, Shown, Style and the lists are left
// empty for the caller.
TLineRec SteepestLine(Messages& messages, const TPointRec& P, const TPlaneRec& plane);

// The steepest line of plane whose ground plan passes through the ground plan
// of P, as SteepestLine builds it before it checks whether P lies in the
// plane: Base is the trace point. For constructions that place the line
// themselves.
TLineRec SteepestLineAtTrace(const TPointRec& P, const TPlaneRec& plane);

// Where the ground plans of line L and circle K (centre and R1) meet. A
// tangent gives its point twice; a vertical line meets the circle only when
// its foot lies on it.
IntersectionPair LineCircleIntersection(const TLineRec& L, const TCircleRec& K);

// Where the circles K1 and K2 (centres and R1) meet, coordinates rounded to
// hundredths. Touching circles give their point twice, concentric ones none;
// a circle of radius 0 is its centre point.
IntersectionPair CircleCircleIntersection(const TCircleRec& K1, const TCircleRec& K2);

}  // namespace tekra
