#include "program/main_commands.h"

#include "constructions/step_state.h"
#include "document/action_log.h"
#include "program/edit_commands.h"
#include "program/placement.h"
#include "program/redraw.h"
#include "program/step_command.h"

namespace tekra {

namespace {

// Everything in white at the old view, in both windows.
void EraseBoth(Program& program, WindowHost& host) {
  RedrawAll(host.DrawingCanvas(), program, kWhite, true);
  Redraw3D(host.SpaceCanvas(), program, true);
}

// The unit changed by step, before the redraw in colour. 10 is the smallest
// unit: there reducing becomes unavailable.
void ZoomBy(Program& program, int step) {
  SetZoomStep(program.view, step);
  ApplyZoomStep(program.view);
  UpdateCommands(program);
}

}  // namespace

void GiveUpPlacement(Program& program, WindowHost& host) {
  if (CancelPendingPlacement(program)) host.RepaintBoth();
  host.ClickModeChanged();
}

void EnlargeUnit(Program& program, WindowHost& host) {
  EraseBoth(program, host);
  ZoomBy(program, +10);
  RedrawAll(host.DrawingCanvas(), program, kSilver, true);
  Redraw3D(host.SpaceCanvas(), program, true);
  UpdateCommands(program);
}

void ReduceUnit(Program& program, WindowHost& host) {
  if (program.view.Unit <= kSmallestUnit) return;
  EraseBoth(program, host);
  ZoomBy(program, -10);
  RedrawAll(host.DrawingCanvas(), program, kSilver, true);
  Redraw3D(host.SpaceCanvas(), program, true);
}

void DefaultCross(Program& program, WindowHost& host) {
  EraseBoth(program, host);
  ResetView(host.DrawingCanvas(), program, true, true);
  Redraw3D(host.SpaceCanvas(), program, true);
  UpdateCommands(program);
}

void DefaultUnit(Program& program, WindowHost& host) {
  EraseBoth(program, host);
  ResetView(host.DrawingCanvas(), program, false, true);
  Redraw3D(host.SpaceCanvas(), program, true);
  UpdateCommands(program);
}

void DefaultCentre(Program& program, WindowHost& host) {
  RedrawAll(host.DrawingCanvas(), program, kWhite, true);
  ResetView(host.DrawingCanvas(), program, true, false);
}

void OtherCentre(Program& program, WindowHost& host) {
  GiveUpPlacement(program, host);
  program.view.clickMode = ClickMode::NewCentre;
  host.ClickModeChanged();
}

void ShowAxes(Program& program, WindowHost& host) {
  program.commands.SetAxesShown(true);
  RedrawAll(host.DrawingCanvas(), program, kSilver, true);
  Redraw3D(host.SpaceCanvas(), program, true);
  UpdateCommands(program);
}

void HideAxes(Program& program, WindowHost& host) {
  program.commands.SetAxesShown(false);
  RedrawAll(host.DrawingCanvas(), program, kWhite, false);
  Redraw3D(host.SpaceCanvas(), program, false);
  UpdateCommands(program);
}

void ToggleAxesFromMenu(Program& program, WindowHost& host) {
  if (program.commands.AxesShown())
    HideAxes(program, host);
  else
    ShowAxes(program, host);
}

void ModeButtonPressed(Program& program, DrawingMode mode) {
  program.commands.SetModeButton(mode);
  program.offers.modeButton = mode;
  UpdateCommands(program);
}

void ModeMenuChosen(Program& program, DrawingMode mode) {
  program.commands.SetCheckedModeItem(mode);
  program.commands.SetModeButton(mode);
}

void UndoCommand(Program& program, WindowHost& host) {
  // A point still waiting for its click is the newest action: giving it up
  // is the undo.
  if (CancelPendingPlacement(program)) {
    host.ClickModeChanged();
    host.RepaintBoth();
    return;
  }
  UndoLastAction(program);
  host.RepaintBoth();
}

void DeleteConstructionCommand(Program& program, WindowHost& host) {
  GiveUpPlacement(program, host);
  DeleteConstruction(program);
  host.RepaintBoth();
}

void DeleteAllCommand(Program& program, WindowHost& host) {
  GiveUpPlacement(program, host);
  // A construction waiting for the step command has nothing left to
  // continue: the playback ends and the commands it locked come back.
  if (program.step.phase != 0 || program.step.waiting) {
    program.step.phase = 0;
    EndWaiting(program.step);
    ShowStepState(program);
  }
  DeleteAll(program);
  host.RepaintBoth();
}

}  // namespace tekra
