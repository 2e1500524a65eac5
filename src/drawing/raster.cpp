/*
 * Steps a Bresenham error term from the start pixel up to, but not including, the end pixel,
 * calling plot for each covered pixel; a line with equal ends plots nothing. A dashed pen counts
 * pixels in dashPhase_ across calls, and a solid line resets it.
 */
#include "drawing/raster.h"

#include <cstdlib>

namespace tekra {

void LineRasterizer::Draw(int x0, int y0, int x1, int y1, int width, PenStyle style,
                          const std::function<void(int, int)>& plot) {
  if (style == PenStyle::Solid) dashPhase_ = 0;
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool xMajor = dx >= dy;
  int err = dx - dy;
  int x = x0, y = y0;
  while (x != x1 || y != y1) {
    bool on = true;
    if (style == PenStyle::Dash) {
      // The phase advances on off pixels too, so each cycle is kDashOn + kDashOff pixels long.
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

}  // namespace tekra
