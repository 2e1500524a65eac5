// The view of the drawing window: where the world origin lies, how many
// pixels a unit is, the colour of the last full redraw's axes, and what the
// next mouse press does. World x grows to the right and world y downwards,
// like pixel coordinates; the elevation z never moves a drawn position.
#pragma once

#include <cmath>
#include <limits>
#include <utility>

#include "document/records.h"
#include "drawing/canvas.h"

namespace tekra {

enum class ClickMode { None, NewCentre, PlacePoint, ChooseSide };

struct ViewState {
  int ViewWidth = 799;
  int ViewHeight = 481;
  int CentreX = 399;
  int CentreY = 240;
  int Unit = 30;
  int ZoomStep = 0;
  Rgb AxisColour = kSilver;
  int XLabelLeft = 0;
  int YLabelTop = 0;
  ClickMode clickMode = ClickMode::None;
  Real48 CursorX, CursorY;
  TPointRec CursorPoint{};
  Real48 PickDirX, PickDirY;
  Real48 PickOffsetX, PickOffsetY;
};

// The 3D view's own values: its client size, the pixel of the space origin
// and the factors of the receding y axis.
struct View3DState {
  int ClientWidth = 371;
  int ClientHeight = 300;
  int Origin3DX = 0;
  int Origin3DY = 0;
  Real48 ObliqueX, ObliqueY;
};

inline constexpr int kBaseUnit = 30;
inline constexpr int kSmallestUnit = 10;
// The largest unit the mouse wheel and "Zobrazit vše" choose: ten times the
// base unit, so that one unit still leaves room for a few labels.
inline constexpr int kLargestUnit = 300;
// What "Zvětšit" and "Zmenšit" add to the unit; the wheel steps by it too.
inline constexpr int kZoomStep = 10;

// v rounded to a whole pixel (ties to even), held within +-2^29 so that far
// away positions stay representable; NaN counts as far to the left. Inline:
// it runs for every pixel of every curve.
inline int PixelOf(long double v) {
  // Far beyond any window; sums of two such values and a centre stay
  // inside int.
  constexpr int kLimit = 1 << 29;
  if (!(v > -kLimit)) return -kLimit;  // NaN included
  if (v > kLimit) return kLimit;
  if constexpr (std::numeric_limits<long double>::digits == 64) {
    // Runs for every pixel of every curve, so it rounds by adding and taking
    // away 1.5 * 2^63: the sum keeps no fraction bits, and the addition
    // rounds to nearest with ties to even, as Round does.
    // The whole number goes to int through double, which is exact here and
    // spares the x87 the switch of its rounding mode that a direct
    // conversion costs.
    constexpr long double kShift = 0x1.8p63L;
    const long double sum = v + kShift;
    return static_cast<int>(static_cast<double>(sum - kShift));
  } else {
    return static_cast<int>(std::rint(v));
  }
}

// Pixel of the world position (X, Y): Round(X * Unit) + CentreX, likewise y.
std::pair<int, int> WorldToScreen(const ViewState& view, long double x, long double y);

// World position of a pixel, stored (as Real48) into CursorX and CursorY.
void ScreenToWorld(ViewState& view, int px, int py);

void SetZoomStep(ViewState& view, int step);
// Unit changed by the pending ZoomStep, never below the smallest unit (the
// drawing divides by it); nothing is pending afterwards.
void ApplyZoomStep(ViewState& view);

// Where the axis labels go: "x" 10 pixels from the right edge, "y" 16 from
// the bottom. Kept, so that a resize knows where the old ones were.
void PlaceAxisLabels(ViewState& view);

// The 3D view's origin, a little left of and below its centre, and the
// factors of its receding y axis: half length at 45 degrees down to the left.
void PlaceView3D(View3DState& v3);

// The unit changed to newUnit (never below the smallest unit) with the world
// point under the pixel (px, py) kept at that pixel.
void ZoomAtPixel(ViewState& view, int px, int py, int newUnit);

// A box of the ground plan in world coordinates.
struct WorldBox {
  long double left = 0, top = 0, right = 0, bottom = 0;
};
// Pixels kept free at the window's edges when a box is fitted in: labels
// hang below and to the right of their points.
struct FitMargins {
  int left = 16, top = 16, right = 72, bottom = 32;
};
// The largest unit within the limits at which the box fits into the window
// inside the margins, and the centre that puts the box's middle at the
// middle of what the margins leave.
void FitViewToBox(ViewState& view, const WorldBox& box, const FitMargins& margins = {});

// Prepares the point a click completes; see the click handler.
void SetCursorPoint(ViewState& view, const TPointRec& pointTemplate, Real48 dirX, Real48 dirY,
                    Real48 offX, Real48 offY);

}  // namespace tekra
