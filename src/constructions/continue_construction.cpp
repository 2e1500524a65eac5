/*
 * Runs the step command on whichever construction is waiting, and plays a whole construction in
 * advance on a copy of the document. ContinueConstruction uses StepState::kind as an index into a
 * table of routines. The chosen routine calls the construction again with the arguments saved in
 * StepArgs, and the construction then runs StepState::phase. PlayOnCopy makes the first call
 * through start. It then raises the phase and calls ContinueConstruction, as presses of the step
 * command would, until the construction stops.
 */
#include "constructions/continue_construction.h"

#include <array>
#include <cstddef>

#include "constructions/fold.h"
#include "constructions/perpendicular.h"
#include "constructions/planes_intersection.h"
#include "constructions/rotate.h"
#include "constructions/rotate_into_plane.h"
#include "constructions/rotate_plane.h"

namespace tekra {

namespace {

// Every routine takes its arguments by value, so it can overwrite StepArgs.
void ContinueFoldPointOnLine(Document& doc, StepState& state) {
  const StepArgs& a = *state.args;
  FoldPointOnLine(doc, state, a.SavedPoint, a.SavedLine, a.SavedName, a.SavedStyle, a.SavedDrive);
}

void ContinueRotatePointOnLine(Document& doc, StepState& state) {
  const StepArgs& a = *state.args;
  RotatePointOnLine(doc, state, a.SavedPoint, a.SavedLine, a.SavedName, a.SavedStyle, a.SavedDrive);
}

void ContinueFoldLine(Document& doc, StepState& state) {
  const StepArgs& a = *state.args;
  FoldLine(doc, state, a.SavedLine, a.SavedName, a.SavedStyle, a.SavedDrive);
}

void ContinueRotateLine(Document& doc, StepState& state) {
  const StepArgs& a = *state.args;
  RotateLine(doc, state, a.SavedLine, a.SavedName, a.SavedStyle, a.SavedDrive);
}

void ContinueRotatePlane(Document& doc, StepState& state) {
  const StepArgs& a = *state.args;
  RotatePlane(doc, state, a.SavedPlane, a.SavedStyle, a.SavedDrive);
}

void ContinuePerpendicularToPlane(Document& doc, StepState& state) {
  const StepArgs& a = *state.args;
  PerpendicularToPlane(doc, state, a.SavedPoint, a.SavedPlane, a.SavedName, a.SavedStyle,
                       a.SavedDrive);
}

void ContinuePlanesIntersection(Document& doc, StepState& state) {
  const StepArgs& a = *state.args;
  PlanesIntersection(doc, state, a.SavedPlane, a.SavedPlane2, a.SavedName, a.SavedStyle,
                     a.SavedDrive);
}

void ContinueRotatePointIntoPlane(Document& doc, StepState& state) {
  const StepArgs& a = *state.args;
  RotatePointIntoPlane(doc, state, a.SavedPoint, a.SavedPlane, a.SavedName, a.SavedStyle,
                       a.SavedDrive);
}

using Construction = void (*)(Document&, StepState&);

// The constructions by StepState::kind; kStepNone has none.
constexpr std::array<Construction, 9> kConstructions = {
    nullptr,                       // kStepNone
    ContinueFoldPointOnLine,       // kStepFoldPointOnLine
    ContinueRotatePointOnLine,     // kStepRotatePointOnLine
    ContinueFoldLine,              // kStepFoldLine
    ContinueRotateLine,            // kStepRotateLine
    ContinueRotatePlane,           // kStepRotatePlane
    ContinuePerpendicularToPlane,  // kStepPerpendicularToPlane
    ContinuePlanesIntersection,    // kStepPlanesIntersection
    ContinueRotatePointIntoPlane,  // kStepRotatePointIntoPlane
};
// Ties the table's length to the last kind, so the kinds and the table must grow together.
static_assert(kStepRotatePointIntoPlane + 1 == static_cast<int>(kConstructions.size()));

}  // namespace

void ContinueConstruction(Document& doc, StepState& state) {
  // A kind outside the table, whether negative or too large, does nothing instead of indexing past
  // the array. kStepNone reaches the null entry and does nothing too.
  if (state.kind < 0 || state.kind >= static_cast<int>(kConstructions.size())) return;
  if (const Construction construction = kConstructions[static_cast<std::size_t>(state.kind)])
    construction(doc, state);
}

Refused PlayOnCopy(const Document& doc, const StepState& step,
                   const std::function<void(Document&, StepState&)>& start) {
  // The document and the step state are both copied, so whatever the playback stores or overflows
  // never touches doc or step.
  const auto copy = std::make_unique<Document>(doc);
  StepState state = step;
  return RefusalOnError([&] {
    start(*copy, state);
    // No construction has more than eight phases; the bound only guards
    // against a playback that would never end.
    for (int press = 0; press < 16 && state.waiting; ++press) {
      // A phase of 0 means the construction has finished, since the fold phases set it on their
      // last step.
      if (state.phase == 0) break;
      // A press moves to the next phase before it runs. After start leaves phase 1, the first
      // press runs phase 2.
      ++state.phase;
      ContinueConstruction(*copy, state);
    }
    // Reaching this point means every phase went through, so nothing is refused.
    return Refused{};
  });
}

}  // namespace tekra
