/*
 * Starts the three step-capable constructions for the dialogs: each opens a command scope, lets
 * the program prepare for a construction, opens an action-log command, runs the construction
 * against the document and program.step, and then shows the step state. The scope commits when the
 * function returns, so the commit sees what the construction stored.
 */
#include "program/construction_commands.h"

#include "constructions/perpendicular.h"
#include "constructions/planes_intersection.h"
#include "program/commit.h"
#include "program/creation.h"
#include "program/step_command.h"

namespace tekra {

namespace {

// Names go into their stored form; secondLine and secondIsSegment are filled only when the second
// name finds a line or segment.
FoldRotateNames NamesOf(const Document& doc, const FoldRotateRequest& request) {
  FoldRotateNames names;
  names.first = StoredName(request.first);
  names.second = StoredName(request.second);
  names.name = StoredName(request.name);
  if (const auto given = LineByName(doc, request.second)) {
    names.secondLine = given->line;
    names.secondIsSegment = given->isSegment;
  }
  return names;
}

}  // namespace

Refused StartFoldOrRotation(Program& program, const FoldRotateRequest& request) {
  // Destroyed after the return value is built and after ShowStepState, so the commit comes last.
  const CommandScope command(program);
  program.ConstructionStarts();
  program.doc().ActionLog.BeginCommand();  // ends when the playback does
  const Refused refused =
      RunFoldOrRotation(program.doc(), program.step, request, NamesOf(program.doc(), request));
  ShowStepState(program);
  return refused;
}

Refused StartPerpendicularToPlane(Program& program, const TPointRec& A, const TPlaneRec& rho,
                                  const std::string& n, int style, DriveMode drive) {
  const CommandScope command(program);
  program.ConstructionStarts();
  program.doc().ActionLog.BeginCommand();  // ends when the playback does
  const Refused refused =
      RunPerpendicularToPlane(program.doc(), program.step, A, rho, StoredName(n), style, drive);
  ShowStepState(program);
  return refused;
}

Refused StartPlanesIntersection(Program& program, int i1, int i2, const std::string& n, int style,
                                DriveMode drive) {
  const CommandScope command(program);
  program.ConstructionStarts();
  program.doc().ActionLog.BeginCommand();  // ends when the playback does
  const IntersectionRun run =
      RunPlanesIntersection(program.doc(), program.step, i1, i2, StoredName(n), style, drive);
  ShowStepState(program);
  // Parallel planes are reported as information and count as not refused, so the caller treats the
  // command as done.
  if (run.information) {
    program.Say().Information(*run.information);
    return std::nullopt;
  }
  return run.refused;
}

}  // namespace tekra
