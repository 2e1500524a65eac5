#include "constructions/step_state.h"

namespace tekra {

StepState::StepState(const StepState& other)
    : kind(other.kind),
      phase(other.phase),
      waiting(other.waiting),
      args(std::make_unique<StepArgs>(*other.args)),
      changes(other.changes) {}

StepState& StepState::operator=(const StepState& other) {
  if (this == &other) return *this;
  kind = other.kind;
  phase = other.phase;
  waiting = other.waiting;
  *args = *other.args;
  changes = other.changes;
  return *this;
}

void BeginWaiting(StepState& step) {
  step.waiting = true;
  step.changes.began = true;
}

void EndWaiting(StepState& step) {
  step.waiting = false;
  // An end undoes everything a begin before it showed.
  step.changes.ended = true;
  step.changes.began = false;
}

void NoteConstructionRecords(StepState& step, ConstructionRecords what) {
  step.changes.records = what;
}

Refused AllOrNothing(Document& doc, StepState& step, const std::function<Refused()>& operation) {
  const StepState before = step;
  Refused refused = AllOrNothing(doc, operation);
  if (refused) step = before;
  return refused;
}

}  // namespace tekra
