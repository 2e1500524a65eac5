// The program's full redraws of the drawing window, the 3D view and the
// printed page. Each stores into every record whether it was drawn in colour
// (its Shown byte) and the view's values of this redraw, draws through the
// drawing layer, and then tells the user, once per line, of a line whose
// ground plan is a point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/canvas.h"
#include "drawing/lines.h"
#include "program/drawing_click.h"
#include "program/program.h"

namespace tekra {

// The full redraw in its three uses: silver with erase (axes and objects in
// colour), white without erase (axes invisible, objects in colour), white
// with erase (everything white, before the view changes).
void RedrawAll(Canvas& canvas, Program& program, Rgb axisColour, bool erase);

// The full redraw of the 3D view; white exactly when the drawing window's
// last redraw was an erase (AxisColour white) and erase is true.
void Redraw3D(Canvas& canvas, Program& program, bool erase);

// The printer's full redraw: like RedrawAll, in the same order and with the
// same rule for the Shown bytes, without the axis labels.
void PrintAll(Canvas& canvas, Program& program, Rgb axisColour, bool erase);

// Every record marked as drawn in colour (1) or in white (0), as a full
// redraw marks them.
void StoreShown(Document& doc, std::uint8_t shown);

// Paints of the two windows: the axes as the axes buttons say, objects in
// colour.
void PaintDrawing(Canvas& canvas, Program& program);
void Paint3D(Canvas& canvas, Program& program);

// The base centre and/or unit, without drawing.
void ResetViewState(ViewState& view, bool resetCentre, bool resetUnit);
// The base centre and/or unit, then a redraw in colour.
void ResetView(Canvas& canvas, Program& program, bool resetCentre, bool resetUnit);
// The world origin at pixel (px, py), then a redraw in colour.
void SetCentre(Canvas& canvas, Program& program, int px, int py);

// One point drawn as it is, in the drawing window and in the 3D view (a
// point just made).
void DrawPoint(Canvas& canvas, Program& program, const TPointRec& point, bool isPoint);
void DrawConstructionPoint(Canvas& canvas, Program& program, const TPointRec& point, bool isPoint);
void DrawPoint3D(Canvas& canvas, Program& program, const TPointRec& point, bool isPoint);

// "Přímka p je kolmá k průmětně, její průmět je bod.", with the line's name
// as the user reads it: the message for a line whose ground plan is a point.
std::string PerpendicularLineMessage(std::string_view storedName);

// Tells the user of each line that it is perpendicular to the projection
// plane, unless it was told for this line already and the line has not
// changed since.
void ReportPerpendicularLines(Program& program, const PlanPointLines& lines);

// Forgets the reported lines that are gone from the document or have changed,
// so that they are reported again should they come back. Run at the start of
// every full redraw.
void ForgetSettledPerpendicularLines(Program& program);

}  // namespace tekra
