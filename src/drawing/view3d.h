// The 3D view: an oblique parallel projection of space, x to the right, z up
// and y receding to the lower left at 45 degrees with half length. It shares
// Unit and AxisColour with the drawing window and has its own origin.
#pragma once

#include <utility>

#include "document/real48.h"
#include "drawing/canvas.h"
#include "program/program.h"

namespace tekra {


// Pixel of the world point (x, y, z) in the 3D view.
std::pair<int, int> SpaceToScreen(const View3DState& v3, int unit, long double x, long double y,
                                  long double z);

void DrawAxes3D(Canvas& canvas, View3DState& v3, Rgb axisColour);

// The full redraw of the 3D view; white exactly when the drawing window's
// last redraw was an erase (AxisColour white) and erase is true.
void Redraw3D(Canvas& canvas, Program& program, bool erase);

// A paint of the 3D window: as the axes buttons say.
void Paint3D(Canvas& canvas, Program& program);

}  // namespace tekra
