// The pixels of a line as a classic window canvas paints them: integer
// Bresenham from the start, the end pixel left out; a dashed pen keeps its
// phase from one line to the next, and starts its pattern afresh after a
// solid line (so that a dashed line drawn again in white, between the same
// solid lines, covers exactly its own dashes); a pen of width 2 also covers
// the neighbouring row (mostly horizontal lines) or column (mostly vertical
// ones).
#pragma once

#include <functional>

#include "drawing/canvas.h"

namespace tekra {

class LineRasterizer {
 public:
  // Calls plot(x, y) for every pixel the pen covers.
  void Draw(int x0, int y0, int x1, int y1, int width, PenStyle style,
            const std::function<void(int, int)>& plot);
  void ResetDash() { dashPhase_ = 0; }

  // Dash pattern of a dashed pen: pixels on, pixels off.
  static constexpr int kDashOn = 18;
  static constexpr int kDashOff = 6;

 private:
  int dashPhase_ = 0;
};

}  // namespace tekra
