// The step command: each press runs the next phase of the construction that
// waits for it.
#pragma once

#include <functional>

#include "program/creation.h"
#include "program/main_commands.h"
#include "program/program.h"

namespace tekra {

// Runs the phase StepState::phase of the construction StepState::kind with
// the arguments kept in StepArgs. Kinds without a construction do
// nothing, and so does a phase the construction does not have.
void ContinueConstruction(Program& program);

// Plays a whole construction on a copy of the document (with a copy of the
// step state): start makes its first call, then the step command's
// presses follow until the playback ends. A table that would overflow in any
// phase, or a value out of range, shows here as the refusal, before the real
// document is touched.
Refused PlayOnCopy(const Document& doc, const StepState& step,
                   const std::function<void(Program&)>& start);

}  // namespace tekra
