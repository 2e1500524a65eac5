// Circles, ellipses and arcs as a vector output draws them: a path of cubic
// Bézier pieces through the true curve, in device pixels, where the screen
// sets the pixels of the curve's outline.
#pragma once

#include <vector>

namespace tekra {

// An arc of the ellipse (Rx cos t, Ry sin t) for t from From over Sweep
// (radians; a sweep of a whole turn or more is the whole ellipse), its axes
// turned by Turn from the x axis towards the y axis. Offsets from the
// curve's centre in device pixels, y growing downwards like the screen's.
struct CurveShape {
  double rx = 0, ry = 0;
  double turn = 0;
  double from = 0, sweep = 0;
};

struct CurvePoint {
  double x = 0, y = 0;
  friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// The path of the shape about (cx, cy): its start point, then three points
// for each cubic piece (two control points and the piece's end). Each piece
// spans at most an eighth of a turn, which keeps it within a few millionths
// of the radius of the true curve. A shape with no extent or a value that is no number
// has no path (empty).
std::vector<CurvePoint> CurveBeziers(double cx, double cy, const CurveShape& shape);

}  // namespace tekra
