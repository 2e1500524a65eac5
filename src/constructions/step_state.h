// The state of a step-by-step construction: which construction the step
// command continues (StepKind), which phase runs next (StepNumber), whether
// a construction waits for the step command, and the arguments kept between
// phases. The program owns one; none of it is saved with the drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/records.h"

namespace tekra {

// Values of StepState::kind.
inline constexpr std::int32_t kStepNone = 0;
inline constexpr std::int32_t kStepFoldPointOnLine = 1;
inline constexpr std::int32_t kStepRotatePointOnLine = 2;
inline constexpr std::int32_t kStepFoldLine = 3;
inline constexpr std::int32_t kStepRotateLine = 4;
inline constexpr std::int32_t kStepRotatePlane = 5;
inline constexpr std::int32_t kStepPerpendicularToPlane = 6;
inline constexpr std::int32_t kStepPlanesIntersection = 7;
inline constexpr std::int32_t kStepRotatePointIntoPlane = 8;

// How the user has a construction made, by the two boxes of its dialog.
enum class DriveMode {
  AtOnce,      // neither box: every phase at once, the construction stays
  ResultOnly,  // "Jen výsledek": the result alone, at once
  StepByStep,  // "Krok po kroku": a phase per press of the step command
  // Both boxes: a phase per press, and a last clean-up phase takes the
  // construction out and leaves only the result.
  StepByStepToResult,
};

// The drive the dialog's boxes ("Jen výsledek", "Krok po kroku") ask for.
constexpr DriveMode DriveModeOf(bool resultOnly, bool stepByStep) {
  if (stepByStep) return resultOnly ? DriveMode::StepByStepToResult : DriveMode::StepByStep;
  return resultOnly ? DriveMode::ResultOnly : DriveMode::AtOnce;
}
// "Jen výsledek" ticked: in the end only the result stays.
constexpr bool LeavesResultOnly(DriveMode d) {
  return d == DriveMode::ResultOnly || d == DriveMode::StepByStepToResult;
}
// "Krok po kroku" ticked: the step command runs the phases.
constexpr bool Stepwise(DriveMode d) {
  return d == DriveMode::StepByStep || d == DriveMode::StepByStepToResult;
}

// The arguments of the running construction. A routine copies what it needs
// in later phases here on entry; the rest is scratch within one phase.
struct StepArgs {
  TPointRec SavedPoint{};
  TLineRec SavedLine{};
  TPlaneRec SavedPlane{};
  TPlaneRec SavedPlane2{};
  DriveMode SavedDrive = DriveMode::AtOnce;
  bool PrincipalPointAdded = false;
  std::int32_t SavedStyle = 0;
  // How many places before the newest point the folded position of the
  // point being rotated lies.
  std::int32_t FoldedOffset = 0;
  std::int32_t AddedSegmentCount = 0;
  std::int32_t AddedLineCount = 0;
  std::int32_t OrigLineCount = 0;
  std::string SavedName;  // as stored (Windows-1250)
  // The name the helper point of a principal line got (plane rotation).
  std::string PrincipalPointName;
};

// What a construction did to "Smaž pomocnou konstrukci" since the program
// last looked: records of construction style were stored, the construction
// took its records out and the command goes with them, or whether any are
// left is to be seen from the document.
enum class ConstructionRecords { Unchanged, Added, Gone, Recount };

// A name the construction derives itself that was taken, and the free one
// of the same form it stored instead; both as stored (Windows-1250).
struct RenamedRecord {
  std::string wanted, given;
};

// What changed since the program last looked at the step state. A playback
// that ends gives back what it locked (while one waits, `waiting` itself
// locks the commands).
struct StepChanges {
  bool ended = false;
  ConstructionRecords records = ConstructionRecords::Unchanged;
  // The derived names that were taken, in the order they were stored.
  std::vector<RenamedRecord> renamed;
};

// What a playback works on, with the names as the user reads them (UTF-8),
// and how its dialog drives it: the descriptions of its phases are made of
// them. Kept after the playback ends, like StepArgs.
struct StepTopic {
  std::string point, line, plane, plane2, result;
  DriveMode drive = DriveMode::AtOnce;
  // The phase the last press of the step command ran; 0 when it ran none.
  int performed = 0;
};

struct StepState {
  std::int32_t kind = kStepNone;  // StepKind
  std::int32_t phase = 0;         // StepNumber: the phase the next call runs
  // A construction waits for the step command.
  bool waiting = false;
  // On the heap: two plane records make it half a megabyte.
  std::unique_ptr<StepArgs> args = std::make_unique<StepArgs>();
  StepChanges changes;
  StepTopic topic;

  StepState() = default;
  StepState(const StepState& other);
  StepState& operator=(const StepState& other);
  StepState(StepState&&) = default;
  StepState& operator=(StepState&&) = default;
};

// The construction now waits for the step command.
void BeginWaiting(StepState& step);
// The playback ends: nothing waits for the step command any more.
void EndWaiting(StepState& step);
// Notes what happened to the records of construction style.
void NoteConstructionRecords(StepState& step, ConstructionRecords what);

// Runs an operation on the document and the step state all or nothing: when
// it refuses or an error abandons it, both are put back as they were and the
// error becomes the refusal (see RefusalOnError).
Refused AllOrNothing(Document& doc, StepState& step, const std::function<Refused()>& operation);

}  // namespace tekra
