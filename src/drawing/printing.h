// The drawing on the printed page: the same axes and objects as the drawing
// window at the same centre and unit, with the page's own label fonts and no
// axis labels.
#pragma once

#include "document/document.h"
#include "drawing/canvas.h"
#include "drawing/lines.h"
#include "drawing/view.h"

namespace tekra {

// The page: the axis cross in AxisColour, then every record as its Shown
// byte says, in the drawing window's order. Returns the lines whose ground
// plan is a point.
PlanPointLines DrawPage(Canvas& canvas, const Document& doc, const ViewState& view);

}  // namespace tekra
