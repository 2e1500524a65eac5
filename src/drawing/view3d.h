// The 3D view: an oblique parallel projection of space, x to the right, z up
// and y receding to the lower left at 45 degrees with half length. It shares
// Unit and AxisColour with the drawing window and has its own origin.
#pragma once

#include <utility>

#include "document/document.h"
#include "drawing/canvas.h"
#include "drawing/lines.h"
#include "drawing/view.h"

namespace tekra {

// Pixel of the world point (x, y, z) in the 3D view.
std::pair<int, int> SpaceToScreen(const View3DState& v3, int unit, long double x, long double y,
                                  long double z);

void DrawAxes3D(Canvas& canvas, const View3DState& v3, Rgb axisColour);

// The whole 3D view: the axes in axisColour, then every record of the
// document in the drawing window's order, each as its Shown byte says (the
// origin and oblique factors set by PlaceView3D). Returns the lines whose
// ground projection is a point, in drawing order.
PlanPointLines DrawView3D(Canvas& canvas, const Document& doc, const ViewState& view,
                          const View3DState& v3, Rgb axisColour);
// The records only, with the rows of the paint given: they keep where the
// points' labels went.
PlanPointLines DrawObjects3D(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                             const View3DState& v3);
// Works out where a paint of the 3D view puts its points' labels, into rows,
// without drawing anything (see PlaceWindowLabels).
void PlaceSpaceLabels(Canvas& widths, const Coincidences& rows, const ViewState& view,
                      const View3DState& v3);

}  // namespace tekra
