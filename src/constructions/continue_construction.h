// What the step command runs: the next phase of the construction that waits
// for it; and a whole playback on a copy, to see beforehand whether it can
// be made.
#pragma once

#include <functional>

#include "constructions/step_state.h"
#include "document/document.h"

namespace tekra {

// Runs the phase StepState::phase of the construction StepState::kind with
// the arguments kept in StepArgs. Kinds without a construction do
// nothing, and so does a phase the construction does not have.
void ContinueConstruction(Document& doc, StepState& state);

// Plays a whole construction on a copy of the document (with a copy of the
// step state): start makes its first call, then the step command's
// presses follow until the playback ends. A table that would overflow in any
// phase, or a value out of range, shows here as the refusal, before the real
// document is touched.
Refused PlayOnCopy(const Document& doc, const StepState& step,
                   const std::function<void(Document&, StepState&)>& start);

}  // namespace tekra
