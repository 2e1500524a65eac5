#include "drawing/view3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/lines.h"
#include "drawing/objects3d.h"

namespace tekra {

std::pair<int, int> SpaceToScreen(const View3DState& v3, int unit, long double x, long double y,
                                  long double z) {
  return {v3.Origin3DX + PixelOf((x + v3.ObliqueX * y) * unit),
          v3.Origin3DY - PixelOf((v3.ObliqueY * y + z) * unit)};
}

void DrawAxes3D(Canvas& canvas, View3DState& v3, Rgb axisColour) {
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

void Redraw3D(Canvas& canvas, Program& program, bool erase) {
  View3DState& v3 = program.view3d;
  const long double angle = -3 * std::numbers::pi_v<long double> / 4;
  v3.ObliqueX = Real48(0.5L * std::cos(angle));
  v3.ObliqueY = Real48(0.5L * std::sin(angle));
  v3.Origin3DX = v3.ClientWidth / 2 - 20;
  v3.Origin3DY = v3.ClientHeight / 2 + 20;
  const std::uint8_t shown = (program.view.AxisColour == kWhite && erase) ? 0 : 1;
  DrawAxes3D(canvas, v3, program.view.AxisColour);

  // The same order as in the drawing window, so that points come out on top.
  ForgetSettledPerpendicularLines(program);
  Document& doc = program.doc();
  for (int i = 1; i <= doc.LineCount(); ++i) {
    doc.Lines[i].Shown = shown;
    DrawLine3D(canvas, program, doc.Lines[i], true);
  }
  for (int i = 1; i <= doc.TraceLineCount(); ++i) {
    doc.TraceLines[i].Shown = shown;
    DrawLine3D(canvas, program, doc.TraceLines[i], false);
  }
  for (int i = 1; i <= doc.CircleCount(); ++i) {
    doc.Circles[i].Shown = shown;
    DrawCircle3D(canvas, program, doc.Circles[i]);
  }
  for (int i = 1; i <= doc.ArcCount(); ++i) {
    doc.Arcs[i].Shown = shown;
    DrawArc3D(canvas, program, doc.Arcs[i]);
  }
  for (int i = 1; i <= doc.SegmentCount(); ++i) {
    doc.Segments[i].Shown = shown;
    DrawSegment3D(canvas, program, doc.Segments[i]);
  }
  for (int i = 1; i <= doc.PointCount(); ++i) {
    doc.Points[i].Shown = shown;
    DrawPoint3D(canvas, program, doc.Points[i], true);
  }
  for (int i = 1; i <= doc.TracePointCount(); ++i) {
    doc.TracePoints[i].Shown = shown;
    DrawPoint3D(canvas, program, doc.TracePoints[i], false);
  }
}

void Paint3D(Canvas& canvas, Program& program) {
  Redraw3D(canvas, program, program.commands.AxesShown());
}

}  // namespace tekra
