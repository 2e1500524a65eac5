// A mouse press in the drawing window, as the click mode set by a command or
// a dialog wants it.
#pragma once

#include "drawing/canvas.h"
#include "program/program.h"

namespace tekra {

enum class ClickResult { Nothing, Redrawn, PointPlaced };

// A mouse press at (px, py) in the drawing window. Afterwards the click mode
// is none. PointPlaced means the document changed and both windows want a
// full repaint.
ClickResult ClickInDrawing(Canvas& canvas, Program& program, int px, int py);

}  // namespace tekra
