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
    // One loop for each kind of pen, so that the loop for a pixel decides
    // nothing the pen already has.
    if (style == PenStyle::Solid) {
      dashPhase_ = 0;
      if (width >= 2)
        Run<false, true>(x0, y0, x1, y1, plot);
      else
        Run<false, false>(x0, y0, x1, y1, plot);
    } else if (width >= 2) {
      Run<true, true>(x0, y0, x1, y1, plot);
    } else {
      Run<true, false>(x0, y0, x1, y1, plot);
    }
  }
  void ResetDash() { dashPhase_ = 0; }

  // Dash pattern of a dashed pen: pixels on, pixels off.
  static constexpr int kDashOn = 18;
  static constexpr int kDashOff = 6;

 private:
  template <bool kDash, bool kWide, typename Plot>
  void Run(int x0, int y0, int x1, int y1, Plot& plot) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    int err = dx - dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
      bool on = true;
      if constexpr (kDash) {
        on = dashPhase_ < kDashOn;
        if (++dashPhase_ == kDashOn + kDashOff) dashPhase_ = 0;
      }
      if (on) {
        plot(x, y);
        if constexpr (kWide) {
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

  int dashPhase_ = 0;
};

}  // namespace tekra
