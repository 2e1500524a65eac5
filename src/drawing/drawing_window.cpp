#include "drawing/drawing_window.h"

#include "drawing/lines.h"
#include "drawing/objects.h"

namespace tekra {

void DrawAxes(Canvas& canvas, Program& program) {
  DrawAxisCross(canvas, program);
  DrawAxisLabels(canvas, program.view, program.view.AxisColour, true);
}

void DrawAxisCross(Canvas& canvas, Program& program) {
  ViewState& v = program.view;
  canvas.SetPenColour(v.AxisColour);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.MoveTo(0, v.CentreY);
  canvas.LineTo(v.ViewWidth, v.CentreY);
  canvas.MoveTo(v.CentreX, 0);
  canvas.LineTo(v.CentreX, v.ViewHeight);

  v.Unit += v.ZoomStep;
  if (v.Unit < kSmallestUnit) v.Unit = kSmallestUnit;  // the drawing divides by it
  if (v.Unit == kSmallestUnit) program.commands.Disable({Control::ZmensitBitBtn, Control::Zmensit});

  const auto verticalTick = [&](int x) {
    canvas.MoveTo(x, v.CentreY - 2);
    canvas.LineTo(x, v.CentreY + 3);
  };
  const auto horizontalTick = [&](int y) {
    canvas.MoveTo(v.CentreX - 2, y);
    canvas.LineTo(v.CentreX + 3, y);
  };
  for (int k = 1; k <= v.CentreX / v.Unit; ++k) verticalTick(v.CentreX - k * v.Unit);
  for (int k = 1; k <= v.CentreY / v.Unit; ++k) horizontalTick(v.CentreY - k * v.Unit);
  for (int k = 1;; ++k) {
    bool drawn = false;
    if (v.CentreX + k * v.Unit < v.ViewWidth) {
      verticalTick(v.CentreX + k * v.Unit);
      drawn = true;
    }
    if (v.CentreY + k * v.Unit < v.ViewHeight) {
      horizontalTick(v.CentreY + k * v.Unit);
      drawn = true;
    }
    if (!drawn) break;
  }
}

void DrawAxisLabels(Canvas& canvas, ViewState& view, Rgb colour, bool recompute) {
  canvas.SetFontColour(colour);
  if (recompute) {
    view.XLabelLeft = view.ViewWidth - 10;
    view.YLabelTop = view.ViewHeight - 16;
  }
  canvas.SetFont(FontRole::Main);
  canvas.SetFontBold(false);
  canvas.TextOut(view.XLabelLeft, view.CentreY + 1, "x");
  canvas.TextOut(view.CentreX + 4, view.YLabelTop, "y");
}

void RedrawAll(Canvas& canvas, Program& program, Rgb axisColour, bool erase) {
  ViewState& v = program.view;
  v.AxisColour = axisColour;
  const std::uint8_t shown = (axisColour == kWhite && erase) ? 0 : 1;
  DrawAxes(canvas, program);
  DrawAllObjects(canvas, program, shown, kScreenLabels, DrawLineLabel);
  v.ZoomStep = 0;
}

void DrawAllObjects(Canvas& canvas, Program& program, std::uint8_t shown, const LabelFonts& fonts,
                    LineLabelRoutine lineLabel) {
  // Every record remembers whether it was last drawn in colour. Points come
  // last, so that their crosses and labels lie on top of lines and curves.
  ForgetSettledPerpendicularLines(program);
  Document& doc = program.doc();
  for (int i = 1; i <= doc.LineCount(); ++i) {
    doc.Lines[i].Shown = shown;
    DrawLine(canvas, program, doc.Lines[i], true, lineLabel);
  }
  for (int i = 1; i <= doc.TraceLineCount(); ++i) {
    doc.TraceLines[i].Shown = shown;
    DrawLine(canvas, program, doc.TraceLines[i], false, lineLabel);
  }
  for (int i = 1; i <= doc.CircleCount(); ++i) {
    doc.Circles[i].Shown = shown;
    DrawCircle(canvas, program, doc.Circles[i], fonts);
  }
  for (int i = 1; i <= doc.ArcCount(); ++i) {
    doc.Arcs[i].Shown = shown;
    DrawArc(canvas, program, doc.Arcs[i]);
  }
  for (int i = 1; i <= doc.SegmentCount(); ++i) {
    TSegmentRec& s = doc.Segments[i];
    s.Shown = shown;
    if (s.Style == kStyleConstruction)
      DrawConstructionSegment(canvas, program, s);
    else
      DrawSegment(canvas, program, s);
  }
  for (int i = 1; i <= doc.PointCount(); ++i) {
    TPointRec& p = doc.Points[i];
    p.Shown = shown;
    if (p.Style == kStyleConstruction)
      DrawConstructionPoint(canvas, program, p, true, fonts);
    else
      DrawPoint(canvas, program, p, true, fonts);
  }
  for (int i = 1; i <= doc.TracePointCount(); ++i) {
    TPointRec& p = doc.TracePoints[i];
    p.Shown = shown;
    if (p.Style == kStyleConstruction)
      DrawConstructionPoint(canvas, program, p, false, fonts);
    else
      DrawPoint(canvas, program, p, false, fonts);
  }
}

void ResetView(Canvas& canvas, Program& program, bool resetCentre, bool resetUnit) {
  ViewState& v = program.view;
  if (resetCentre) {
    v.CentreX = v.ViewWidth / 2;
    v.CentreY = v.ViewHeight / 2;
  }
  if (resetUnit) v.Unit = kBaseUnit;
  v.ZoomStep = 0;
  RedrawAll(canvas, program, kSilver, true);
}

void SetCentre(Canvas& canvas, Program& program, int px, int py) {
  program.view.CentreX = px;
  program.view.CentreY = py;
  RedrawAll(canvas, program, kSilver, true);
}

void PaintDrawing(Canvas& canvas, Program& program) {
  if (program.commands.AxesShown())
    RedrawAll(canvas, program, kSilver, true);
  else
    RedrawAll(canvas, program, kWhite, false);
}

namespace {

// The prepared point, if the click may still complete it: the record the
// dialog set aside is there and still carries the prepared name.
TPointRec* PendingPoint(Program& program) {
  Document& doc = program.doc();
  const ViewState& v = program.view;
  if (v.PendingPointIndex < 1 || v.PendingPointIndex > doc.PointCount()) return nullptr;
  TPointRec& p = doc.Points[v.PendingPointIndex];
  if (!(p.Name == v.CursorPoint.Name)) return nullptr;
  return &p;
}

TSegmentRec* PendingSegment(Program& program) {
  Document& doc = program.doc();
  const int i = program.view.PendingSegmentIndex;
  if (i < 1 || i > doc.SegmentCount()) return nullptr;
  return &doc.Segments[i];
}

}  // namespace

ClickResult ClickInDrawing(Canvas& canvas, Program& program, int px, int py) {
  ViewState& v = program.view;
  ClickResult result = ClickResult::Nothing;
  switch (v.clickMode) {
    case ClickMode::None:
      break;
    case ClickMode::NewCentre:
      RedrawAll(canvas, program, kWhite, true);
      SetCentre(canvas, program, px, py);
      result = ClickResult::Redrawn;
      break;
    case ClickMode::PlacePoint: {
      ScreenToWorld(v, px, py);
      SetCursorPoint(v, v.CursorPoint, Real48(), Real48(), Real48(), Real48());
      if (TPointRec* p = PendingPoint(program)) {
        *p = v.CursorPoint;
        result = ClickResult::PointPlaced;
      }
      break;
    }
    case ClickMode::ChooseSide: {
      ScreenToWorld(v, px, py);
      SetCursorPoint(v, v.CursorPoint, v.PickDirX, v.PickDirY, v.PickOffsetX, v.PickOffsetY);
      TPointRec* p = PendingPoint(program);
      TSegmentRec* s = PendingSegment(program);
      if (!p || !s) break;
      const long double dx = v.PickDirX, dy = v.PickDirY;
      const long double sx = s->A.X, sy = s->A.Y;
      const long double norm = dx * dx + dy * dy;
      // Which side of the perpendicular through the start the click lies on;
      // a click on it takes the plus side.
      const long double t =
          norm == 0 ? 0
                    : ToReal48(((v.CursorPoint.X - sx) * dx + (v.CursorPoint.Y - sy) * dy) / norm);
      const long double sign = t >= 0 ? 1 : -1;
      v.CursorPoint.X = Real48(sx + sign * v.PickOffsetX);
      v.CursorPoint.Y = Real48(sy + sign * v.PickOffsetY);
      *p = v.CursorPoint;
      s->B = v.CursorPoint;
      result = ClickResult::PointPlaced;
      break;
    }
  }
  v.clickMode = ClickMode::None;
  v.PendingPointIndex = 0;
  v.PendingSegmentIndex = 0;
  return result;
}

}  // namespace tekra
