// Creating one point, the work behind the point dialog: by coordinates, by a
// click in the drawing window, on a line at a given elevation, in a plane
// above given x and y, or as the midpoint of a segment.
#pragma once

#include <string>

#include "drawing/canvas.h"
#include "program/creation.h"

namespace tekra {

enum class PointMode { Coordinates, Cursor, OnLine, InPlane, Midpoint };

struct PointRequest {
  PointMode mode = PointMode::Coordinates;
  std::string name;  // as the name check left it (fold and rotation forms included)
  bool bold = false;
  // Coordinates: x, y, z. Cursor and OnLine: z. InPlane: x, y. Elevations
  // count only in normal mode; in the other modes every new point lies in
  // the projection plane.
  long double x = 0, y = 0, z = 0;
  // OnLine: a line (or a segment, meaning the line through it); InPlane: the
  // plane as typed, without "&"; Midpoint: a segment.
  std::string object;
};

// The line given for a point at an elevation, or why it cannot carry one:
// it does not exist, or it is parallel to the projection plane (every point
// of it has the same elevation). Field::First with the message.
Refused CheckLineForElevation(const Document& doc, const std::string& lineName);

// Appends the point to Points and logs it; lists it in the line or plane it
// lies in (or, for the cursor, prepares it for the next click, giving up a
// point that waited for it before); advances the offered letter; enables
// undo and delete all (and "Smaž pomocnou konstrukci" for a construction
// point). On refusal nothing changes. The windows: a point by coordinates
// is drawn onto them as they are, a point for the cursor changes the click
// mode, the others repaint them.
Created CreatePoint(Program& program, const PointRequest& request);

// Draws a point just created onto the drawing window and the 3D view as
// they are, without a full repaint.
void DrawNewPoint(Canvas& drawing, Canvas& space, Program& program, int index);

// The offered letter moves on when the point took it: to the next character
// code that no point has.
void AdvancePointLetter(Program& program, const std::string& acceptedName);

}  // namespace tekra
