#include "program/problems.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "document/document.h"
#include "document/problems.h"

namespace tekra {

namespace {

// The plane rotation keeps the number of its last phase (6, or 7 with "Jen
// výsledek") once its playback is over; the next construction starts from
// phase 1 whatever it finds.
bool FinishedPlaneRotation(const StepState& step) {
  return step.kind == kStepRotatePlane && (step.phase == 6 || step.phase == 7);
}

}  // namespace

std::vector<std::string> StepProblems(const Program& program) {
  const StepState& step = program.step;
  const bool waiting = step.waiting;
  std::vector<std::string> problems;
  if (step.phase != 0 && !waiting && !FinishedPlaneRotation(step))
    problems.push_back("phase " + std::to_string(step.phase) +
                       " is set while no construction waits for the step command");
  if (waiting && step.phase <= 0)
    problems.push_back("a construction waits for the step command without a phase");
  if (waiting && (step.kind < kStepFoldPointOnLine || step.kind > kStepRotatePointIntoPlane))
    problems.push_back("a construction waits for the step command with the unknown kind " +
                       std::to_string(step.kind));
  return problems;
}

std::vector<std::string> ProgramProblems(const Program& program) {
  std::vector<std::string> problems = DocumentProblems(*program.document);
  for (std::string& p : StepProblems(program)) problems.push_back(std::move(p));
  return problems;
}

bool CheckingAfterCommands() {
  // One switch for both checks; the tests of the shell turn it on in any
  // build through the environment.
  return CheckingRollbacks();
}

void CheckAfterCommand(const Program& program) {
  if (!CheckingAfterCommands()) return;
  const auto problems = ProgramProblems(program);
  if (problems.empty()) return;
  std::fprintf(stderr, "The drawing broke its rules after a command:\n%s",
               ProblemsText(problems).c_str());
  std::abort();
}

}  // namespace tekra
