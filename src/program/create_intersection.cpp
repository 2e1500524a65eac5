#include "program/create_intersection.h"

#include <cmath>

#include "constructions/new_records.h"
#include "document/cp1250.h"
#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "geometry/intersections.h"
#include "geometry/tolerance.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"
#include "program/commit.h"
#include "program/construction_commands.h"

namespace tekra {

const char* const kSkewLines = "Přímky jsou mimoběžné";
const char* const kParallelLines = "Přímky jsou rovnoběžné!";
const char* const kLineMissesCircle = "Přímka kružnici neprotíná!";
const char* const kLineParallelToPlane = "Přímka je s rovinou rovnoběžná!";
const char* const kCirclesDoNotMeet = "Kružnice se neprotínají!";

namespace {

constexpr std::size_t kNameLength = 15;  // points and lines

// A typed name as a point or a line stores it.
std::string Stored(const std::string& utf8) {
  return StoredName(utf8).substr(0, kNameLength);
}

Refusal NoLine(const std::string& typed, Field field) {
  return NoSuchObject(NamedKind::LineOrSegment, typed, field);
}
Refusal NoPlane(const std::string& typed, Field field) {
  return NoSuchObject(NamedKind::Plane, typed, field);
}
Refusal NoCircle(const std::string& typed, Field field) {
  return NoSuchObject(NamedKind::Circle, typed, field);
}

bool UseConstruction(const TPlaneRec& a, const TPlaneRec& b) {
  return TracesParallel(a, b) && !PlanesParallel(a, b);
}

// Whether two lines that are not parallel pass each other at more than the
// tolerance.
bool Skew(const TLineRec& a, const TLineRec& b) {
  const Vec3 n = Cross(VecOf(a.Dir), VecOf(b.Dir));
  if (Parallel(VecOf(a.Dir), VecOf(b.Dir))) return false;
  return !WithinTolerance(std::fabs(Dot(VecOf(a.Base) - VecOf(b.Base), n)) / Norm(n));
}

// What a mode did when it was not refused: stored something, and whether
// that was the construction step by step (which has locked the commands).
struct Outcome {
  bool stored = false;
  bool stepping = false;
};

TPointRec& AppendPoint(Document& doc, const std::string& storedName, std::uint8_t style) {
  TPointRec& P = doc.Points.Append();
  P.Name = storedName;
  P.Style = style;
  P.Shown = 1;
  doc.ActionLog.Append(P.Name.View(), TableId::Points);
  return P;
}

// The two points of a line or a circle with a circle, in the projection plane.
Refused StoreTwoPoints(Document& doc, const IntersectionPair& R, const std::string& name,
                       std::uint8_t style, Outcome& outcome) {
  return RunCreation(doc, [&]() -> Refused {
    for (const int i : {1, 2}) {
      TPointRec& P = AppendPoint(doc, ResultPointName(name, i), style);
      P.X = i == 1 ? R.X1 : R.X2;
      P.Y = i == 1 ? R.Y1 : R.Y2;
      P.Z = Real48(0.0L);
    }
    outcome.stored = true;
    return std::nullopt;
  });
}

Refused IntersectLines(Program& program, const IntersectionRequest& r, const std::string& name,
                       std::uint8_t style, Outcome& outcome) {
  Document& doc = program.doc();
  const auto L1 = LineByName(doc, r.first);
  if (!L1) return NoLine(r.first, Field::First);
  const auto L2 = LineByName(doc, r.second);
  if (!L2) return NoLine(r.second, Field::Second);
  const TLineRec& a = L1->line;
  const TLineRec& b = L2->line;
  const DrawingMode mode = program.commands.Mode();

  // In normal mode the lines must lie in one plane. The other modes work in
  // the ground plan (folded and rotated lines lie in the projection plane,
  // construction lines serve the ground plan), so lines whose ground plans
  // cross meet above that crossing; lines with parallel ground plans meet
  // only when they share their vertical plane.
  const bool testPlane =
      mode == DrawingMode::Normal || PlanParallel(PlanView(a.Dir), PlanView(b.Dir));
  if (testPlane && Skew(a, b)) {
    program.Say().Error(kSkewLines);
    return std::nullopt;
  }
  const auto crossing = LineIntersection(a, b, false);
  if (!crossing) {
    // Parallel lines in one plane, or a line without direction.
    program.Say().Information(kParallelLines);
    return std::nullopt;
  }
  const TPointRec X = *crossing;
  return RunCreation(doc, [&]() -> Refused {
    TPointRec& P = AppendPoint(doc, Stored(name), style);
    P.X = X.X;
    P.Y = X.Y;
    P.Z = mode == DrawingMode::Construction ? Real48(0.0L) : X.Z;
    const TPointRec stored = P;
    // A construction point is not listed in the lines, nor is anything in
    // a construction line; a segment has no list.
    for (const GivenLine* given : {&*L1, &*L2}) {
      TLineRec* owner = ListOwner(doc, *given);
      if (owner && owner->Style != kStyleConstruction && stored.Style != kStyleConstruction)
        AppendOnPoint(doc, *owner, stored);
    }
    outcome.stored = true;
    return std::nullopt;
  });
}

Refused IntersectLineAndCircle(Program& program, const IntersectionRequest& r,
                               const std::string& name, std::uint8_t style, Outcome& outcome) {
  Document& doc = program.doc();
  const auto L = LineByName(doc, r.first);
  if (!L) return NoLine(r.first, Field::First);
  const auto K = FindCircle(doc, StoredName(r.second));
  if (!K) return NoCircle(r.second, Field::Second);
  const IntersectionPair R = LineCircleIntersection(L->line, *K);
  if (!R.Found()) {
    program.Say().Information(kLineMissesCircle);
    return std::nullopt;
  }
  return StoreTwoPoints(doc, R, name, style, outcome);
}

Refused IntersectCircles(Program& program, const IntersectionRequest& r, const std::string& name,
                         std::uint8_t style, Outcome& outcome) {
  Document& doc = program.doc();
  const auto K1 = FindCircle(doc, StoredName(r.first));
  if (!K1) return NoCircle(r.first, Field::First);
  const auto K2 = FindCircle(doc, StoredName(r.second));
  if (!K2) return NoCircle(r.second, Field::Second);
  const IntersectionPair R = CircleCircleIntersection(*K1, *K2);
  if (!R.Found()) {
    program.Say().Information(kCirclesDoNotMeet);
    return std::nullopt;
  }
  return StoreTwoPoints(doc, R, name, style, outcome);
}

Refused IntersectLineAndPlane(Program& program, const IntersectionRequest& r,
                              const std::string& name, std::uint8_t style, Outcome& outcome) {
  Document& doc = program.doc();
  const auto L = LineByName(doc, r.first);
  if (!L) return NoLine(r.first, Field::First);
  const auto plane = FindPlane(doc, StoredName(r.second));
  if (!plane) return NoPlane(r.second, Field::Second);
  const auto piercing = LineTracePoint(L->line, plane->record);
  if (!piercing) {
    program.Say().Information(kLineParallelToPlane);
    return std::nullopt;
  }
  const TPointRec X = *piercing;
  return RunCreation(doc, [&]() -> Refused {
    TPointRec& P = AppendPoint(doc, Stored(name), style);
    P.X = X.X;
    P.Y = X.Y;
    P.Z = X.Z;
    // The plane lists the point; the line's own list stays as it was.
    AppendOnPoint(doc, doc.Planes[plane->index], TPointRec(P));
    outcome.stored = true;
    return std::nullopt;
  });
}

Refused IntersectPlanes(Program& program, const IntersectionRequest& r, const std::string& name,
                        std::uint8_t style, Outcome& outcome) {
  Document& doc = program.doc();
  const auto p1 = FindPlane(doc, StoredName(r.first));
  if (!p1) return NoPlane(r.first, Field::First);
  const auto p2 = FindPlane(doc, StoredName(r.second));
  if (!p2) return NoPlane(r.second, Field::Second);

  if (UseConstruction(p1->record, p2->record)) {
    // The construction computes and stores everything itself.
    const Refused refused = StartPlanesIntersection(program, p1->index, p2->index, name, style,
                                                    DriveModeOf(r.resultOnly, r.stepByStep));
    if (refused) return refused;
    outcome.stored = true;
    outcome.stepping = r.stepByStep;
    return std::nullopt;
  }

  return RunCreation(doc, [&]() -> Refused {
    const auto meeting = PlaneIntersection(p1->record, p2->record);
    if (!meeting) {
      program.Say().Information(ParallelPlanesMessage(p1->record, p2->record));
      return std::nullopt;
    }
    TLineRec L = *meeting;
    L.Name = Stored(name);
    L.OnPointCount = 0;
    L.SegmentSlotCount = 0;
    L.Style = style;
    L.Shown = 1;
    L = StoreLineWithTrace(doc, L);
    AppendOnLine(doc, doc.Planes[p1->index], L);
    AppendOnLine(doc, doc.Planes[p2->index], L);
    outcome.stored = true;
    return std::nullopt;
  });
}

}  // namespace

bool TwoPoints(IntersectionMode mode) {
  return mode == IntersectionMode::LineCircle || mode == IntersectionMode::Circles;
}

std::string ResultPointName(const std::string& n, int i) {
  const std::string digit(1, static_cast<char>('0' + i));
  if (!n.empty() && (n.back() == 'o' || n.back() == ')'))
    return Stored(n.substr(0, n.size() - 1) + digit + n.back());
  return Stored(n + digit);
}

Refused CheckResultName(const Document& doc, DrawingMode drawingMode, IntersectionMode mode,
                        std::string& name) {
  if (name.empty()) return EmptyField(Field::Third);
  if (mode == IntersectionMode::Planes) {
    if (!IsValidName(name, false))
      return Refusal{name + " není vhodný název přímky.", Field::Third};
    if (FindLine(doc, Stored(name)) || FindCircle(doc, StoredName(name)))
      return NameTaken(name, Field::Third);
    return std::nullopt;
  }

  // In fold mode a name may come as the program shows it, in parentheses;
  // its letters are what is checked.
  const bool fold = drawingMode == DrawingMode::Fold;
  const std::string letters = fold ? WithoutFoldedForm(name) : name;
  if (!IsValidName(letters, true)) return Refusal{name + " není vhodný název bodu!", Field::Third};
  if (fold) name = FoldedForm(name);
  if (drawingMode == DrawingMode::Rotation) name = RotatedForm(name);

  if (FindPoint(doc, Stored(name))) return NameTaken(name, Field::Third);
  if (TwoPoints(mode)) {
    const std::string first = ResultPointName(name, 1);
    const std::string second = ResultPointName(name, 2);
    // A long name loses its digit when the names are cut.
    if (first == second)
      return Refusal{"Název " + name + " je pro dva body příliš dlouhý!", Field::Third};
    for (const std::string& n : {first, second})
      if (FindPoint(doc, n)) return NameTaken(ShownName(n), Field::Third);
  }
  return std::nullopt;
}

bool TracesParallel(const Document& doc, const std::string& first, const std::string& second) {
  const auto p1 = FindPlane(doc, StoredName(first));
  const auto p2 = FindPlane(doc, StoredName(second));
  return p1 && p2 && UseConstruction(p1->record, p2->record);
}

Created CreateIntersection(Program& program, const IntersectionRequest& request) {
  const CommandScope command(program);
  std::string name = request.name;
  if (Refused r = CheckResultName(program.doc(), program.commands.Mode(), request.mode, name))
    return {r, {}};
  const std::uint8_t style = NewStyle(program, request.bold);

  Outcome outcome;
  Refused refused;
  switch (request.mode) {
    case IntersectionMode::Lines:
      refused = IntersectLines(program, request, name, style, outcome);
      break;
    case IntersectionMode::LineCircle:
      refused = IntersectLineAndCircle(program, request, name, style, outcome);
      break;
    case IntersectionMode::LinePlane:
      refused = IntersectLineAndPlane(program, request, name, style, outcome);
      break;
    case IntersectionMode::Planes:
      refused = IntersectPlanes(program, request, name, style, outcome);
      break;
    case IntersectionMode::Circles:
      refused = IntersectCircles(program, request, name, style, outcome);
      break;
  }
  if (refused) return {refused, {}};

  return {std::nullopt, WindowChanges{.repaint = true}};
}

}  // namespace tekra
