#include "program/create_plane.h"

#include <cmath>
#include <functional>
#include <memory>

#include "constructions/new_records.h"
#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "geometry/intersections.h"
#include "geometry/tolerance.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"
#include "program/commit.h"

namespace tekra {

namespace {

const char* const kNotUnique = "Rovina není jednoznačně zadaná!";

TVector3 Vector(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

// Whether u and v span a plane: neither is zero and they are more than 0.1°
// from parallel.
bool Spans(const TVector3& u, const TVector3& v) {
  return !SpanNoPlane(VecOf(u), VecOf(v));
}

Refused NeedPoint(const Document& doc, const std::string& typed, Field field, TPointRec& out) {
  const auto p = FindPoint(doc, StoredName(typed));
  if (!p) return NoSuchObject(NamedKind::Point, typed, field);
  out = *p;
  return std::nullopt;
}

Refused NeedLine(const Document& doc, const std::string& typed, Field field, GivenLine& out) {
  const auto l = LineByName(doc, typed);
  if (!l) return NoSuchObject(NamedKind::LineOrSegment, typed, field);
  out = *l;
  return std::nullopt;
}

Refused NeedPlane(const Document& doc, const std::string& typed, Field field, TPlaneRec& out) {
  const auto p = FindPlane(doc, StoredName(typed));
  if (!p) return NoSuchObject(NamedKind::Plane, typed, field);
  out = p->record;
  return std::nullopt;
}

Refused NeedNumber(const std::string& typed, Field field, long double& out) {
  if (!IsNumber(typed)) return Refusal{typed + " není číslo!", field};
  out = ParseReal(typed);
  return std::nullopt;
}

// The plane is the one being stored: what its lists get needs no keeping.
void ListPoint(TPlaneRec& plane, const TPointRec& p) {
  if (p.Z.Value() != 0) AppendOnPoint(plane, p);
}

void ListLine(TPlaneRec& plane, const GivenLine& given) {
  if (!given.isSegment) AppendOnLine(plane, given.line);
}

// A line listed in the plane that lies on its trace line in the ground plan
// is taken out of the list again: the trace line stands for it.
void DropLineOnTrace(TPlaneRec& plane) {
  const TLineRec& t = plane.Trace;
  if (t.Name == kNoTrace) return;
  for (int k = 1; k <= plane.OnLineCount; ++k) {
    const TLineRec& l = plane.OnLine(k);
    if (PlanParallel(PlanView(l.Dir), PlanView(t.Dir)) &&
        WithinTolerance(
            DistanceToLine(PlanOf(VecOf(l.Base)), PlanOf(VecOf(t.Base)), PlanOf(VecOf(t.Dir))))) {
      for (int j = k; j < plane.OnLineCount; ++j) plane.OnLine(j) = plane.OnLine(j + 1);
      --plane.OnLineCount;
      return;
    }
  }
}

// What a mode makes of its inputs: the plane's point and two spanning
// directions, the input to blame when they span no plane, and how the new
// plane lists what it was built from.
struct Spanned {
  TPointRec base{};
  TVector3 U{}, V{};
  Field unclear = Field::Second;
  std::function<void(Document&, TPlaneRec&)> list;
};

// One function per mode: its inputs in the order of the dialog's edits,
// then what they span. A refusal names the edit at fault.
using SpanStep = Refused (*)(const Document&, const PlaneRequest&, std::uint8_t style, Spanned&);

Refused ThroughThreePoints(const Document& doc, const PlaneRequest& request, std::uint8_t,
                           Spanned& out) {
  TPointRec P1{}, P2{}, P3{};
  if (auto r = NeedPoint(doc, request.first, Field::First, P1)) return r;
  if (auto r = NeedPoint(doc, request.second, Field::Second, P2)) return r;
  if (auto r = NeedPoint(doc, request.third, Field::Third, P3)) return r;
  out.base = P1;
  out.U = Difference(P2, P1);
  out.V = Difference(P3, P1);
  out.unclear = Field::Third;
  // Two of the points at one place.
  if (SamePlace(VecOf(P1), VecOf(P2))) return Refusal{kNotUnique, Field::Second};
  if (SamePlace(VecOf(P1), VecOf(P3)) || SamePlace(VecOf(P2), VecOf(P3)))
    return Refusal{kNotUnique, Field::Third};
  out.list = [P1, P2, P3](Document&, TPlaneRec& pi) {
    ListPoint(pi, P1);
    ListPoint(pi, P2);
    ListPoint(pi, P3);
  };
  return std::nullopt;
}

Refused ThroughPointAndLine(const Document& doc, const PlaneRequest& request, std::uint8_t,
                            Spanned& out) {
  TPointRec P1{};
  GivenLine M1{};
  if (auto r = NeedPoint(doc, request.first, Field::First, P1)) return r;
  if (auto r = NeedLine(doc, request.second, Field::Second, M1)) return r;
  out.base = P1;
  out.U = Difference(M1.line.Base, P1);
  out.V = M1.line.Dir;
  if (PointOnLine(P1, M1.line)) return Refusal{kNotUnique, out.unclear};
  out.list = [P1, M1](Document&, TPlaneRec& pi) {
    ListPoint(pi, P1);
    ListLine(pi, M1);
    for (int k = 1; k <= M1.line.OnPointCount; ++k) AppendOnPoint(pi, M1.line.OnPoint(k));
  };
  return std::nullopt;
}

Refused ByIntercepts(const Document&, const PlaneRequest& request, std::uint8_t style,
                     Spanned& out) {
  long double X = 0, Y = 0, Z = 0;
  if (auto r = NeedNumber(request.first, Field::First, X)) return r;
  if (auto r = NeedNumber(request.second, Field::Second, Y)) return r;
  if (auto r = NeedNumber(request.third, Field::Third, Z)) return r;
  out.base.Z = Real48(Z);
  out.U = Vector(X, 0, -Z);
  out.V = Vector(0, Y, -Z);
  out.unclear = Field::First;
  out.list = [elevation = request.third, style](Document& doc, TPlaneRec& pi) {
    // The principal line at the height of the z intercept, parallel to the
    // trace (direction (X, -Y, 0)).
    TLineRec& H = doc.Lines.Append();
    H.Base = pi.Base;
    H.Dir = OrientPositiveX(
        Vector(pi.U.X.Value() - pi.V.X.Value(), pi.U.Y.Value() - pi.V.Y.Value(), 0));
    // Its name carries the elevation as typed, with a decimal point.
    H.Name = "h(" + WithDecimalPoint(elevation) + ")" + pi.Name.Bytes();
    H.Trace.Name = kNoTrace;
    H.Style = style;
    H.Shown = 1;
    doc.ActionLog.Append(H.Name.View(), TableId::Lines);
    AppendOnLine(doc, pi, H);
  };
  return std::nullopt;
}

Refused ParallelToLine(const Document& doc, const PlaneRequest& request, std::uint8_t,
                       Spanned& out) {
  GivenLine M1{}, M2{};
  if (auto r = NeedLine(doc, request.first, Field::First, M1)) return r;
  if (auto r = NeedLine(doc, request.second, Field::Second, M2)) return r;
  out.base = M1.line.Base;
  out.U = M1.line.Dir;
  out.V = M2.line.Dir;
  out.list = [M1](Document&, TPlaneRec& pi) { ListLine(pi, M1); };
  return std::nullopt;
}

Refused ParallelToPlane(const Document& doc, const PlaneRequest& request, std::uint8_t,
                        Spanned& out) {
  TPointRec P1{};
  // Plane records are large: the copy is kept on the heap.
  auto sigma = std::make_unique<TPlaneRec>();
  if (auto r = NeedPoint(doc, request.first, Field::First, P1)) return r;
  if (auto r = NeedPlane(doc, request.second, Field::Second, *sigma)) return r;
  out.base = P1;
  out.U = sigma->U;
  out.V = sigma->V;
  out.list = [P1](Document&, TPlaneRec& pi) { ListPoint(pi, P1); };
  return std::nullopt;
}

Refused PerpendicularToLine(const Document& doc, const PlaneRequest& request, std::uint8_t,
                            Spanned& out) {
  TPointRec P1{};
  GivenLine M1{};
  if (auto r = NeedPoint(doc, request.first, Field::First, P1)) return r;
  if (auto r = NeedLine(doc, request.second, Field::Second, M1)) return r;
  const TVector3& d = M1.line.Dir;
  out.base = P1;
  out.U = CrossProduct(d, Difference(P1, M1.line.Base));
  // A point on the line gives no direction across it; any direction across
  // the line serves, the plane being the same.
  if (PointOnLine(P1, M1.line))
    out.U = CrossProduct(d, Vertical(d) ? Vector(1, 0, 0) : Vector(0, 0, 1));
  out.V = CrossProduct(d, out.U);
  out.list = [P1](Document&, TPlaneRec& pi) { ListPoint(pi, P1); };
  return std::nullopt;
}

Refused PerpendicularToPlane(const Document& doc, const PlaneRequest& request, std::uint8_t,
                             Spanned& out) {
  GivenLine M1{};
  auto sigma = std::make_unique<TPlaneRec>();
  if (auto r = NeedLine(doc, request.first, Field::First, M1)) return r;
  if (auto r = NeedPlane(doc, request.second, Field::Second, *sigma)) return r;
  out.base = M1.line.Base;
  out.U = M1.line.Dir;
  out.V = CrossProduct(sigma->U, sigma->V);
  out.unclear = Field::First;
  out.list = [M1](Document&, TPlaneRec& pi) { ListLine(pi, M1); };
  return std::nullopt;
}

SpanStep StepOf(PlaneMode mode) {
  switch (mode) {
    case PlaneMode::ThreePoints:
      return ThroughThreePoints;
    case PlaneMode::PointAndLine:
      return ThroughPointAndLine;
    case PlaneMode::Intercepts:
      return ByIntercepts;
    case PlaneMode::ParallelToLine:
      return ParallelToLine;
    case PlaneMode::ParallelToPlane:
      return ParallelToPlane;
    case PlaneMode::PerpendicularToLine:
      return PerpendicularToLine;
    case PlaneMode::PerpendicularToPlane:
      return PerpendicularToPlane;
  }
  return ThroughThreePoints;
}

// The plane's trace line, registered in TraceLines, or for a plane parallel
// to the projection plane the message that it has none. Whether it has one.
bool AddTraceLine(Program& program, TPlaneRec& pi, std::uint8_t style) {
  TLineRec* trace = RegisterTraceLine(program.doc(), pi);
  if (trace == nullptr) {
    program.Say().Information(ParallelPlanesMessage(pi, program.doc().ProjectionPlane));
    return false;
  }
  trace->Shown = 1;
  trace->Style = style;
  pi.Trace = *trace;
  return true;
}

// Everything that can be refused, then the plane with what it lists, its
// trace line and its log entry.
Refused StorePlane(Program& program, const PlaneRequest& request, std::uint8_t style) {
  Document& doc = program.doc();
  if (auto r = CheckPlaneName(doc, request.name)) return r;
  Spanned spanned;
  if (auto r = StepOf(request.mode)(doc, request, style, spanned)) return r;
  if (!Spans(spanned.U, spanned.V)) return Refusal{kNotUnique, spanned.unclear};

  TPlaneRec& pi = doc.Planes.Append();
  pi.Name = StoredPlaneName(request.name);
  pi.Shown = 1;
  pi.Base = spanned.base;
  pi.U = spanned.U;
  pi.V = spanned.V;
  spanned.list(doc, pi);

  pi.U = OrientPositiveX(pi.U);
  pi.V = OrientPositiveX(pi.V);
  const bool hasTrace = AddTraceLine(program, pi, style);
  DropLineOnTrace(pi);
  doc.ActionLog.Append(pi.Name.View(), TableId::Planes, hasTrace);
  return std::nullopt;
}

}  // namespace

Refused CheckPlaneName(const Document& doc, const std::string& typed) {
  if (typed.empty()) return EmptyField(Field::Name);
  if (!IsValidName(typed, false))
    return Refusal{ShownPlaneName(typed) + " není vhodný název roviny!", Field::Name};
  // Compared as stored: a long name is cut, and must not meet an existing one then.
  if (PlaneIndex(doc, StoredPlaneName(typed)) != 0) return NameTaken("Tato rovina", Field::Name);
  return std::nullopt;
}

Created CreatePlane(Program& program, const PlaneRequest& request) {
  const CommandScope command(program);
  const std::uint8_t style = request.bold ? kStyleBold : kStyleNormal;
  const Refused refused =
      RunCreation(program.doc(), [&] { return StorePlane(program, request, style); });
  if (refused) return {refused, {}};

  AdvancePlaneLetter(program, request.name);
  return {std::nullopt, WindowChanges{.repaint = true}};
}

void AdvancePlaneLetter(Program& program, const std::string& typedName) {
  if (typedName != program.names.DefaultPlaneLetter) return;
  AdvanceLetter(program.names.DefaultPlaneLetter, [&](const std::string& letter) {
    return PlaneIndex(program.doc(), StoredPlaneName(StoredName(letter))) != 0;
  });
}

}  // namespace tekra
