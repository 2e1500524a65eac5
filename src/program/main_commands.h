// The commands of the main window that act on the view, the mode and the
// document. Each changes the program and returns what the windows must show
// (see screen_work.h); the shell shows it and mirrors the command state onto
// its widgets.
#pragma once

#include "program/program.h"
#include "program/screen_work.h"

namespace tekra {

// Gives up a point that still waits for its click (see placement.h), so that
// another command never leaves it half-made; every command that changes the
// document or the click mode runs it first.
ScreenWork GiveUpPlacement(Program& program);

// View commands.
ScreenWork EnlargeUnit(Program& program);
ScreenWork ReduceUnit(Program& program);
ScreenWork DefaultCross(Program& program);
ScreenWork DefaultUnit(Program& program);
ScreenWork DefaultCentre(Program& program);
ScreenWork OtherCentre(Program& program);

// The view fitted to the drawing, and the view moved by the mouse.
// "Zobrazit vše": the centre and unit that bring every object into the
// drawing window, within the limits of the unit; an empty drawing gets the
// base centre and unit.
ScreenWork ShowEverything(Program& program);
// The wheel: the unit changed by notches zoom steps (up enlarges), within
// the limits of the unit, with the world point under the pixel (px, py)
// kept at that pixel. Nothing to do at a limit.
ScreenWork ZoomAtCursor(Program& program, int px, int py, int notches);
// Dragging: the centre moved by (dx, dy) pixels.
ScreenWork MoveCentreBy(Program& program, int dx, int dy);

// Axes: the two toolbar buttons and the menu item that offers the opposite.
ScreenWork ShowAxes(Program& program);
ScreenWork HideAxes(Program& program);
ScreenWork ToggleAxesFromMenu(Program& program);

// Modes: a toolbar button also enables or disables the plane button; a menu
// item moves the check mark and puts the button down without its command.
void ModeButtonPressed(Program& program, DrawingMode mode);
void ModeMenuChosen(Program& program, DrawingMode mode);

// Editing commands.
ScreenWork UndoCommand(Program& program);
ScreenWork DeleteConstructionCommand(Program& program);
ScreenWork DeleteAllCommand(Program& program);
// "Obnov smazané": brings back what the newest undo, delete construction or
// delete all removed; nothing when there is nothing to bring back.
ScreenWork RedoCommand(Program& program);

}  // namespace tekra
