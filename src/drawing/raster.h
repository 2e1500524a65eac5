// The pixels of a line as a classic window canvas paints them: integer
// Bresenham from the start, the end pixel left out; a dashed pen keeps its
// phase from one line to the next, and starts its pattern afresh after a
// solid line (so that a dashed line drawn again in white, between the same
// solid lines, covers exactly its own dashes); a pen of width 2 also covers
// the neighbouring row (mostly horizontal lines) or column (mostly vertical
// ones).
#pragma once

#include <cstdlib>

#include "drawing/canvas.h"

namespace tekra {

class LineRasterizer {
 public:
  // Calls plot(x, y) for every pixel the pen covers.
  template <typename Plot>
  void Draw(int x0, int y0, int x1, int y1, int width, PenStyle style, Plot&& plot) {
    if (style == PenStyle::Solid) dashPhase_ = 0;
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    int err = dx - dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
      bool on = true;
      if (style == PenStyle::Dash) {
        on = dashPhase_ < kDashOn;
        dashPhase_ = (dashPhase_ + 1) % (kDashOn + kDashOff);
      }
      if (on) {
        plot(x, y);
        if (width >= 2) {
          if (xMajor)
            plot(x, y + 1);
          else
            plot(x + 1, y);
        }
      }
      const int e2 = 2 * err;
      if (e2 > -dy) {
        err -= dy;
        x += sx;
      }
      if (e2 < dx) {
        err += dx;
        y += sy;
      }
    }
  }
  void ResetDash() { dashPhase_ = 0; }

  // Dash pattern of a dashed pen: pixels on, pixels off.
  static constexpr int kDashOn = 18;
  static constexpr int kDashOff = 6;

 private:
  int dashPhase_ = 0;
};

}  // namespace tekra
