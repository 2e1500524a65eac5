// Objects in the 3D view. What lies in the projection plane is drawn once, as
// in the cotated drawing; what leaves it is drawn twice: its ground
// projection and, in blue, its position in space, a point joined to its
// ground projection by a dashed blue leader. White everywhere when erasing.
#pragma once

#include "document/records.h"
#include "drawing/canvas.h"
#include "program/program.h"

namespace tekra {

void DrawPoint3D(Canvas& canvas, Program& program, const TPointRec& point, bool isPoint);
void DrawSegment3D(Canvas& canvas, Program& program, const TSegmentRec& segment);
// The ground projection of a line, and for a line that leaves the projection
// plane (never a trace line) its image in space as a second, blue pass.
void DrawLine3D(Canvas& canvas, Program& program, const TLineRec& line, bool isLine);
// A circle as lying in the projection plane about its centre's ground
// projection, from R1 alone: an ellipse of 1000 steps turned by 7.2 degrees.
void DrawCircle3D(Canvas& canvas, Program& program, const TCircleRec& circle);
void DrawArc3D(Canvas& canvas, Program& program, const TArcRec& arc);

}  // namespace tekra
