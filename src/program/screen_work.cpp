#include "program/screen_work.h"

#include <utility>

#include "program/create_point.h"
#include "program/highlight.h"
#include "program/redraw.h"

namespace tekra {

void PaintOver(Canvas& drawing, Canvas& space, Program& program, const ScreenWork& work) {
  if (work.eraseAt) {
    // The old picture is erased at the view it was drawn at; the view the
    // command chose comes back for the redraw.
    // The highlight, wider and bolder than what lies under it, is erased
    // too.
    ViewState now = std::exchange(program.view, *work.eraseAt);
    RedrawAll(drawing, program, kWhite, true);
    if (program.highlight)
      DrawHighlighted(drawing, program.doc(), program.view, *program.highlight, kWhite);
    if (work.eraseSpace) {
      Redraw3D(space, program, true);
      if (program.highlight)
        DrawHighlighted3D(space, program.doc(), program.view, program.view3d, *program.highlight,
                          kWhite);
    }
    program.view = std::move(now);
  }
  if (work.over) {
    RedrawAll(drawing, program, work.over->axisColour, work.over->erase);
    if (work.over->space) Redraw3D(space, program, work.over->erase);
    if (program.highlight) {
      DrawHighlighted(drawing, program.doc(), program.view, *program.highlight);
      if (work.over->space)
        DrawHighlighted3D(space, program.doc(), program.view, program.view3d, *program.highlight);
    }
  }
  if (work.windows.newPoint != 0) DrawNewPoint(drawing, space, program, work.windows.newPoint);
}

bool PaintsOver(const ScreenWork& work) {
  return work.eraseAt || work.over || work.windows.newPoint != 0;
}

}  // namespace tekra
