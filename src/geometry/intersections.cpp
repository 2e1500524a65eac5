#include "geometry/intersections.h"

#include <algorithm>
#include <cmath>

#include "geometry/space.h"
#include "geometry/tolerance.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

IntersectionPair NoIntersection() {
  IntersectionPair none{};
  none.Z1 = Real48(1.0L);
  return none;
}

IntersectionPair Pair(const Vec3& first, const Vec3& second) {
  if (!Storable(first) || !Storable(second)) return NoIntersection();
  IntersectionPair result{};
  result.X1 = Real48(first.x);
  result.Y1 = Real48(first.y);
  result.X2 = Real48(second.x);
  result.Y2 = Real48(second.y);
  result.Z1 = Real48(0.0L);
  result.Z2 = Real48(0.0L);
  return result;
}

// The horizontal direction of a plane (along its principal lines), or
// nothing for a plane parallel to the projection plane.
bool PlaneHorizontal(const TPlaneRec& plane, Vec3& h) {
  const Vec3 n = NormalOf(plane);
  if (plane.Trace.Name == kNoTrace || PlanZeroVec(n)) return false;
  h = Vec3{n.y, -n.x, 0} / PlanNorm(n);
  return true;
}

}  // namespace

bool PointOnLine(const TPointRec& P, const TLineRec& L) {
  return WithinTolerance(DistanceToLine(VecOf(P), VecOf(L.Base), VecOf(L.Dir)));
}

bool PointInPlane(const TPointRec& P, const TPlaneRec& plane) {
  return WithinTolerance(DistanceToPlane(VecOf(P), VecOf(plane.Base), NormalOf(plane)));
}

TLineRec SteepestLineAtTrace(const TPointRec& P, const TPlaneRec& plane) {
  TLineRec L{};
  const Vec3 n = NormalOf(plane);
  Vec3 h;
  if (!PlaneHorizontal(plane, h)) {
    // A horizontal plane (or one without a normal): all its lines are
    // horizontal, so any of them through the point is as steep as it gets.
    // Its point above or below P: the plane may still rise a hair.
    L.Base = P;
    TLineRec vertical{};
    vertical.Base = P;
    vertical.Dir = {Real48(0.0L), Real48(0.0L), Real48(1.0L)};
    const auto above = PiercePoint(vertical, plane);
    L.Base.Z = above ? Real48(above->z) : plane.Base.Z;
    L.Dir = {Real48(1.0L), Real48(0.0L), Real48(0.0L)};
    L.Trace.Name = kNoTrace;
    return L;
  }
  // The trace line is base + s·h at z = 0; the ground plan of the steepest
  // line through P runs along the plan of n and meets it at the foot X.
  const Vec3 traceBase = VecOf(plane.Trace.Base);
  const Vec3 p{P.X.Value(), P.Y.Value(), 0};
  const Vec3 foot = traceBase + Dot(p - traceBase, h) * h;
  TPointRec X{};
  SetPointRounded(X, {foot.x, foot.y, 0});
  X.Shown = 0;
  L.Trace = X;
  SetPoint(L.Base, {foot.x, foot.y, 0});
  // Within the plane, perpendicular to its horizontal lines: n × a with the
  // trace line's own direction a, or the unit horizontal when a has no
  // ground plan to speak of.
  const Vec3 a = VecOf(plane.Trace.Dir);
  L.Dir = OrientPositiveX(VectorRecord(Cross(n, PlanZeroVec(a) ? h : a)));
  return L;
}

SteepestResult SteepestLine(const TPointRec& P, const TPlaneRec& plane) {
  SteepestResult r{SteepestLineAtTrace(P, plane), PointInPlane(P, plane)};
  if (r.inPlane) r.line.Base = P;
  return r;
}

IntersectionPair LineCircleIntersection(const TLineRec& L, const TCircleRec& K) {
  const Vec3 p{L.Base.X.Value(), L.Base.Y.Value(), 0};
  const Vec3 c{K.Centre.X.Value(), K.Centre.Y.Value(), 0};
  const long double r = K.R1;
  const Vec3 d = VecOf(L.Dir);
  if (PlanZeroVec(d)) {
    // A vertical line (or one without direction): its ground plan is the
    // point p, which meets the circle only when it lies on it.
    if (!WithinTolerance(std::fabs(Norm(p - c) - r))) return NoIntersection();
    return Pair(p, p);
  }
  const Vec3 u = PlanOf(d) / PlanNorm(d);
  const Vec3 foot = p + Dot(c - p, u) * u;
  const long double distance = Norm(c - foot);
  if (distance > r && !WithinTolerance(distance - r)) return NoIntersection();
  const long double half = distance >= r ? 0 : std::sqrt((r - distance) * (r + distance));
  return Pair(foot + half * u, foot - half * u);
}

IntersectionPair CircleCircleIntersection(const TCircleRec& K1, const TCircleRec& K2) {
  const Vec3 c1{K1.Centre.X.Value(), K1.Centre.Y.Value(), 0};
  const Vec3 c2{K2.Centre.X.Value(), K2.Centre.Y.Value(), 0};
  const long double r1 = K1.R1, r2 = K2.R1;
  const long double d = Norm(c2 - c1);
  if (d < kShortestDistance) {
    // Concentric circles meet nowhere, or everywhere; two points of radius
    // 0 at one place are that place.
    if (r1 == 0 && r2 == 0) return Pair(c1, c1);
    return NoIntersection();
  }
  // Too far apart, or one inside the other, by more than the tolerance.
  if (d > r1 + r2 && !WithinTolerance(d - r1 - r2)) return NoIntersection();
  if (d < std::fabs(r1 - r2) && !WithinTolerance(std::fabs(r1 - r2) - d)) return NoIntersection();
  const Vec3 e = (c2 - c1) / d;
  // The common chord lies at a from c1, half its length is h.
  const long double a = std::clamp((d * d + r1 * r1 - r2 * r2) / (2 * d), -r1, r1);
  const long double h = std::sqrt(std::max(0.0L, (r1 - a) * (r1 + a)));
  const Vec3 mid = c1 + a * e;
  const Vec3 across{-e.y, e.x, 0};
  Vec3 first = mid + h * across, second = mid - h * across;
  const auto rounded = [](const Vec3& v) {
    return Vec3{RoundToHundredths(v.x), RoundToHundredths(v.y), 0};
  };
  first = rounded(first);
  second = rounded(second);
  if (second.x > first.x || (second.x == first.x && second.y > first.y)) std::swap(first, second);
  return Pair(first, second);
}

}  // namespace tekra
