#include "constructions/fold.h"

#include <cmath>

#include "constructions/phases.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

// The direction of the folded line M of L, in the projection plane. It runs
// from the trace point, which stays where it is, to the folded base point.
// When the base point is the trace point itself another point of L is
// folded instead; a line without a trace point keeps its elevation along
// its length, so it folds into a parallel of its ground plan.
TVector3 FoldedDirection(const TLineRec& L, const TLineRec& M) {
  if (L.Trace.Name == kNoTrace) return OrientPositiveX({L.Dir.X, L.Dir.Y, Real48(0.0L)});
  Coords to = CoordsOf(M.Base);
  const Coords t = ExactTraceOf(L);
  if (to.X == t.X && to.Y == t.Y) {
    const Coords other{L.Base.X + L.Dir.X, L.Base.Y + L.Dir.Y, L.Base.Z + L.Dir.Z};
    to = FoldPoint(other, L.Dir);
  }
  return OrientPositiveX({Real48(to.X - t.X), Real48(to.Y - t.Y), Real48(0.0L)});
}

}  // namespace

bool InProjectionPlane(const TPointRec& p) {
  return p.Z.Value() == 0;
}

int FoldedPointCount(const TLineRec& L) {
  int n = 0;
  for (int k = 1; k <= L.OnPointCount; ++k) n += InProjectionPlane(L.OnPoint(k)) ? 0 : 1;
  return n;
}

Coords FoldPoint(const Coords& p, const TVector3& d) {
  const long double wx = -d.Y.Value();
  const long double wy = d.X.Value();
  const long double s = std::sqrt(wx * wx + wy * wy);
  if (s == 0) return {p.X, p.Y, 0};
  return {p.X + wx * p.Z / s, p.Y + wy * p.Z / s, 0};
}

namespace {

// The arguments of a call of FoldPointOnLine.
struct FoldPointCall {
  const TPointRec& P;
  const TLineRec& L;
  DriveMode drive;
};

// Phase 1: the folded point and, unless only the result is wanted at once,
// the fold segment from P.
void StoreFoldedPoint(Document& doc, StepState& state, const FoldPointCall& c) {
  StepArgs& a = *state.args;
  TPointRec& F = NewPoint(doc, a.SavedName, a.SavedStyle);
  SetCoords(F, FoldPoint(CoordsOf(c.P), c.L.Dir));
  const TPointRec folded = F;
  if (c.drive == DriveMode::ResultOnly) {
    state.phase = 0;  // the result alone, at once: no fold segment
  } else {
    NewSegment(doc, c.P, folded);
  }
}

// Phase 2: the fold segment goes; the playback ends.
void TakeFoldSegmentOut(Document& doc, StepState& state, const FoldPointCall&) {
  DropLastSegments(doc, 1);
  EndWaiting(state);
  state.phase = 0;
}

constexpr std::array<PhaseOf<FoldPointCall>, 2> kFoldPointPhases = {StoreFoldedPoint,
                                                                    TakeFoldSegmentOut};
constexpr std::array<std::string_view, 2> kFoldPointTexts = {
    "sklopení bodu {bod} kolem půdorysu přímky {přímka} do polohy {jméno}", kCleanUpText};
static_assert(kFoldPointTexts.size() == kFoldPointPhases.size());

// The arguments of a call of FoldLine.
struct FoldLineCall {
  const TLineRec& L;
  const std::string& name;
  int style;
  DriveMode drive;
};

void SaveFoldLineArguments(StepArgs& a, const FoldLineCall& c) {
  a.SavedLine = c.L;
  a.SavedStyle = c.style;
  a.SavedDrive = c.drive;
}

// Phase 1: every point folded to "(" + its name + ")" with its fold
// segment; a point in the projection plane is its own fold.
void FoldPointsOfLine(Document& doc, StepState& state, const FoldLineCall& c) {
  StepArgs& a = *state.args;
  const TLineRec& L = c.L;
  for (int k = 1; k <= L.OnPointCount; ++k) {
    if (InProjectionPlane(L.OnPoint(k))) continue;
    a.SavedName = FreePointName(doc, FoldedName(L.OnPoint(k).Name.Bytes()), &state.changes.renamed);
    // Every point gets its own first phase, also when folding a point
    // alone would end the construction after it.
    state.phase = 1;
    FoldPointOnLine(doc, state, L.OnPoint(k), a.SavedLine, a.SavedName, kStyleNormal, a.SavedDrive);
    SaveFoldLineArguments(a, c);
  }
  state.phase = 1;
  a.SavedName = c.name;
}

// Phase 2: the folded line through the folded points.
void StoreFoldedLine(Document& doc, StepState& state, const FoldLineCall& c) {
  StepArgs& a = *state.args;
  const TLineRec& L = c.L;
  const int n = L.OnPointCount;
  TLineRec& M = NewLine(doc, a.SavedName, a.SavedStyle);
  M.Base = TPointRec{};
  SetCoords(M.Base, FoldPoint(CoordsOf(L.Base), L.Dir));
  // The trace point lies in the projection plane: folding leaves it.
  M.Trace = L.Trace;
  // The folded points are the newest, in the order of L's points; a point
  // in the projection plane stands for itself.
  int folded = doc.PointCount() - FoldedPointCount(L);
  for (int k = 1; k <= n; ++k)
    M.OnPoint(k) = InProjectionPlane(L.OnPoint(k)) ? L.OnPoint(k) : doc.Points[++folded];
  M.OnPointCount = static_cast<std::uint8_t>(n);
  M.Dir = FoldedDirection(L, M);
  if (c.drive == DriveMode::StepByStep) {
    EndWaiting(state);
    state.phase = 0;
  }
}

// Phase 3: the fold segments go; the playback ends.
void TakeFoldSegmentsOut(Document& doc, StepState& state, const FoldLineCall& c) {
  EndWaiting(state);
  state.phase = 0;
  DropLastSegments(doc, FoldedPointCount(c.L));
}

constexpr std::array<PhaseOf<FoldLineCall>, 3> kFoldLinePhases = {FoldPointsOfLine, StoreFoldedLine,
                                                                  TakeFoldSegmentsOut};
constexpr std::array<std::string_view, 3> kFoldLineTexts = {
    "sklopení bodů přímky {přímka} kolem jejího půdorysu",
    "sklopená přímka {jméno} procházející sklopenými body", kCleanUpText};
static_assert(kFoldLineTexts.size() == kFoldLinePhases.size());

}  // namespace

void FoldPointOnLine(Document& doc, StepState& state, TPointRec P, TLineRec L, std::string name,
                     int style, DriveMode drive) {
  StepArgs& a = *state.args;
  a.SavedPoint = P;
  a.SavedLine = L;
  a.SavedName = name;
  a.SavedStyle = style;
  a.SavedDrive = drive;
  RunPhase(kFoldPointPhases, doc, state, FoldPointCall{P, L, drive});
}

void FoldLine(Document& doc, StepState& state, TLineRec L, std::string name, int style,
              DriveMode drive) {
  const FoldLineCall call{L, name, style, drive};
  SaveFoldLineArguments(*state.args, call);
  RunPhase(kFoldLinePhases, doc, state, call);
}

PhaseTexts FoldPointPhaseTexts() {
  return kFoldPointTexts;
}

PhaseTexts FoldLinePhaseTexts() {
  return kFoldLineTexts;
}

}  // namespace tekra
