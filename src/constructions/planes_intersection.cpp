#include "constructions/planes_intersection.h"

#include "constructions/continue_construction.h"
#include "constructions/fold.h"
#include "constructions/new_records.h"
#include "constructions/phases.h"
#include "constructions/planes_intersection_roles.h"
#include "document/shown_names.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

using intersection::CommonPointName;
using intersection::GeometricProblem;
using intersection::PlaneIndex;
using intersection::PrincipalName;
using intersection::Roles;
using intersection::RolesOf;
using intersection::SlopeDirection;
using intersection::SlopeName;

// Two lines of the construction that do not meet within the kernel's
// rounding (planes all but parallel). The check runs the construction on a
// copy first, so a real run never meets it; were it to, it is handled like a
// full table: the phase is taken back and the playback ends with the message.
class Impossible : public CapacityError {
 public:
  using CapacityError::CapacityError;
};
// The slope line through P (stored before when it is a point of the
// construction), with its trace point stored and logged just before it.
TLineRec AddSlopeLine(Document& doc, const std::string& name, const TPointRec& P,
                      const TVector3& dir, std::vector<RenamedRecord>* renamed) {
  TLineRec L{};
  L.Name = FreeLineName(doc, name, renamed);
  L.Base = P;
  L.OnPoint(1) = P;
  L.OnPointCount = 1;
  L.Dir = dir;
  // A line parallel to the projection plane has no trace point, and
  // nothing named "+" may be stored.
  const auto stored = StoreSlopeLine(doc, L, {.lineFirst = false, .exactFoot = false}, renamed);
  if (!stored) throw Impossible("Spádová přímka " + ShownName(L.Name.View()) + " nemá stopník.");
  return *stored;
}

TPointRec Meet(const TLineRec& L1, const TLineRec& L2, bool zeroZ) {
  const auto X = LineIntersection(L1, L2, zeroZ);
  if (!X)
    throw Impossible("Přímky " + ShownName(L1.Name.View()) + " a " + ShownName(L2.Name.View()) +
                     " se neprotínají, průnik rovin nelze sestrojit!");
  return *X;
}

TPointRec& StorePoint(Document& doc, const std::string& name, int style, const TPointRec& at) {
  TPointRec& p = NewPoint(doc, name, style);
  p.X = at.X;
  p.Y = at.Y;
  p.Z = at.Z;
  return p;
}

// The direction of a slope line of direction d folded about its ground plan
// into the projection plane: its trace point stays, the rest of it swings
// with it, so the direction is d folded like a point.
TVector3 FoldedDirection(const TVector3& d) {
  const Coords f = FoldPoint({d.X, d.Y, d.Z}, d);
  return OrientPositiveX({Real48(f.X), Real48(f.Y), Real48(0.0L)});
}

// Where the slope lines meet, found without their rounded points: the
// point of both planes in the vertical plane the slope lines stand in (the
// one through alpha's first point, or through its base point when it has
// none, across the traces). The stored points R and the trace points are
// rounded to hundredths; the slope lines through them miss the planes by
// up to that, and their crossing, rounded once more, could miss by twice
// as much. Computed relative to that point, by Cramer's rule; the vertical
// plane runs across the common direction of the planes, so the system is
// as well conditioned as the planes meet.
std::optional<Vec3> CommonPoint(const TPlaneRec& alpha, const TPlaneRec& beta, bool caseA) {
  const Vec3 o = VecOf(caseA ? alpha.OnPoint(1) : alpha.Base);
  const Vec3 n1 = NormalOf(alpha), n2 = NormalOf(beta);
  const Vec3 t = PlanOf(VecOf(alpha.Trace.Dir));
  const long double c1 = Dot(n1, VecOf(alpha.Base) - o);
  const long double c2 = Dot(n2, VecOf(beta.Base) - o);
  const Vec3 n2t = Cross(n2, t), tn1 = Cross(t, n1);
  const long double det = Dot(n1, n2t);
  if (det == 0) return std::nullopt;
  const Vec3 x = o + (c1 * n2t + c2 * tn1) / det;
  if (!Storable(x)) return std::nullopt;
  return x;
}

Vec3 CommonPointOf(const TPlaneRec& alpha, const TPlaneRec& beta, bool caseA) {
  const auto q = CommonPoint(alpha, beta, caseA);
  if (!q)
    throw Impossible("Spádové přímky rovin " + ShownName(alpha.Name.View()) + " a " +
                     ShownName(beta.Name.View()) +
                     " se neprotínají, průnik rovin nelze sestrojit!");
  return *q;
}

// Phase 1 with alpha leading: the two slope lines with their points and
// trace points.
void SlopeLines(Document& doc, const Roles& r, std::vector<RenamedRecord>* renamed) {
  const TPlaneRec& alpha = *r.alpha;
  const TPlaneRec& beta = *r.beta;
  if (r.caseA) {
    // The line of beta that gives R': with points of its own, the principal
    // line through the first of them.
    TLineRec guide{};
    if (beta.OnPointCount > 0) {
      const TPointRec B = beta.OnPoint(1);
      TLineRec& H =
          NewLine(doc, FreeLineName(doc, PrincipalName(B, beta), renamed), kStyleConstruction);
      H.Base = B;
      H.OnPoint(1) = B;
      H.OnPointCount = 1;
      H.Dir = beta.Trace.Dir;
      H.Trace = TPointRec{};
      H.Trace.Name = kNoTrace;
      guide = H;
    } else {
      guide = beta.OnLine(r.betaLine);
    }
    const TLineRec s =
        AddSlopeLine(doc, SlopeName(alpha), alpha.OnPoint(1), SlopeDirection(alpha, r.g), renamed);
    // The point of that line above the ground plan of s: it lies in beta
    // and in the vertical plane of s.
    const TPointRec R = StorePoint(doc, FreePointName(doc, "R" + s.Name.Bytes(), renamed),
                                   kStyleConstruction, Meet(guide, s, false));
    AddSlopeLine(doc, SlopeName(beta), R, SlopeDirection(beta, r.g), renamed);
    return;
  }
  // Neither plane has points: both slope lines stand on the guide line
  // through alpha's base point, perpendicular to the traces. Each gets its
  // foot on its plane's trace line and a second point where it crosses a
  // line of its plane, which it runs through.
  TLineRec g{};
  g.Base = alpha.Base;
  g.Dir = r.g;
  const std::pair<const TPlaneRec*, int> planes[] = {{&alpha, r.alphaLine}, {&beta, r.betaLine}};
  for (const auto& [E, line] : planes) {
    TLineRec N{};
    N.Name = FreeLineName(doc, SlopeName(*E), renamed);
    N.Base = Meet(g, E->Trace, true);
    N.Dir = SlopeDirection(*E, r.g);
    const TPointRec R = StorePoint(doc, FreePointName(doc, "R" + N.Name.Bytes(), renamed),
                                   kStyleConstruction, Meet(N, E->OnLine(line), false));
    AddSlopeLine(doc, N.Name.Bytes(), R, N.Dir, renamed);
  }
}
// Lists the common point and the intersection line in both planes, as every
// intersection line is listed in the planes it lies in.
void ListInPlanes(Document& doc, const TPlaneRec& alpha, const TPlaneRec& beta, const TPointRec& Q,
                  const TLineRec& X) {
  for (const TPlaneRec* E : {&alpha, &beta}) {
    const int i = PlaneIndex(doc, *E);
    if (i == 0) continue;
    AppendOnPoint(doc, doc.Planes[i], Q);
    AppendOnLine(doc, doc.Planes[i], X);
  }
}

// The arguments of a call of PlanesIntersection.
struct IntersectionCall {
  const TPlaneRec& p1;
  const TPlaneRec& p2;
  const std::string& n;
  int style;
  DriveMode drive;
};

void SetBack(StepArgs& a, const IntersectionCall& c) {
  a.SavedName = c.n;
  a.SavedStyle = c.style;
  a.SavedDrive = c.drive;
}

// Phase 1: the planes kept, the leading one first, and the slope lines.
void StartWithSlopeLines(Document& doc, StepState& state, const IntersectionCall& c) {
  // Arguments that describe no pair of planes the construction can work
  // with make no construction.
  if (GeometricProblem(c.p1, c.p2)) return;
  StepArgs& a = *state.args;
  SetBack(a, c);
  const Roles r = RolesOf(c.p1, c.p2);
  a.SavedPlane = *r.alpha;
  a.SavedPlane2 = *r.beta;
  a.PrincipalPointAdded = r.caseA;
  // The roles again, now of the kept copies.
  SlopeLines(doc, RolesOf(a.SavedPlane, a.SavedPlane2), &state.changes.renamed);
}

// Phase 2: the last point of each slope line folded about their common
// ground plan, with its fold segment.
void FoldSlopeLinePoints(Document& doc, StepState& state, const IntersectionCall& c) {
  const int last = doc.LineCount();
  for (const int k : {last - 1, last}) {
    const TLineRec L = doc.Lines[k];
    const TPointRec P = L.OnPoint(L.OnPointCount);
    state.phase = 1;
    FoldPointOnLine(doc, state, P, L,
                    FreePointName(doc, FoldedName(P.Name.Bytes()), &state.changes.renamed),
                    kStyleNormal, DriveMode::StepByStepToResult);
  }
  SetBack(*state.args, c);
  state.phase = 2;
}

// Phase 3: the folded slope lines through the folded points and the trace
// points, which stay; they meet in the folded common point.
void FoldSlopeLines(Document& doc, StepState& state, const IntersectionCall&) {
  const StepArgs& a = *state.args;
  const TPlaneRec& alpha = a.SavedPlane;
  const TPlaneRec& beta = a.SavedPlane2;
  const int points = doc.PointCount();
  const int traces = doc.TracePointCount();
  const int lines = doc.LineCount();
  TLineRec folded[2];
  for (int k = 0; k < 2; ++k) {
    const TLineRec slope = doc.Lines[lines - 1 + k];
    TLineRec& F =
        NewLine(doc, FreeLineName(doc, FoldedName(slope.Name.Bytes()), &state.changes.renamed),
                kStyleNormal);
    F.Base = doc.Points[points - 1 + k];
    F.OnPoint(1) = F.Base;
    F.OnPointCount = 1;
    F.Trace = doc.TracePoints[traces - 1 + k];
    F.Dir = FoldedDirection(slope.Dir);
    folded[k] = F;
  }
  // The folded lines meet in the fold of the common point.
  Meet(folded[0], folded[1], true);
  const Vec3 q = CommonPointOf(alpha, beta, a.PrincipalPointAdded);
  const Coords f = FoldPoint({q.x, q.y, q.z}, doc.Lines[lines - 1].Dir);
  TPointRec& R = NewPoint(
      doc, FreePointName(doc, FoldedName(CommonPointName(alpha, beta)), &state.changes.renamed),
      kStyleNormal);
  SetPointRounded(R, {f.X, f.Y, 0});
}

// Phase 4: the slope lines meet in the common point; the intersection line
// runs through it along the traces.
void StoreIntersectionLine(Document& doc, StepState& state, const IntersectionCall& c) {
  const StepArgs& a = *state.args;
  const TPlaneRec& alpha = a.SavedPlane;
  const TPlaneRec& beta = a.SavedPlane2;
  const int lines = doc.LineCount();
  Meet(doc.Lines[lines - 3], doc.Lines[lines - 2], false);
  TPointRec& stored = NewPoint(
      doc, FreePointName(doc, CommonPointName(alpha, beta), &state.changes.renamed), a.SavedStyle);
  SetPointRounded(stored, CommonPointOf(alpha, beta, a.PrincipalPointAdded));
  const TPointRec Q = stored;
  TLineRec& X = NewLine(doc, a.SavedName, a.SavedStyle);
  X.Base = Q;
  // Along the traces; taken from the planes themselves, so that the
  // line keeps to both however slightly their traces differ.
  X.Dir = OrientPositiveX(VectorRecord(Cross(NormalOf(alpha), NormalOf(beta))));
  X.OnPoint(1) = Q;
  X.OnPointCount = 1;
  X.Trace = TPointRec{};
  X.Trace.Name = kNoTrace;
  ListInPlanes(doc, alpha, beta, Q, X);
  if (c.drive == DriveMode::StepByStep) {
    state.phase = 0;
    EndWaiting(state);
  }
}

// Phase 5 (only the result wanted, step by step): everything before the
// common point and the intersection line goes: the points of phase 1, the
// folded points and the folded common point; the principal line of beta
// when one was made, the slope lines and the folded lines; the fold
// segments; the trace points.
void LeaveTheIntersectionLine(Document& doc, StepState& state, const IntersectionCall& c) {
  if (c.drive != DriveMode::StepByStepToResult) return;
  state.phase = 0;
  EndWaiting(state);
  const StepArgs& a = *state.args;
  const bool caseA = a.PrincipalPointAdded;
  const int points = caseA ? 4 : 5;
  const int lines = caseA && a.SavedPlane2.OnPointCount > 0 ? 5 : 4;
  const int firstPoint = doc.PointCount() - points;
  for (int k = 0; k < points; ++k) RemovePointAt(doc, firstPoint);
  const int firstLine = doc.LineCount() - lines;
  for (int k = 0; k < lines; ++k) RemoveLineAt(doc, firstLine);
  DropLastSegments(doc, 2);
  DropLastTracePoints(doc, 2);
  NoteConstructionRecords(state, ConstructionRecords::Recount);
}

constexpr std::array<PhaseOf<IntersectionCall>, 5> kIntersectionPhases = {
    StartWithSlopeLines, FoldSlopeLinePoints, FoldSlopeLines, StoreIntersectionLine,
    LeaveTheIntersectionLine};
constexpr std::array<std::string_view, 5> kIntersectionTexts = {
    "spádové přímky rovin {rovina} a {rovina2} ve společné svislé rovině",
    "sklopení bodů spádových přímek kolem jejich společného půdorysu",
    "sklopené spádové přímky a jejich průsečík",
    "společný bod rovin {rovina} a {rovina2} a jejich průsečnice {jméno}", kCleanUpText};
static_assert(kIntersectionTexts.size() == kIntersectionPhases.size());
}  // namespace

void PlanesIntersection(Document& doc, StepState& state, TPlaneRec p1, TPlaneRec p2, std::string n,
                        int style, DriveMode drive) {
  // Later phases work with the planes as the first one ordered them.
  const StepArgs& a = *state.args;
  if (state.phase != 1 && GeometricProblem(a.SavedPlane, a.SavedPlane2)) return;
  RunPhase(kIntersectionPhases, doc, state, IntersectionCall{p1, p2, n, style, drive});
}
PhaseTexts PlanesIntersectionPhaseTexts() {
  return kIntersectionTexts;
}

}  // namespace tekra
