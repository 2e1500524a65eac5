#include "constructions/continue_construction.h"

#include "constructions/fold.h"
#include "constructions/perpendicular.h"
#include "constructions/planes_intersection.h"
#include "constructions/rotate.h"
#include "constructions/rotate_into_plane.h"
#include "constructions/rotate_plane.h"

namespace tekra {

void ContinueConstruction(Document& doc, StepState& state) {
  const StepArgs& a = *state.args;
  // Every routine takes its arguments by value, so it can overwrite StepArgs.
  switch (state.kind) {
    case kStepFoldPointOnLine:
      FoldPointOnLine(doc, state, a.SavedPoint, a.SavedLine, a.SavedName, a.SavedStyle,
                      a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepRotatePointOnLine:
      RotatePointOnLine(doc, state, a.SavedPoint, a.SavedLine, a.SavedName, a.SavedStyle,
                        a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepFoldLine:
      FoldLine(doc, state, a.SavedLine, a.SavedName, a.SavedStyle, a.SavedResultOnly,
               a.SavedStepByStep);
      break;
    case kStepRotateLine:
      RotateLine(doc, state, a.SavedLine, a.SavedName, a.SavedStyle, a.SavedResultOnly,
                 a.SavedStepByStep);
      break;
    case kStepRotatePointIntoPlane:
      RotatePointIntoPlane(doc, state, a.SavedPoint, a.SavedPlane, a.SavedName, a.SavedStyle,
                           a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepRotatePlane:
      RotatePlane(doc, state, a.SavedPlane, a.SavedStyle, a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepPerpendicularToPlane:
      PerpendicularToPlane(doc, state, a.SavedPoint, a.SavedPlane, a.SavedName, a.SavedStyle,
                           a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepPlanesIntersection:
      PlanesIntersection(doc, state, a.SavedPlane, a.SavedPlane2, a.SavedName, a.SavedStyle,
                         a.SavedResultOnly, a.SavedStepByStep);
      break;
    default:
      break;
  }
}

Refused PlayOnCopy(const Document& doc, const StepState& step,
                   const std::function<void(Document&, StepState&)>& start) {
  const auto copy = std::make_unique<Document>(doc);
  StepState state = step;
  return RefusalOnError([&] {
    start(*copy, state);
    // No construction has more than eight phases; the bound only guards
    // against a playback that would never end.
    for (int press = 0; press < 16 && state.waiting; ++press) {
      if (state.phase == 0) break;
      ++state.phase;
      ContinueConstruction(*copy, state);
    }
    return Refused{};
  });
}

}  // namespace tekra
