#include "constructions/rotate_into_plane.h"

#include <cmath>

#include "constructions/fold.h"
#include "constructions/rotate.h"
#include "geometry/intersections.h"
#include "geometry/space.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

TVector3 PlanOf(const TVector3& v) {
  return {v.X, v.Y, Real48(0.0L)};
}

}  // namespace

std::optional<TLineRec> SteepestLineOver(const TPointRec& P, const TPlaneRec& rho) {
  if (rho.Trace.Name == kNoTrace) return std::nullopt;
  TLineRec S = SteepestLineAtTrace(rho.Base, rho);
  if (GroundPlanZero(S.Dir)) return std::nullopt;
  // The vertical through P meets ρ at the elevation of ρ above P.
  TLineRec V{};
  V.Base = P;
  V.Dir = {Real48(0.0L), Real48(0.0L), Real48(1.0L)};
  // Unrounded: on a plane of slight slope a hundredth of elevation moves
  // the trace point of S by far more.
  const auto above = PiercePoint(V, rho);
  if (!above) return std::nullopt;
  S.Base = P;
  S.Base.Z = Real48(above->z);
  S.Dir = OrientPositiveX(S.Dir);
  return S;
}

void RotatePointIntoPlane(Document& doc, StepState& state, TPointRec P, TPlaneRec rho,
                          std::string name, int style, bool ro, bool step) {
  StepArgs& a = *state.args;
  switch (state.phase) {
    case 1: {
      a.SavedPlane = rho;
      a.SavedPoint = P;
      a.SavedStyle = style;
      a.SavedName = name;
      a.SavedResultOnly = ro;
      a.SavedStepByStep = step;
      const auto steepest = SteepestLineOver(P, rho);
      if (!steepest) return;  // refused before the construction starts
      TLineRec& S = doc.Lines.Append();
      S = *steepest;
      S.Style = kStyleConstruction;
      S.Shown = 1;
      S.Name = "s" + name;
      // The trace point is stored after S and logged before it: S owns it.
      TPointRec* trace = RegisterTracePoint(doc, S);
      if (!trace) throw CommandError("Konstrukci nelze dokončit: spádová přímka nemá stopník.");
      trace->Style = kStyleConstruction;
      trace->Shown = 1;
      S.Trace = *trace;
      doc.ActionLog.Append(S.Trace.Name.View(), TableId::TracePoints);
      doc.ActionLog.Append(S.Name.View(), TableId::Lines, true);
      S.OnPointCount = 1;
      S.OnPoint(1) = S.Base;
      a.SavedLine = S;
      BeginWaiting(state);
      break;
    }
    case 2: {
      const TLineRec S = a.SavedLine;
      a.SavedName = FoldedName(S.Name.Bytes());
      state.phase = 1;
      FoldLine(doc, state, S, a.SavedName, kStyleNormal, true, true);
      state.phase = 2;
      FoldLine(doc, state, S, a.SavedName, kStyleNormal, true, true);
      // Only the folded line is wanted: its folded base point and fold
      // segment go again.
      DropLastSegments(doc, 1);
      DropLastPoints(doc, 1);
      // ... and the folded line no longer lists the point that went.
      TLineRec& F = doc.Lines.Last();
      F.OnPoint(1) = TPointRec{};
      F.OnPointCount = 0;
      a.SavedName = name;
      a.SavedStyle = style;
      a.SavedResultOnly = ro;
      a.SavedStepByStep = step;
      break;
    }
    case 3: {
      const TLineRec F = doc.Lines[doc.LineCount()];
      const TLineRec S = doc.Lines[doc.LineCount() - 1];
      const Coords T = ExactTraceOf(S);         // F turns about S's trace point
      const Coords Q = CoordsOf(a.SavedPoint);  // P's ground plan
      long double d1 = std::hypot(T.X - Q.X, T.Y - Q.Y);
      const long double d2 = std::hypot(F.Dir.X.Value(), F.Dir.Y.Value());
      // The sought point lies on the same side of the trace as P does: the
      // side is read in the ground plan, where the folded line and the
      // ground plan of S leave T together.
      const long double side = F.Dir.X * (Q.X - T.X) + F.Dir.Y * (Q.Y - T.Y);
      if (side < 0) d1 = -d1;
      TPointRec& N = NewPoint(doc, FoldedName(a.SavedName), kStyleNormal);
      SetCoords(N, {T.X + d1 * F.Dir.X / d2, T.Y + d1 * F.Dir.Y / d2, T.Z + d1 * F.Dir.Z / d2});
      const TPointRec folded = N;
      NewArc(doc, F.Trace, a.SavedPoint, folded, std::fabs(d1),
             PlanAngle(OrientPositiveX(PlanOf(F.Dir)), OrientPositiveX(PlanOf(S.Dir))));
      a.SavedName = name;
      break;
    }
    case 4: {
      const TLineRec S = doc.Lines[doc.LineCount() - 1];
      const TPointRec N = doc.Points[doc.PointCount()];
      // The foot G of the perpendicular from N onto the ground plan of S.
      a.SavedLine.Dir = {Real48(-S.Dir.Y.Value()), S.Dir.X, Real48(0.0L)};
      a.SavedLine.Base = N;
      // Both computed unrounded: only the stored point is rounded.
      Vec3 g = Required(GroundPlanCrossing(a.SavedLine, S));
      g.z = 0;
      TPointRec G{};
      SetPoint(G, g);
      a.SavedPoint = G;
      // The point of S above G.
      a.SavedLine.Dir = {Real48(0.0L), Real48(0.0L), Real48(1.0L)};
      a.SavedLine.Base = G;
      const Vec3 onS = Required(GroundPlanCrossing(a.SavedLine, S));
      TPointRec& R = NewPoint(doc, a.SavedName, a.SavedStyle);
      SetCoords(R, {onS.x, onS.y, onS.z});
      const TPointRec result = R;
      NewSegment(doc, result, N);
      if (step && !ro) {
        state.phase = 0;
        EndWaiting(state);
      }
      break;
    }
    case 5:
      EndWaiting(state);
      state.phase = 0;
      DropLastLines(doc, 2);  // S and its folded line
      DropLastSegments(doc, 1);
      RemovePointAt(doc, doc.PointCount() - 1);  // R takes N's place
      DropLastArcs(doc, 1);
      DropLastTracePoints(doc, 1);  // S's trace point
      break;
    default:
      break;
  }
}

}  // namespace tekra
