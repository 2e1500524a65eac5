// A point that waits for a click in the drawing window: the point dialog's
// "Kurzorem" and the segment dialog's size modes store their records at OK
// and leave the position to the next click. When the user turns to something
// else instead (another dialog), the placement is abandoned and nothing of it
// stays behind.
#pragma once

#include "program/program.h"

namespace tekra {

// Whether the next click would complete a prepared point (and segment).
bool PlacementPending(const Program& program);

// Abandons a placement that still waits for its click: the prepared point
// and, for a segment, the prepared segment are removed with their log
// entries; a default point letter that the point had taken is offered again;
// the click mode returns to none. When the log is then empty the commands
// that act on it are disabled, as after an undo. Returns whether anything
// was removed (the windows then want a repaint).
bool CancelPendingPlacement(Program& program);

}  // namespace tekra
