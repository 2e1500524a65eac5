#include "geometry/traces.h"

#include <cmath>

#include "document/shown_names.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

TPointRec RoundedPoint(const Vec3& at) {
  TPointRec p{};
  SetPointRounded(p, at);
  p.Shown = 0;
  return p;
}

// How far a base point may lie from the data before another point of the
// line is taken: far points lose their last decimals in a Real48.
constexpr long double kReach = 10000.0L;

}  // namespace

std::optional<Vec3> PiercePoint(const TLineRec& L, const TPlaneRec& E) {
  const Vec3 d = VecOf(L.Dir);
  const Vec3 n = NormalOf(E);
  if (SpanNoPlane(VecOf(E.U), VecOf(E.V)) || ParallelToNormal(d, n)) return std::nullopt;
  // Base + t·d lies in E: n·(Base + t·d - E.Base) = 0, in coordinates
  // relative to the plane's base point.
  const Vec3 base = VecOf(L.Base);
  const long double t = Dot(n, VecOf(E.Base) - base) / Dot(n, d);
  const Vec3 at = base + t * d;
  if (!Storable(at)) return std::nullopt;
  return at;
}

std::optional<TPointRec> LineTracePoint(const TLineRec& L, const TPlaneRec& E) {
  const auto at = PiercePoint(L, E);
  if (!at) return std::nullopt;
  return RoundedPoint(*at);
}

std::optional<Vec3> PointAtElevation(const TLineRec& L, long double z) {
  if (ParallelToProjectionPlane(L.Dir)) return std::nullopt;
  const Vec3 base = VecOf(L.Base), d = VecOf(L.Dir);
  const long double t = (z - base.z) / d.z;
  // The elevation is the one asked for, not one recomputed from t.
  return Vec3{base.x + t * d.x, base.y + t * d.y, z};
}

std::optional<Vec3> GroundPlanCrossing(const TLineRec& L1, const TLineRec& L2) {
  const Vec3 b1 = VecOf(L1.Base), d1 = VecOf(L1.Dir);
  const Vec3 b2 = VecOf(L2.Base), d2 = VecOf(L2.Dir);
  const Vec3 w = b2 - b1;
  // Parallel lines meet nowhere, whatever their ground plans look like.
  if (Parallel(d1, d2)) return std::nullopt;
  long double t = 0;
  if (!PlanParallelVec(d1, d2)) {
    // b1 + t·d1 and b2 + s·d2 share their ground plan.
    t = (w.x * d2.y - w.y * d2.x) / (d1.x * d2.y - d1.y * d2.x);
  } else {
    // Parallel ground plans: the lines stand in one vertical plane (or in two
    // parallel ones). Take the point of L1 nearest to L2.
    const long double a = Dot(d1, d1), b = Dot(d1, d2), c = Dot(d2, d2);
    const long double denominator = a * c - b * b;
    if (denominator <= 0) return std::nullopt;
    t = (c * Dot(w, d1) - b * Dot(w, d2)) / denominator;
  }
  const Vec3 at = b1 + t * d1;
  if (!Storable(at)) return std::nullopt;
  return at;
}

std::optional<TPointRec> LineIntersection(const TLineRec& L1, const TLineRec& L2, bool zeroZ) {
  auto at = GroundPlanCrossing(L1, L2);
  if (!at) return std::nullopt;
  if (zeroZ) at->z = 0;
  return RoundedPoint(*at);
}

bool PlanesParallel(const TPlaneRec& E1, const TPlaneRec& E2) {
  if (SpanNoPlane(VecOf(E1.U), VecOf(E1.V)) || SpanNoPlane(VecOf(E2.U), VecOf(E2.V))) return true;
  return Parallel(NormalOf(E1), NormalOf(E2));
}

bool TracesParallel(const TPlaneRec& E1, const TPlaneRec& E2) {
  if (E1.Trace.Name == kNoTrace || E2.Trace.Name == kNoTrace) return false;
  if (!PlanParallelVec(VecOf(E1.Trace.Dir), VecOf(E2.Trace.Dir))) return false;
  // Traces a hair apart may still meet nearby, and the planes then in a line
  // that rises: only a horizontal meeting line is the construction's.
  return HorizontalVec(Cross(NormalOf(E1), NormalOf(E2)));
}

std::string ParallelPlanesMessage(const TPlaneRec& E1, const TPlaneRec& E2) {
  return "Rovina " + ShownName(E1.Name.View()) + " je rovnoběžná s rovinou " +
         ShownName(E2.Name.View()) + "!";
}

std::optional<TLineRec> PlaneIntersection(const TPlaneRec& E1, const TPlaneRec& E2) {
  if (PlanesParallel(E1, E2)) return std::nullopt;
  const Vec3 n1 = NormalOf(E1);
  const Vec3 b1 = VecOf(E1.Base), b2 = VecOf(E2.Base);
  const Vec3 u2 = VecOf(E2.U), v2 = VecOf(E2.V);
  // A point b2 + s·u2 + λ·v2 of E2 lies in E1 when
  // s·(n1·u2) + λ·(n1·v2) = n1·(b1 - b2).
  const long double nu = Dot(n1, u2), nv = Dot(n1, v2), c = Dot(n1, b1 - b2);
  // The unknown with the larger coefficient is solved for, the other one is
  // free, so that neither the base nor the direction is divided by a
  // coefficient near zero.
  Vec3 base, dir;
  if (std::fabs(nu) >= std::fabs(nv)) {
    // λ is free: the base point is the one for λ = 0, and the direction is
    // the change for λ = -1 (as the trace line of the projection plane keeps
    // y = -1).
    base = b2 + (c / nu) * u2;
    dir = (nv / nu) * u2 - v2;
  } else {
    // s is free: the base point is the one for s = 0, the direction the
    // change for s = 1.
    base = b2 + (c / nv) * v2;
    dir = u2 - (nu / nv) * v2;
  }
  // A base point far out (the line nearly parallel to u2) is replaced by the
  // point of the line nearest to b2.
  if (Norm(base - b2) > kReach * (1 + Norm(b1 - b2))) {
    base = base - (Dot(base - b2, dir) / Dot(dir, dir)) * dir;
  }
  if (!Storable(base) || !Storable(dir)) return std::nullopt;
  TLineRec R{};
  SetPoint(R.Base, base);
  R.Dir = VectorRecord(dir);
  R.Trace.Name = kNoTrace;
  R.Shown = 0;
  return R;
}

std::optional<TLineRec> PlaneTraceLine(const TPlaneRec& E, const TPlaneRec& projectionPlane) {
  auto R = PlaneIntersection(E, projectionPlane);
  if (!R) return std::nullopt;
  R->Base.Z = Real48(0.0L);
  R->Dir.Z = Real48(0.0L);
  R->Dir = OrientPositiveX(R->Dir);
  R->Name = "p" + E.Name.Bytes();
  return R;
}

}  // namespace tekra
