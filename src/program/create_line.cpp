#include "program/create_line.h"

#include <memory>

#include "constructions/new_records.h"
#include "constructions/step_state.h"
#include "document/cp1250.h"
#include "document/shown_names.h"
#include "drawing/objects.h"
#include "geometry/intersections.h"
#include "geometry/tolerance.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"
#include "program/construction_commands.h"

namespace tekra {

const char* const kLineNotUnique = "Přímka není jednoznačně zadaná!";

namespace {

bool IsZero(const TVector3& v) {
  return v.X.Value() == 0 && v.Y.Value() == 0 && v.Z.Value() == 0;
}

bool SamePlace(const TPointRec& a, const TPointRec& b) {
  return a.X.Value() == b.X.Value() && a.Y.Value() == b.Y.Value() && a.Z.Value() == b.Z.Value();
}

bool EndsWith(const std::string& s, char c) {
  return !s.empty() && s.back() == c;
}

// The name without the parentheses of a folded or the "o" of a rotated line.
std::string Undecorated(std::string name, DrawingMode mode) {
  if (mode == DrawingMode::Fold && name.size() >= 2 && name.front() == '(' && EndsWith(name, ')'))
    name = name.substr(1, name.size() - 2);
  if (mode == DrawingMode::Rotation && EndsWith(name, 'o')) name.pop_back();
  return name;
}

// The name in the form the mode stores it: "(b)" when folding, "bo" when
// rotating.
std::string Decorated(std::string name, DrawingMode mode) {
  if (mode == DrawingMode::Fold && (name.empty() || name.front() != '(')) name = "(" + name + ")";
  if (mode == DrawingMode::Rotation && !EndsWith(name, 'o')) name += "o";
  return name;
}

// A line name as Lines keeps it: Windows-1250, cut to 15 characters.
std::string StoredLineName(const std::string& utf8) {
  return ShortString<15>(StoredName(utf8)).Bytes();
}

bool LineOrCircleNamed(const Document& doc, const std::string& stored) {
  return FindLine(doc, stored).has_value() || FindCircle(doc, stored).has_value();
}

Refused NeedPoint(const Document& doc, const std::string& typed, Field field, TPointRec& out) {
  const auto p = FindPoint(doc, StoredName(typed));
  if (!p) return Refusal{"Bod " + ShownText(typed) + " ještě neexistuje!", field};
  out = *p;
  return std::nullopt;
}

Refused NeedLine(const Document& doc, const std::string& typed, GivenLine& out) {
  const auto l = LineByName(doc, typed);
  if (!l)
    return Refusal{"Přímka nebo úsečka " + ShownText(typed) + " ještě neexistuje!", Field::Second};
  out = *l;
  return std::nullopt;
}

// Plane records are large: the copy is kept on the heap.
Refused NeedPlane(const Document& doc, const std::string& typed, std::unique_ptr<FoundPlane>& out) {
  const auto found = FindPlane(doc, StoredName(typed));
  if (!found)
    return Refusal{"Rovina " + ShownPlaneName(typed) + " ještě neexistuje!", Field::Second};
  out = std::make_unique<FoundPlane>(*found);
  return std::nullopt;
}

// Where a line given by a line or a segment runs, and a point of it: for a
// segment from its end point A towards B.
void LineAndPoint(const Document& doc, const std::string& typed, const GivenLine& given,
                  TVector3& d, TPointRec& on) {
  if (given.isSegment) {
    const TSegmentRec S = *FindSegment(doc, StoredName(typed));
    d = Difference(S.B, S.A);
    on = S.A;
  } else {
    d = given.line.Dir;
    on = given.line.Base;
  }
}

// The direction of the perpendicular from P onto the line: in space the
// part of P - on across d (scaled by |d|²); outside normal mode the
// perpendicular in the projection plane.
TVector3 PerpendicularDirection(const TVector3& d, const TPointRec& P, const TPointRec& on,
                                bool normal) {
  if (normal) return CrossProduct(CrossProduct(d, Difference(P, on)), d);
  return {Real48(-d.Y.Value()), d.X, Real48(0.0L)};
}

Refused CreatePerpendicularToPlane(Program& program, const LineRequest& request,
                                   std::uint8_t style) {
  const Document& doc = program.doc();
  TPointRec P{};
  std::unique_ptr<FoundPlane> rho;
  if (auto r = NeedPoint(doc, request.first, Field::First, P)) return r;
  if (auto r = NeedPlane(doc, request.second, rho)) return r;
  std::string name = request.name;
  if (auto r = CheckLineName(program, LineMode::PerpendicularPlane, name)) return r;
  return StartPerpendicularToPlane(program, P, rho->record, name, style,
                                   DriveModeOf(request.resultOnly, request.stepByStep));
}

// Appends the line with its trace point and logs them; the perpendicular to
// a plane is the construction's. offPlane: the point given for a steepest
// line lies off its plane.
Refused StoreLine(Program& program, const LineRequest& request, std::uint8_t style,
                  bool& offPlane) {
  Document& doc = program.doc();
  const bool normal = program.commands.Mode() == DrawingMode::Normal;
  const LineMode mode = request.mode;
  // What the line is made of, and everything that can be refused,
  // before anything is stored.
  TPointRec P{}, Q{};
  GivenLine M{};
  std::unique_ptr<FoundPlane> pi;
  if (auto r = NeedPoint(doc, request.first, Field::First, P)) return r;
  Refused r;
  switch (mode) {
    case LineMode::TwoPoints:
      r = NeedPoint(doc, request.second, Field::Second, Q);
      break;
    case LineMode::Parallel:
    case LineMode::PerpendicularLine:
      r = NeedLine(doc, request.second, M);
      break;
    case LineMode::Principal:
    case LineMode::Steepest:
    case LineMode::PerpendicularPlane:
      r = NeedPlane(doc, request.second, pi);
      break;
  }
  if (r) return r;

  std::string name = request.name;
  if ((r = CheckLineName(program, mode, name))) return r;
  std::string stored = StoredLineName(name);
  if (mode == LineMode::Principal) {
    stored = ShortString<15>(stored + pi->record.Name.Bytes()).Bytes();
    // The principal line at this elevation is there already.
    if (LineOrCircleNamed(doc, stored))
      return Refusal{ShownName(stored) + " již existuje!", Field::Name};
  }

  TVector3 dir{};
  switch (mode) {
    case LineMode::TwoPoints:
      dir = Difference(P, Q);
      break;
    case LineMode::Parallel: {
      TPointRec on{};
      LineAndPoint(doc, request.second, M, dir, on);
      break;
    }
    case LineMode::PerpendicularLine: {
      if (auto foot = CheckPerpendicularToLine(program, request.first, request.second)) return foot;
      TVector3 d{};
      TPointRec on{};
      LineAndPoint(doc, request.second, M, d, on);
      dir = PerpendicularDirection(d, P, on, normal);
      break;
    }
    case LineMode::Principal:
      // A horizontal plane has no trace line to be parallel to:
      // every horizontal line in it would do.
      if (pi->record.Trace.Name == kNoTrace) return Refusal{kLineNotUnique, Field::Second};
      if (!PointInPlane(P, pi->record))
        return Refusal{"Zadaný bod neleží v zadané rovině.", Field::First};
      dir = pi->record.Trace.Dir;
      break;
    case LineMode::Steepest:
    case LineMode::PerpendicularPlane:
      break;
  }
  // Two points at one place, or a line without a direction, span
  // no line.
  if (mode == LineMode::TwoPoints && SamePlace(VecOf(P), VecOf(Q)))
    return Refusal{kLineNotUnique, Field::Second};
  if (mode != LineMode::Steepest && IsZero(dir)) return Refusal{kLineNotUnique, Field::Second};

  TLineRec& L = doc.Lines.Append();
  if (mode == LineMode::Steepest) {
    // The steepest line through P's ground plan; it passes through P when P
    // lies in the plane. The message about a point off the plane comes once
    // the line is stored.
    const SteepestResult steepest = SteepestLine(P, pi->record);
    L = steepest.line;
    offPlane = !steepest.inPlane;
    L.OnPointCount = 0;
    L.SegmentSlotCount = 0;
  } else {
    if (P.Z.Value() != 0) AppendOnPoint(L, P);
    L.Base = P;
    if (mode == LineMode::TwoPoints && Q.Z.Value() != 0) AppendOnPoint(L, Q);
    L.Dir = dir;
  }
  L.Name = stored;
  L.Style = style;
  L.Shown = 1;
  L.Dir = OrientPositiveX(L.Dir);

  TPointRec* trace = RegisterTracePoint(doc, L);
  const bool hasTrace = trace != nullptr;
  if (hasTrace) {
    trace->Shown = 1;
    trace->Style = style == kStyleConstruction                           ? style
                   : request.bold && mode != LineMode::PerpendicularLine ? kStyleBold
                                                                         : kStyleNormal;
    L.Trace = *trace;
    doc.ActionLog.Append(L.Trace.Name.View(), TableId::TracePoints);
  }
  // The line keeps two distinct points: a base on its trace
  // point moves one direction vector along.
  if (hasTrace && SamePlace(L.Base, L.Trace)) {
    L.Base.X = Real48(L.Trace.X + L.Dir.X);
    L.Base.Y = Real48(L.Trace.Y + L.Dir.Y);
    L.Base.Z = Real48(L.Trace.Z + L.Dir.Z);
  } else if (L.OnPointCount == 0 && L.Base.Z.Value() != 0) {
    AppendOnPoint(L, L.Base);
  }
  doc.ActionLog.Append(L.Name.View(), TableId::Lines, hasTrace);
  if (mode == LineMode::Principal || mode == LineMode::Steepest)
    AppendOnLine(doc.Planes[pi->index], L);
  return std::nullopt;
}

}  // namespace

std::string PrincipalLineName(const Document& doc, const std::string& first) {
  const auto P = FindPoint(doc, StoredName(first));
  if (!P) return {};
  return "h(" + ElevationText(P->Z.Value()) + ")";
}

Refused CheckLineName(const Program& program, LineMode mode, std::string& name) {
  if (name.empty()) return Refusal{"Nejdříve něco zadej!", Field::Name};
  if (mode == LineMode::Principal) return std::nullopt;
  if (EndsWith(name, ' ')) name.pop_back();
  const DrawingMode drawing = program.commands.Mode();
  if (!IsValidName(Undecorated(name, drawing), false))
    return Refusal{name + " není vhodný název přímky.", Field::Name};
  name = Decorated(name, drawing);
  if (LineOrCircleNamed(*program.document, StoredLineName(name)))
    return Refusal{name + " již existuje!", Field::Name};
  return std::nullopt;
}

Refused CheckPerpendicularToLine(const Program& program, const std::string& first,
                                 const std::string& second) {
  if (program.commands.Mode() != DrawingMode::Normal) return std::nullopt;
  const Document& doc = *program.document;
  const auto P = FindPoint(doc, StoredName(first));
  const auto M = LineByName(doc, second);
  if (!P || !M) return std::nullopt;
  if (PointOnLine(*P, M->line)) return Refusal{kLineNotUnique, Field::Second};
  return std::nullopt;
}

Refused CreateLine(Program& program, WindowHost& host, const LineRequest& request) {
  const std::uint8_t style = NewStyle(program, request.bold);
  bool offPlane = false;
  const Refused refused = request.mode == LineMode::PerpendicularPlane
                              ? CreatePerpendicularToPlane(program, request, style)
                              : RunCreation(program.doc(), [&] {
                                  return StoreLine(program, request, style, offPlane);
                                });
  if (refused) return refused;
  if (offPlane) program.Say().Information("Zadaný bod neleží v zadané rovině.");

  NoteNewStyle(program, style);
  host.RepaintBoth();
  AdvanceLineLetter(program, request.name);
  // While a step-by-step construction waits, the commands stay locked; its
  // end makes them available again.
  if (!program.step.waiting) {
    program.commands.Enable({Control::SklopOtocSpeedBtn, Control::SklopOtoc, Control::PrunikBitBtn,
                             Control::Prunik, Control::SmazPoslSpeedBtn, Control::SmazPosl,
                             Control::SmazVseBitBtn, Control::SmazVse});
  }
  return std::nullopt;
}

void AdvanceLineLetter(Program& program, const std::string& name) {
  std::string typed = name;
  if (EndsWith(typed, ' ')) typed.pop_back();
  // A name the fold or rotation mode rewrites is not the offered letter any
  // more, like a typed one.
  if (Decorated(typed, program.commands.Mode()) != program.names.DefaultLineLetter) return;
  AdvanceLetter(program.names.DefaultLineLetter, [&](const std::string& letter) {
    return FindLine(program.doc(), StoredLineName(letter)).has_value();
  });
}

}  // namespace tekra
