#include "drawing/view.h"

namespace tekra {

int PixelOf(long double v) {
  // Far beyond any window; sums of two such values and a centre stay
  // inside int.
  constexpr int kLimit = 1 << 29;
  const long double r = Round(v);
  if (!(r > -kLimit)) return -kLimit;  // NaN included
  if (r > kLimit) return kLimit;
  return static_cast<int>(r);
}

std::pair<int, int> WorldToScreen(const ViewState& view, long double x, long double y) {
  return {PixelOf(x * view.Unit) + view.CentreX, PixelOf(y * view.Unit) + view.CentreY};
}

void ScreenToWorld(ViewState& view, int px, int py) {
  view.CursorX = Real48(static_cast<long double>(px - view.CentreX) / view.Unit);
  view.CursorY = Real48(static_cast<long double>(py - view.CentreY) / view.Unit);
}

void SetZoomStep(ViewState& view, int step) {
  view.ZoomStep = step;
}

void SetCursorPoint(ViewState& view, const TPointRec& pointTemplate, Real48 dirX, Real48 dirY,
                    Real48 offX, Real48 offY) {
  if (offX.Value() != 0 || offY.Value() != 0) {
    view.PickDirX = dirX;
    view.PickDirY = dirY;
    view.PickOffsetX = offX;
    view.PickOffsetY = offY;
  }
  view.CursorPoint = pointTemplate;
  // Picked positions keep four decimals.
  view.CursorX = Real48(Round(view.CursorX.Value() * 10000) * 0.0001L);
  view.CursorY = Real48(Round(view.CursorY.Value() * 10000) * 0.0001L);
  view.CursorPoint.X = view.CursorX;
  view.CursorPoint.Y = view.CursorY;
}

}  // namespace tekra
