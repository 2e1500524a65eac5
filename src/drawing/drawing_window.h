// What the drawing window does: the axis cross, the full redraw, the view
// commands and the mouse press. Drawing is immediate: an object is erased by
// drawing it again in white, and every view change is a redraw in white, the
// change, and a redraw in colour.
#pragma once

#include <cstdint>

#include "drawing/canvas.h"
#include "drawing/draw_support.h"
#include "drawing/lines.h"
#include "program/program.h"

namespace tekra {

// The axes with their ticks every Unit pixels and the labels "x" and "y";
// applies a pending ZoomStep first.
void DrawAxes(Canvas& canvas, Program& program);
// The same without the labels (the printed page has none).
void DrawAxisCross(Canvas& canvas, Program& program);
void DrawAxisLabels(Canvas& canvas, ViewState& view, Rgb colour, bool recompute);

// The full redraw in its three uses: silver with erase (axes and objects in
// colour), white without erase (axes invisible, objects in colour), white
// with erase (everything white, before the view changes).
void RedrawAll(Canvas& canvas, Program& program, Rgb axisColour, bool erase);

// Every record of the document in its drawing order, storing shown into each
// record's Shown byte first; the label fonts and the line labels of the
// screen or of the printed page.
void DrawAllObjects(Canvas& canvas, Program& program, std::uint8_t shown, const LabelFonts& fonts,
                    LineLabelRoutine lineLabel);

void ResetView(Canvas& canvas, Program& program, bool resetCentre, bool resetUnit);
void SetCentre(Canvas& canvas, Program& program, int px, int py);

// A paint of the window: the axes as the axes buttons say, objects in colour.
void PaintDrawing(Canvas& canvas, Program& program);

enum class ClickResult { Nothing, Redrawn, PointPlaced };

// A mouse press at (px, py) in the drawing window. Afterwards the click mode
// is none. PointPlaced means the document changed and both windows want a
// full repaint.
ClickResult ClickInDrawing(Canvas& canvas, Program& program, int px, int py);

}  // namespace tekra
