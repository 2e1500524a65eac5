#include "constructions/rotate.h"

#include <algorithm>
#include <cmath>

#include "constructions/fold.h"
#include "constructions/phases.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

long double PlanDistance(const TPointRec& a, const TPointRec& b) {
  return std::hypot(a.X.Value() - b.X.Value(), a.Y.Value() - b.Y.Value());
}

// The ground plan of the vector from b to a.
TVector3 PlanDifference(const TPointRec& a, const TPointRec& b) {
  return {Real48(a.X.Value() - b.X.Value()), Real48(a.Y.Value() - b.Y.Value()), Real48(0.0L)};
}

}  // namespace

Coords RotatePoint(const Coords& p, const TLineRec& L) {
  const Coords F = FoldPoint(p, L.Dir);
  const Coords T = ExactTraceOf(L);
  const long double d1 = std::hypot(T.X - F.X, T.Y - F.Y);
  const long double d2 = std::hypot(T.X - p.X, T.Y - p.Y);
  if (d2 == 0) return {T.X, T.Y, 0};
  return {T.X - (T.X - p.X) * d1 / d2, T.Y - (T.Y - p.Y) * d1 / d2, 0};
}

long double PlanAngle(const TVector3& u, const TVector3& v) {
  const long double lu = std::hypot(u.X.Value(), u.Y.Value());
  const long double lv = std::hypot(v.X.Value(), v.Y.Value());
  if (lu == 0 || lv == 0) return 0;
  const long double c = (u.X * v.X + u.Y * v.Y) / (lu * lv);
  if (c == 0) return 0;
  return std::acos(std::clamp(c, -1.0L, 1.0L));
}

namespace {

// The arguments of a call of RotatePointOnLine.
struct RotatePointCall {
  const TPointRec& P;
  const TLineRec& L;
  const std::string& name;
  int style;
  DriveMode drive;
};

void SaveRotatePointArguments(StepArgs& a, const RotatePointCall& c) {
  a.SavedPoint = c.P;
  a.SavedLine = c.L;
  a.SavedName = c.name;
  a.SavedStyle = c.style;
  a.SavedDrive = c.drive;
}

// Phase 1: P folded to "(" + P's name + ")" with its fold segment.
void FoldThePoint(Document& doc, StepState& state, const RotatePointCall& c) {
  StepArgs& a = *state.args;
  // The folded helper is named after the point it comes from.
  FoldPointOnLine(doc, state, a.SavedPoint, a.SavedLine,
                  FreePointName(doc, FoldedName(c.P.Name.Bytes()), &state.changes.renamed),
                  kStyleNormal, c.drive);
  SaveRotatePointArguments(a, c);
  a.FoldedOffset = 1;
}

// Phase 2: the rotated point and, unless only the result is wanted at once,
// the arc from the folded point and the radius from the trace point.
void StoreRotatedPoint(Document& doc, StepState& state, const RotatePointCall& c) {
  StepArgs& a = *state.args;
  TPointRec& R = NewPoint(doc, a.SavedName, a.SavedStyle);
  SetCoords(R, RotatePoint(CoordsOf(c.P), c.L));
  const TPointRec rotated = R;
  if (c.drive != DriveMode::ResultOnly) {
    const TPointRec& T = c.L.Trace;
    const TPointRec Fd = doc.Points[doc.PointCount() - a.FoldedOffset];
    NewArc(doc, T, Fd, rotated, PlanDistance(T, rotated),
           PlanAngle(OrientPositiveX(PlanDifference(rotated, T)),
                     OrientPositiveX(PlanDifference(Fd, T))));
    NewSegment(doc, T, Fd);  // the radius of the rotation
  }
  if (!LeavesResultOnly(c.drive)) {
    state.phase = 0;
    EndWaiting(state);
  }
}

// Phase 3: only the rotated point stays.
void LeaveTheRotatedPoint(Document& doc, StepState& state, const RotatePointCall&) {
  DropLastSegments(doc, 2);  // fold segment and radius
  DropLastArcs(doc, 1);
  RemovePointAt(doc, doc.PointCount() - 1);  // the rotated point moves into (A)'s place
  state.phase = 0;
  EndWaiting(state);
}

constexpr std::array<PhaseOf<RotatePointCall>, 3> kRotatePointPhases = {
    FoldThePoint, StoreRotatedPoint, LeaveTheRotatedPoint};
constexpr std::array<std::string_view, 3> kRotatePointTexts = {
    "sklopení bodu {bod} kolem půdorysu přímky {přímka} do polohy ({bod})",
    "otočení bodu ({bod}) kolem stopníku přímky {přímka} na její půdorys do polohy {jméno}",
    kCleanUpText};
static_assert(kRotatePointTexts.size() == kRotatePointPhases.size());

// The arguments of a call of RotateLine.
struct RotateLineCall {
  const TLineRec& L;
  const std::string& name;
  int style;
  DriveMode drive;
};

void SaveRotateLineArguments(StepArgs& a, const RotateLineCall& c) {
  a.SavedLine = c.L;
  a.SavedStyle = c.style;
  a.SavedDrive = c.drive;
}

// Phase 1: the points folded.
void FoldThePoints(Document& doc, StepState& state, const RotateLineCall& c) {
  FoldLine(doc, state, c.L, c.name, c.style, c.drive);
  state.args->SavedName = c.name;
}

// Phase 2: the line folded to "(" + its name + ")".
void FoldTheLine(Document& doc, StepState& state, const RotateLineCall& c) {
  StepArgs& a = *state.args;
  a.SavedName = FreeLineName(doc, FoldedName(c.L.Name.Bytes()), &state.changes.renamed);
  FoldLine(doc, state, c.L, a.SavedName, kStyleNormal, DriveMode::ResultOnly);
  SaveRotateLineArguments(a, c);
  a.SavedName = c.name;
}

// Phase 3: every point rotated to its name + "o"; a point in the
// projection plane is its own image.
void RotateThePoints(Document& doc, StepState& state, const RotateLineCall& c) {
  StepArgs& a = *state.args;
  const TLineRec& L = c.L;
  const int n = FoldedPointCount(L);
  a.FoldedOffset = n;
  for (int k = 1; k <= L.OnPointCount; ++k) {
    if (InProjectionPlane(L.OnPoint(k))) continue;
    state.phase = 2;
    RotatePointOnLine(
        doc, state, L.OnPoint(k), L,
        FreePointName(doc, RotatedName(L.OnPoint(k).Name.Bytes()), &state.changes.renamed),
        kStyleNormal, a.SavedDrive);
    SaveRotateLineArguments(a, c);
    // Rotating a point alone would have ended here.
    state.phase = 2;
    BeginWaiting(state);
  }
  if (c.drive != DriveMode::ResultOnly) DropLastSegments(doc, n);  // the radii; the arcs stay
  a.SavedName = c.name;
  state.phase = 3;
}

// Phase 4: the rotated line through the rotated points.
void StoreRotatedLine(Document& doc, StepState& state, const RotateLineCall& c) {
  StepArgs& a = *state.args;
  const TLineRec& L = c.L;
  TLineRec& M = NewLine(doc, a.SavedName, a.SavedStyle);
  M.Base = TPointRec{};
  SetCoords(M.Base, RotatePoint(CoordsOf(L.Base), L));
  M.Trace = L.Trace;
  int rotated = doc.PointCount() - FoldedPointCount(L);
  for (int k = 1; k <= L.OnPointCount; ++k)
    M.OnPoint(k) = InProjectionPlane(L.OnPoint(k)) ? L.OnPoint(k) : doc.Points[++rotated];
  M.OnPointCount = L.OnPointCount;
  M.Dir = {L.Dir.X, L.Dir.Y, Real48(0.0L)};  // the ground plan of L's direction
  if (c.drive == DriveMode::StepByStep) {
    state.phase = 0;
    EndWaiting(state);
  }
}

// Phase 5: only the rotated points and line stay.
void LeaveTheRotatedLine(Document& doc, StepState& state, const RotateLineCall& c) {
  const int n = FoldedPointCount(c.L);
  state.phase = 0;
  EndWaiting(state);
  RemoveLineAt(doc, doc.LineCount() - 1);  // the rotated line takes (p)'s place
  // The rotated points take the places of the folded ones.
  const int firstFolded = doc.PointCount() - 2 * n + 1;
  for (int k = 1; k <= n; ++k) RemovePointAt(doc, firstFolded);
  DropLastSegments(doc, n);
  DropLastArcs(doc, n);
}

constexpr std::array<PhaseOf<RotateLineCall>, 5> kRotateLinePhases = {
    FoldThePoints, FoldTheLine, RotateThePoints, StoreRotatedLine, LeaveTheRotatedLine};
constexpr std::array<std::string_view, 5> kRotateLineTexts = {
    "sklopení bodů přímky {přímka} kolem jejího půdorysu",
    "sklopení přímky {přímka} do polohy ({přímka})",
    "otočení sklopených bodů kolem stopníku přímky {přímka} na její půdorys",
    "otočená přímka {jméno} procházející otočenými body", kCleanUpText};
static_assert(kRotateLineTexts.size() == kRotateLinePhases.size());

}  // namespace

void RotatePointOnLine(Document& doc, StepState& state, TPointRec P, TLineRec L, std::string name,
                       int style, DriveMode drive) {
  const RotatePointCall call{P, L, name, style, drive};
  SaveRotatePointArguments(*state.args, call);
  RunPhase(kRotatePointPhases, doc, state, call);
}

void RotateLine(Document& doc, StepState& state, TLineRec L, std::string name, int style,
                DriveMode drive) {
  const RotateLineCall call{L, name, style, drive};
  SaveRotateLineArguments(*state.args, call);
  RunPhase(kRotateLinePhases, doc, state, call);
}

PhaseTexts RotatePointPhaseTexts() {
  return kRotatePointTexts;
}

PhaseTexts RotateLinePhaseTexts() {
  return kRotateLineTexts;
}

}  // namespace tekra
