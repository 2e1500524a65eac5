// The step command: each press runs the next phase of the construction that
// waits for it.
#pragma once

#include <functional>

#include "program/creation.h"
#include "program/main_commands.h"
#include "program/program.h"

namespace tekra {

// Runs the phase Document::StepNumber of the construction Document::StepKind
// with the arguments kept in StepArgs. Kinds without a construction do
// nothing, and so does a phase the construction does not have.
void ContinueConstruction(Program& program);

// Plays a whole construction on a copy of the document (with a copy of the
// commands' state): start makes its first call, then the step command's
// presses follow until the playback ends. A table that would overflow in any
// phase, or a value out of range, shows here as the refusal, before the real
// document is touched.
Refused PlayOnCopy(const Document& doc, const CommandState& commands,
                   const std::function<void(Program&)>& start);

// "Krokuj" / "Krok za krokem": the drawing erased, the next phase, both
// windows repainted.
// A construction interrupted by opening a drawing (the phase counter was
// reset with the document) is not continued on the new drawing: the press
// only takes the step command away. Should a phase find no room in a table,
// the document stays as it was before that phase, the playback ends and the
// reason is shown.
void StepCommand(Program& program, WindowHost& host);

}  // namespace tekra
