/*
 * Works on the records' Real48 triples. Differences and cross products are computed in long double
 * and rounded back per component. The parallelism tests convert to Vec3 and defer to the tolerance
 * functions, so every angle decision follows the one 0.1° rule.
 */
#include "geometry/vectors.h"

#include <cmath>

#include "geometry/tolerance.h"

namespace tekra {

PlanVector PlanView(const TVector3& v) {
  return {v.X, v.Y};
}

TVector3 Difference(const TPointRec& a, const TPointRec& b) {
  return {Real48(a.X - b.X), Real48(a.Y - b.Y), Real48(a.Z - b.Z)};
}

TVector3 CrossProduct(const TVector3& a, const TVector3& b) {
  const long double ax = a.X, ay = a.Y, az = a.Z;
  const long double bx = b.X, by = b.Y, bz = b.Z;
  return {Real48(ay * bz - az * by), Real48(az * bx - ax * bz), Real48(ax * by - ay * bx)};
}

// The comparison is exact, unlike PlanZeroVec: a direction a hair off the vertical does not count
// here.
bool GroundPlanZero(const TVector3& v) {
  return v.X.Value() == 0.0L && v.Y.Value() == 0.0L;
}

// A zero X leaves v as it is, so a vertical direction keeps its sign. For example, (-1, 2, 3)
// becomes (1, -2, -3).
TVector3 OrientPositiveX(const TVector3& v) {
  if (v.X.Value() < 0.0L) return {Real48(-v.X.Value()), Real48(-v.Y.Value()), Real48(-v.Z.Value())};
  return v;
}

bool PlanParallel(const PlanVector& a, const PlanVector& b) {
  return PlanParallelVec({a.X.Value(), a.Y.Value(), 0}, {b.X.Value(), b.Y.Value(), 0});
}

bool ParallelToPlane(TVector3 d, TVector3 u, TVector3 v) {
  const Vec3 n = Cross(VecOf(u), VecOf(v));
  // Directions that span no plane leave every line parallel to "it".
  if (SpanNoPlane(VecOf(u), VecOf(v))) return true;
  return ParallelToNormal(VecOf(d), n);
}

bool ParallelToProjectionPlane(const TVector3& d) {
  return HorizontalVec(VecOf(d));
}

// A P exactly above L's base gives a zero offset, which PlanParallelVec takes as parallel.
bool GroundPlanOnLine(const TPointRec& P, const TLineRec& L) {
  return PlanParallelVec(VecOf(L.Dir), VecOf(P) - VecOf(L.Base));
}

}  // namespace tekra
