// The state of a step-by-step construction: which phase runs next
// (Document::StepNumber), which construction the step command continues
// (Document::StepKind) and the arguments kept between phases. None of it is
// saved with the drawing.
#pragma once

#include <cstdint>
#include <string>

#include "document/records.h"
#include "program/command_state.h"

namespace tekra {

// Values of Document::StepKind.
inline constexpr std::int32_t kStepNone = 0;
inline constexpr std::int32_t kStepFoldPointOnLine = 1;
inline constexpr std::int32_t kStepRotatePointOnLine = 2;
inline constexpr std::int32_t kStepFoldLine = 3;
inline constexpr std::int32_t kStepRotateLine = 4;
inline constexpr std::int32_t kStepRotatePlane = 5;
inline constexpr std::int32_t kStepPerpendicularToPlane = 6;
inline constexpr std::int32_t kStepPlanesIntersection = 7;
inline constexpr std::int32_t kStepRotatePointIntoPlane = 8;

// The arguments of the running construction. A routine copies what it needs
// in later phases here on entry; the rest is scratch within one phase.
struct StepArgs {
  TPointRec SavedPoint{};
  TLineRec SavedLine{};
  TPlaneRec SavedPlane{};
  TPlaneRec SavedPlane2{};
  bool SavedResultOnly = false;  // "Jen výsledek"
  bool SavedStepByStep = false;  // "Krok po kroku"
  bool PrincipalPointAdded = false;
  std::int32_t SavedStyle = 0;
  // How many places before the newest point the folded position of the
  // point being rotated lies.
  std::int32_t FoldedOffset = 0;
  std::int32_t AddedSegmentCount = 0;
  std::int32_t AddedLineCount = 0;
  std::int32_t OrigLineCount = 0;
  std::string SavedName;  // as stored (Windows-1250)
};

// The step command becomes available and the object and editing commands
// are locked while the construction waits for it.
void EnableStepping(CommandState& commands);
// The step command goes away and the locked commands come back.
void EndStepping(CommandState& commands);
// Whether a construction waits for the step command.
bool SteppingEnabled(const CommandState& commands);

}  // namespace tekra
