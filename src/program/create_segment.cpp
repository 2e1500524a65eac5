#include "program/create_segment.h"

#include <cmath>

#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"
#include "program/commit.h"
#include "program/placement.h"

namespace tekra {

namespace {

long double PlanDistance(const TPointRec& a, const TPointRec& b) {
  const long double dx = a.X - b.X, dy = a.Y - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

// Whether A lies on the line in the ground plan.
bool OnLineInPlan(const TPointRec& A, const TLineRec& M) {
  const PlanVector v{Real48(M.Base.X - A.X), Real48(M.Base.Y - A.Y)};
  return PlanParallel(v, PlanView(M.Dir));
}

// What a segment is made of once every check has passed: the first end
// point and, between two points, the second; in the size modes the line and
// the size (when one is needed).
struct SegmentInputs {
  TPointRec A{};
  std::optional<TPointRec> B;
  std::optional<GivenLine> M;
  long double size = 0;
  bool needsSize = false;
};

// A new end point waiting for the click that chooses its side: the
// direction the click is measured along and the offset of the end point
// from the first one.
struct Waiting {
  long double dirX = 0, dirY = 0, offX = 0, offY = 0;
};

Refused CheckSecondPoint(const Document& doc, const SegmentRequest& request, SegmentInputs& in) {
  in.B = FindPoint(doc, StoredName(request.second));
  if (!in.B) return NoSuchObject(NamedKind::Point, request.second, Field::Second);
  if (in.B->Name == in.A.Name)
    return Refusal{"Úsečka musí mít dva různé krajní body!", Field::Second};
  return std::nullopt;
}

Refused CheckLineAndSize(const Document& doc, const SegmentRequest& request, SegmentInputs& in) {
  if (auto r = CheckNewEndPoint(doc, request.second)) return r;
  in.M = LineByName(doc, request.line);
  if (!in.M) return NoSuchObject(NamedKind::LineOrSegment, request.line, Field::Third);
  // Sizes are measured along the ground plan of the line, which a line
  // perpendicular to the projection plane does not have.
  if (Vertical(in.M->line.Dir))
    return Refusal{ShownText(request.line) + " je kolmá k průmětně!", Field::Third};
  in.needsSize = SegmentNeedsSize(doc, request.mode, request.first, request.line);
  if (!in.needsSize) return std::nullopt;
  if (request.size.empty()) return EmptyField(Field::Fourth);
  const auto length = LengthOfText(doc, request.size);
  if (!length) return Refusal{request.size + " není číslo ani existující úsečka!", Field::Fourth};
  if (!(*length > 0)) return Refusal{kLengthNotPositive, Field::Fourth};
  in.size = *length;
  return std::nullopt;
}

// Everything that can be refused, before anything is stored.
Refused CheckSegment(const Document& doc, const SegmentRequest& request, SegmentInputs& in) {
  const auto A = FindPoint(doc, StoredName(request.first));
  if (!A) return NoSuchObject(NamedKind::Point, request.first, Field::First);
  in.A = *A;
  if (request.mode == SegmentMode::Points) return CheckSecondPoint(doc, request, in);
  return CheckLineAndSize(doc, request, in);
}

// The segment from A, under the names of both ends, logged.
TSegmentRec& AppendSegment(Document& doc, const TPointRec& A, const std::string& second,
                           std::uint8_t style) {
  TSegmentRec& S = doc.Segments.Append();
  S.A.Name = A.Name;
  S.A.X = A.X;
  S.A.Y = A.Y;
  S.A.Z = A.Z;
  S.B.Name = StoredName(second);
  S.Shown = 1;
  SetSegmentNames(S, S.A.Name.View(), S.B.Name.View());
  S.Style = style;
  doc.ActionLog.Append(S.Name.View(), TableId::Segments);
  return S;
}

// Between two points: the second end is that point (in the projection
// plane outside normal mode).
void EndAtPoint(TSegmentRec& S, const TPointRec& B, bool normal) {
  S.B.X = B.X;
  S.B.Y = B.Y;
  S.B.Z = normal ? B.Z : Real48(0.0L);
  S.Length = Real48(PlanDistance(S.A, S.B));
}

// The size modes: the new end point is logged and gets its slot in Points.
// The foot of a perpendicular from a point off the line is placed at once
// (nothing waits then); otherwise both records wait at the origin for the
// click that chooses the side.
std::optional<Waiting> PrepareNewEnd(Document& doc, const SegmentRequest& request,
                                     const SegmentInputs& in, TSegmentRec& S, std::uint8_t style,
                                     bool normal) {
  S.B.Shown = 1;
  S.B.Style = style;
  doc.ActionLog.Append(S.B.Name.View(), TableId::Points);
  TPointRec& slot = doc.Points.Append();  // the new end point's place
  S.Length = Real48(in.size);
  S.B.Z = Real48(0.0L);
  const TVector3 d = in.M->line.Dir;
  const long double n = std::sqrt(d.X * d.X + d.Y * d.Y);
  const long double s = in.size;

  Waiting waiting;
  if (request.mode == SegmentMode::PerpendicularToLine) {
    const long double px = -d.Y, py = d.X;
    if (!in.needsSize) {
      // The perpendicular from A ends at its foot on the line.
      TLineRec across{};
      across.Base = S.A;
      across.Dir = {Real48(px), Real48(py), Real48(0.0L)};
      // The line is not vertical (refused before), so its ground plan
      // crosses the perpendicular.
      const TPointRec F = LineIntersection(in.M->line, across, !normal).value_or(S.A);
      S.B.X = F.X;
      S.B.Y = F.Y;
      S.B.Z = F.Z;
      slot = S.B;
      S.Length = Real48(PlanDistance(S.A, F));
      return std::nullopt;
    }
    const long double m = std::sqrt(px * px + py * py);
    waiting = {px, py, px * s / m, py * s / m};
  } else {
    waiting = {d.X, d.Y, d.X * s / n, d.Y * s / n};
  }
  S.B.X = Real48(0.0L);
  S.B.Y = Real48(0.0L);
  slot = S.B;
  return waiting;
}

// The next click in the drawing window chooses the side of the new end and
// stores the segment S with it.
void AwaitSide(Program& program, const Waiting& waiting, const TSegmentRec& S,
               const std::string& typedName) {
  program.placement = Placement{S.B, S, typedName};
  ViewState& v = program.view;
  v.clickMode = ClickMode::ChooseSide;
  SetCursorPoint(v, S.B, Real48(waiting.dirX), Real48(waiting.dirY), Real48(waiting.offX),
                 Real48(waiting.offY));
}

}  // namespace

bool SegmentNeedsSize(const Document& doc, SegmentMode mode, const std::string& first,
                      const std::string& line) {
  if (mode == SegmentMode::Points) return false;
  if (mode != SegmentMode::PerpendicularToLine) return true;
  const auto A = FindPoint(doc, StoredName(first));
  const auto M = LineByName(doc, line);
  if (!A || !M) return true;
  return OnLineInPlan(*A, M->line);
}

Refused CheckNewEndPoint(const Document& doc, const std::string& name) {
  if (!IsValidName(name, true)) return Refusal{name + " není vhodný název bodu!", Field::Second};
  if (FindPoint(doc, StoredName(name))) return NameTaken("Bod " + name, Field::Second);
  return std::nullopt;
}

Created CreateSegment(Program& program, const SegmentRequest& request) {
  const CommandScope command(program);
  Document& doc = program.doc();
  const bool normal = program.commands.Mode() == DrawingMode::Normal;
  const std::uint8_t style = NewStyle(program, request.bold);
  const bool sizeMode = request.mode != SegmentMode::Points;

  Created created;
  // The click that follows belongs to this segment now.
  if (sizeMode && CancelPendingPlacement(program)) created.windows.repaint = true;

  // A segment whose end waits for the click is only tried now (a full table
  // refuses at OK); the click stores it.
  const bool waits = sizeMode && SegmentNeedsSize(doc, request.mode, request.first, request.line);
  std::optional<Waiting> waiting;
  TSegmentRec prepared{};
  const auto store = [&]() -> Refused {
    SegmentInputs in;
    if (auto r = CheckSegment(doc, request, in)) return r;
    TSegmentRec& S = AppendSegment(doc, in.A, request.second, style);
    if (!sizeMode)
      EndAtPoint(S, *in.B, normal);
    else
      waiting = PrepareNewEnd(doc, request, in, S, style, normal);
    prepared = S;
    return std::nullopt;
  };
  created.refused = waits ? TryCreation(doc, store) : RunCreation(doc, store);
  if (created.refused) return created;

  if (waiting) {
    AwaitSide(program, *waiting, prepared, request.second);
    created.windows.clickMode = true;
    return created;
  }
  created.windows.repaint = true;
  return created;
}

}  // namespace tekra
