#include "constructions/rotate_plane.h"

#include <cmath>
#include <vector>

#include "constructions/continue_construction.h"
#include "constructions/fold.h"
#include "constructions/phases.h"
#include "constructions/rotate.h"
#include "document/shown_names.h"
#include "geometry/intersections.h"
#include "geometry/tolerance.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

// The helper point of the first principal line without points, and the
// slope line through it.
constexpr std::string_view kPrincipalPoint = "Ps1h";
constexpr std::string_view kPrincipalSlope = "s1";

// A line of the plane whose ground plan runs along the plane's trace line.
bool Principal(const TLineRec& line, const TPlaneRec& E) {
  return PlanParallel(PlanView(line.Dir), PlanView(E.Trace.Dir));
}

// Where p stands among the points of E (1-based), 0 when E does not list it.
int PlanePointIndex(const TPlaneRec& E, const TPointRec& p) {
  for (int k = 1; k <= E.OnPointCount; ++k) {
    if (SamePoint(E.OnPoint(k), p)) return k;
  }
  return 0;
}

// Whether p lies on E's trace line, in the projection plane: a point of E
// there is its own rotated (and folded) image. The plane lists no point of
// elevation 0 that it is given, so such a point is found on its own.
bool OnTraceLine(const TPointRec& p, const TPlaneRec& E) {
  return p.Z.Value() == 0 &&
         DistanceToLine(VecOf(p), VecOf(E.Trace.Base), VecOf(E.Trace.Dir)) <= kDistanceTolerance;
}

// The image of the point p of one of E's lines: the record `before` +
// p's place among E's points, or p itself when E does not list it (it
// lies on the trace line).
TPointRec ImageOf(const Document& doc, int before, const TPlaneRec& E, const TPointRec& p) {
  const int k = PlanePointIndex(E, p);
  return k == 0 ? p : doc.Points[before + k];
}

bool PlanZero(const TVector3& v) {
  return PlanZeroVec(VecOf(v));
}

// The point of line 10 units from its base point along its direction.
Coords Along(const TLineRec& line) {
  const Vec3 d = VecOf(line.Dir);
  const long double k = 10 / Norm(d);
  return {line.Base.X + k * d.x, line.Base.Y + k * d.y, line.Base.Z + k * d.z};
}

// The direction of the image of a line in the projection plane, from the
// unrounded images of two of its points. The stored points of the image
// are rounded to hundredths, and a direction taken between them (or
// towards the rounded trace point) turns the line by as much as their
// rounding over their distance. The vector keeps the length of
// fromRecords, the difference of the records the direction used to be
// taken from, when that has a ground plan.
TVector3 ImageDirection(const Coords& from, const Coords& to, const TVector3& fromRecords) {
  const Vec3 d{to.X - from.X, to.Y - from.Y, 0};
  const Vec3 r = VecOf(fromRecords);
  const long double scale = PlanZeroVec(r) ? 1 : std::hypot(r.x, r.y) / Norm(d);
  return VectorRecord({d.x * scale, d.y * scale, 0});
}

// Where p of plane E lands when E is rotated: about the trace point of the
// slope line through p.
Coords RotateWithPlane(const Coords& p, const TPlaneRec& E) {
  TPointRec P{};
  SetCoords(P, p);
  return RotatePoint(p, SteepestLineAtTrace(P, E));
}

// The points of E's lines that have none get one in phase 1; the first
// principal line among them gets the principal helper.
struct HelperPlan {
  int points = 0;
  int principalLine = 0;  // index of that line among E's lines, 0 for none
};

HelperPlan HelpersOf(const TPlaneRec& E) {
  HelperPlan h;
  for (int i = 1; i <= E.OnLineCount; ++i) {
    if (E.OnLine(i).OnPointCount != 0) continue;
    ++h.points;
    if (h.principalLine == 0 && Principal(E.OnLine(i), E)) h.principalLine = i;
  }
  return h;
}

// A segment of the first upTo from a point of E (its end `end`, 1 or 2)
// to a point on E's trace line that E does not list: rotated, the segment
// runs from the rotated point to that point itself.
struct TraceSegment {
  int segment;  // index in Segments
  int point;    // index among E's points
  int end;      // which end is E's point
};

std::vector<TraceSegment> SegmentsToTrace(const Document& doc, int upTo, const TPlaneRec& E) {
  std::vector<TraceSegment> found;
  for (int s = 1; s <= upTo; ++s) {
    const TSegmentRec& S = doc.Segments[s];
    for (int k = 1; k <= E.OnPointCount; ++k) {
      const TPointRec& P = E.OnPoint(k);
      if (S.A.Name == P.Name.View() && PlanePointIndex(E, S.B) == 0 && OnTraceLine(S.B, E)) {
        found.push_back({s, k, 1});
        break;
      }
      if (S.B.Name == P.Name.View() && PlanePointIndex(E, S.A) == 0 && OnTraceLine(S.A, E)) {
        found.push_back({s, k, 2});
        break;
      }
    }
  }
  return found;
}

bool SegmentNamed(const Document& doc, int upTo, const std::string& name) {
  for (int s = 1; s <= upTo; ++s) {
    if (doc.Segments[s].Name == name || doc.Segments[s].RevName == name) return true;
  }
  return false;
}

// The name of a segment between two points, cut as segment names are.
std::string SegmentName(const TPointRec& a, const TPointRec& b) {
  return ShortString<20>(a.Name.Bytes() + " " + b.Name.Bytes()).Bytes();
}

// The slope line of E through X, with its trace point at its unrounded foot
// stored and logged before it; the line is stored, logged and returned.
TLineRec AddSlopeLine(Document& doc, const std::string& name, const TPointRec& X,
                      const TPlaneRec& E, std::vector<RenamedRecord>* renamed) {
  TLineRec L{};
  L.Name = FreeLineName(doc, name, renamed);
  L.Base = X;
  L.OnPoint(1) = X;
  L.OnPointCount = 1;
  // The plane's own steepest direction: through a point on the trace line
  // the segment from the point to its foot would have no direction at all.
  L.Dir = SteepestLineAtTrace(X, E).Dir;
  const auto stored = StoreSlopeLine(doc, L, {.lineFirst = false, .exactFoot = true}, renamed);
  if (!stored) throw CommandError("Konstrukci nelze dokončit: spádová přímka nemá stopník.");
  return *stored;
}

void RemoveSegmentAt(Document& doc, int index) {
  doc.ActionLog.RemoveNewest(TableId::Segments, doc.Segments[index].Name.View());
  doc.Segments.RemoveAt(index);
}

}  // namespace

std::optional<std::string> RotatePlaneRefusal(const Document& doc, const TPlaneRec& E) {
  const std::string name = ShownName(E.Name.View());
  if (E.Trace.Name == kNoTrace) return "Rovina " + name + " nemá stopu, nelze ji otočit!";
  if (PlanZero(SteepestLineAtTrace(E.Base, E).Dir))
    return "Rovina " + name + " je kolmá k průmětně, nelze ji otočit!";
  if (E.OnPointCount == 0 && E.OnLineCount == 0)
    return "Rovina " + name + " nemá žádné body ani přímky, není co otáčet!";
  for (int i = 1; i <= E.OnLineCount; ++i) {
    const TLineRec& line = E.OnLine(i);
    for (int j = 1; j <= line.OnPointCount; ++j) {
      if (PlanePointIndex(E, line.OnPoint(j)) == 0 && !OnTraceLine(line.OnPoint(j), E))
        return "Bod " + ShownName(line.OnPoint(j).Name.View()) + " přímky " +
               ShownName(line.Name.View()) + " není zapsán mezi body roviny " + name +
               ", rovinu nelze otočit!";
    }
  }
  const HelperPlan helpers = HelpersOf(E);
  const int n = E.OnPointCount + helpers.points;
  if (n > kOnPointsCapacity || E.OnLineCount + helpers.points > kOnLinesCapacity)
    return "Rovina " + name + " má příliš mnoho bodů a přímek, nelze ji otočit!";

  // Folded lines: one per line of the plane (the slope lines of the helper
  // points included) up to the first principal line, which folds into none.
  int folded = 0;
  for (int i = 1; i <= E.OnLineCount + helpers.points; ++i) {
    if (i <= E.OnLineCount && Principal(E.OnLine(i), E)) break;
    ++folded;
  }
  int rotatedSegments = 0;
  for (int i = 1; i <= E.OnPointCount; ++i) {
    for (int j = i + 1; j <= E.OnPointCount; ++j) {
      if (SegmentNamed(doc, doc.SegmentCount(), SegmentName(E.OnPoint(i), E.OnPoint(j))))
        ++rotatedSegments;
    }
  }
  rotatedSegments += static_cast<int>(SegmentsToTrace(doc, doc.SegmentCount(), E).size());
  const std::string cannot = "Rovinu " + name + " nelze otočit";
  if (auto r = NoRoom(cannot, doc.Points, helpers.points + 2 * n)) return r;
  if (auto r = NoRoom(cannot, doc.TracePoints, n)) return r;
  if (auto r = NoRoom(cannot, doc.Segments, 2 * n + rotatedSegments)) return r;
  if (auto r = NoRoom(cannot, doc.Lines, n + folded + E.OnLineCount)) return r;
  if (auto r = NoRoom(cannot, doc.Arcs, n)) return r;
  return std::nullopt;
}

namespace {

// The arguments of a call of RotatePlane. The phases after the first work
// with the plane as the first one extended it (StepArgs::SavedPlane); the
// plane in Planes stays as it is.
struct RotatePlaneCall {
  const TPlaneRec& rho;
  int style;
  DriveMode drive;
};

void SetBack(StepArgs& a, const RotatePlaneCall& c) {
  a.SavedStyle = c.style;
  a.SavedDrive = c.drive;
}

// Phase 1: the slope line through every point; a line without points gets
// a point of its own and the slope line through it.
void StoreSlopeLines(Document& doc, StepState& state, const RotatePlaneCall& c) {
  StepArgs& a = *state.args;
  auto* renamed = &state.changes.renamed;
  a.FoldedOffset = 0;
  a.AddedLineCount = 0;
  SetBack(a, c);
  a.SavedPlane = c.rho;
  a.OrigLineCount = c.rho.OnLineCount;
  a.PrincipalPointAdded = false;
  TPlaneRec& plane = a.SavedPlane;
  for (int k = 1; k <= plane.OnPointCount; ++k) {
    const TPointRec X = plane.OnPoint(k);
    AddSlopeLine(doc, "s" + X.Name.Bytes(), X, plane, renamed);
    ++a.AddedLineCount;
  }
  for (int i = 1; i <= a.OrigLineCount; ++i) {
    TLineRec& line = plane.OnLine(i);
    if (line.OnPointCount != 0) continue;
    // Any point of the line will do; its base point lies on it.
    const bool principal = !a.PrincipalPointAdded && Principal(line, plane);
    const std::string wanted = principal ? std::string(kPrincipalPoint) : "R" + line.Name.Bytes();
    TPointRec& stored = NewPoint(doc, FreePointName(doc, wanted, renamed), kStyleConstruction);
    SetCoords(stored, CoordsOf(line.Base));
    const TPointRec Q = stored;
    if (principal) {
      a.PrincipalPointAdded = true;
      a.PrincipalPointName = Q.Name.Bytes();
    }
    AppendOnPoint(doc, line, Q);
    AppendOnPoint(doc, plane, Q);
    const TLineRec L = AddSlopeLine(
        doc, principal ? std::string(kPrincipalSlope) : "s" + line.Name.Bytes(), Q, plane, renamed);
    ++a.AddedLineCount;
    AppendOnLine(doc, plane, L);
  }
  NoteConstructionRecords(state, ConstructionRecords::Added);
}

// Phase 2: every point folded about its slope line.
void FoldPlanePoints(Document& doc, StepState& state, const RotatePlaneCall& c) {
  StepArgs& a = *state.args;
  const TPlaneRec& E = a.SavedPlane;
  // The slope lines are the newest lines, in the order of the points.
  const int n = E.OnPointCount;
  const int firstSlope = doc.LineCount() - n;
  for (int k = 1; k <= n; ++k) {
    state.phase = 1;
    FoldPointOnLine(
        doc, state, E.OnPoint(k), doc.Lines[firstSlope + k],
        FreePointName(doc, FoldedName(E.OnPoint(k).Name.Bytes()), &state.changes.renamed),
        kStyleNormal, DriveMode::AtOnce);
  }
  SetBack(a, c);
  state.phase = 2;
}

// Phase 3: the folded lines; at a principal line, which folds into none, the
// rotated points follow at once.
void FoldPlaneLines(Document& doc, StepState& state, const RotatePlaneCall&) {
  StepArgs& a = *state.args;
  const TPlaneRec& E = a.SavedPlane;
  if (E.OnLineCount == 0) {
    state.phase = 4;
    ContinueConstruction(doc, state);
    return;
  }
  // The folded points are the newest points, in the order of the points
  // of the plane: taken by place, not by name, so that an older fold of
  // the same point or a name cut when stored cannot be taken instead.
  const int foldedBefore = doc.PointCount() - E.OnPointCount;
  const TVector3 slope = doc.Lines[doc.LineCount() - a.AddedLineCount + 1].Dir;
  for (int i = 1; i <= E.OnLineCount; ++i) {
    const TLineRec& line = E.OnLine(i);
    if (Principal(line, E)) {
      // Its points all lie at one elevation: it folds into no line, and the
      // line itself is already in the drawing.
      state.phase = 4;
      ContinueConstruction(doc, state);
      return;
    }
    ++a.AddedLineCount;
    TLineRec& M =
        NewLine(doc, FreeLineName(doc, FoldedName(line.Name.Bytes()), &state.changes.renamed),
                a.SavedStyle);
    for (int j = 1; j <= line.OnPointCount; ++j)
      M.OnPoint(j) = ImageOf(doc, foldedBefore, E, line.OnPoint(j));
    M.OnPointCount = line.OnPointCount;
    M.Base = M.OnPoint(1);
    M.Trace = line.Trace;
    // Folding is affine: the folded line runs through the folds of any
    // two of its points.
    M.Dir =
        OrientPositiveX(ImageDirection(FoldPoint(CoordsOf(line.Base), slope),
                                       FoldPoint(Along(line), slope), Difference(M.Base, M.Trace)));
  }
}

// Phase 4: every point rotated to its name + "o", with its arc and radius.
void RotatePlanePoints(Document& doc, StepState& state, const RotatePlaneCall& c) {
  StepArgs& a = *state.args;
  const TPlaneRec& E = a.SavedPlane;
  state.phase = 2;
  a.SavedStyle = c.style;
  const int n = E.OnPointCount;
  a.FoldedOffset = n;
  const int firstSlope = doc.LineCount() - a.AddedLineCount;
  for (int k = 1; k <= n; ++k) {
    state.phase = 2;
    RotatePointOnLine(
        doc, state, E.OnPoint(k), doc.Lines[firstSlope + k],
        FreePointName(doc, RotatedName(E.OnPoint(k).Name.Bytes()), &state.changes.renamed),
        a.SavedStyle, DriveMode::AtOnce);
    SetBack(a, c);
    // Rotating a point alone would have ended the playback here.
    state.phase = 2;
    BeginWaiting(state);
  }
  state.phase = 4;
}

// Phase 5: the rotated lines, their names + "o".
void RotatePlaneLines(Document& doc, StepState& state, const RotatePlaneCall&) {
  StepArgs& a = *state.args;
  const TPlaneRec& E = a.SavedPlane;
  if (a.OrigLineCount == 0) {
    state.phase = 6;
    ContinueConstruction(doc, state);
    return;
  }
  const int rotatedBefore = doc.PointCount() - E.OnPointCount;
  for (int i = 1; i <= a.OrigLineCount; ++i) {
    const TLineRec& line = E.OnLine(i);
    ++a.AddedLineCount;
    TLineRec& M =
        NewLine(doc, FreeLineName(doc, RotatedName(line.Name.Bytes()), &state.changes.renamed),
                a.SavedStyle);
    for (int j = 1; j <= line.OnPointCount; ++j)
      M.OnPoint(j) = ImageOf(doc, rotatedBefore, E, line.OnPoint(j));
    M.OnPointCount = line.OnPointCount;
    M.Base = M.OnPoint(1);
    TVector3 d{};
    if (Principal(line, E)) {
      // It stays parallel to the trace line and, lying in the
      // projection plane, has no trace point.
      d = E.Trace.Dir;
      M.Trace = TPointRec{};
      M.Trace.Name = kNoTrace;
    } else {
      // A line within 0.1° of level keeps its "+": its image runs
      // where its points land all the same.
      M.Trace = line.Trace;
      d = ImageDirection(RotateWithPlane(CoordsOf(line.Base), E), RotateWithPlane(Along(line), E),
                         Difference(M.Base, M.Trace));
    }
    M.Dir = OrientPositiveX(d);
  }
}

// Phase 6: the segments between points of the plane rebuilt between the
// rotated points, and those from a point of the plane to a point on its
// trace line from the rotated point to that point.
void RebuildPlaneSegments(Document& doc, StepState& state, const RotatePlaneCall&) {
  StepArgs& a = *state.args;
  const TPlaneRec& E = a.SavedPlane;
  a.AddedSegmentCount = 0;
  const int n = E.OnPointCount;
  const int rotatedBefore = doc.PointCount() - n;
  // The segments the user had: before the fold and radius segments.
  const int userSegments = doc.SegmentCount() - 2 * n;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (!SegmentNamed(doc, userSegments, SegmentName(E.OnPoint(i), E.OnPoint(j)))) continue;
      ++a.AddedSegmentCount;
      TSegmentRec& S =
          NewSegment(doc, doc.Points[rotatedBefore + i], doc.Points[rotatedBefore + j]);
      S.Style = static_cast<std::uint8_t>(a.SavedStyle);
    }
  }
  // A segment to a point on the trace line ends at that point itself.
  for (const TraceSegment& t : SegmentsToTrace(doc, userSegments, E)) {
    ++a.AddedSegmentCount;
    const TSegmentRec user = doc.Segments[t.segment];
    const TPointRec rotated = doc.Points[rotatedBefore + t.point];
    TSegmentRec& S =
        t.end == 1 ? NewSegment(doc, rotated, user.B) : NewSegment(doc, user.A, rotated);
    S.Style = static_cast<std::uint8_t>(a.SavedStyle);
  }
  if (!LeavesResultOnly(a.SavedDrive)) {
    EndWaiting(state);
  } else if (a.AddedSegmentCount == 0) {
    state.phase = 7;
    ContinueConstruction(doc, state);
  }
}

// The principal helper and its rotation stand for no point of the user's:
// both go, the user's points stay. The helper was the last point of its
// name added to the plane.
void RemovePrincipalHelper(Document& doc, const StepArgs& a) {
  const TPlaneRec& E = a.SavedPlane;
  const int n = E.OnPointCount;
  int kp = 0;
  for (int k = n; k >= 1 && kp == 0; --k) {
    if (E.OnPoint(k).Name == a.PrincipalPointName) kp = k;
  }
  if (kp == 0) return;
  const int rotatedBefore = doc.PointCount() - n;
  for (int i = 1; i <= a.OrigLineCount; ++i) {
    const TLineRec& line = E.OnLine(i);
    if (line.OnPointCount == 1 && SamePoint(line.OnPoint(1), E.OnPoint(kp)))
      doc.Lines.Change(doc.LineCount() - a.OrigLineCount + i).OnPointCount = 0;
  }
  RemovePointAt(doc, rotatedBefore + kp);
  RemovePointAt(doc, rotatedBefore - (n - kp));
}

// Phase 7 (only the result wanted): everything but the rotated objects and
// the points of phase 1 taken out again.
void LeaveTheRotatedPlane(Document& doc, StepState& state, const RotatePlaneCall&) {
  StepArgs& a = *state.args;
  if (!LeavesResultOnly(a.SavedDrive)) return;
  EndWaiting(state);
  NoteConstructionRecords(state, ConstructionRecords::Gone);
  const int n = a.SavedPlane.OnPointCount;
  DropLastArcs(doc, n);
  DropLastTracePoints(doc, n);  // of the slope lines
  // The fold and radius segments, before the rotated ones.
  const int firstAux = doc.SegmentCount() - a.AddedSegmentCount - 2 * n + 1;
  for (int k = 0; k < 2 * n; ++k) RemoveSegmentAt(doc, firstAux);
  // The rotated points take the places of the folded ones.
  const int firstFolded = doc.PointCount() - 2 * n + 1;
  for (int k = 0; k < n; ++k) RemovePointAt(doc, firstFolded);
  // Slope lines and folded lines; the rotated lines stay.
  const int firstLine = doc.LineCount() - a.AddedLineCount + 1;
  for (int k = 0; k < a.AddedLineCount - a.OrigLineCount; ++k) RemoveLineAt(doc, firstLine);
  if (a.PrincipalPointAdded) {
    RemovePrincipalHelper(doc, a);
    a.SavedPlane.OnPointCount = 0;
  }
}

constexpr std::array<PhaseOf<RotatePlaneCall>, 7> kRotatePlanePhases = {
    StoreSlopeLines,  FoldPlanePoints,      FoldPlaneLines,      RotatePlanePoints,
    RotatePlaneLines, RebuildPlaneSegments, LeaveTheRotatedPlane};
constexpr std::array<std::string_view, 7> kRotatePlaneTexts = {
    "spádové přímky roviny {rovina} jejími body, se stopníky",
    "sklopení bodů roviny {rovina} kolem půdorysů jejich spádových přímek",
    "sklopení přímek roviny {rovina}",
    "otočení sklopených bodů roviny {rovina} kolem stopníků spádových přímek do průmětny",
    "otočené přímky roviny {rovina}",
    "otočené úsečky roviny {rovina}",
    kCleanUpText};
static_assert(kRotatePlaneTexts.size() == kRotatePlanePhases.size());

}  // namespace

void RotatePlane(Document& doc, StepState& state, TPlaneRec rho, int style, DriveMode drive) {
  RunPhase(kRotatePlanePhases, doc, state, RotatePlaneCall{rho, style, drive});
}

PhaseTexts RotatePlanePhaseTexts() {
  return kRotatePlaneTexts;
}

}  // namespace tekra
