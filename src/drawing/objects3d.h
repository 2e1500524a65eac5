// Objects in the 3D view. What lies in the projection plane is drawn once, as
// in the cotated drawing; what leaves it is drawn twice: its ground
// projection and, in blue, its position in space, a point joined to its
// ground projection by a dashed blue leader. White everywhere when erasing.
#pragma once

#include "document/document.h"
#include "drawing/canvas.h"
#include "drawing/coincidence.h"
#include "drawing/draw_support.h"
#include "drawing/view.h"

namespace tekra {

// Each takes the view for its Unit, which the 3D view shares with the drawing
// window.
void DrawPoint3D(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                 const View3DState& v3, const TPointRec& point, bool isPoint);
void DrawSegment3D(Canvas& canvas, const ViewState& view, const View3DState& v3,
                   const TSegmentRec& segment);
// The ground projection of a line, and for a line that leaves the projection
// plane (never a trace line) its image in space as a second, blue pass. True
// when the ground projection is a point (a line perpendicular to the
// projection plane); a line along the viewing direction is only drawn so.
bool DrawLine3D(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                const View3DState& v3, const TLineRec& line, bool isLine);
// A circle as lying in the projection plane about its centre's ground
// projection, from R1 alone: an ellipse of 1000 steps turned by 7.2 degrees.
void DrawCircle3D(Canvas& canvas, const ViewState& view, const View3DState& v3,
                  const TCircleRec& circle);
void DrawArc3D(Canvas& canvas, const ViewState& view, const View3DState& v3, const TArcRec& arc);

}  // namespace tekra
