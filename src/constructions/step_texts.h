// What the step command shows while a construction waits for it: one line
// of Czech for the phase just performed, with the number of the phase, how
// many the playback has, and the names of the objects it works on.
#pragma once

#include <cstdint>
#include <string>

#include "constructions/step_state.h"

namespace tekra {

// How many phases a playback of construction kind has when its dialog
// drives it so: with "Jen výsledek" the clean-up phase counts too. 0 for a
// kind that is no construction.
int PhaseCount(std::int32_t kind, DriveMode drive);

// "Krok 2 z 5: sklopení bodu A kolem půdorysu přímky p do polohy (A)": the
// description of phase `phase` of the construction the step state names,
// with the names of its topic; empty for a phase the playback does not have.
std::string PhaseText(const StepState& state, int phase);

// The description of the phase a waiting construction has just performed;
// empty when nothing waits.
std::string WaitingStepText(const StepState& state);

// The description of the phase the last press of the step command ran (the
// last phase when the press ended the playback); empty when it ran none.
std::string PerformedStepText(const StepState& state);

}  // namespace tekra
