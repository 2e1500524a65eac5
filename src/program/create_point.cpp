/*
 * Turns a point request into a stored point record. CreatePoint runs a lambda that checks the
 * name, appends, names, styles and logs the record and then lets Place fill its coordinates by
 * mode. The lambda runs inside RunCreation, or inside TryCreation for a cursor point, so a refusal
 * takes back everything it stored. A cursor point is then handed to program.placement and waits
 * for the next click. The other modes tell the windows to draw the new point or to repaint, and
 * the offered letter moves on only when the accepted name equals it.
 */
#include "program/create_point.h"

#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"
#include "program/commit.h"
#include "program/placement.h"
#include "program/redraw.h"

namespace tekra {

namespace {

Refusal NoLineOrSegment(const std::string& typed, Field field) {
  return NoSuchObject(NamedKind::LineOrSegment, typed, field);
}

// Fills P by the mode; the point record is already in Points.
Refused Place(Document& doc, const PointRequest& request, long double z, TPointRec& P) {
  // P arrives named, styled and logged. OnLine and Cursor take Z from z, which is 0 outside normal
  // mode, InPlane derives Z from the plane, and Midpoint derives all three coordinates.
  switch (request.mode) {
    case PointMode::Coordinates:
      P.X = Real48(request.x);
      P.Y = Real48(request.y);
      P.Z = Real48(z);
      return std::nullopt;
    case PointMode::Cursor:
      // The click gives the position.
      P.Z = Real48(z);
      // X and Y stay as appended; the stored copy goes to the placement, and the click sets the
      // position.
      return std::nullopt;
    case PointMode::OnLine: {
      // This refusal comes after the record was appended; the creation run removes the record
      // again.
      if (auto refused = CheckLineForElevation(doc, request.object)) return refused;
      const GivenLine given = *LineByName(doc, request.object);
      P.Z = Real48(z);
      // The check above refuses by the same rule as the kernel: the line
      // has a point at every elevation.
      const Vec3 at = *PointAtElevation(given.line, P.Z.Value());
      P.X = Real48(at.x);
      P.Y = Real48(at.y);
      // A segment given as the line has no owner list, so the point is listed nowhere.
      if (TLineRec* owner = ListOwner(doc, given)) AppendOnPoint(doc, *owner, P);
      return std::nullopt;
    }
    case PointMode::InPlane: {
      const int planeIndex = PlaneIndex(doc, StoredName(request.object));
      // An index of 0 means no plane has that stored name.
      if (planeIndex == 0) return NoSuchObject(NamedKind::Plane, request.object, Field::Third);
      const TPlaneRec* plane = &doc.Planes[planeIndex];
      // The vertical line through (x, y) pierces the plane at the point's
      // elevation; a vertical plane is pierced nowhere or everywhere.
      TLineRec vertical{};
      vertical.Base.X = Real48(request.x);
      vertical.Base.Y = Real48(request.y);
      vertical.Dir.Z = Real48(1.0L);
      // The request's z is not used in this mode; the elevation is the Z of the pierce point.
      const auto R = LineTracePoint(vertical, *plane);
      if (!R)
        return Refusal{"Rovina " + ShownPlaneName(request.object) + " je kolmá k průmětně!",
                       Field::Third};
      P.X = Real48(request.x);
      P.Y = Real48(request.y);
      P.Z = R->Z;
      // The list is appended through the document itself, not through the const pointer above.
      AppendOnPoint(doc, doc.Planes[planeIndex], P);
      return std::nullopt;
    }
    case PointMode::Midpoint: {
      // The segment is looked up first; a name that belongs to a line gets its own refusal instead
      // of the generic one.
      const auto S = FindSegment(doc, StoredName(request.object));
      if (!S) {
        if (FindLine(doc, StoredName(request.object)))
          return Refusal{"Střed má jen úsečka, " + ShownText(request.object) + " je přímka!",
                         Field::First};
        return NoLineOrSegment(request.object, Field::First);
      }
      const auto half = [](const Real48& a, const Real48& b) {
        // a minus half of (a − b) is the midpoint; for a = 4 and b = 10 this gives 4 − (−3) = 7.
        return Real48(a - ToReal48((a - b) * 0.5L));
      };
      P.X = half(S->A.X, S->B.X);
      P.Y = half(S->A.Y, S->B.Y);
      P.Z = half(S->A.Z, S->B.Z);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

Refused CheckLineForElevation(const Document& doc, const std::string& lineName) {
  const auto given = LineByName(doc, lineName);
  if (!given) return NoLineOrSegment(lineName, Field::First);
  // A direction parallel to the projection plane keeps one elevation, so no other elevation can be
  // reached on it.
  if (ParallelToProjectionPlane(given->line.Dir))
    return Refusal{"Přímka je rovnoběžná s průmětnou!", Field::First};
  return std::nullopt;
}

Created CreatePoint(Program& program, const PointRequest& request) {
  const CommandScope command(program);
  Document& doc = program.doc();
  const bool normal = program.commands.Mode() == DrawingMode::Normal;
  const long double z = normal ? request.z : 0.0L;
  const std::string name = StoredName(request.name);
  const std::uint8_t style = NewStyle(program, request.bold);

  Created created;
  // The click that follows belongs to this point now.
  const bool byCursor = request.mode == PointMode::Cursor;
  // Giving up a waiting point changes what the windows show, even if this creation is refused
  // later.
  if (byCursor && CancelPendingPlacement(program)) created.windows.repaint = true;

  int index = 0;
  TPointRec prepared{};
  const auto store = [&]() -> Refused {
    if (FindPoint(doc, name)) return NameTaken(request.name, Field::Name);
    TPointRec& P = doc.Points.Append();
    // The count after the append is the new point's index, so three points give it index 4.
    index = doc.PointCount();
    P.Name = name;
    P.Style = style;
    doc.ActionLog.Append(P.Name.View(), TableId::Points);
    P.Shown = 1;
    const Refused refused = Place(doc, request, z, P);
    // The copy outlives TryCreation, which takes the stored record back.
    prepared = P;
    return refused;
  };
  // A point by cursor is only tried now (a full table refuses at OK); the
  // click stores it.
  created.refused = byCursor ? TryCreation(doc, store) : RunCreation(doc, store);
  if (created.refused) return created;

  if (byCursor) {
    program.placement = Placement{prepared, std::nullopt, request.name};
    program.view.clickMode = ClickMode::PlacePoint;
    // Zero direction and offsets, unlike a segment end that is measured along a line to choose its
    // side.
    SetCursorPoint(program.view, prepared, Real48(), Real48(), Real48(), Real48());
    created.windows.clickMode = true;
    return created;
  }

  switch (request.mode) {
    case PointMode::Coordinates:
      // Only here is the new point drawn by index (DrawNewPoint); the Cursor case has already
      // returned above.
      created.windows.newPoint = index;
      break;
    case PointMode::Cursor:
    case PointMode::OnLine:
    case PointMode::InPlane:
    case PointMode::Midpoint:
      created.windows.repaint = true;
      break;
  }
  AdvancePointLetter(program, request.name);
  return created;
}

void DrawNewPoint(Canvas& drawing, Canvas& space, Program& program, int index) {
  const TPointRec P = program.doc().Points[index];
  // A construction-style point has its own drawing in the plan, but the 3D view draws every point
  // the same way.
  if (P.Style == kStyleConstruction)
    DrawConstructionPoint(drawing, program, P, true);
  else
    DrawPoint(drawing, program, P, true);
  DrawPoint3D(space, program, P, true);
}

void AdvancePointLetter(Program& program, const std::string& acceptedName) {
  if (acceptedName != program.names.DefaultPointLetter) return;
  // Codes are skipped while a point of that one-letter stored name exists.
  AdvanceLetter(program.names.DefaultPointLetter, [&](const std::string& letter) {
    return FindPoint(program.doc(), StoredName(letter)).has_value();
  });
}

}  // namespace tekra
