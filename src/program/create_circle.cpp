/*
 * Checks a circle name and creates circles and ellipses from dialog input. CreateCircle opens a
 * command scope, then inside RunCreation checks the name, looks up points or reads lengths by
 * mode, and appends and logs one Circles record; any refusal returns before the append. NeedPoint
 * and NeedLength turn failed lookups into refusals tied to a dialog field.
 */
#include "program/create_circle.h"

#include <cmath>

#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "geometry/traces.h"
#include "program/commit.h"

namespace tekra {

namespace {

Refused NeedPoint(const Document& doc, const std::string& typed, Field field, TPointRec& out) {
  const auto p = FindPoint(doc, StoredName(typed));
  if (!p) return NoSuchObject(NamedKind::Point, typed, field);
  out = *p;
  return std::nullopt;
}

Refused NeedLength(const Document& doc, const std::string& typed, Field field, long double& out) {
  const auto length = LengthOfText(doc, typed);
  if (!length) return Refusal{NotALength(typed), field};
  // Written as a negated comparison so a NaN length is refused along with zero and negatives.
  if (!(*length > 0)) return Refusal{kLengthNotPositive, field};
  out = *length;
  return std::nullopt;
}

// Ignores Z: (0,0,5) and (3,4,0) are 5 apart.
long double PlanDistance(const TPointRec& a, const TPointRec& b) {
  const long double dx = a.X - b.X, dy = a.Y - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

// The perpendicular bisector of the ground plan of P and Q, in the
// projection plane.
TLineRec Bisector(const TPointRec& P, const TPointRec& Q) {
  const long double dx = Q.X - P.X, dy = Q.Y - P.Y;
  TLineRec l{};
  l.Base.X = Real48(P.X + 0.5L * dx);
  l.Base.Y = Real48(P.Y + 0.5L * dy);
  // The plan vector (dx, dy) turned by a right angle; e.g. P=(0,0), Q=(2,0) gives base (1,0) and
  // direction (0,2,0), the line x=1.
  l.Dir = {Real48(-dy), Real48(dx), Real48(0.0L)};
  return l;
}

}  // namespace

std::string NotALength(const std::string& text) {
  return text + " není číslo ani existující úsečka!";
}

Refused CheckCircleName(const Document& doc, DrawingMode mode, std::string& name) {
  if (name.empty()) return EmptyField(Field::Name);
  if (name.back() == ' ') name.pop_back();
  if (!IsValidName(name, false)) return Refusal{name + " není vhodný název kružnice.", Field::Name};
  if (mode == DrawingMode::Rotation) name = RotatedForm(name);
  const std::string stored = ShortString<10>(StoredName(name)).Bytes();
  if (FindLine(doc, stored) || FindCircle(doc, stored)) return NameTaken(name, Field::Name);
  return std::nullopt;
}

Created CreateCircle(Program& program, const CircleRequest& request) {
  const CommandScope command(program);
  Document& doc = program.doc();
  const std::uint8_t style = NewStyle(program, request.bold);
  const Refused refused = RunCreation(doc, [&]() -> Refused {
    std::string name = request.name;
    // Always checked as in normal mode, so no rotation suffix is added here whatever the program's
    // mode.
    if (auto r = CheckCircleName(doc, DrawingMode::Normal, name)) return r;

    TPointRec P1{};
    if (auto r = NeedPoint(doc, request.first, Field::First, P1)) return r;
    TPointRec centre = P1;
    long double r1 = 0, r2 = 0;
    switch (request.mode) {
      case CircleMode::ThreePoints: {
        TPointRec P2{}, P3{};
        if (auto r = NeedPoint(doc, request.second, Field::Second, P2)) return r;
        if (auto r = NeedPoint(doc, request.third, Field::Third, P3)) return r;
        // The centre is where the perpendicular bisectors cross.
        const auto c = LineIntersection(Bisector(P1, P2), Bisector(P1, P3), true);
        // Bisectors of collinear plan points are parallel, leaving no crossing. Example: P1=(0,0),
        // P2=(2,0), P3=(0,2) give bisectors x=1 and y=1, centre (1,1), radius √2.
        if (!c) return Refusal{"Body leží v půdorysu na jedné přímce!", Field::Third};
        // A fresh record, so the centre takes only the coordinates and none of P1's other fields.
        centre = TPointRec{};
        centre.X = c->X;
        centre.Y = c->Y;
        centre.Z = c->Z;
        r1 = r2 = PlanDistance(centre, P1);
        break;
      }
      case CircleMode::CentreAndPoint: {
        TPointRec Q{};
        if (auto r = NeedPoint(doc, request.second, Field::Second, Q)) return r;
        r1 = r2 = PlanDistance(P1, Q);
        // A second point lying on the centre in the ground plan gives radius 0.
        if (!(r1 > 0)) return Refusal{kLengthNotPositive, Field::Second};
        break;
      }
      case CircleMode::CentreAndRadius:
        if (auto r = NeedLength(doc, request.second, Field::Second, r1)) return r;
        r2 = r1;
        break;
      case CircleMode::Ellipse:
        if (auto r = NeedLength(doc, request.second, Field::Second, r1)) return r;
        if (auto r = NeedLength(doc, request.third, Field::Third, r2)) return r;
        break;
    }

    // Reached only when every check passed, so a refusal leaves Circles and the log untouched.
    TCircleRec& C = doc.Circles.Append();
    C.Name = StoredName(name);
    C.Style = style;
    doc.ActionLog.Append(C.Name.View(), TableId::Circles);
    C.Shown = 1;
    C.Centre = centre;
    C.R1 = Real48(r1);
    C.R2 = Real48(r2);
    return std::nullopt;
  });
  if (refused) return {refused, {}};

  return {std::nullopt, WindowChanges{.repaint = true}};
}

}  // namespace tekra
