/*
 * Copies the step state with a StepArgs of its own on the heap, tracks waiting for the step
 * command, and wraps a document operation so that a refusal also puts the step state back.
 */
#include "constructions/step_state.h"

namespace tekra {

StepState::StepState(const StepState& other)
    : kind(other.kind),
      phase(other.phase),
      waiting(other.waiting),
      args(std::make_unique<StepArgs>(*other.args)),
      changes(other.changes),
      topic(other.topic) {}

StepState& StepState::operator=(const StepState& other) {
  if (this == &other) return *this;
  kind = other.kind;
  phase = other.phase;
  waiting = other.waiting;
  *args = *other.args;
  changes = other.changes;
  topic = other.topic;
  return *this;
}

void BeginWaiting(StepState& step) {
  step.waiting = true;
}

void EndWaiting(StepState& step) {
  step.waiting = false;
  step.changes.ended = true;
}

void NoteConstructionRecords(StepState& step, ConstructionRecords what) {
  step.changes.records = what;
}

Refused AllOrNothing(Document& doc, StepState& step, const std::function<Refused()>& operation) {
  // A deep copy: the copy constructor gives it its own StepArgs, so the restore puts the arguments
  // back too.
  const StepState before = step;
  Refused refused = AllOrNothing(doc, operation);
  if (refused) step = before;
  return refused;
}

}  // namespace tekra
