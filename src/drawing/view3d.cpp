/*
 * Projects space points to the 3D view's pixels and paints the view: the axes, then every object
 * through the 3D drawing functions. Before drawing, DrawObjects3D collects the pixels of all point
 * crosses and hands them to the label rows, so that labels placed during the paint avoid them.
 * PlaceSpaceLabels runs the same paint on a LabelMeasure canvas, so the rows receive label
 * positions without anything visible being drawn. Lines whose ground projection is a point are
 * collected and returned.
 */
#include "drawing/view3d.h"

#include <algorithm>
#include <cmath>

#include "drawing/lines.h"
#include "drawing/objects3d.h"

namespace tekra {

std::pair<int, int> SpaceToScreen(const View3DState& v3, int unit, long double x, long double y,
                                  long double z) {
  // Height z and the oblique share of y are subtracted because pixel rows grow downwards. Example:
  // with unit 30, the point (0, 1, 0) gives PixelOf(-10.6) = -11, so it lands 11 pixels left of
  // and 11 below the origin.
  return {v3.Origin3DX + PixelOf((x + v3.ObliqueX * y) * unit),
          v3.Origin3DY - PixelOf((v3.ObliqueY * y + z) * unit)};
}

void DrawAxes3D(Canvas& canvas, const View3DState& v3, Rgb axisColour) {
  canvas.SetPenColour(axisColour);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  // The x axis runs from the right edge to the origin, then the z axis runs up to the top edge.
  canvas.MoveTo(v3.ClientWidth, v3.Origin3DY);
  canvas.LineTo(v3.Origin3DX, v3.Origin3DY);
  canvas.LineTo(v3.Origin3DX, 0);
  // The receding y axis runs at 45 degrees until it has left the client area
  // through the left or the bottom edge, whichever comes first.
  const int run = std::max(0, std::min(v3.Origin3DX, v3.ClientHeight - 1 - v3.Origin3DY)) + 1;
  canvas.MoveTo(v3.Origin3DX, v3.Origin3DY);
  canvas.LineTo(v3.Origin3DX - run, v3.Origin3DY + run);
}

PlanPointLines DrawView3D(Canvas& canvas, const Document& doc, const ViewState& view,
                          const View3DState& v3, Rgb axisColour) {
  DrawAxes3D(canvas, v3, axisColour);
  // The rows are built here from the document; DrawObjects3D takes them from its caller, so that
  // PlaceSpaceLabels can fill rows that are kept.
  const Coincidences rows(doc);
  return DrawObjects3D(canvas, rows, view, v3);
}

PlanPointLines DrawObjects3D(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                             const View3DState& v3) {
  const Document& doc = rows.document();
  // Labels keep clear of every cross: the ground projections' and, above or
  // below the plane, the points'.
  std::vector<std::pair<int, int>> crosses;
  const auto addCrosses = [&](const auto& table) {
    for (int i = 1; i <= table.Count(); ++i) {
      const TPointRec& p = table[i];
      const auto g = SpaceToScreen(v3, view.Unit, p.X, p.Y, 0);
      // Only crosses with both pixel coordinates positive are kept.
      if (g.first > 0 && g.second > 0) crosses.push_back(g);
      // A point in the projection plane has one cross, its ground projection.
      if (p.Z.Value() == 0) continue;
      const auto s = SpaceToScreen(v3, view.Unit, p.X, p.Y, p.Z);
      if (s.first > 0 && s.second > 0) crosses.push_back(s);
    }
  };
  addCrosses(doc.Points);
  addCrosses(doc.TracePoints);
  rows.Labels().Begin(v3.ClientWidth, v3.ClientHeight, crosses);
  // The same order as in the drawing window, so that points come out on top.
  PlanPointLines points;
  for (int i = 1; i <= doc.LineCount(); ++i) {
    const TLineRec& l = doc.Lines[i];
    // The flag follows DrawLine3D's isLine: true for an ordinary line, false for a trace line.
    if (DrawLine3D(canvas, rows, view, v3, l, true)) points.push_back({l.Name.Bytes(), true});
  }
  for (int i = 1; i <= doc.TraceLineCount(); ++i) {
    const TLineRec& l = doc.TraceLines[i];
    if (DrawLine3D(canvas, rows, view, v3, l, false)) points.push_back({l.Name.Bytes(), false});
  }
  for (int i = 1; i <= doc.CircleCount(); ++i) DrawCircle3D(canvas, view, v3, doc.Circles[i]);
  for (int i = 1; i <= doc.ArcCount(); ++i) DrawArc3D(canvas, view, v3, doc.Arcs[i]);
  for (int i = 1; i <= doc.SegmentCount(); ++i) DrawSegment3D(canvas, view, v3, doc.Segments[i]);
  for (int i = 1; i <= doc.PointCount(); ++i)
    DrawPoint3D(canvas, rows, view, v3, doc.Points[i], true);
  for (int i = 1; i <= doc.TracePointCount(); ++i)
    DrawPoint3D(canvas, rows, view, v3, doc.TracePoints[i], false);
  return points;
}

void PlaceSpaceLabels(Canvas& widths, const Coincidences& rows, const ViewState& view,
                      const View3DState& v3) {
  LabelMeasure nothing(widths);
  // The returned lines are dropped; the call is made only for the label positions it leaves in
  // rows.
  DrawObjects3D(nothing, rows, view, v3);
}

}  // namespace tekra
