#include "constructions/planes_intersection.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "constructions/continue_construction.h"
#include "constructions/fold.h"
#include "constructions/new_records.h"
#include "constructions/phases.h"
#include "document/cp1250.h"
#include "document/names.h"
#include "document/shown_names.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

// Two lines of the construction that do not meet within the kernel's
// rounding (planes all but parallel). The check runs the construction on a
// copy first, so a real run never meets it; were it to, it is handled like a
// full table: the phase is taken back and the playback ends with the message.
class Impossible : public CapacityError {
 public:
  using CapacityError::CapacityError;
};

TVector3 Normal(const TPlaneRec& E) {
  return CrossProduct(E.U, E.V);
}

bool HasTraceLine(const TPlaneRec& E) {
  return E.Trace.Name != kNoTrace;
}

// A plane standing perpendicular to the projection plane has vertical slope
// lines, which cannot be folded; a plane whose directions span nothing has
// no normal at all.
bool Upright(const TPlaneRec& E) {
  const TVector3 n = Normal(E);
  return n.Z.Value() == 0 || GroundPlanZero(n);
}

// The ground-plan direction of the common vertical plane: perpendicular to
// the trace line of the leading plane. Turned to positive x, or to positive
// y when it runs along y, so that both slope lines point the same way and
// fold to the same side of their common ground plan.
TVector3 SectionDirection(const TPlaneRec& alpha) {
  const TVector3& t = alpha.Trace.Dir;
  long double x = -t.Y.Value();
  long double y = t.X.Value();
  if (x < 0 || (x == 0 && y < 0)) {
    x = -x;
    y = -y;
  }
  return {Real48(x), Real48(y), Real48(0.0L)};
}

// The direction of the line in which plane E meets the vertical plane of
// ground direction g: g with the rise that keeps it in E. With g
// perpendicular to E's trace line this is E's line of steepest slope; both
// slope lines thus lie in one vertical plane, which is what lets them meet.
TVector3 SlopeDirection(const TPlaneRec& E, const TVector3& g) {
  const TVector3 n = Normal(E);
  const long double rise = -(n.X * g.X + n.Y * g.Y) / n.Z;
  return {g.X, g.Y, Real48(rise)};
}

// The first (or last) line of E whose ground plan crosses the ground plan g
// of the slope lines, as an index of E's lines; 0 when E has none.
int CrossingLine(const TPlaneRec& E, const TVector3& g, bool last) {
  int found = 0;
  for (int i = 1; i <= E.OnLineCount; ++i) {
    if (PlanParallel(PlanView(E.OnLine(i).Dir), PlanView(g))) continue;
    found = i;
    if (!last) break;
  }
  return found;
}

// How the construction proceeds for planes p1 and p2: which plane leads
// (alpha) and where the points of the slope lines come from.
struct Roles {
  const TPlaneRec* alpha = nullptr;
  const TPlaneRec* beta = nullptr;
  bool swapped = false;
  bool caseA = false;  // alpha has points: its slope line runs through the first
  TVector3 g{};
  int betaLine = 0;   // case A, beta without points: the line R' lies on
  int alphaLine = 0;  // case B: the lines the points of the slope lines lie on
};

Roles RolesOf(const TPlaneRec& p1, const TPlaneRec& p2) {
  Roles r;
  r.swapped = p1.OnPointCount == 0 && p2.OnPointCount > 0;
  r.alpha = r.swapped ? &p2 : &p1;
  r.beta = r.swapped ? &p1 : &p2;
  r.caseA = r.alpha->OnPointCount > 0;
  r.g = SectionDirection(*r.alpha);
  if (r.caseA) {
    if (r.beta->OnPointCount == 0) r.betaLine = CrossingLine(*r.beta, r.g, true);
  } else {
    r.alphaLine = CrossingLine(*r.alpha, r.g, false);
    r.betaLine = CrossingLine(*r.beta, r.g, false);
  }
  return r;
}

// Why the construction cannot start from p1 and p2 whatever the document
// holds (parallel planes aside), with the field of the plane concerned.
Refused GeometricProblem(const TPlaneRec& p1, const TPlaneRec& p2) {
  const std::pair<const TPlaneRec*, Field> planes[] = {{&p1, Field::First}, {&p2, Field::Second}};
  for (const auto& [E, field] : planes) {
    if (!HasTraceLine(*E))
      return Refusal{
          "Rovina " + ShownName(E->Name.View()) + " nemá stopu, průnik rovin nelze sestrojit!",
          field};
    if (Upright(*E))
      return Refusal{"Rovina " + ShownName(E->Name.View()) +
                         " je kolmá k průmětně, průnik rovin nelze sestrojit!",
                     field};
  }
  if (!TracesParallel(p1, p2))
    return Refusal{"Stopy rovin " + ShownName(p1.Name.View()) + " a " + ShownName(p2.Name.View()) +
                       " nejsou rovnoběžné, průnik nelze sestrojit přes spádové přímky!",
                   Field::Second};
  const Roles r = RolesOf(p1, p2);
  const auto none = [&](const TPlaneRec& E) {
    return Refusal{"Rovina " + ShownName(E.Name.View()) +
                       " nemá žádný bod ani vhodnou přímku, průnik rovin nelze sestrojit!",
                   &E == &p1 ? Field::First : Field::Second};
  };
  if (!r.caseA && r.alphaLine == 0) return none(*r.alpha);
  if (r.beta->OnPointCount == 0 && r.betaLine == 0) return none(*r.beta);
  return std::nullopt;
}

// "h(" + elevation with one decimal + ")" + plane name, as principal lines
// are named.
std::string PrincipalName(const TPointRec& B, const TPlaneRec& E) {
  char z[64];
  std::snprintf(z, sizeof z, "%.1Lf", B.Z.Value());
  return Cut15("h(" + std::string(z) + ")" + E.Name.Bytes());
}

std::string SlopeName(const TPlaneRec& E) {
  return Cut15("s" + E.Name.Bytes());
}

std::string CommonPointName(const TPlaneRec& alpha, const TPlaneRec& beta) {
  return Cut15("R" + alpha.Name.Bytes() + beta.Name.Bytes());
}

// The slope line through P (stored before when it is a point of the
// construction), with its trace point stored and logged just before it.
TLineRec StoreSlopeLine(Document& doc, const std::string& name, const TPointRec& P,
                        const TVector3& dir) {
  TLineRec L{};
  L.Name = name;
  L.Style = kStyleConstruction;
  L.Shown = 1;
  L.Base = P;
  L.OnPoint(1) = P;
  L.OnPointCount = 1;
  L.Dir = dir;
  // Registered only once it is known to exist: a line parallel to the
  // projection plane has none, and nothing named "+" may be stored.
  if (!LineTracePoint(L, doc.ProjectionPlane))
    throw Impossible("Spádová přímka " + ShownName(L.Name.View()) + " nemá stopník.");
  TPointRec* trace = RegisterTracePoint(doc, L);
  trace->Style = kStyleConstruction;
  trace->Shown = 1;
  L.Trace = *trace;
  doc.ActionLog.Append(L.Trace.Name.View(), TableId::TracePoints);
  doc.Lines.Append() = L;
  doc.ActionLog.Append(L.Name.View(), TableId::Lines, true);
  return L;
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
void SlopeLines(Document& doc, const Roles& r) {
  const TPlaneRec& alpha = *r.alpha;
  const TPlaneRec& beta = *r.beta;
  if (r.caseA) {
    // The line of beta that gives R': with points of its own, the principal
    // line through the first of them.
    TLineRec guide{};
    if (beta.OnPointCount > 0) {
      const TPointRec B = beta.OnPoint(1);
      TLineRec& H = NewLine(doc, PrincipalName(B, beta), kStyleConstruction);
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
        StoreSlopeLine(doc, SlopeName(alpha), alpha.OnPoint(1), SlopeDirection(alpha, r.g));
    // The point of that line above the ground plan of s: it lies in beta
    // and in the vertical plane of s.
    const TPointRec R =
        StorePoint(doc, Cut15("R" + s.Name.Bytes()), kStyleConstruction, Meet(guide, s, false));
    StoreSlopeLine(doc, SlopeName(beta), R, SlopeDirection(beta, r.g));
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
    N.Name = SlopeName(*E);
    N.Base = Meet(g, E->Trace, true);
    N.Dir = SlopeDirection(*E, r.g);
    const TPointRec R = StorePoint(doc, Cut15("R" + N.Name.Bytes()), kStyleConstruction,
                                   Meet(N, E->OnLine(line), false));
    StoreSlopeLine(doc, N.Name.Bytes(), R, N.Dir);
  }
}

// Where plane E stands in Planes, 0 when it is not there.
int PlaneIndex(const Document& doc, const TPlaneRec& E) {
  for (int i = 1; i <= doc.PlaneCount(); ++i)
    if (doc.Planes[i].Name == E.Name) return i;
  return 0;
}

// Whether the lists of plane E (as stored in Planes) can take one more point
// and one more line.
std::optional<std::string> ListRoom(const TPlaneRec& E) {
  if (E.OnPointCount >= kOnPointsCapacity)
    return "seznam bodů roviny " + ShownName(E.Name.View()) + " je plný";
  if (E.OnLineCount >= kOnLinesCapacity)
    return "seznam přímek roviny " + ShownName(E.Name.View()) + " je plný";
  return std::nullopt;
}

// Lists the common point and the intersection line in both planes, as every
// intersection line is listed in the planes it lies in.
void ListInPlanes(Document& doc, const TPlaneRec& alpha, const TPlaneRec& beta, const TPointRec& Q,
                  const TLineRec& X) {
  for (const TPlaneRec* E : {&alpha, &beta}) {
    const int i = PlaneIndex(doc, *E);
    if (i == 0) continue;
    AppendOnPoint(doc.Planes[i], Q);
    AppendOnLine(doc.Planes[i], X);
  }
}

// The arguments of a call of PlanesIntersection.
struct IntersectionCall {
  const TPlaneRec& p1;
  const TPlaneRec& p2;
  const std::string& n;
  int style;
  bool ro, step;
};

void SetBack(StepArgs& a, const IntersectionCall& c) {
  a.SavedName = c.n;
  a.SavedStyle = c.style;
  a.SavedResultOnly = c.ro;
  a.SavedStepByStep = c.step;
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
  SlopeLines(doc, RolesOf(a.SavedPlane, a.SavedPlane2));
}

// Phase 2: the last point of each slope line folded about their common
// ground plan, with its fold segment.
void FoldSlopeLinePoints(Document& doc, StepState& state, const IntersectionCall& c) {
  const int last = doc.LineCount();
  for (const int k : {last - 1, last}) {
    const TLineRec L = doc.Lines[k];
    const TPointRec P = L.OnPoint(L.OnPointCount);
    state.phase = 1;
    FoldPointOnLine(doc, state, P, L, FoldedName(P.Name.Bytes()), kStyleNormal, true, true);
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
    TLineRec& F = NewLine(doc, FoldedName(slope.Name.Bytes()), kStyleNormal);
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
  TPointRec& R = NewPoint(doc, FoldedName(CommonPointName(alpha, beta)), kStyleNormal);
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
  TPointRec& stored = NewPoint(doc, CommonPointName(alpha, beta), a.SavedStyle);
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
  if (c.step && !c.ro) {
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
  if (!c.ro || !c.step) return;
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

// The phases as the intersection dialog drives them: all at once, or the
// first one with the step command made available.
void Dispatch(Document& doc, StepState& state, const TPlaneRec& p1, const TPlaneRec& p2,
              const std::string& n, int style, bool ro, bool step) {
  if (step) {
    state.kind = kStepPlanesIntersection;
    BeginWaiting(state);
    state.phase = 1;
    PlanesIntersection(doc, state, p1, p2, n, style, ro, step);
    return;
  }
  for (int phase = 1; phase <= 4; ++phase) {
    state.phase = phase;
    PlanesIntersection(doc, state, p1, p2, n, style, ro, step);
  }
  state.phase = 0;
}

// The kernel's message when p1 and p2 are parallel, or nothing.
std::optional<std::string> ParallelPlanes(const TPlaneRec& p1, const TPlaneRec& p2) {
  if (!PlanesParallel(p1, p2)) return std::nullopt;
  return ParallelPlanesMessage(p1, p2);
}

// The checks of the construction, with the field a refusal concerns.
Refused Check(const Document& doc, const TPlaneRec& p1, const TPlaneRec& p2, const std::string& n) {
  if (auto why = ParallelPlanes(p1, p2)) return Refusal{*why, Field::Second};
  if (auto refused = GeometricProblem(p1, p2)) return refused;
  const Roles r = RolesOf(p1, p2);
  const TPlaneRec& alpha = *r.alpha;
  const TPlaneRec& beta = *r.beta;

  // Every name the construction stores at some time, points (trace points
  // are looked up among them) and lines apart.
  const std::string sa = SlopeName(alpha), sb = SlopeName(beta);
  std::vector<std::string> points, lines;
  if (r.caseA) {
    points = {Cut15("R" + sa), "P" + sa, "P" + sb, FoldedName(alpha.OnPoint(1).Name.Bytes()),
              FoldedName(Cut15("R" + sa))};
    if (beta.OnPointCount > 0) lines.push_back(PrincipalName(beta.OnPoint(1), beta));
  } else {
    points = {Cut15("R" + sa),
              "P" + sa,
              Cut15("R" + sb),
              "P" + sb,
              FoldedName(Cut15("R" + sa)),
              FoldedName(Cut15("R" + sb))};
  }
  for (std::string& p : points) p = Cut15(p);
  points.push_back(FoldedName(CommonPointName(alpha, beta)));
  points.push_back(CommonPointName(alpha, beta));
  lines.insert(lines.end(), {sa, sb, FoldedName(sa), FoldedName(sb)});
  const std::string result = Cut15(n);
  if (FindLine(doc, result) || FindCircle(doc, result))
    return Refusal{ShownName(result) + " již existuje!", Field::Third};
  lines.push_back(result);
  const auto concerningNothing = [](const std::vector<std::string>& names) {
    NamesToCheck out;
    for (const std::string& name : names) out.push_back({name, Field::None});
    return out;
  };
  if (auto refused = RefuseTakenNames(concerningNothing(points), [&](const std::string& x) {
        return FindPoint(doc, x).has_value();
      }))
    return refused;
  if (auto refused = RefuseTakenNames(concerningNothing(lines), [&](const std::string& x) {
        return FindLine(doc, x).has_value();
      }))
    return refused;

  // Everything the construction makes exists at once after its fourth
  // phase; the clean-up only takes records out.
  const std::string both = ShownName(p1.Name.View()) + " a " + ShownName(p2.Name.View());
  const int newPoints = r.caseA ? 5 : 6;
  const int newLines = r.caseA && beta.OnPointCount > 0 ? 6 : 5;
  const std::string cannot = "Průnik rovin " + both + " nelze sestrojit";
  if (auto why = NoRoom(cannot, doc.Points, newPoints)) return Refusal{*why, Field::None};
  if (auto why = NoRoom(cannot, doc.TracePoints, 2)) return Refusal{*why, Field::None};
  if (auto why = NoRoom(cannot, doc.Segments, 2)) return Refusal{*why, Field::None};
  if (auto why = NoRoom(cannot, doc.Lines, newLines)) return Refusal{*why, Field::None};
  for (const TPlaneRec* E : {&alpha, &beta}) {
    const int i = PlaneIndex(doc, *E);
    if (i == 0) continue;
    if (auto why = ListRoom(doc.Planes[i]))
      return Refusal{"Průnik rovin " + both + " nelze sestrojit: " + *why + ".", Field::None};
  }

  // The whole construction on a copy, step by step with the clean-up, so
  // that every phase runs: lines that fail to meet show here, before the
  // document is touched.
  return PlayOnCopy(doc, StepState{}, [&](Document& d, StepState& s) {
    Dispatch(d, s, p1, p2, n, kStyleNormal, true, true);
  });
}

// "Jen výsledek" alone: no construction, the line itself, stored like the
// intersection line of planes whose traces meet: with its trace point when
// it has one, logged, and listed in both planes.
Refused StoreResultOnly(Document& doc, int i1, int i2, const std::string& n, int style) {
  const std::string name = Cut15(n);
  if (FindLine(doc, name) || FindCircle(doc, name))
    return Refusal{ShownName(name) + " již existuje!", Field::Third};
  return AllOrNothing(doc, [&]() -> Refused {
    // Parallel planes were reported before.
    TLineRec L = Required(PlaneIntersection(doc.Planes[i1], doc.Planes[i2]));
    L.Name = name;
    L.OnPointCount = 0;
    L.SegmentSlotCount = 0;
    L.Style = static_cast<std::uint8_t>(style);
    L.Shown = 1;
    L = StoreLineWithTrace(doc, L);
    AppendOnLine(doc.Planes[i1], L);
    AppendOnLine(doc.Planes[i2], L);
    return std::nullopt;
  });
}

}  // namespace

std::optional<std::string> PlanesIntersectionRefusal(const Document& doc, const TPlaneRec& p1,
                                                     const TPlaneRec& p2, const std::string& n) {
  if (auto refused = Check(doc, p1, p2, n)) return refused->message;
  return std::nullopt;
}

void PlanesIntersection(Document& doc, StepState& state, TPlaneRec p1, TPlaneRec p2, std::string n,
                        int style, bool ro, bool step) {
  // Later phases work with the planes as the first one ordered them.
  const StepArgs& a = *state.args;
  if (state.phase != 1 && GeometricProblem(a.SavedPlane, a.SavedPlane2)) return;
  RunPhase(kIntersectionPhases, doc, state, IntersectionCall{p1, p2, n, style, ro, step});
}

IntersectionRun RunPlanesIntersection(Document& doc, StepState& state, int i1, int i2,
                                      const std::string& n, int style, bool ro, bool step) {
  if (i1 < 1 || i1 > doc.PlaneCount()) return {Refusal{"Rovina ještě neexistuje!", Field::First}};
  if (i2 < 1 || i2 > doc.PlaneCount()) return {Refusal{"Rovina ještě neexistuje!", Field::Second}};
  // The name as the dialog keeps it for the construction.
  const std::string name = ShortString<25>(n).Bytes();
  const auto p1 = std::make_unique<TPlaneRec>(doc.Planes[i1]);
  const auto p2 = std::make_unique<TPlaneRec>(doc.Planes[i2]);
  // Parallel planes meet nowhere: said like every intersection that does
  // not exist, and nothing is stored.
  if (auto why = ParallelPlanes(*p1, *p2)) return {std::nullopt, *why};
  if (ro && !step) return {StoreResultOnly(doc, i1, i2, name, style)};
  if (auto refused = Check(doc, *p1, *p2, name)) return {refused};
  Refused refused = AllOrNothing(doc, state, [&] {
    Dispatch(doc, state, *p1, *p2, name, style, ro, step);
    return Refused{};
  });
  if (refused) {
    EndWaiting(state);
    state.phase = 0;
  }
  return {refused};
}

}  // namespace tekra
