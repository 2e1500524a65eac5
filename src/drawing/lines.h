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
#include "drawing/coincidence.h"
#include "drawing/view.h"

namespace tekra {

// A line perpendicular to the projection plane: its ground plan is a single
// point, drawn as such. The drawing hands these back so that the user can be
// told.
struct PlanPointLine {
  std::string name;    // as stored
  bool isLine = true;  // Lines, or TraceLines
  friend bool operator==(const PlanPointLine&, const PlanPointLine&) = default;
};
using PlanPointLines = std::vector<PlanPointLine>;

// A routine that writes a line's label, as DrawLineLabel does on screen; the
// printed page has its own, with other fonts and offsets.
using LineLabelRoutine = void (*)(Canvas& canvas, const Coincidences& rows, int x, int y,
                                  std::string_view name, bool isLine);

// The label of a line with its top left at (x, y), after the labels of the
// earlier lines with the same ground plan. name is the stored name.
void DrawLineLabel(Canvas& canvas, const Coincidences& rows, int x, int y, std::string_view name,
                   bool isLine);
// The same on the printed page.
void PrintLineLabel(Canvas& canvas, const Coincidences& rows, int x, int y, std::string_view name,
                    bool isLine);

// Draws a record of Lines (isLine) or of TraceLines in the drawing window (or
// on the printed page, with its label routine). True when its ground plan is
// a point.
bool DrawLine(Canvas& canvas, const Coincidences& rows, const ViewState& view, const TLineRec& line,
              bool isLine, LineLabelRoutine label = DrawLineLabel);

// Draws the line through pixel (sx, sy) with pixel direction (dx, dy) across
// a width x height window and writes its label with the given routine. A
// direction (0, 0) means the line runs along the direction of projection and
// its image is the one pixel (sx, sy): it is drawn as a dot in a small ring
// there (DrawEndOnLine) with the label above to the right, and the result is
// true.
bool ClipAndDrawLine(Canvas& canvas, const Coincidences& rows, int width, int height, int sx,
                     int sy, long double dx, long double dy, std::string_view name, bool isLine,
                     LineLabelRoutine label = DrawLineLabel);

// The earlier records of Lines and the records of TraceLines whose ground
// plans coincide with the line's (for a record of TraceLines: every line and
// the earlier trace lines), in table order; at most 50.
std::vector<const TLineRec*> CoincidentLines(const Document& doc, const TLineRec& line);

}  // namespace tekra
