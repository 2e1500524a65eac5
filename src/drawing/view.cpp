/*
 * Converts between world and pixel positions of the drawing window, and changes its unit and
 * centre by a pending step, around a pixel or to fit a box. Every pixel goes through PixelOf, so
 * ZoomAtPixel and FitViewToBox compute centres exactly as WorldToScreen will later place points.
 * It also places the axis labels and the 3D view's origin and oblique factors, and rounds the
 * cursor point that a click completes.
 */
#include "drawing/view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tekra {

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

void ApplyZoomStep(ViewState& view) {
  // A negative step can take the unit below the floor, where it is clamped: 15 - 10 = 5 becomes
  // 10.
  view.Unit += view.ZoomStep;
  if (view.Unit < kSmallestUnit) view.Unit = kSmallestUnit;
  view.ZoomStep = 0;
}

namespace {

int UnitWithinLimits(long double unit) {
  if (!(unit >= kSmallestUnit)) return kSmallestUnit;  // NaN included
  if (unit >= kLargestUnit) return kLargestUnit;
  return static_cast<int>(unit);
}

}  // namespace

void ZoomAtPixel(ViewState& view, int px, int py, int newUnit) {
  const int unit = std::max(newUnit, kSmallestUnit);
  // The world point under the cursor, then the centre that brings its pixel
  // back: WorldToScreen rounds the same product the same way.
  const long double wx = static_cast<long double>(px - view.CentreX) / view.Unit;
  const long double wy = static_cast<long double>(py - view.CentreY) / view.Unit;
  // wx and wy were taken with the old unit; the centre must use the new one. Example: px 500,
  // CentreX 400, Unit 30 gives wx 100/30; at unit 60 PixelOf(200) is 200, so CentreX becomes 300.
  view.Unit = unit;
  view.ZoomStep = 0;
  view.CentreX = px - PixelOf(wx * unit);
  view.CentreY = py - PixelOf(wy * unit);
}

void FitViewToBox(ViewState& view, const WorldBox& box, const FitMargins& m) {
  const long double width = view.ViewWidth - m.left - m.right;
  const long double height = view.ViewHeight - m.top - m.bottom;
  const long double spanX = box.right - box.left, spanY = box.bottom - box.top;
  // An empty span (a single point, a vertical row) does not limit the unit.
  long double unit = kLargestUnit;
  if (spanX > 0) unit = std::min(unit, width / spanX);
  if (spanY > 0) unit = std::min(unit, height / spanY);
  // With both spans empty the unit stays kLargestUnit. Example: width 799 - 16 - 72 = 711 and
  // spanX 10 give 71.1, floored to 71.
  view.Unit = UnitWithinLimits(std::floor(unit));
  view.ZoomStep = 0;
  const long double middleX = (box.left + box.right) / 2, middleY = (box.top + box.bottom) / 2;
  // The box's middle, times the unit, lands at m.left + width / 2, the middle of what the margins
  // leave.
  view.CentreX = PixelOf(m.left + width / 2 - middleX * view.Unit);
  view.CentreY = PixelOf(m.top + height / 2 - middleY * view.Unit);
}

void PlaceAxisLabels(ViewState& view) {
  view.XLabelLeft = view.ViewWidth - 10;
  view.YLabelTop = view.ViewHeight - 16;
}

void PlaceView3D(View3DState& v3) {
  // At -3π/4 both factors are about -0.354. SpaceToScreen adds ObliqueX·y to x and subtracts
  // ObliqueY·y from the pixel row, so positive y goes left and down.
  const long double angle = -3 * std::numbers::pi_v<long double> / 4;
  v3.ObliqueX = Real48(0.5L * std::cos(angle));
  v3.ObliqueY = Real48(0.5L * std::sin(angle));
  v3.Origin3DX = v3.ClientWidth / 2 - 20;
  v3.Origin3DY = v3.ClientHeight / 2 + 20;
}

void SetCursorPoint(ViewState& view, const TPointRec& pointTemplate, Real48 dirX, Real48 dirY,
                    Real48 offX, Real48 offY) {
  // When both offsets are zero, the pick direction and offset of an earlier call are kept.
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
  // CursorPoint keeps the template's other fields and takes the rounded cursor position.
  view.CursorPoint.X = view.CursorX;
  view.CursorPoint.Y = view.CursorY;
}

}  // namespace tekra
