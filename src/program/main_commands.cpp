#include "program/main_commands.h"

#include <algorithm>

#include "constructions/step_state.h"
#include "document/action_log.h"
#include "drawing/extent.h"
#include "program/edit_commands.h"
#include "program/placement.h"
#include "program/redraw.h"
#include "program/step_command.h"

namespace tekra {

namespace {

// The unit changed by step; 10 is the smallest unit: there reducing becomes
// unavailable.
void ZoomBy(Program& program, int step) {
  SetZoomStep(program.view, step);
  ApplyZoomStep(program.view);
  UpdateCommands(program);
}

// The old picture erased in both windows, the new view drawn with silver
// axes.
ScreenWork RedrawnAtNewView(const ViewState& old) {
  return ScreenWork::Redrawn(old, RedrawPass{});
}

}  // namespace

ScreenWork GiveUpPlacement(Program& program) {
  ScreenWork work;
  work.windows.repaint = CancelPendingPlacement(program);
  work.windows.clickMode = true;
  return work;
}

ScreenWork EnlargeUnit(Program& program) {
  const ViewState old = program.view;
  ZoomBy(program, +10);
  return RedrawnAtNewView(old);
}

ScreenWork ReduceUnit(Program& program) {
  if (program.view.Unit <= kSmallestUnit) return {};
  const ViewState old = program.view;
  ZoomBy(program, -10);
  return RedrawnAtNewView(old);
}

ScreenWork DefaultCross(Program& program) {
  const ViewState old = program.view;
  ResetViewState(program.view, true, true);
  UpdateCommands(program);
  return RedrawnAtNewView(old);
}

ScreenWork DefaultUnit(Program& program) {
  const ViewState old = program.view;
  ResetViewState(program.view, false, true);
  UpdateCommands(program);
  return RedrawnAtNewView(old);
}

ScreenWork DefaultCentre(Program& program) {
  // The 3D view does not depend on the centre: only the drawing window
  // changes.
  const ViewState old = program.view;
  ResetViewState(program.view, true, false);
  RedrawPass drawingOnly;
  drawingOnly.space = false;
  return ScreenWork::Redrawn(old, drawingOnly, false);
}

ScreenWork OtherCentre(Program& program) {
  ScreenWork work = GiveUpPlacement(program);
  program.view.clickMode = ClickMode::NewCentre;
  return work;
}

ScreenWork ShowEverything(Program& program) {
  const ViewState old = program.view;
  if (const auto box = DrawingBox(program.doc()))
    FitViewToBox(program.view, *box);
  else
    ResetViewState(program.view, true, true);
  UpdateCommands(program);
  return RedrawnAtNewView(old);
}

ScreenWork ZoomAtCursor(Program& program, int px, int py, int notches) {
  const ViewState old = program.view;
  // The wheel enlarges up to the largest unit; a unit beyond it (reached by
  // "Zvětšit") is only made smaller.
  long double wanted =
      static_cast<long double>(old.Unit) + static_cast<long double>(notches) * kZoomStep;
  if (notches > 0) wanted = std::min<long double>(wanted, std::max(old.Unit, kLargestUnit));
  wanted = std::max<long double>(wanted, kSmallestUnit);
  if (static_cast<int>(wanted) == old.Unit) return {};
  ZoomAtPixel(program.view, px, py, static_cast<int>(wanted));
  UpdateCommands(program);
  return RedrawnAtNewView(old);
}

ScreenWork MoveCentreBy(Program& program, int dx, int dy) {
  if (dx == 0 && dy == 0) return {};
  const ViewState old = program.view;
  // Far beyond any window, as PixelOf holds its pixels.
  constexpr long long kLimit = 1 << 29;
  program.view.CentreX =
      static_cast<int>(std::clamp<long long>(old.CentreX + 0LL + dx, -kLimit, kLimit));
  program.view.CentreY =
      static_cast<int>(std::clamp<long long>(old.CentreY + 0LL + dy, -kLimit, kLimit));
  // As for the base centre: the 3D view does not depend on it.
  RedrawPass drawingOnly;
  drawingOnly.space = false;
  return ScreenWork::Redrawn(old, drawingOnly, false);
}

ScreenWork ShowAxes(Program& program) {
  program.commands.SetAxesShown(true);
  UpdateCommands(program);
  return ScreenWork::Redrawn(std::nullopt, RedrawPass{});
}

ScreenWork HideAxes(Program& program) {
  program.commands.SetAxesShown(false);
  UpdateCommands(program);
  // White axes over the silver ones, objects in colour.
  RedrawPass whiteAxes;
  whiteAxes.axisColour = kWhite;
  whiteAxes.erase = false;
  return ScreenWork::Redrawn(std::nullopt, whiteAxes);
}

ScreenWork ToggleAxesFromMenu(Program& program) {
  return program.commands.AxesShown() ? HideAxes(program) : ShowAxes(program);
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

ScreenWork UndoCommand(Program& program) {
  // A point still waiting for its click is the newest action: giving it up
  // is the undo.
  if (CancelPendingPlacement(program)) return ScreenWork::Repaint(true);
  UndoLastAction(program);
  return ScreenWork::Repaint();
}

ScreenWork DeleteConstructionCommand(Program& program) {
  ScreenWork work = GiveUpPlacement(program);
  DeleteConstruction(program);
  work.windows.repaint = true;
  return work;
}

ScreenWork DeleteAllCommand(Program& program) {
  ScreenWork work = GiveUpPlacement(program);
  // A construction waiting for the step command has nothing left to
  // continue: the playback ends and the commands it locked come back.
  if (program.step.phase != 0 || program.step.waiting) {
    program.step.phase = 0;
    EndWaiting(program.step);
    ShowStepState(program);
  }
  DeleteAll(program);
  work.windows.repaint = true;
  return work;
}

ScreenWork RedoCommand(Program& program) {
  // Whatever is new since the removal (a point waiting for its click
  // included) has already made the removed things impossible to bring back.
  if (!BringBackRemoved(program)) return {};
  return ScreenWork::Repaint();
}

}  // namespace tekra
