#include "geometry/intersections.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/tolerance.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

long double Coordinate(const TPointRec& p, int axis) {
  return axis == 0 ? p.X.Value() : axis == 1 ? p.Y.Value() : p.Z.Value();
}

long double Component(const TVector3& v, int axis) {
  return axis == 0 ? v.X.Value() : axis == 1 ? v.Y.Value() : v.Z.Value();
}

IntersectionPair NoIntersection() {
  IntersectionPair none{};
  none.Z1 = Real48(1.0L);
  return none;
}

// A discriminant that is negative only by the rounding of its inputs (the
// decimals of a tangent line or of touching circles) is taken as 0.
long double DiscriminantWithoutNoise(long double D, long double size) {
  if (D < 0 && -D <= size * 64 * kReal48RelativeError) return 0;
  return D;
}

// How far (x, y) is from lying on the circle: the difference of the squared
// distance from the centre and the squared radius.
long double Misfit(long double x, long double y, long double cx, long double cy, long double r) {
  return std::fabs((x - cx) * (x - cx) + (y - cy) * (y - cy) - r * r);
}

}  // namespace

bool PointOnLine(const TPointRec& P, const TLineRec& L) {
  // A line without a trace point keeps nothing meaningful in Trace.
  const TPointRec& T = L.Trace.Name == kNoTrace ? L.Base : L.Trace;
  bool haveParameter = false;
  long double parameter = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const long double p = Coordinate(P, axis);
    const long double o = Coordinate(T, axis);
    const long double d = Component(L.Dir, axis);
    const long double inputs = std::fabs(p) + std::fabs(o);
    if (d == 0) {
      // The line keeps this coordinate; P must share it.
      if (HundredthsOf(p - o, inputs * 2 * kReal48RelativeError) != 0) return false;
      continue;
    }
    const long double t = (p - o) / d;
    const long double noise = (inputs / std::fabs(d) + std::fabs(t)) * 2 * kReal48RelativeError;
    const long double hundredths = HundredthsOf(t, noise);
    if (!haveParameter) {
      parameter = hundredths;
      haveParameter = true;
    } else if (hundredths != parameter) {
      return false;
    }
  }
  return true;
}

TLineRec SteepestLineAtTrace(const TPointRec& P, const TPlaneRec& plane) {
  TLineRec L{};
  const TVector3 n = CrossProduct(plane.U, plane.V);
  if (plane.Trace.Name == kNoTrace || (n.X.Value() == 0 && n.Y.Value() == 0)) {
    // A horizontal plane (or one without a normal): all its lines are
    // horizontal, so any of them through the point is as steep as it gets.
    L.Base = P;
    L.Base.Z = plane.Base.Z;
    L.Dir = {Real48(1.0L), Real48(0.0L), Real48(0.0L)};
    L.Trace.Name = kNoTrace;
    return L;
  }
  TLineRec trace = plane.Trace;
  TVector3 a = trace.Dir;
  if (PlanParallel(PlanView(a), {Real48(-a.Y.Value()), a.X})) {
    // The stored trace direction is too short in the ground plan to cross
    // anything: use the plane's horizontal direction n × (0, 0, 1).
    const long double length = std::hypot(n.X.Value(), n.Y.Value());
    a = {Real48(n.Y / length), Real48(-n.X / length), Real48(0.0L)};
    trace.Dir = a;
  }
  // The ground plan through P perpendicular to the trace line.
  L.Base = P;
  L.Dir = {Real48(-a.Y.Value()), a.X, Real48(0.0L)};
  const TPointRec X = LineIntersection(L, trace, true);
  L.Trace = X;
  // Within the plane, perpendicular to its horizontal lines.
  L.Dir = OrientPositiveX(CrossProduct(n, a));
  L.Base = X;
  return L;
}

TLineRec SteepestLine(Messages& messages, const TPointRec& P, const TPlaneRec& plane) {
  TLineRec L = SteepestLineAtTrace(P, plane);
  if (PointOnLine(P, L)) {
    L.Base = P;
  } else {
    messages.Information("Zadaný bod neleží v zadané rovině.");
  }
  return L;
}

IntersectionPair LineCircleIntersection(const TLineRec& L, const TCircleRec& K) {
  const long double px = L.Base.X, py = L.Base.Y;
  const long double cx = K.Centre.X, cy = K.Centre.Y;
  const long double r = K.R1;
  long double dx = L.Dir.X, dy = L.Dir.Y;
  // The points do not depend on the length of the direction, but rounding A
  // and B to thousandths would wreck a short one: lengthen it to 1.
  const long double planLength2 = dx * dx + dy * dy;
  if (planLength2 > 0 && planLength2 < 1) {
    const long double s = 1 / std::sqrt(planLength2);
    dx *= s;
    dy *= s;
  }

  // |p + t·d - c|² = r², a quadratic in t.
  long double A = dx * dx + dy * dy;
  long double B = 2 * ((px - cx) * dx + (py - cy) * dy);
  const long double C = px * px + py * py + cx * cx + cy * cy - 2 * (px * cx + py * cy) - r * r;
  long double D = B * B - 4 * A * C;
  D = DiscriminantWithoutNoise(D, B * B + 4 * A * (px * px + py * py + cx * cx + cy * cy + r * r));
  A = RoundToThousandths(A);
  B = RoundToThousandths(B);
  if (D < 0) return NoIntersection();

  long double t1 = 0, t2 = 0;
  if (A != 0) {
    t1 = (-B + std::sqrt(D)) / (2 * A);
    t2 = (-B - std::sqrt(D)) / (2 * A);
  } else if (Misfit(px, py, cx, cy, r) >= 0.05L) {
    // A vertical line (or one without direction): its ground plan is the
    // point p, which meets the circle only when it lies on it.
    return NoIntersection();
  }

  IntersectionPair result{};
  result.X1 = Real48(px + t1 * dx);
  result.Y1 = Real48(py + t1 * dy);
  result.X2 = Real48(px + t2 * dx);
  result.Y2 = Real48(py + t2 * dy);
  result.Z1 = Real48(0.0L);
  result.Z2 = Real48(0.0L);
  return result;
}

IntersectionPair CircleCircleIntersection(const TCircleRec& K1, const TCircleRec& K2) {
  long double c1x = K1.Centre.X, c1y = K1.Centre.Y, r1 = K1.R1;
  long double c2x = K2.Centre.X, c2y = K2.Centre.Y, r2 = K2.R1;
  if (r1 == 0 && r2 == 0) {
    // Two circles of radius 0 are points; they meet when they coincide.
    if (RoundToHundredths(c1x) != RoundToHundredths(c2x) ||
        RoundToHundredths(c1y) != RoundToHundredths(c2y)) {
      return NoIntersection();
    }
    IntersectionPair point{};
    point.X1 = point.X2 = Real48(RoundToHundredths(c2x));
    point.Y1 = point.Y2 = Real48(RoundToHundredths(c2y));
    point.Z1 = point.Z2 = Real48(0.0L);
    return point;
  }
  if (r2 == 0) {
    // The angles are measured on the second circle: let that be the one
    // with a radius. The first one is then a point, found on the second
    // circle as a double root.
    std::swap(c1x, c2x);
    std::swap(c1y, c2y);
    std::swap(r1, r2);
  }

  // A point c2 + r2·(cos θ, sin θ) lies on the first circle when
  // Δx·cos θ + Δy·sin θ = -k, which squared is a quadratic in u = cos θ.
  const long double k =
      ((c1x - c2x) * (c1x - c2x) + (c1y - c2y) * (c1y - c2y) + r2 * r2 - r1 * r1) / (2 * r2);
  const long double dx = c2x - c1x, dy = c2y - c1y;
  const long double A = dx * dx + dy * dy;
  const long double B = 2 * dx * k;
  const long double C = k * k - dy * dy;
  long double D = B * B - 4 * A * C;
  // Concentric circles meet nowhere, or everywhere.
  if (A == 0) return NoIntersection();
  D = DiscriminantWithoutNoise(D, B * B + 4 * A * (k * k + dy * dy));
  // A and B are used as computed, not rounded to hundredths: near u = ±1 the
  // arc cosine turns the 0.005 / A that such rounding moves u by into tenths
  // along the circle, or merges two points into one.
  if (D < 0) return NoIntersection();

  long double u[2] = {(-B + std::sqrt(D)) / (2 * A), (-B - std::sqrt(D)) / (2 * A)};
  // Beyond ±1 by rounding only: a touching point. By more (possible only
  // with the centres on a line parallel to x, where D is 0 whatever the
  // distance): the circles miss each other.
  for (long double& uj : u) {
    if (std::fabs(uj) > 1) {
      if (std::fabs(uj) - 1 > 64 * kReal48RelativeError) return NoIntersection();
      uj = std::copysign(1.0L, uj);
    }
  }

  constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;
  long double theta[2];
  for (int j = 0; j < 2; ++j) {
    theta[j] = std::acos(u[j]);
    // cos θ fixes the point only up to the mirror image with -sin θ; take
    // the one that lies on the first circle.
    const long double x = c2x + r2 * std::cos(theta[j]);
    const long double y = c2y + r2 * std::sin(theta[j]);
    const long double mirrorY = c2y - r2 * std::sin(theta[j]);
    if (Misfit(x, mirrorY, c1x, c1y, r1) < Misfit(x, y, c1x, c1y, r1)) theta[j] = kTwoPi - theta[j];
  }

  auto pointX = [&](int j) { return RoundToHundredths(c2x + r2 * std::cos(theta[j])); };
  auto pointY = [&](int j) { return RoundToHundredths(c2y + r2 * std::sin(theta[j])); };
  if (pointX(0) == pointX(1) && pointY(0) == pointY(1)) {
    // A double root. With the centres on a line parallel to the x axis both
    // points share their cosine, and the second one is the mirror image of
    // the first; with touching circles the mirror image is off the first
    // circle and the point stays twice.
    const long double x = c2x + r2 * std::cos(theta[1]);
    const long double y = c2y + r2 * std::sin(theta[1]);
    const long double mirrorY = c2y - r2 * std::sin(theta[1]);
    if (Misfit(x, mirrorY, c1x, c1y, r1) <= Misfit(x, y, c1x, c1y, r1) + 0.05L) {
      theta[1] = kTwoPi - theta[1];
    }
  }

  IntersectionPair result{};
  result.X1 = Real48(pointX(0));
  result.X2 = Real48(pointX(1));
  result.Y1 = Real48(pointY(0));
  result.Y2 = Real48(pointY(1));
  result.Z1 = Real48(0.0L);
  result.Z2 = Real48(0.0L);
  return result;
}

}  // namespace tekra
