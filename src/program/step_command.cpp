#include "program/step_command.h"

#include "constructions/continue_construction.h"
#include "constructions/new_records.h"
#include "program/redraw.h"

namespace tekra {

void ShowStepState(Program& program) {
  CommandState& commands = program.commands;
  StepChanges& changes = program.step.changes;
  if (changes.ended) {
    commands.Disable({Control::KrokSpeedBtn, Control::KrokKrok});
    commands.UnlockCommands();
  }
  if (changes.began) {
    commands.Enable({Control::KrokSpeedBtn, Control::KrokKrok});
    commands.LockCommands();
  }
  switch (changes.records) {
    case ConstructionRecords::Unchanged:
      break;
    case ConstructionRecords::Added:
      commands.Enable({Control::SmazKonstrSpeedBtn, Control::SmazKonstr});
      break;
    case ConstructionRecords::Gone:
      commands.Disable({Control::SmazKonstrSpeedBtn, Control::SmazKonstr});
      break;
    case ConstructionRecords::Recount: {
      const bool any = AnyConstructionRecord(program.doc());
      commands.SetEnabled(Control::SmazKonstrSpeedBtn, any);
      commands.SetEnabled(Control::SmazKonstr, any);
      break;
    }
  }
  changes = StepChanges{};
}

void StepCommand(Program& program, WindowHost& host) {
  StepState& step = program.step;
  if (step.phase == 0) {
    EndWaiting(step);
    ShowStepState(program);
    host.RepaintBoth();
    return;
  }
  // A phase may take objects out again: everything is drawn in white
  // first, so that what is gone does not stay on the screen.
  RedrawAll(host.DrawingCanvas(), program, kWhite, true);
  Redraw3D(host.SpaceCanvas(), program, true);
  ++step.phase;
  const Refused failed = AllOrNothing(program.doc(), step, [&] {
    ContinueConstruction(program.doc(), program.step);
    return Refused{};
  });
  if (failed) {
    step.phase = 0;
    EndWaiting(step);
    program.Say().Error(failed->message);
  }
  ShowStepState(program);
  host.RepaintBoth();
}

}  // namespace tekra
