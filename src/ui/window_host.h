// The two drawing windows as the main window and the dialogs reach them:
// their canvases, a full repaint, the cursor. ShowWork brings what a command
// or a creation returned onto them.
#pragma once

#include "drawing/canvas.h"
#include "program/program.h"
#include "program/screen_work.h"

namespace tekra {

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // The canvases of the drawing window and the 3D view; drawing on them is
  // seen at once.
  virtual Canvas& DrawingCanvas() = 0;
  virtual Canvas& SpaceCanvas() = 0;
  // Both windows repainted completely, each by its own paint handler.
  virtual void RepaintBoth() = 0;
  // The drawing window's cursor follows the click mode.
  virtual void ClickModeChanged() = 0;
  // A command or a dialog's OK has ended: what shows the drawing's objects
  // follows.
  virtual void CommandDone() {}
};

// The work in its order: what is painted over the windows, the cursor, a
// full repaint.
void ShowWork(WindowHost& host, Program& program, const ScreenWork& work);
void ShowWork(WindowHost& host, Program& program, const WindowChanges& windows);

}  // namespace tekra
