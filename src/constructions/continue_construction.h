// The step command: each press runs the next phase of the construction that
// waits for it.
#pragma once

#include "program/main_commands.h"
#include "program/program.h"

namespace tekra {

// Runs the phase Document::StepNumber of the construction Document::StepKind
// with the arguments kept in StepArgs. Kinds without a construction do
// nothing, and so does a phase the construction does not have.
void ContinueConstruction(Program& program);

// "Krokuj" / "Krok za krokem": the drawing erased, the next phase, both
// windows repainted.
// A construction interrupted by opening a drawing (the phase counter was
// reset with the document) is not continued on the new drawing: the press
// only takes the step command away. Should a phase find no room in a table,
// the document stays as it was before that phase, the playback ends and the
// reason is shown.
void StepCommand(Program& program, WindowHost& host);

}  // namespace tekra
