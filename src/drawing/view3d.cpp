#include "drawing/view3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tekra {

std::pair<int, int> SpaceToScreen(const View3DState& v3, int unit, long double x, long double y,
                                  long double z) {
  return {v3.Origin3DX + static_cast<int>(Round((x + v3.ObliqueX * y) * unit)),
          v3.Origin3DY - static_cast<int>(Round((v3.ObliqueY * y + z) * unit))};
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
  DrawAxes3D(canvas, v3, program.view.AxisColour);
  (void)erase;  // decides the colour of the objects
}

void Paint3D(Canvas& canvas, Program& program) {
  Redraw3D(canvas, program, program.commands.AxesShown());
}

}  // namespace tekra
