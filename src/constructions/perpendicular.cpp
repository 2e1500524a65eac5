#include "constructions/perpendicular.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "constructions/continue_construction.h"
#include "constructions/fold.h"
#include "constructions/new_records.h"
#include "constructions/phases.h"
#include "document/cp1250.h"
#include "document/names.h"
#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "geometry/elevation_text.h"
#include "geometry/intersections.h"
#include "geometry/tolerance.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

// The helper point where the principal line meets the ground plan of s, and
// its fold; a run that finds them taken makes them under primed names.
constexpr std::string_view kHelperPoint = "P1";
constexpr std::string_view kFoldedHelperPoint = "(P1)";

// Records the construction adds when every phase runs; only the result
// stays when the clean-up runs.
constexpr int kHelperLines = 4;   // s, h, the folded slope line, the folded perpendicular
constexpr int kHelperPoints = 4;  // P1, (P1), the folded point, the folded foot
constexpr int kSegments = 3;      // two fold segments and the folded foot to the foot

std::string SlopeName(const std::string& n) {
  return Cut15("s" + n);
}
std::string FootName(const std::string& n) {
  return Cut15("R" + SlopeName(n));
}
std::string FoldedFootName(const std::string& n) {
  return Cut15("(R" + SlopeName(n) + ")");
}
bool PlanZero(const TVector3& v) {
  return PlanZeroVec(VecOf(v));
}

TVector3 PlanPerpendicular(const TVector3& d) {
  return {Real48(-d.Y.Value()), d.X, Real48(0.0L)};
}

// The direction of rho's principal (horizontal) lines: its trace line's, or,
// when that is too short in the ground plan to cross anything, n × (0, 0, 1)
// of the normal n.
TVector3 PrincipalDirection(const TPlaneRec& rho) {
  const TVector3 a = rho.Trace.Dir;
  if (!PlanParallel(PlanView(a), PlanView(PlanPerpendicular(a)))) return a;
  const TVector3 n = CrossProduct(rho.U, rho.V);
  const long double length = std::hypot(n.X.Value(), n.Y.Value());
  return {Real48(n.Y / length), Real48(-n.X / length), Real48(0.0L)};
}

// The perpendicular's direction: rho's normal.
TVector3 NormalDirection(const TPlaneRec& rho) {
  return OrientPositiveX(CrossProduct(rho.U, rho.V));
}

// The line through A parallel to rho's steepest lines. Its ground plan is
// that of the steepest line under A, and its Trace is where that steepest
// line meets rho's trace line: the folded slope line turns about it.
TLineRec SlopeLine(const TPointRec& A, const TPlaneRec& rho) {
  TLineRec s = SteepestLineAtTrace(A, rho);
  s.Base = A;
  return s;
}

// The principal line of rho through B, named after B's elevation.
TLineRec PrincipalLine(const TPointRec& B, const TPlaneRec& rho) {
  TLineRec h{};
  h.Name = "h(" + ElevationText(B.Z.Value()) + ")" + rho.Name.Bytes();
  h.Base = B;
  h.Dir = PrincipalDirection(rho);
  h.Trace.Name = kNoTrace;  // it keeps its elevation
  h.Style = kStyleConstruction;
  h.Shown = 1;
  return h;
}

// The line of rho that crosses the ground plan of s at a point of rho: the
// principal line through rho's first point; without points a copy of rho's
// first line, or, when that one runs along s in the ground plan and so
// never crosses it, the principal line through its base point.
TLineRec HelperLine(const TPlaneRec& rho, const TLineRec& groundPlanOfS) {
  if (rho.OnPointCount > 0) return PrincipalLine(rho.OnPoint(1), rho);
  const TLineRec& first = rho.OnLine(1);
  if (PlanParallel(PlanView(first.Dir), PlanView(groundPlanOfS.Dir)))
    return PrincipalLine(first.Base, rho);
  TLineRec h = first;
  h.Style = kStyleNormal;
  h.Shown = 1;
  return h;
}

// The ground plan of s, with a direction that crosses rho's principal lines
// squarely whatever the slope of rho.
TLineRec GroundPlanOf(const TLineRec& s, const TPlaneRec& rho) {
  TLineRec g = s;
  g.Dir = PlanPerpendicular(PrincipalDirection(rho));
  return g;
}

// The direction of the folded slope line, from the trace X of the steepest
// line towards the folded point (P1). Folding turns directions as it turns
// points, so the direction is s's own folded, not the difference of (P1)
// and the trace point, which are both rounded to hundredths: close to the
// trace line that difference turns the line by degrees. Its length is the
// distance from X to (P1), at least 1 (when (P1) is X itself, that of the
// folded direction, at least 1).
TVector3 FoldedSlopeDirection(const TLineRec& s, const TPointRec& foldedP1) {
  const Coords f = FoldPoint({s.Dir.X, s.Dir.Y, s.Dir.Z}, s.Dir);
  Vec3 d{f.X, f.Y, 0};
  const Coords X = ExactTraceOf(s);
  const Vec3 toP1{foldedP1.X - X.X, foldedP1.Y - X.Y, 0};
  if (Dot(d, toP1) < 0) d = -d;
  const long double fromX = PlanNorm(toP1);
  const long double length = fromX != 0 ? std::max(1.0L, fromX) : std::max(1.0L, PlanNorm(d));
  return VectorRecord((length / PlanNorm(d)) * d);
}

void EndConstruction(StepState& state) {
  state.phase = 0;
  EndWaiting(state);
  NoteConstructionRecords(state, ConstructionRecords::Recount);
}

// The arguments of a call of PerpendicularToPlane, and the slope line s as
// phase 1 stored it.
struct PerpendicularCall {
  const TPointRec& A;
  const TPlaneRec& rho;
  const std::string& n;
  int style;
  DriveMode drive;
  const TLineRec& s;
};

// Folding a point overwrites the arguments; they are put back after it.
void SavePerpendicularArguments(StepArgs& a, const PerpendicularCall& c) {
  a.SavedPlane = c.rho;
  a.SavedPoint = c.A;
  a.SavedName = c.n;
  a.SavedStyle = c.style;
  a.SavedDrive = c.drive;
}

// Phase 1: the line s through A along rho's steepest lines.
void StoreSlopeLineThroughPoint(Document& doc, StepState& state, const PerpendicularCall& c) {
  TLineRec& stored =
      NewLine(doc, FreeLineName(doc, SlopeName(c.n), &state.changes.renamed), kStyleConstruction);
  const TLineRec slope = SlopeLine(c.A, c.rho);
  stored.Base = slope.Base;
  stored.Dir = slope.Dir;
  stored.Trace = slope.Trace;
  state.args->SavedLine = stored;
}

// Phase 2: the principal line h and the point P1 of h above the ground plan
// of s.
void StoreHelperLineAndPoint(Document& doc, StepState& state, const PerpendicularCall& c) {
  auto* renamed = &state.changes.renamed;
  const TLineRec g = GroundPlanOf(c.s, c.rho);
  TLineRec h = HelperLine(c.rho, g);
  h.Name = FreeLineName(doc, h.Name.Bytes(), renamed);
  doc.Lines.Append() = h;
  doc.ActionLog.Append(h.Name.View(), TableId::Lines);
  // The point of h, which lies in rho, above the ground plan of s.
  const TPointRec crossing = Required(LineIntersection(h, g, false));
  TPointRec& I =
      NewPoint(doc, FreePointName(doc, std::string(kHelperPoint), renamed), kStyleNormal);
  SetCoords(I, CoordsOf(crossing));
}

// Folds P about s with its fold segment as phase 1 of that construction,
// then puts this construction's arguments back for phase `phase`.
void FoldAboutSlopeLine(Document& doc, StepState& state, const PerpendicularCall& c,
                        const TPointRec& P, const std::string& foldedName, int phase) {
  state.phase = 1;
  FoldPointOnLine(doc, state, P, c.s, foldedName, kStyleNormal, DriveMode::StepByStepToResult);
  SavePerpendicularArguments(*state.args, c);
  state.args->SavedLine = c.s;
  state.phase = phase;
}

// Phase 3: P1 folded to "(P1)".
void FoldHelperPoint(Document& doc, StepState& state, const PerpendicularCall& c) {
  const TPointRec I = doc.Points.Last();
  FoldAboutSlopeLine(doc, state, c, I,
                     FreePointName(doc, std::string(kFoldedHelperPoint), &state.changes.renamed),
                     3);
}

// Phase 4: the folded slope line through the trace of s and (P1).
void StoreFoldedSlopeLine(Document& doc, StepState& state, const PerpendicularCall& c) {
  const TPointRec foldedP1 = doc.Points.Last();
  TLineRec& F = NewLine(
      doc, FreeLineName(doc, FoldedName(c.s.Name.Bytes()), &state.changes.renamed), kStyleNormal);
  F.Base = foldedP1;
  F.Trace = c.s.Trace;
  F.Dir = FoldedSlopeDirection(c.s, foldedP1);
}

// Phase 5: A folded about s.
void FoldThePoint(Document& doc, StepState& state, const PerpendicularCall& c) {
  FoldAboutSlopeLine(doc, state, c, c.A,
                     FreePointName(doc, FoldedName(c.A.Name.Bytes()), &state.changes.renamed), 5);
}

// Phase 6: the folded perpendicular and the folded foot.
void StoreFoldedPerpendicular(Document& doc, StepState& state, const PerpendicularCall& c) {
  auto* renamed = &state.changes.renamed;
  const TLineRec F = doc.Lines.Last();
  const TPointRec foldedA = doc.Points.Last();
  TLineRec& stored = NewLine(doc, FreeLineName(doc, FoldedName(c.n), renamed), kStyleNormal);
  stored.Base = foldedA;
  stored.Dir = PlanPerpendicular(F.Dir);
  stored.Trace.Name = kNoTrace;  // it lies in the projection plane
  // Where K meets the folded slope line: the fold of the foot itself,
  // which lies in the vertical plane of s, found without the rounded
  // points the folded lines run through.
  TLineRec normal{};
  normal.Base = c.A;
  normal.Dir = NormalDirection(c.rho);
  const Vec3 foot = Required(PiercePoint(normal, c.rho));
  const Coords f = FoldPoint({foot.x, foot.y, foot.z}, c.s.Dir);
  TPointRec& folded = NewPoint(doc, FreePointName(doc, FoldedFootName(c.n), renamed), kStyleNormal);
  SetPointRounded(folded, {f.X, f.Y, 0});
}

// Phase 7: the perpendicular with its foot and its trace point, and the
// segment from the folded foot to the foot.
void StorePerpendicular(Document& doc, StepState& state, const PerpendicularCall& c) {
  TLineRec R{};
  R.Name = c.n;
  R.Base = c.A;
  R.Style = static_cast<std::uint8_t>(c.style);
  R.Shown = 1;
  R.Dir = NormalDirection(c.rho);
  R.OnPoint(1) = c.A;
  // The foot: where the perpendicular pierces rho.
  TPointRec G = Required(LineTracePoint(R, c.rho));
  G.Name = FreePointName(doc, FootName(c.n), &state.changes.renamed);
  G.Style = static_cast<std::uint8_t>(c.style);
  G.Shown = 1;
  R.OnPoint(2) = G;
  R.OnPointCount = 2;
  // Refused before when it has no trace point. A at its own trace
  // point: the base moves along.
  StoreLineWithTrace(doc, R, &state.changes.renamed);
  doc.Points.Append() = G;
  doc.ActionLog.Append(G.Name.View(), TableId::Points);
  if (c.drive != DriveMode::ResultOnly) {
    const TPointRec folded = doc.Points[doc.PointCount() - 1];
    NewSegment(doc, folded, G);
  }
  if (c.drive == DriveMode::StepByStep) EndConstruction(state);
}

// Phase 8 (only the result wanted, step by step): the helpers go.
void LeaveThePerpendicular(Document& doc, StepState& state, const PerpendicularCall& c) {
  if (c.drive != DriveMode::StepByStepToResult) return;
  // The helpers lie just before the result in every table: nothing
  // else can be stored while the step command waits.
  const int firstLine = doc.LineCount() - kHelperLines;
  for (int k = 0; k < kHelperLines; ++k) RemoveLineAt(doc, firstLine);
  const int firstPoint = doc.PointCount() - kHelperPoints;
  for (int k = 0; k < kHelperPoints; ++k) RemovePointAt(doc, firstPoint);
  DropLastSegments(doc, kSegments);
  EndConstruction(state);
}

constexpr std::array<PhaseOf<PerpendicularCall>, 8> kPerpendicularPhases = {
    StoreSlopeLineThroughPoint,
    StoreHelperLineAndPoint,
    FoldHelperPoint,
    StoreFoldedSlopeLine,
    FoldThePoint,
    StoreFoldedPerpendicular,
    StorePerpendicular,
    LeaveThePerpendicular};
constexpr std::array<std::string_view, 8> kPerpendicularTexts = {
    "spádová přímka s{jméno} roviny {rovina} bodem {bod}",
    "hlavní přímka roviny {rovina} a na ní bod P1 nad půdorysem přímky s{jméno}",
    "sklopení bodu P1 kolem půdorysu přímky s{jméno} do polohy (P1)",
    "sklopená spádová přímka (s{jméno})",
    "sklopení bodu {bod} kolem půdorysu přímky s{jméno} do polohy ({bod})",
    "sklopená kolmice ({jméno}) a sklopená pata (Rs{jméno})",
    "kolmice {jméno} z bodu {bod} k rovině {rovina}, její pata Rs{jméno} a stopník P{jméno}",
    kCleanUpText};
static_assert(kPerpendicularTexts.size() == kPerpendicularPhases.size());

// The calls as the line dialog makes them for each drive.
void Drive(Document& doc, StepState& state, const TPointRec& A, const TPlaneRec& rho,
           const std::string& n, int style, DriveMode drive) {
  if (Stepwise(drive)) {
    state.kind = kStepPerpendicularToPlane;
    BeginWaiting(state);
    state.phase = 1;
    PerpendicularToPlane(doc, state, A, rho, n, style, drive);
    return;
  }
  if (drive == DriveMode::ResultOnly) {
    state.phase = 7;
    PerpendicularToPlane(doc, state, A, rho, n, style, drive);
  } else {
    for (int phase = 1; phase <= 7; ++phase) {
      state.phase = phase;
      PerpendicularToPlane(doc, state, A, rho, n, style, drive);
    }
  }
  EndConstruction(state);
}

// Why no perpendicular to rho can be constructed from A, whatever the
// names and the room: the plane's trace line, its normal's trace point and
// one of its points or lines are needed.
std::optional<std::string> PlaneRefusal(const Document& doc, const TPointRec& A,
                                        const TPlaneRec& rho) {
  const std::string plane = ShownName(rho.Name.View());
  if (rho.Trace.Name == kNoTrace)
    return "Rovina " + plane +
           " nemá stopu (je rovnoběžná s průmětnou), kolmici k ní nelze sestrojit!";
  TLineRec R{};
  R.Base = A;
  R.Dir = NormalDirection(rho);
  if (PlanZero(SteepestLineAtTrace(A, rho).Dir) || !LineTracePoint(R, doc.ProjectionPlane))
    return "Rovina " + plane + " je kolmá k průmětně, kolmice k ní nemá stopník!";
  if (rho.OnPointCount == 0 && rho.OnLineCount == 0)
    return "Rovina " + plane + " nemá žádné body ani přímky, kolmici k ní nelze sestrojit!";
  return std::nullopt;
}

// Every refusal, with the input it concerns. The whole construction, every
// phase the step command would run included, is tried on a copy of the
// document: a table that would overflow in any phase shows there.
Refused Check(const Document& doc, const TPointRec& A, const TPlaneRec& rho, const std::string& n,
              DriveMode drive) {
  if (n.empty()) return EmptyField(Field::Name);
  if (auto why = PlaneRefusal(doc, A, rho)) return Refusal{*why, Field::Second};

  // The perpendicular's own name, as typed; the names the construction
  // derives from it (its slope line, foot, trace point, folds) are made
  // free as they are stored.
  if (auto refused = RefuseTakenNames({{Cut15(n), Field::Name}}, [&](const std::string& x) {
        return FindLine(doc, x).has_value() || FindCircle(doc, x).has_value();
      }))
    return refused;

  return PlayOnCopy(doc, StepState{}, [&](Document& d, StepState& s) {
    Drive(d, s, A, rho, n, kStyleNormal, drive);
  });
}

}  // namespace

std::optional<std::string> PerpendicularRefusal(const Document& doc, const TPointRec& A,
                                                const TPlaneRec& rho, const std::string& n,
                                                DriveMode drive) {
  if (auto refused = Check(doc, A, rho, n, drive)) return refused->message;
  return std::nullopt;
}

void PerpendicularToPlane(Document& doc, StepState& state, TPointRec A, TPlaneRec rho,
                          std::string n, int style, DriveMode drive) {
  // s is the slope line from phase 1 on.
  const TLineRec s = state.args->SavedLine;
  const PerpendicularCall call{A, rho, n, style, drive, s};
  SavePerpendicularArguments(*state.args, call);
  // Refused before the construction starts; nothing to do for a plane the
  // step command was left with otherwise.
  if (PlaneRefusal(doc, A, rho)) return;
  RunPhase(kPerpendicularPhases, doc, state, call);
}

Refused RunPerpendicularToPlane(Document& doc, StepState& state, const TPointRec& A,
                                const TPlaneRec& rho, const std::string& n, int style,
                                DriveMode drive) {
  if (auto refused = Check(doc, A, rho, n, drive)) return refused;
  Refused refused = AllOrNothing(doc, state, [&] {
    state.topic = StepTopic{};
    state.topic.point = ShownName(A.Name.View());
    state.topic.plane = ShownName(rho.Name.View());
    state.topic.result = ShownName(n);
    state.topic.drive = drive;
    Drive(doc, state, A, rho, n, style, drive);
    return Refused{};
  });
  if (refused) EndWaiting(state);
  return refused;
}

PhaseTexts PerpendicularPhaseTexts() {
  return kPerpendicularTexts;
}

}  // namespace tekra
