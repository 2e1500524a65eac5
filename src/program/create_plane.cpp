#include "program/create_plane.h"

#include <cmath>
#include <memory>

#include "constructions/new_records.h"
#include "document/shown_names.h"
#include "geometry/intersections.h"
#include "geometry/tolerance.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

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
  if (!p) return Refusal{"Bod " + ShownText(typed) + " ještě neexistuje!", field};
  out = *p;
  return std::nullopt;
}

Refused NeedLine(const Document& doc, const std::string& typed, Field field, GivenLine& out) {
  const auto l = LineByName(doc, typed);
  if (!l) return Refusal{"Přímka nebo úsečka " + ShownText(typed) + " ještě neexistuje!", field};
  out = *l;
  return std::nullopt;
}

Refused NeedPlane(const Document& doc, const std::string& typed, Field field, TPlaneRec& out) {
  const auto p = FindPlane(doc, StoredName(typed));
  if (!p) return Refusal{"Rovina " + ShownPlaneName(typed) + " ještě neexistuje!", field};
  out = p->record;
  return std::nullopt;
}

Refused NeedNumber(const std::string& typed, Field field, long double& out) {
  if (!IsNumber(typed)) return Refusal{typed + " není číslo!", field};
  out = ParseReal(typed);
  return std::nullopt;
}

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

}  // namespace

Refused CheckPlaneName(const Document& doc, const std::string& typed) {
  if (typed.empty()) return Refusal{"Nejdříve něco zadej!", Field::Name};
  if (!IsValidName(typed, false))
    return Refusal{ShownPlaneName(typed) + " není vhodný název roviny!", Field::Name};
  // Compared as stored: a long name is cut, and must not meet an existing one then.
  if (FindPlane(doc, StoredPlaneName(typed)))
    return Refusal{"Tato rovina již existuje!", Field::Name};
  return std::nullopt;
}

Created CreatePlane(Program& program, const PlaneRequest& request) {
  Document& doc = program.doc();
  const std::uint8_t style = request.bold ? kStyleBold : kStyleNormal;

  const Refused refused = RunCreation(doc, [&]() -> Refused {
    if (auto r = CheckPlaneName(doc, request.name)) return r;

    // What the plane is built from.
    TPointRec P1{}, P2{}, P3{};
    GivenLine M1{}, M2{};
    TPlaneRec* sigma = nullptr;
    std::unique_ptr<TPlaneRec> sigmaCopy;
    long double X = 0, Y = 0, Z = 0;
    auto needPlane = [&](const std::string& typed, Field f) -> Refused {
      sigmaCopy = std::make_unique<TPlaneRec>();
      sigma = sigmaCopy.get();
      return NeedPlane(doc, typed, f, *sigma);
    };
    Refused r;
    switch (request.mode) {
      case PlaneMode::ThreePoints:
        if ((r = NeedPoint(doc, request.first, Field::First, P1))) return r;
        if ((r = NeedPoint(doc, request.second, Field::Second, P2))) return r;
        if ((r = NeedPoint(doc, request.third, Field::Third, P3))) return r;
        break;
      case PlaneMode::PointAndLine:
      case PlaneMode::PerpendicularToLine:
        if ((r = NeedPoint(doc, request.first, Field::First, P1))) return r;
        if ((r = NeedLine(doc, request.second, Field::Second, M1))) return r;
        break;
      case PlaneMode::Intercepts:
        if ((r = NeedNumber(request.first, Field::First, X))) return r;
        if ((r = NeedNumber(request.second, Field::Second, Y))) return r;
        if ((r = NeedNumber(request.third, Field::Third, Z))) return r;
        break;
      case PlaneMode::ParallelToLine:
        if ((r = NeedLine(doc, request.first, Field::First, M1))) return r;
        if ((r = NeedLine(doc, request.second, Field::Second, M2))) return r;
        break;
      case PlaneMode::ParallelToPlane:
        if ((r = NeedPoint(doc, request.first, Field::First, P1))) return r;
        if ((r = needPlane(request.second, Field::Second))) return r;
        break;
      case PlaneMode::PerpendicularToPlane:
        if ((r = NeedLine(doc, request.first, Field::First, M1))) return r;
        if ((r = needPlane(request.second, Field::Second))) return r;
        break;
    }

    // A point and two directions.
    TPointRec base{};
    TVector3 U{}, V{};
    Field unclear = Field::Second;  // the input to blame when they span no plane
    switch (request.mode) {
      case PlaneMode::ThreePoints:
        base = P1;
        U = Difference(P2, P1);
        V = Difference(P3, P1);
        unclear = Field::Third;
        // Two of the points at one place.
        if (SamePlace(VecOf(P1), VecOf(P2))) return Refusal{kNotUnique, Field::Second};
        if (SamePlace(VecOf(P1), VecOf(P3)) || SamePlace(VecOf(P2), VecOf(P3)))
          return Refusal{kNotUnique, Field::Third};
        break;
      case PlaneMode::PointAndLine:
        base = P1;
        U = Difference(M1.line.Base, P1);
        V = M1.line.Dir;
        if (PointOnLine(P1, M1.line)) return Refusal{kNotUnique, unclear};
        break;
      case PlaneMode::Intercepts:
        base.Z = Real48(Z);
        U = Vector(X, 0, -Z);
        V = Vector(0, Y, -Z);
        unclear = Field::First;
        break;
      case PlaneMode::ParallelToLine:
        base = M1.line.Base;
        U = M1.line.Dir;
        V = M2.line.Dir;
        break;
      case PlaneMode::ParallelToPlane:
        base = P1;
        U = sigma->U;
        V = sigma->V;
        break;
      case PlaneMode::PerpendicularToLine: {
        const TVector3& d = M1.line.Dir;
        base = P1;
        U = CrossProduct(d, Difference(P1, M1.line.Base));
        // A point on the line gives no direction across it; any direction
        // across the line serves, the plane being the same.
        if (PointOnLine(P1, M1.line))
          U = CrossProduct(d, Vertical(d) ? Vector(1, 0, 0) : Vector(0, 0, 1));
        V = CrossProduct(d, U);
        break;
      }
      case PlaneMode::PerpendicularToPlane:
        base = M1.line.Base;
        U = M1.line.Dir;
        V = CrossProduct(sigma->U, sigma->V);
        unclear = Field::First;
        break;
    }
    if (!Spans(U, V)) return Refusal{kNotUnique, unclear};

    TPlaneRec& pi = doc.Planes.Append();
    pi.Name = StoredPlaneName(request.name);
    pi.Shown = 1;
    pi.Base = base;
    pi.U = U;
    pi.V = V;

    switch (request.mode) {
      case PlaneMode::ThreePoints:
        ListPoint(pi, P1);
        ListPoint(pi, P2);
        ListPoint(pi, P3);
        break;
      case PlaneMode::PointAndLine:
        ListPoint(pi, P1);
        ListLine(pi, M1);
        for (int k = 1; k <= M1.line.OnPointCount; ++k) AppendOnPoint(pi, M1.line.OnPoint(k));
        break;
      case PlaneMode::Intercepts: {
        // The principal line at the height of the z intercept, parallel to
        // the trace (direction (X, -Y, 0)).
        TLineRec& H = doc.Lines.Append();
        H.Base = pi.Base;
        H.Dir = OrientPositiveX(
            Vector(pi.U.X.Value() - pi.V.X.Value(), pi.U.Y.Value() - pi.V.Y.Value(), 0));
        // Its name carries the elevation as typed, with a decimal point.
        H.Name = "h(" + WithDecimalPoint(request.third) + ")" + pi.Name.Bytes();
        H.Trace.Name = kNoTrace;
        H.Style = style;
        H.Shown = 1;
        doc.ActionLog.Append(H.Name.View(), TableId::Lines);
        AppendOnLine(pi, H);
        break;
      }
      case PlaneMode::ParallelToLine:
      case PlaneMode::PerpendicularToPlane:
        ListLine(pi, M1);
        break;
      case PlaneMode::ParallelToPlane:
      case PlaneMode::PerpendicularToLine:
        ListPoint(pi, P1);
        break;
    }

    pi.U = OrientPositiveX(pi.U);
    pi.V = OrientPositiveX(pi.V);
    TLineRec* trace = RegisterTraceLine(doc, pi);
    const bool hasTrace = trace != nullptr;
    if (hasTrace) {
      trace->Shown = 1;
      trace->Style = style;
      pi.Trace = *trace;
    } else {
      // Parallel to the projection plane: no trace line.
      program.Say().Information(ParallelPlanesMessage(pi, doc.ProjectionPlane));
    }
    DropLineOnTrace(pi);
    doc.ActionLog.Append(pi.Name.View(), TableId::Planes, hasTrace);
    return std::nullopt;
  });
  if (refused) return {refused, {}};

  AdvancePlaneLetter(program, request.name);
  program.commands.Enable({Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazVseBitBtn,
                           Control::SmazVse, Control::SklopOtocSpeedBtn, Control::SklopOtoc,
                           Control::PrunikBitBtn, Control::Prunik});
  return {std::nullopt, WindowChanges{.repaint = true}};
}

void AdvancePlaneLetter(Program& program, const std::string& typedName) {
  if (typedName != program.names.DefaultPlaneLetter) return;
  AdvanceLetter(program.names.DefaultPlaneLetter, [&](const std::string& letter) {
    return FindPlane(program.doc(), StoredPlaneName(StoredName(letter))).has_value();
  });
}

}  // namespace tekra
