// The step command and how the main window shows the step state: the step
// command is there and the object and editing commands are locked exactly
// while a construction waits for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "constructions/step_state.h"
#include "program/program.h"
#include "program/screen_work.h"

namespace tekra {

// Takes what the construction calls since the last time did to the step
// state into the program's offers: a playback that ended gives back what it
// locked, and "Smaž pomocnou konstrukci" follows the construction's records;
// then the commands follow (a waiting construction locks them by itself).
// Run after every call of a construction. Derived names the construction
// found taken and stored primed are told as information (RenamedText).
void ShowStepState(Program& program);

// What the user is told about derived names stored in a primed form, those
// of records still in the drawing: "Jméno (K) již existuje, konstrukce
// použila (K')." or, for several, "Jména již existují, konstrukce použila
// jiná: (K) → (K'), Ko → K'o."; nothing when there are none.
std::optional<std::string> RenamedText(const Document& doc,
                                       const std::vector<RenamedRecord>& renamed);

// "Krokuj" / "Krok za krokem": the next phase; both windows are to be
// repainted.
// A construction interrupted by opening a drawing (the phase counter was
// reset with the drawing) is not continued on the new drawing: the press
// only takes the step command away. Should a phase find no room in a table,
// the document and the step state stay as they were before that phase, the
// playback ends and the reason is shown. The step state notes which phase
// the press ran (see PerformedStepText).
ScreenWork StepCommand(Program& program);

}  // namespace tekra
