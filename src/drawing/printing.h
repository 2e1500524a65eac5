// The drawing on the printed page: the same axes and objects as the drawing
// window at the same centre and unit, with the page's own label fonts and no
// axis labels.
#pragma once

#include "drawing/canvas.h"
#include "program/program.h"

namespace tekra {

// The printer's full redraw: like RedrawAll, in the same order and with the
// same rule for the Shown bytes.
void PrintAll(Canvas& canvas, Program& program, Rgb axisColour, bool erase);

}  // namespace tekra
