// Lines and their labels. A line is infinite, so what is drawn is the part of
// its projection that crosses the window: from the edge where it enters to
// the edge where it leaves, with the name written near the entry. Names carry
// the notation of cotated projection: p with subscript 1, a rotated line with
// subscript 0, a contour line h(3)&a as h, subscript 1, raised alpha and
// (3), the trace line p&a of a plane as p with a raised alpha; lines with the
// same ground plan are labelled in one row joined by "=".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "drawing/canvas.h"
#include "program/program.h"

namespace tekra {

// "Přímka p je kolmá k průmětně, její průmět je bod.", with the line's name
// as the user reads it: the message for a line whose ground plan is a point.
std::string PerpendicularLineMessage(std::string_view storedName);

// A routine that writes a line's label, as DrawLineLabel does on screen; the
// printed page has its own, with other fonts and offsets.
using LineLabelRoutine = void (*)(Canvas& canvas, const Document& doc, int x, int y,
                                  std::string_view name, bool isLine);

// The label of a line with its top left at (x, y), after the labels of the
// earlier lines with the same ground plan. name is the stored name.
void DrawLineLabel(Canvas& canvas, const Document& doc, int x, int y, std::string_view name,
                   bool isLine);
// The same on the printed page.
void PrintLineLabel(Canvas& canvas, const Document& doc, int x, int y, std::string_view name,
                    bool isLine);

// Draws a record of Lines (isLine) or of TraceLines in the drawing window (or
// on the printed page, with its label routine).
void DrawLine(Canvas& canvas, Program& program, const TLineRec& line, bool isLine,
              LineLabelRoutine label = DrawLineLabel);

// Draws the line through pixel (sx, sy) with pixel direction (dx, dy) across
// a width x height window and writes its label with the given routine. A
// direction (0, 0) means the line runs along the direction of projection and
// its image is the one pixel (sx, sy): it is drawn as a dot in a small ring
// there (DrawEndOnLine) with the label above to the right. For a ground plan (a line perpendicular
// to the projection plane) the user is also told, once (ReportPerpendicularLine); a line along the
// viewing direction of the 3D view is only drawn so.
void ClipAndDrawLine(Canvas& canvas, Program& program, int width, int height, int sx, int sy,
                     long double dx, long double dy, std::string_view name, bool isLine,
                     LineProjection projection = LineProjection::Plan,
                     LineLabelRoutine label = DrawLineLabel);

// The earlier records of Lines and the records of TraceLines whose ground
// plans coincide with the line's (for a record of TraceLines: every line and
// the earlier trace lines), in table order; at most 50.
std::vector<const TLineRec*> CoincidentLines(const Document& doc, const TLineRec& line);

// Tells the user that the named line is perpendicular to the projection
// plane, unless it was told for this line already and the line has not
// changed since: the drawing window, the 3D view and the printed page all
// draw its ground plan, and every redraw would repeat it.
void ReportPerpendicularLine(Program& program, std::string_view name, bool isLine);

// Forgets the reported lines that are gone from the document or have changed,
// so that they are reported again should they come back. Run at the start of
// every full redraw.
void ForgetSettledPerpendicularLines(Program& program);

}  // namespace tekra
