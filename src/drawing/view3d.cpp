#include "drawing/view3d.h"

#include <algorithm>
#include <cmath>

#include "drawing/lines.h"
#include "drawing/objects3d.h"

namespace tekra {

std::pair<int, int> SpaceToScreen(const View3DState& v3, int unit, long double x, long double y,
                                  long double z) {
  return {v3.Origin3DX + PixelOf((x + v3.ObliqueX * y) * unit),
          v3.Origin3DY - PixelOf((v3.ObliqueY * y + z) * unit)};
}

void DrawAxes3D(Canvas& canvas, const View3DState& v3, Rgb axisColour) {
  canvas.SetPenColour(axisColour);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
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
  // The same order as in the drawing window, so that points come out on top.
  const Coincidences rows(doc);
  PlanPointLines points;
  for (int i = 1; i <= doc.LineCount(); ++i) {
    const TLineRec& l = doc.Lines[i];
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

}  // namespace tekra
