// A construction's phases as a table of named functions: phase k of the
// step state runs the k-th of them with the construction's arguments; a
// phase the construction does not have does nothing.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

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

// The description of every phase of a construction, one line of Czech each,
// in the order of its phase table. A word in braces stands for a name of
// what the playback works on (StepTopic): {bod} the point, {přímka} the
// line, {rovina} and {rovina2} the planes, {jméno} the result.
using PhaseTexts = std::span<const std::string_view>;

// The clean-up phase of "Jen výsledek" step by step.
inline constexpr std::string_view kCleanUpText =
    "odstranění pomocné konstrukce, zůstává jen výsledek";

}  // namespace tekra
