// The commands of the main window that act on the view, the mode and the
// document, as sequences over both drawing windows. The shell supplies the
// windows through WindowHost and mirrors the command state onto its widgets.
#pragma once

#include "drawing/canvas.h"
#include "program/program.h"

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
};

// Gives up a point that still waits for its click (see placement.h), so that
// another command never leaves it half-made; every command that changes the
// document or the click mode runs it first.
void GiveUpPlacement(Program& program, WindowHost& host);

// View commands.
void EnlargeUnit(Program& program, WindowHost& host);
void ReduceUnit(Program& program, WindowHost& host);
void DefaultCross(Program& program, WindowHost& host);
void DefaultUnit(Program& program, WindowHost& host);
void DefaultCentre(Program& program, WindowHost& host);
void OtherCentre(Program& program, WindowHost& host);

// Axes: the two toolbar buttons and the menu item that offers the opposite.
void ShowAxes(Program& program, WindowHost& host);
void HideAxes(Program& program, WindowHost& host);
void ToggleAxesFromMenu(Program& program, WindowHost& host);

// Modes: a toolbar button also enables or disables the plane button; a menu
// item moves the check mark and puts the button down without its command.
void ModeButtonPressed(Program& program, DrawingMode mode);
void ModeMenuChosen(Program& program, DrawingMode mode);

// Editing commands.
void UndoCommand(Program& program, WindowHost& host);
void DeleteConstructionCommand(Program& program, WindowHost& host);
void DeleteAllCommand(Program& program, WindowHost& host);

}  // namespace tekra
