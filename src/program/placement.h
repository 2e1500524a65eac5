// A point that waits for a click in the drawing window: the point dialog's
// "Kurzorem" and the segment dialog's size modes check everything at OK and
// store their records only when the click gives the position. When the user
// turns to something else instead (another dialog, Esc, undo), the
// placement is abandoned and the drawing stays as it was before the OK.
#pragma once

#include "program/program.h"

namespace tekra {

// Whether the next click would complete a prepared point (and segment).
bool PlacementPending(const Program& program);

// Abandons a placement that still waits for its click; the click mode
// returns to none. Nothing was stored for it, so the drawing, its log, the
// commands and the offered names stay as they are. Returns whether a
// placement was waiting.
bool CancelPendingPlacement(Program& program);

// The click gave the waiting point its place: `placed` is the point as it
// is stored (the prepared point with the clicked position). Stores the
// point and, in the size modes, the segment it ends as one undoable action,
// and makes the commands that now apply available. Returns whether anything
// was stored.
bool CompletePlacement(Program& program, const TPointRec& placed);

}  // namespace tekra
