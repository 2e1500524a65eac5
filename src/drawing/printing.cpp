/*
 * Paints the page in two steps: the axis cross first, under the objects, then every object with
 * kPrintedLabels and PrintLineLabel.
 */
#include "drawing/printing.h"

#include "drawing/drawing_window.h"

namespace tekra {

PlanPointLines DrawPage(Canvas& canvas, const Document& doc, const ViewState& view) {
  DrawAxisCross(canvas, view);
  return DrawAllObjects(canvas, doc, view, kPrintedLabels, PrintLineLabel);
}

}  // namespace tekra
