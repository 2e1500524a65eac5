/*
 * Carries out one mouse press according to the view's click mode. NewCentre moves the centre to
 * the press and marks the drawing redrawn. PlacePoint converts the press to world coordinates and
 * completes a pending point placement. ChooseSide converts the press the same way, then uses the
 * pick direction to put the point on one side of the segment's start. In every mode the click mode
 * returns to none, and any placement still pending is dropped.
 */
#include "program/drawing_click.h"

#include "program/command_rule.h"
#include "program/highlight.h"
#include "program/placement.h"
#include "program/redraw.h"

namespace tekra {

ClickResult ClickInDrawing(Canvas& canvas, Program& program, int px, int py) {
  ViewState& v = program.view;
  ClickResult result = ClickResult::Nothing;
  switch (v.clickMode) {
    case ClickMode::None:
      break;
    case ClickMode::NewCentre:
      RedrawAll(canvas, program, kWhite, true);
      // The highlight is drawn once in white before SetCentre and once in its own colour after it.
      if (program.highlight) DrawHighlighted(canvas, program.doc(), v, *program.highlight, kWhite);
      SetCentre(canvas, program, px, py);
      if (program.highlight) DrawHighlighted(canvas, program.doc(), v, *program.highlight);
      result = ClickResult::Redrawn;
      break;
    case ClickMode::PlacePoint: {
      ScreenToWorld(v, px, py);
      // Direction and offset are passed as default values because a plain placement has neither.
      SetCursorPoint(v, v.CursorPoint, Real48(), Real48(), Real48(), Real48());
      // A placement tied to a segment is not completed here: it waits for ChooseSide and is
      // dropped at the end of this function.
      if (program.placement && !program.placement->segment &&
          CompletePlacement(program, v.CursorPoint))
        result = ClickResult::PointPlaced;
      break;
    }
    case ClickMode::ChooseSide: {
      ScreenToWorld(v, px, py);
      SetCursorPoint(v, v.CursorPoint, v.PickDirX, v.PickDirY, v.PickOffsetX, v.PickOffsetY);
      if (!program.placement || !program.placement->segment) break;
      const TSegmentRec& s = *program.placement->segment;
      const long double dx = v.PickDirX, dy = v.PickDirY;
      const long double sx = s.A.X, sy = s.A.Y;
      const long double norm = dx * dx + dy * dy;
      // Which side of the perpendicular through the start the click lies on;
      // a click on it takes the plus side.
      const long double t =
          norm == 0 ? 0
                    : ToReal48(((v.CursorPoint.X - sx) * dx + (v.CursorPoint.Y - sy) * dy) / norm);
      const long double sign = t >= 0 ? 1 : -1;
      v.CursorPoint.X = Real48(sx + sign * v.PickOffsetX);
      v.CursorPoint.Y = Real48(sy + sign * v.PickOffsetY);
      if (CompletePlacement(program, v.CursorPoint)) result = ClickResult::PointPlaced;
      break;
    }
  }
  v.clickMode = ClickMode::None;
  // Any placement still pending at this point is discarded, and the commands are updated to match.
  if (program.placement) {  // the click fell outside or was refused
    program.placement.reset();
    UpdateCommands(program);
  }
  return result;
}

}  // namespace tekra
