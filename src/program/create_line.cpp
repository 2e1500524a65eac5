#include "program/create_line.h"

#include <memory>

#include "constructions/new_records.h"
#include "constructions/step_state.h"
#include "document/cp1250.h"
#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "drawing/objects.h"
#include "geometry/intersections.h"
#include "geometry/tolerance.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"
#include "program/commit.h"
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
  if (mode == DrawingMode::Fold) return WithoutFoldedForm(name);
  if (mode == DrawingMode::Rotation) return WithoutRotatedForm(name);
  return name;
}

// The name in the form the mode stores it: "(b)" when folding, "bo" when
// rotating.
std::string Decorated(std::string name, DrawingMode mode) {
  if (mode == DrawingMode::Fold) return FoldedForm(name);
  if (mode == DrawingMode::Rotation) return RotatedForm(name);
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
  if (!p) return NoSuchObject(NamedKind::Point, typed, field);
  out = *p;
  return std::nullopt;
}

Refused NeedLine(const Document& doc, const std::string& typed, GivenLine& out) {
  const auto l = LineByName(doc, typed);
  if (!l) return NoSuchObject(NamedKind::LineOrSegment, typed, Field::Second);
  out = *l;
  return std::nullopt;
}

// Plane records are large: the copy is kept on the heap.
Refused NeedPlane(const Document& doc, const std::string& typed, std::unique_ptr<FoundPlane>& out) {
  const auto found = FindPlane(doc, StoredName(typed));
  if (!found) return NoSuchObject(NamedKind::Plane, typed, Field::Second);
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

// What a line is made of: its point, and the second point, the line or
// segment, or the plane.
struct LineInputs {
  TPointRec P{}, Q{};
  GivenLine M{};
  std::unique_ptr<FoundPlane> pi;
};

Refused NeedInputs(const Document& doc, const LineRequest& request, LineInputs& in) {
  if (auto r = NeedPoint(doc, request.first, Field::First, in.P)) return r;
  switch (request.mode) {
    case LineMode::TwoPoints:
      return NeedPoint(doc, request.second, Field::Second, in.Q);
    case LineMode::Parallel:
    case LineMode::PerpendicularLine:
      return NeedLine(doc, request.second, in.M);
    case LineMode::Principal:
    case LineMode::Steepest:
    case LineMode::PerpendicularPlane:
      return NeedPlane(doc, request.second, in.pi);
  }
  return std::nullopt;
}

// The name as Lines will keep it; a principal line's carries its plane's,
// and the principal line at this elevation may be there already.
Refused NameToStore(const Program& program, const LineRequest& request, const LineInputs& in,
                    std::string& stored) {
  std::string name = request.name;
  if (auto r = CheckLineName(program, request.mode, name)) return r;
  stored = StoredLineName(name);
  if (request.mode != LineMode::Principal) return std::nullopt;
  stored = ShortString<15>(stored + in.pi->record.Name.Bytes()).Bytes();
  if (LineOrCircleNamed(*program.document, stored))
    return NameTaken(ShownName(stored), Field::Name);
  return std::nullopt;
}

// The line's direction by the mode (a steepest line finds its own when it
// is stored). Two points at one place, or a line without a direction, span
// no line.
Refused DirectionOf(const Program& program, const LineRequest& request, const LineInputs& in,
                    TVector3& dir) {
  const Document& doc = *program.document;
  const bool normal = program.commands.Mode() == DrawingMode::Normal;
  switch (request.mode) {
    case LineMode::TwoPoints:
      dir = Difference(in.P, in.Q);
      break;
    case LineMode::Parallel: {
      TPointRec on{};
      LineAndPoint(doc, request.second, in.M, dir, on);
      break;
    }
    case LineMode::PerpendicularLine: {
      if (auto foot = CheckPerpendicularToLine(program, request.first, request.second)) return foot;
      TVector3 d{};
      TPointRec on{};
      LineAndPoint(doc, request.second, in.M, d, on);
      dir = PerpendicularDirection(d, in.P, on, normal);
      break;
    }
    case LineMode::Principal:
      // A horizontal plane has no trace line to be parallel to: every
      // horizontal line in it would do.
      if (in.pi->record.Trace.Name == kNoTrace) return Refusal{kLineNotUnique, Field::Second};
      if (!PointInPlane(in.P, in.pi->record))
        return Refusal{"Zadaný bod neleží v zadané rovině.", Field::First};
      dir = in.pi->record.Trace.Dir;
      break;
    case LineMode::Steepest:
    case LineMode::PerpendicularPlane:
      break;
  }
  if (request.mode == LineMode::TwoPoints && SamePlace(VecOf(in.P), VecOf(in.Q)))
    return Refusal{kLineNotUnique, Field::Second};
  if (request.mode != LineMode::Steepest && IsZero(dir))
    return Refusal{kLineNotUnique, Field::Second};
  return std::nullopt;
}

// The line's base, direction and the points it lists. offPlane: the point
// given for a steepest line lies off its plane.
void PlaceLine(TLineRec& L, LineMode mode, const LineInputs& in, const TVector3& dir,
               bool& offPlane) {
  if (mode == LineMode::Steepest) {
    // The steepest line through P's ground plan; it passes through P when P
    // lies in the plane. The message about a point off the plane comes once
    // the line is stored.
    const SteepestResult steepest = SteepestLine(in.P, in.pi->record);
    L = steepest.line;
    offPlane = !steepest.inPlane;
    L.OnPointCount = 0;
    L.SegmentSlotCount = 0;
    return;
  }
  if (in.P.Z.Value() != 0) AppendOnPoint(L, in.P);
  L.Base = in.P;
  if (mode == LineMode::TwoPoints && in.Q.Z.Value() != 0) AppendOnPoint(L, in.Q);
  L.Dir = dir;
}

// The trace point of the line, registered in TracePoints and logged, unless
// the line is parallel to the projection plane. The line keeps two distinct
// points: a base on its trace point moves one direction vector along.
bool AddTracePoint(Document& doc, TLineRec& L, const LineRequest& request, std::uint8_t style) {
  TPointRec* trace = RegisterTracePoint(doc, L);
  const bool hasTrace = trace != nullptr;
  if (hasTrace) {
    trace->Shown = 1;
    trace->Style = style == kStyleConstruction                                   ? style
                   : request.bold && request.mode != LineMode::PerpendicularLine ? kStyleBold
                                                                                 : kStyleNormal;
    L.Trace = *trace;
    doc.ActionLog.Append(L.Trace.Name.View(), TableId::TracePoints);
  }
  if (hasTrace && SamePlace(L.Base, L.Trace)) {
    L.Base.X = Real48(L.Trace.X + L.Dir.X);
    L.Base.Y = Real48(L.Trace.Y + L.Dir.Y);
    L.Base.Z = Real48(L.Trace.Z + L.Dir.Z);
  } else if (L.OnPointCount == 0 && L.Base.Z.Value() != 0) {
    AppendOnPoint(doc, L, L.Base);
  }
  return hasTrace;
}

// Appends the line with its trace point and logs them; the perpendicular to
// a plane is the construction's. What the line is made of, and everything
// that can be refused, comes before anything is stored.
Refused StoreLine(Program& program, const LineRequest& request, std::uint8_t style,
                  bool& offPlane) {
  Document& doc = program.doc();
  LineInputs in;
  if (auto r = NeedInputs(doc, request, in)) return r;
  std::string stored;
  if (auto r = NameToStore(program, request, in, stored)) return r;
  TVector3 dir{};
  if (auto r = DirectionOf(program, request, in, dir)) return r;

  TLineRec& L = doc.Lines.Append();
  PlaceLine(L, request.mode, in, dir, offPlane);
  L.Name = stored;
  L.Style = style;
  L.Shown = 1;
  L.Dir = OrientPositiveX(L.Dir);
  const bool hasTrace = AddTracePoint(doc, L, request, style);
  doc.ActionLog.Append(L.Name.View(), TableId::Lines, hasTrace);
  if (request.mode == LineMode::Principal || request.mode == LineMode::Steepest)
    AppendOnLine(doc, doc.Planes[in.pi->index], L);
  return std::nullopt;
}

}  // namespace

std::string PrincipalLineName(const Document& doc, const std::string& first) {
  const auto P = FindPoint(doc, StoredName(first));
  if (!P) return {};
  return "h(" + ElevationText(P->Z.Value()) + ")";
}

Refused CheckLineName(const Program& program, LineMode mode, std::string& name) {
  if (name.empty()) return EmptyField(Field::Name);
  if (mode == LineMode::Principal) return std::nullopt;
  if (EndsWith(name, ' ')) name.pop_back();
  const DrawingMode drawing = program.commands.Mode();
  if (!IsValidName(Undecorated(name, drawing), false))
    return Refusal{name + " není vhodný název přímky.", Field::Name};
  name = Decorated(name, drawing);
  if (LineOrCircleNamed(*program.document, StoredLineName(name)))
    return NameTaken(name, Field::Name);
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

Created CreateLine(Program& program, const LineRequest& request) {
  const CommandScope command(program);
  const std::uint8_t style = NewStyle(program, request.bold);
  bool offPlane = false;
  const Refused refused = request.mode == LineMode::PerpendicularPlane
                              ? CreatePerpendicularToPlane(program, request, style)
                              : RunCreation(program.doc(), [&] {
                                  return StoreLine(program, request, style, offPlane);
                                });
  if (refused) return {refused, {}};
  if (offPlane) program.Say().Information("Zadaný bod neleží v zadané rovině.");

  AdvanceLineLetter(program, request.name);
  return {std::nullopt, WindowChanges{.repaint = true}};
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
