#include "program/create_segment.h"

#include <cmath>

#include "document/shown_names.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"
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
  if (FindPoint(doc, StoredName(name)))
    return Refusal{"Bod " + name + " již existuje!", Field::Second};
  return std::nullopt;
}

Created CreateSegment(Program& program, const SegmentRequest& request) {
  Document& doc = program.doc();
  const bool normal = program.commands.Mode() == DrawingMode::Normal;
  const std::uint8_t style = NewStyle(program, request.bold);
  const bool sizeMode = request.mode != SegmentMode::Points;

  Created created;
  // The click that follows belongs to this segment now.
  if (sizeMode && CancelPendingPlacement(program)) created.windows.repaint = true;

  struct Waiting {
    int point = 0, segment = 0;
    long double dirX = 0, dirY = 0, offX = 0, offY = 0;
  } waiting;
  bool repaint = false;

  created.refused = RunCreation(doc, [&]() -> Refused {
    const auto A = FindPoint(doc, StoredName(request.first));
    if (!A) return Refusal{"Bod " + ShownText(request.first) + " ještě neexistuje!", Field::First};

    // Everything that can be refused, before anything is stored.
    std::optional<TPointRec> B;
    std::optional<GivenLine> M;
    long double s = 0;
    bool needsSize = false;
    if (!sizeMode) {
      B = FindPoint(doc, StoredName(request.second));
      if (!B)
        return Refusal{"Bod " + ShownText(request.second) + " ještě neexistuje!", Field::Second};
      if (B->Name == A->Name)
        return Refusal{"Úsečka musí mít dva různé krajní body!", Field::Second};
    } else {
      if (auto r = CheckNewEndPoint(doc, request.second)) return r;
      M = LineByName(doc, request.line);
      if (!M)
        return Refusal{"Přímka nebo úsečka " + ShownText(request.line) + " ještě neexistuje!",
                       Field::Third};
      // Sizes are measured along the ground plan of the line, which a line
      // perpendicular to the projection plane does not have.
      if (Vertical(M->line.Dir))
        return Refusal{ShownText(request.line) + " je kolmá k průmětně!", Field::Third};
      needsSize = SegmentNeedsSize(doc, request.mode, request.first, request.line);
      if (needsSize) {
        if (request.size.empty()) return Refusal{"Nejdříve něco zadej!", Field::Fourth};
        const auto length = LengthOfText(doc, request.size);
        if (!length)
          return Refusal{request.size + " není číslo ani existující úsečka!", Field::Fourth};
        if (!(*length > 0)) return Refusal{kLengthNotPositive, Field::Fourth};
        s = *length;
      }
    }

    TSegmentRec& S = doc.Segments.Append();
    const int segmentIndex = doc.SegmentCount();
    S.A.Name = A->Name;
    S.A.X = A->X;
    S.A.Y = A->Y;
    S.A.Z = A->Z;
    S.B.Name = StoredName(request.second);
    S.Shown = 1;
    SetSegmentNames(S, S.A.Name.View(), S.B.Name.View());
    S.Style = style;
    doc.ActionLog.Append(S.Name.View(), TableId::Segments);

    if (!sizeMode) {
      S.B.X = B->X;
      S.B.Y = B->Y;
      S.B.Z = normal ? B->Z : Real48(0.0L);
      S.Length = Real48(PlanDistance(S.A, S.B));
      repaint = true;
      return std::nullopt;
    }

    S.B.Shown = 1;
    S.B.Style = style;
    doc.ActionLog.Append(S.B.Name.View(), TableId::Points);
    TPointRec& slot = doc.Points.Append();  // the new end point's place
    const int pointIndex = doc.PointCount();
    S.Length = Real48(s);
    S.B.Z = Real48(0.0L);
    const TVector3 d = M->line.Dir;
    const long double n = std::sqrt(d.X * d.X + d.Y * d.Y);

    if (request.mode == SegmentMode::PerpendicularToLine) {
      const long double px = -d.Y, py = d.X;
      if (!needsSize) {
        // The perpendicular from A ends at its foot on the line.
        TLineRec across{};
        across.Base = S.A;
        across.Dir = {Real48(px), Real48(py), Real48(0.0L)};
        // The line is not vertical (refused before), so its ground plan
        // crosses the perpendicular.
        const TPointRec F = LineIntersection(M->line, across, !normal).value_or(S.A);
        S.B.X = F.X;
        S.B.Y = F.Y;
        S.B.Z = F.Z;
        slot = S.B;
        S.Length = Real48(PlanDistance(S.A, F));
        repaint = true;
        return std::nullopt;
      }
      const long double m = std::sqrt(px * px + py * py);
      waiting = {pointIndex, segmentIndex, px, py, px * s / m, py * s / m};
    } else {
      waiting = {pointIndex, segmentIndex, d.X, d.Y, d.X * s / n, d.Y * s / n};
    }
    S.B.X = Real48(0.0L);
    S.B.Y = Real48(0.0L);
    slot = S.B;
    return std::nullopt;
  });
  if (created.refused) return created;

  NoteNewStyle(program, style);
  if (waiting.point != 0) {
    ViewState& v = program.view;
    v.clickMode = ClickMode::ChooseSide;
    SetCursorPoint(v, doc.Points[waiting.point], Real48(waiting.dirX), Real48(waiting.dirY),
                   Real48(waiting.offX), Real48(waiting.offY));
    v.PendingPointIndex = waiting.point;
    v.PendingSegmentIndex = waiting.segment;
    created.windows.clickMode = true;
  }
  if (repaint) created.windows.repaint = true;
  program.commands.Enable({Control::PrunikBitBtn, Control::Prunik});
  return created;
}

}  // namespace tekra
