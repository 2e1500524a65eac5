/*
 * Maps a step state's construction kind to its phase templates through a table of functions,
 * counts the phases its drive mode runs, and builds the numbered Czech line for one phase by
 * filling the template's placeholders with the topic's names.
 */
#include "constructions/step_texts.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "constructions/fold.h"
#include "constructions/perpendicular.h"
#include "constructions/planes_intersection.h"
#include "constructions/rotate.h"
#include "constructions/rotate_into_plane.h"
#include "constructions/rotate_plane.h"

namespace tekra {

namespace {

using TextsOf = PhaseTexts (*)();

// The phase descriptions by StepState::kind; kStepNone has none.
constexpr std::array<TextsOf, 9> kTexts = {
    nullptr,                       // kStepNone
    FoldPointPhaseTexts,           // kStepFoldPointOnLine
    RotatePointPhaseTexts,         // kStepRotatePointOnLine
    FoldLinePhaseTexts,            // kStepFoldLine
    RotateLinePhaseTexts,          // kStepRotateLine
    RotatePlanePhaseTexts,         // kStepRotatePlane
    PerpendicularPhaseTexts,       // kStepPerpendicularToPlane
    PlanesIntersectionPhaseTexts,  // kStepPlanesIntersection
    RotateIntoPlanePhaseTexts,     // kStepRotatePointIntoPlane
};
// Fails to compile when a kind is added after kStepRotatePointIntoPlane without a row here.
static_assert(kStepRotatePointIntoPlane + 1 == static_cast<int>(kTexts.size()));

PhaseTexts TextsOfKind(std::int32_t kind) {
  // Negative or unknown kinds and kStepNone give no texts, which PhaseCount turns into 0.
  if (kind < 0 || kind >= static_cast<int>(kTexts.size())) return {};
  const TextsOf texts = kTexts[static_cast<std::size_t>(kind)];
  return texts ? texts() : PhaseTexts{};
}

// The template with every word in braces replaced by its name.
std::string Filled(std::string_view text, const StepTopic& topic) {
  const std::array<std::pair<std::string_view, const std::string*>, 5> names = {{
      {"{bod}", &topic.point},
      {"{přímka}", &topic.line},
      {"{rovina}", &topic.plane},
      {"{rovina2}", &topic.plane2},
      {"{jméno}", &topic.result},
  }};
  std::string out;
  // Scans left to right; a matched placeholder's name is appended without being scanned again, and
  // any other byte, including each byte of a multi-byte character, is copied as it is.
  while (!text.empty()) {
    bool replaced = false;
    for (const auto& [word, name] : names) {
      if (text.starts_with(word)) {
        out += *name;
        text.remove_prefix(word.size());
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      out += text.front();
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace

int PhaseCount(std::int32_t kind, DriveMode drive) {
  const PhaseTexts texts = TextsOfKind(kind);
  if (texts.empty()) return 0;
  // Every construction's last phase is the clean-up of "Jen výsledek".
  const int all = static_cast<int>(texts.size());
  // A kind with 7 texts counts 7 phases with "Jen výsledek" and 6 without it, so the clean-up text
  // is then never shown.
  return LeavesResultOnly(drive) ? all : all - 1;
}

std::string PhaseText(const StepState& state, int phase) {
  const int count = PhaseCount(state.kind, state.topic.drive);
  // Phase 0, which topic.performed holds when no phase ran, gives the empty text.
  if (phase < 1 || phase > count) return {};
  const PhaseTexts texts = TextsOfKind(state.kind);
  // Phases count from 1 and the texts from 0: phase 2 of 6 reads "Krok 2 z 6: " followed by the
  // second template, filled.
  return "Krok " + std::to_string(phase) + " z " + std::to_string(count) + ": " +
         Filled(texts[static_cast<std::size_t>(phase - 1)], state.topic);
}

std::string WaitingStepText(const StepState& state) {
  if (!state.waiting) return {};
  return PhaseText(state, state.phase);
}

std::string PerformedStepText(const StepState& state) {
  return PhaseText(state, state.topic.performed);
}

}  // namespace tekra
