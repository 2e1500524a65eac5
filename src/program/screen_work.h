// What a command asks of the two windows once it has changed the program.
// The commands change the program only; the shell (or a test) brings their
// work onto its canvases with PaintOver and does the rest itself: a full
// repaint starts from a white window, a new cursor follows the click mode.
#pragma once

#include <optional>
#include <utility>

#include "drawing/canvas.h"
#include "drawing/view.h"
#include "program/program.h"

namespace tekra {

// What a creation or an editing command changed that the windows show.
struct WindowChanges {
  bool repaint = false;    // both windows are repainted completely
  int newPoint = 0;        // only this new point (index in Points) is drawn onto both windows
  bool clickMode = false;  // the drawing window's cursor follows the new click mode
  friend bool operator==(const WindowChanges&, const WindowChanges&) = default;
};

// One redraw over what the windows show, at the program's view: the drawing
// window with its axes in axisColour (white without erase: the axes stay
// invisible) and, when space, the 3D view with the same erase.
struct RedrawPass {
  Rgb axisColour = kSilver;
  bool erase = true;
  bool space = true;
};

// The work of a view command, in this order: the picture at the view before
// the command painted over in white (the drawing window, and the 3D view when
// eraseSpace), so that nothing of it stays where the new view draws nothing;
// then a redraw over it; then the window changes (the new point drawn by
// PaintOver, the rest by the shell).
struct ScreenWork {
  std::optional<ViewState> eraseAt;
  bool eraseSpace = true;
  std::optional<RedrawPass> over;
  WindowChanges windows;

  // Both windows repainted completely; the cursor follows the click mode
  // when clickMode.
  static ScreenWork Repaint(bool clickMode = false) {
    ScreenWork work;
    work.windows.repaint = true;
    work.windows.clickMode = clickMode;
    return work;
  }
  // The picture at the old view erased, and a redraw over it at the new.
  static ScreenWork Redrawn(std::optional<ViewState> old, RedrawPass pass, bool eraseSpace = true) {
    ScreenWork work;
    work.eraseAt = std::move(old);
    work.eraseSpace = eraseSpace;
    work.over = pass;
    return work;
  }
};

// The erase, the redraw and the new point of work on the two canvases. Run
// right after the command, before anything else changes the document.
void PaintOver(Canvas& drawing, Canvas& space, Program& program, const ScreenWork& work);
// Whether PaintOver draws anything for work.
bool PaintsOver(const ScreenWork& work);

}  // namespace tekra
