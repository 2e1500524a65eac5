// A construction's phases as a table of named functions: phase k of the
// step state runs the k-th of them with the construction's arguments; a
// phase the construction does not have does nothing.
#pragma once

#include <array>
#include <cstddef>

#include "constructions/step_state.h"
#include "document/document.h"

namespace tekra {

template <typename Call>
using PhaseOf = void (*)(Document&, StepState&, const Call&);

template <typename Call, std::size_t N>
void RunPhase(const std::array<PhaseOf<Call>, N>& phases, Document& doc, StepState& state,
              const Call& call) {
  if (state.phase < 1 || state.phase > static_cast<int>(N)) return;
  phases[static_cast<std::size_t>(state.phase - 1)](doc, state, call);
}

}  // namespace tekra
