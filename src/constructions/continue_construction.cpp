#include "constructions/continue_construction.h"

#include "constructions/fold.h"
#include "constructions/perpendicular.h"
#include "constructions/planes_intersection.h"
#include "constructions/rotate.h"
#include "constructions/rotate_into_plane.h"
#include "constructions/rotate_plane.h"

namespace tekra {

void ContinueConstruction(Program& program) {
  const StepArgs& a = *program.step.args;
  // Every routine takes its arguments by value, so it can overwrite StepArgs.
  switch (program.step.kind) {
    case kStepFoldPointOnLine:
      FoldPointOnLine(program, a.SavedPoint, a.SavedLine, a.SavedName, a.SavedStyle,
                      a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepRotatePointOnLine:
      RotatePointOnLine(program, a.SavedPoint, a.SavedLine, a.SavedName, a.SavedStyle,
                        a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepFoldLine:
      FoldLine(program, a.SavedLine, a.SavedName, a.SavedStyle, a.SavedResultOnly,
               a.SavedStepByStep);
      break;
    case kStepRotateLine:
      RotateLine(program, a.SavedLine, a.SavedName, a.SavedStyle, a.SavedResultOnly,
                 a.SavedStepByStep);
      break;
    case kStepRotatePointIntoPlane:
      RotatePointIntoPlane(program, a.SavedPoint, a.SavedPlane, a.SavedName, a.SavedStyle,
                           a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepRotatePlane:
      RotatePlane(program, a.SavedPlane, a.SavedStyle, a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepPerpendicularToPlane:
      PerpendicularToPlane(program, a.SavedPoint, a.SavedPlane, a.SavedName, a.SavedStyle,
                           a.SavedResultOnly, a.SavedStepByStep);
      break;
    case kStepPlanesIntersection:
      PlanesIntersection(program, a.SavedPlane, a.SavedPlane2, a.SavedName, a.SavedStyle,
                         a.SavedResultOnly, a.SavedStepByStep);
      break;
    default:
      break;
  }
}

Refused PlayOnCopy(const Document& doc, const StepState& step,
                   const std::function<void(Program&)>& start) {
  Program copy;
  *copy.document = doc;
  copy.step = step;
  return RefusalOnError([&] {
    start(copy);
    // No construction has more than eight phases; the bound only guards
    // against a playback that would never end.
    for (int press = 0; press < 16 && copy.step.waiting; ++press) {
      if (copy.step.phase == 0) break;
      ++copy.step.phase;
      ContinueConstruction(copy);
    }
    return Refused{};
  });
}

}  // namespace tekra
