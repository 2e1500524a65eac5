/*
 * Draws the drawing window: the axis cross with its ticks and labels, then the document's objects
 * in a fixed order of lines, trace lines, circles, arcs and segments, with points and trace points
 * last. Before any object, the label placer in the coincidence rows is started with the screen
 * position of each point's cross, so that point labels steer clear of them. PlaceWindowLabels runs
 * this same paint through a LabelMeasure, which draws nothing, only to record where labels go.
 */
#include "drawing/drawing_window.h"

#include "drawing/lines.h"
#include "drawing/objects.h"
#include "drawing/view.h"

namespace tekra {

void DrawAxes(Canvas& canvas, const ViewState& view) {
  DrawAxisCross(canvas, view);
  DrawAxisLabels(canvas, view, view.AxisColour);
}

void DrawAxisCross(Canvas& canvas, const ViewState& v) {
  canvas.SetPenColour(v.AxisColour);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.MoveTo(0, v.CentreY);
  canvas.LineTo(v.ViewWidth, v.CentreY);
  canvas.MoveTo(v.CentreX, 0);
  canvas.LineTo(v.CentreX, v.ViewHeight);

  // LineTo leaves its end pixel out, so each tick covers five pixels, from 2 before the axis to 2
  // after it.
  const auto verticalTick = [&](int x) {
    canvas.MoveTo(x, v.CentreY - 2);
    canvas.LineTo(x, v.CentreY + 3);
  };
  const auto horizontalTick = [&](int y) {
    canvas.MoveTo(v.CentreX - 2, y);
    canvas.LineTo(v.CentreX + 3, y);
  };
  // Ticks left of and above the centre: with CentreX 205 and Unit 50, k runs 1 to 4, giving ticks
  // at 155, 105, 55 and 5.
  for (int k = 1; k <= v.CentreX / v.Unit; ++k) verticalTick(v.CentreX - k * v.Unit);
  for (int k = 1; k <= v.CentreY / v.Unit; ++k) horizontalTick(v.CentreY - k * v.Unit);
  // One loop serves both the right and the lower ticks; it stops at the first k at which neither
  // fits inside the window.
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

void DrawAxisLabels(Canvas& canvas, const ViewState& view, Rgb colour) {
  canvas.SetFontColour(colour);
  canvas.SetFont(FontRole::Main);
  canvas.SetFontBold(false);
  canvas.TextOut(view.XLabelLeft, view.CentreY + 1, "x");
  canvas.TextOut(view.CentreX + 4, view.YLabelTop, "y");
}

PlanPointLines DrawAllObjects(Canvas& canvas, const Document& doc, const ViewState& view,
                              const LabelFonts& fonts, LineLabelRoutine lineLabel) {
  // The rows are built from the document for this paint alone, so the label places they keep are
  // lost when it returns.
  const Coincidences rows(doc);
  return DrawAllObjects(canvas, rows, view, fonts, lineLabel);
}

PlanPointLines DrawAllObjects(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                              const LabelFonts& fonts, LineLabelRoutine lineLabel) {
  const Document& doc = rows.document();
  // Labels keep clear of every point's cross.
  std::vector<std::pair<int, int>> crosses;
  const auto addCrosses = [&](const auto& table) {
    for (int i = 1; i <= table.Count(); ++i) {
      const auto [sx, sy] = WorldToScreen(view, table[i].X, table[i].Y);
      // Only crosses with both screen coordinates positive are passed to the label placer.
      if (sx > 0 && sy > 0) crosses.emplace_back(sx, sy);
    }
  };
  addCrosses(doc.Points);
  addCrosses(doc.TracePoints);
  // This must come before the lines: their labels are registered through Fixed, which ignores
  // boxes until Begin has run.
  rows.Labels().Begin(view.ViewWidth, view.ViewHeight, crosses);
  // Points come last, so that their crosses and labels lie on top of lines
  // and curves.
  PlanPointLines points;
  for (int i = 1; i <= doc.LineCount(); ++i) {
    const TLineRec& l = doc.Lines[i];
    // DrawLine returns true when the line is seen end-on; its name is collected, flagged as a line
    // rather than a trace line.
    if (DrawLine(canvas, rows, view, l, true, lineLabel)) points.push_back({l.Name.Bytes(), true});
  }
  for (int i = 1; i <= doc.TraceLineCount(); ++i) {
    const TLineRec& l = doc.TraceLines[i];
    if (DrawLine(canvas, rows, view, l, false, lineLabel))
      points.push_back({l.Name.Bytes(), false});
  }
  for (int i = 1; i <= doc.CircleCount(); ++i) DrawCircle(canvas, view, doc.Circles[i], fonts);
  for (int i = 1; i <= doc.ArcCount(); ++i) DrawArc(canvas, view, doc.Arcs[i]);
  for (int i = 1; i <= doc.SegmentCount(); ++i) {
    const TSegmentRec& s = doc.Segments[i];
    if (s.Style == kStyleConstruction)
      DrawConstructionSegment(canvas, view, s);
    else
      DrawSegment(canvas, view, s);
  }
  const auto drawPoints = [&](const auto& table, bool isPoint) {
    for (int i = 1; i <= table.Count(); ++i) {
      const TPointRec& p = table[i];
      if (p.Style == kStyleConstruction)
        DrawConstructionPoint(canvas, rows, view, p, isPoint, fonts);
      else
        DrawPoint(canvas, rows, view, p, isPoint, fonts);
    }
  };
  drawPoints(doc.Points, true);
  drawPoints(doc.TracePoints, false);
  return points;
}

void PlaceWindowLabels(Canvas& widths, const Coincidences& rows, const ViewState& view) {
  // The list of end-on lines is discarded; only the label places left in rows matter.
  LabelMeasure nothing(widths);
  DrawAllObjects(nothing, rows, view, kScreenLabels, DrawLineLabel);
}

PlanPointLines DrawView(Canvas& canvas, const Document& doc, const ViewState& view) {
  DrawAxes(canvas, view);
  return DrawAllObjects(canvas, doc, view, kScreenLabels, DrawLineLabel);
}

}  // namespace tekra
