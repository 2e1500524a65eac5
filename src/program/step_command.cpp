#include "program/step_command.h"

#include "constructions/continue_construction.h"
#include "constructions/new_records.h"
#include "constructions/step_texts.h"
#include "program/redraw.h"

namespace tekra {

void ShowStepState(Program& program) {
  StepChanges& changes = program.step.changes;
  // A playback that begins locks the commands through the step state
  // itself; one that ends gives back what it locked.
  if (changes.ended) program.offers.PlaybackEnded();
  switch (changes.records) {
    case ConstructionRecords::Unchanged:
      break;
    case ConstructionRecords::Added:
      program.offers.ConstructionRecords(true);
      break;
    case ConstructionRecords::Gone:
      program.offers.ConstructionRecords(false);
      break;
    case ConstructionRecords::Recount:
      program.offers.ConstructionRecords(AnyConstructionRecord(program.doc()));
      break;
  }
  changes = StepChanges{};
  // A construction is one command for undo from its start to its end.
  if (!program.step.waiting) program.doc().ActionLog.EndCommand();
  UpdateCommands(program);
}

ScreenWork StepCommand(Program& program) {
  StepState& step = program.step;
  step.topic.performed = 0;
  if (step.phase == 0) {
    EndWaiting(step);
    ShowStepState(program);
    return ScreenWork::Repaint();
  }
  // A phase may take objects out again; the windows are repainted from
  // white afterwards. What the phase copies from the records it finds them
  // marked as erased, as the erase before a redraw leaves them.
  StoreShown(program.doc(), 0);
  ++step.phase;
  program.unsaved = true;
  const Refused failed = AllOrNothing(program.doc(), step, [&] {
    ContinueConstruction(program.doc(), program.step);
    return Refused{};
  });
  if (failed) {
    step.phase = 0;
    EndWaiting(step);
    program.Say().Error(failed->message);
  } else {
    // A playback that ended has run its last phase.
    step.topic.performed = step.waiting ? step.phase : PhaseCount(step.kind, step.topic.drive);
  }
  ShowStepState(program);
  return ScreenWork::Repaint();
}

}  // namespace tekra
