#include "constructions/rotate_into_plane.h"

#include <cmath>

#include "constructions/fold.h"
#include "constructions/phases.h"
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

namespace {

// The arguments of a call of RotatePointIntoPlane.
struct IntoPlaneCall {
  const TPointRec& P;
  const TPlaneRec& rho;
  const std::string& name;
  int style;
  DriveMode drive;
};

// Phase 1: the steepest line S over P ("s" + name) with its trace point.
void StoreSteepestLine(Document& doc, StepState& state, const IntoPlaneCall& c) {
  StepArgs& a = *state.args;
  a.SavedPlane = c.rho;
  a.SavedPoint = c.P;
  a.SavedStyle = c.style;
  a.SavedName = c.name;
  a.SavedDrive = c.drive;
  const auto steepest = SteepestLineOver(c.P, c.rho);
  if (!steepest) return;  // refused before the construction starts
  TLineRec S = *steepest;
  S.Name = FreeLineName(doc, "s" + c.name, &state.changes.renamed);
  S.OnPoint(1) = S.Base;
  S.OnPointCount = 1;
  // The trace point is stored after S and logged before it: S owns it.
  const auto stored =
      StoreSlopeLine(doc, S, {.lineFirst = true, .exactFoot = false}, &state.changes.renamed);
  if (!stored) throw CommandError("Konstrukci nelze dokončit: spádová přímka nemá stopník.");
  a.SavedLine = *stored;
  BeginWaiting(state);
}

// Phase 2: S folded to (S); only the folded line is wanted.
void FoldSteepestLine(Document& doc, StepState& state, const IntoPlaneCall& c) {
  StepArgs& a = *state.args;
  const TLineRec S = a.SavedLine;
  a.SavedName = FreeLineName(doc, FoldedName(S.Name.Bytes()), &state.changes.renamed);
  state.phase = 1;
  FoldLine(doc, state, S, a.SavedName, kStyleNormal, DriveMode::StepByStepToResult);
  state.phase = 2;
  FoldLine(doc, state, S, a.SavedName, kStyleNormal, DriveMode::StepByStepToResult);
  // Only the folded line is wanted: its folded base point and fold
  // segment go again.
  DropLastSegments(doc, 1);
  DropLastPoints(doc, 1);
  // ... and the folded line no longer lists the point that went.
  TLineRec& F = doc.Lines.Last();
  F.OnPoint(1) = TPointRec{};
  F.OnPointCount = 0;
  a.SavedName = c.name;
  a.SavedStyle = c.style;
  a.SavedDrive = c.drive;
}

// Phase 3: P swung back onto (S) at N, with its arc.
void SwingOntoFoldedLine(Document& doc, StepState& state, const IntoPlaneCall& c) {
  StepArgs& a = *state.args;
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
  TPointRec& N = NewPoint(doc, FreePointName(doc, FoldedName(a.SavedName), &state.changes.renamed),
                          kStyleNormal);
  SetCoords(N, {T.X + d1 * F.Dir.X / d2, T.Y + d1 * F.Dir.Y / d2, T.Z + d1 * F.Dir.Z / d2});
  const TPointRec folded = N;
  NewArc(doc, F.Trace, a.SavedPoint, folded, std::fabs(d1),
         PlanAngle(OrientPositiveX(PlanOf(F.Dir)), OrientPositiveX(PlanOf(S.Dir))));
  a.SavedName = c.name;
}

// Phase 4: the result R on S above N's foot, and the segment R N.
void RaiseOntoSteepestLine(Document& doc, StepState& state, const IntoPlaneCall& c) {
  StepArgs& a = *state.args;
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
  if (c.drive == DriveMode::StepByStep) {
    state.phase = 0;
    EndWaiting(state);
  }
}

// Phase 5: only R stays.
void LeaveThePointInPlane(Document& doc, StepState& state, const IntoPlaneCall&) {
  EndWaiting(state);
  state.phase = 0;
  DropLastLines(doc, 2);  // S and its folded line
  DropLastSegments(doc, 1);
  RemovePointAt(doc, doc.PointCount() - 1);  // R takes N's place
  DropLastArcs(doc, 1);
  DropLastTracePoints(doc, 1);  // S's trace point
}

constexpr std::array<PhaseOf<IntoPlaneCall>, 5> kIntoPlanePhases = {
    StoreSteepestLine, FoldSteepestLine, SwingOntoFoldedLine, RaiseOntoSteepestLine,
    LeaveThePointInPlane};
constexpr std::array<std::string_view, 5> kIntoPlaneTexts = {
    "spádová přímka s{jméno} roviny {rovina} nad bodem {bod}",
    "sklopení přímky s{jméno} do polohy (s{jméno})",
    "otočení bodu {bod} zpět na sklopenou přímku (s{jméno}) do polohy ({jméno})",
    "bod {jméno} roviny {rovina} na přímce s{jméno} nad bodem ({jméno})", kCleanUpText};
static_assert(kIntoPlaneTexts.size() == kIntoPlanePhases.size());

}  // namespace

void RotatePointIntoPlane(Document& doc, StepState& state, TPointRec P, TPlaneRec rho,
                          std::string name, int style, DriveMode drive) {
  RunPhase(kIntoPlanePhases, doc, state, IntoPlaneCall{P, rho, name, style, drive});
}

PhaseTexts RotateIntoPlanePhaseTexts() {
  return kIntoPlaneTexts;
}

}  // namespace tekra
