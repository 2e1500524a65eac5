#include "constructions/continue_construction.h"

#include "constructions/fold.h"
#include "constructions/perpendicular.h"
#include "constructions/planes_intersection.h"
#include "constructions/rotate.h"
#include "constructions/rotate_into_plane.h"
#include "constructions/rotate_plane.h"
#include "program/redraw.h"

namespace tekra {

void ContinueConstruction(Program& program) {
  const StepArgs& a = *program.stepArgs;
  // Every routine takes its arguments by value, so it can overwrite StepArgs.
  switch (program.doc().StepKind) {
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

Refused PlayOnCopy(const Document& doc, const CommandState& commands,
                   const std::function<void(Program&)>& start) {
  Program copy;
  *copy.document = doc;
  copy.commands = commands;
  copy.commands.onChange = nullptr;
  try {
    start(copy);
    // No construction has more than eight phases; the bound only guards
    // against a playback that would never end.
    for (int press = 0; press < 16 && SteppingEnabled(copy.commands); ++press) {
      if (copy.doc().StepNumber == 0) break;
      ++copy.doc().StepNumber;
      ContinueConstruction(copy);
    }
  } catch (const CommandError& e) {
    return Refusal{e.what(), Field::None};
  } catch (const std::exception&) {
    return Refusal{kUnexpectedError, Field::None};
  }
  return std::nullopt;
}

void StepCommand(Program& program, WindowHost& host) {
  Document& doc = program.doc();
  if (doc.StepNumber == 0) {
    EndStepping(program.commands);
    host.RepaintBoth();
    return;
  }
  // A phase may take objects out again: everything is drawn in white
  // first, so that what is gone does not stay on the screen.
  RedrawAll(host.DrawingCanvas(), program, kWhite, true);
  Redraw3D(host.SpaceCanvas(), program, true);
  ++doc.StepNumber;
  try {
    DocumentTransaction transaction(doc);
    ContinueConstruction(program);
    transaction.Commit();
  } catch (const CommandError& e) {
    doc.StepNumber = 0;
    EndStepping(program.commands);
    program.Say().Error(e.what());
  } catch (const std::exception&) {
    doc.StepNumber = 0;
    EndStepping(program.commands);
    program.Say().Error(kUnexpectedError);
  }
  host.RepaintBoth();
}

}  // namespace tekra
