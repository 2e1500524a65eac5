// Vector arithmetic on the records' Real48 triples and the parallelism tests
// of the kernel on them. Every computed component is rounded to Real48 as it
// is stored; the tests follow the tolerance policy (geometry/tolerance.h).
#pragma once

#include "document/records.h"

namespace tekra {

// The ground-plan (x, y) part of a vector.
struct PlanVector {
  Real48 X, Y;
};

PlanVector PlanView(const TVector3& v);

// The vector from b to a, each component rounded to Real48.
TVector3 Difference(const TPointRec& a, const TPointRec& b);

// a × b, each component rounded to Real48.
TVector3 CrossProduct(const TVector3& a, const TVector3& b);

// Whether the ground-plan part of a direction is zero: a line of that
// direction stands perpendicular to the projection plane.
bool GroundPlanZero(const TVector3& v);

// v, or -v when v.X < 0: the orientation in which line directions are kept.
TVector3 OrientPositiveX(const TVector3& v);

// Whether two ground-plan directions are parallel: within 0.1°, or one of
// them is zero.
bool PlanParallel(const PlanVector& a, const PlanVector& b);

// Whether a line of direction d is parallel to the plane spanned by u and v
// (within 0.1°). A zero d, or u and v that span no plane, make it so.
bool ParallelToPlane(TVector3 d, TVector3 u, TVector3 v);

// Whether a line of direction d is parallel to the projection plane:
// horizontal within 0.1° (a zero d included). Such a line is taken to
// have no point at a chosen elevation.
bool ParallelToProjectionPlane(const TVector3& d);

// Whether the ground plan of P lies on the ground plan of the line L: the
// ground plan of the way from L's base point to P is parallel to L's
// ground plan within 0.1° (P above the base point, and a vertical L, pass).
// Elevations are not compared.
bool GroundPlanOnLine(const TPointRec& P, const TLineRec& L);

}  // namespace tekra
