#include "geometry/traces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/solve_system.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

long double Coordinate(const TPointRec& p, int axis) {
  return axis == 0 ? p.X.Value() : axis == 1 ? p.Y.Value() : p.Z.Value();
}

long double Component(const TVector3& v, int axis) {
  return axis == 0 ? v.X.Value() : axis == 1 ? v.Y.Value() : v.Z.Value();
}

TPointRec NoPoint() {
  TPointRec p{};
  p.Name = kNoTrace;
  return p;
}

// The point base - t·dir, coordinates rounded to hundredths.
void SetPointAlong(TPointRec& p, const TPointRec& base, long double t, const TVector3& dir) {
  p.X = Real48(RoundToHundredths(base.X - t * dir.X));
  p.Y = Real48(RoundToHundredths(base.Y - t * dir.Y));
  p.Z = Real48(RoundToHundredths(base.Z - t * dir.Z));
}

}  // namespace

TPointRec LineTracePoint(Document& doc, const TLineRec& L, const TPlaneRec& E, bool registerTrace) {
  const TVector3 w = Difference(L.Base, E.Base);
  if (ParallelToPlane(L.Dir, E.U, E.V)) return NoPoint();

  // L.Base - t·L.Dir = E.Base + s·E.U + r·E.V.
  const SolveResult solution = SolveSystem(L.Dir, E.U, E.V, doc.ZeroVector, w);
  // Directions that are dependent within rounding: the piercing point would
  // lie out of all reach, so the line counts as parallel.
  if (!solution.regular || solution.freeUnknown != 4) return NoPoint();
  const long double t = solution.a1;

  TPointRec result{};
  SetPointAlong(result, L.Base, t, L.Dir);

  TPointRec* stored = nullptr;
  if (registerTrace) {
    stored = &doc.TracePoints.Append();
    result.Z = Real48(0.0L);
    result.Name = "P" + L.Name.Bytes();
  }
  result.Shown = 0;
  if (stored) *stored = result;
  return result;
}

TPointRec LineIntersection(const TLineRec& L1, const TLineRec& L2, bool zeroZ) {
  const TVector3 w = Difference(L1.Base, L2.Base);
  const TVector3& d1 = L1.Dir;
  const TVector3& d2 = L2.Dir;

  // L1.Base - t·d1 = L2.Base - s·d2, solved in the view of the axes (p, q).
  auto crossing = [&](int p, int q) {
    return (Component(w, q) * Component(d2, p) - Component(w, p) * Component(d2, q)) /
           (Component(d1, q) * Component(d2, p) - Component(d1, p) * Component(d2, q));
  };
  auto viewParallel = [&](int p, int q) {
    return PlanParallel({Real48(Component(d1, p)), Real48(Component(d1, q))},
                        {Real48(Component(d2, p)), Real48(Component(d2, q))});
  };

  long double t = 0;
  if (!viewParallel(0, 1)) {
    t = crossing(0, 1);
  } else {
    // Parallel ground plans: both lines stand in one vertical plane (or are
    // parallel). Use z in place of y or of x, whichever crosses more clearly.
    const bool xz = !viewParallel(0, 2);
    const bool zy = !viewParallel(2, 1);
    if (!xz && !zy) return NoPoint();
    const long double crossXZ = std::fabs(d1.X * d2.Z - d1.Z * d2.X);
    const long double crossZY = std::fabs(d1.Z * d2.Y - d1.Y * d2.Z);
    t = (xz && (!zy || crossXZ >= crossZY)) ? crossing(0, 2) : crossing(2, 1);
  }

  TPointRec result{};
  SetPointAlong(result, L1.Base, t, d1);
  if (zeroZ) result.Z = Real48(0.0L);
  return result;
}

TLineRec PlaneIntersection(Document& doc, Messages& messages, const TPlaneRec& E1,
                           const TPlaneRec& E2, bool registerTrace, std::string_view lineName) {
  TLineRec R{};
  const TVector3 w = Difference(E1.Base, E2.Base);
  bool parallel = ParallelToPlane(E1.U, E2.U, E2.V) && ParallelToPlane(E1.V, E2.U, E2.V);

  long double p0[3] = {0, 0, 0};
  long double dir[3] = {0, 0, 0};
  if (!parallel) {
    // E1.Base - x1·E1.U - x2·E1.V = E2.Base + x3·E2.U + λ·E2.V.
    const SolveResult s = SolveSystem(E1.U, E1.V, E2.U, E2.V, w);
    long double largest = 0;
    for (int c = 0; c < 3; ++c) {
      const long double base = Coordinate(E1.Base, c);
      const long double u = Component(E1.U, c);
      const long double v = Component(E1.V, c);
      p0[c] = base - s.a1 * u - s.a2 * v;                                   // μ = 0
      const long double p1 = base - (s.a1 + s.b1) * u - (s.a2 + s.b2) * v;  // μ = 1
      dir[c] = p0[c] - p1;
      largest = std::max(largest, std::fabs(dir[c]));
    }
    // Without three independent equations, or without a direction, the
    // planes meet in no line: they are parallel within rounding, or one of
    // them is no proper plane.
    parallel = !s.regular || largest == 0;
    // A short direction would lose its angle when rounded to thousandths;
    // its length carries no meaning, so it is stretched to a largest
    // component of 1.
    if (!parallel && largest < 1) {
      for (long double& c : dir) c /= largest;
    }
  }

  if (parallel) {
    messages.Information("Rovina " + E1.Name.Utf8() + " je rovnoběžná s rovinou " + E2.Name.Utf8() +
                         "!");
    R.Name = kNoTrace;
    R.Trace.Name = kNoTrace;
  } else {
    R.Base.X = Real48(p0[0]);
    R.Base.Y = Real48(p0[1]);
    R.Base.Z = Real48(p0[2]);
    R.Dir = {Real48(RoundToThousandths(dir[0])), Real48(RoundToThousandths(dir[1])),
             Real48(RoundToThousandths(dir[2]))};
    if (registerTrace) {
      TLineRec& stored = doc.TraceLines.Append();
      R.Dir.Z = Real48(0.0L);
      R.Name = "p" + E1.Name.Bytes();
      R.Dir = OrientPositiveX(R.Dir);
      R.Trace.Name = kNoTrace;
      doc.ActionLog.Append(R.Name.View(), TableId::TraceLines);
      R.Shown = 0;
      stored = R;
      return R;
    }
    R.Name = lineName;
    R.Trace = LineTracePoint(doc, R, doc.ProjectionPlane, true);
    if (R.Trace.Name != kNoTrace && R.Base.X == R.Trace.X && R.Base.Y == R.Trace.Y &&
        R.Base.Z == R.Trace.Z) {
      // Keep two distinct points on the line.
      R.Base.X = Real48(R.Trace.X + R.Dir.X);
      R.Base.Y = Real48(R.Trace.Y + R.Dir.Y);
      R.Base.Z = Real48(R.Trace.Z + R.Dir.Z);
    }
  }
  R.Shown = 0;
  return R;
}

}  // namespace tekra
