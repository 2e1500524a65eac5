#include "program/problems.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/fixtures.h"

namespace tekra {
namespace {

struct StepCase {
  const char* label;
  std::int32_t kind, phase;
  bool waiting;
  std::vector<std::string> problems;
};

// A phase belongs to a construction that waits for the step command, and a
// waiting construction has a phase and a known kind. A finished plane
// rotation keeps the number of its last phase.
TEST(StepProblems, APhaseOnlyWhileAConstructionWaits) {
  const StepCase cases[] = {
      {"idle", kStepNone, 0, false, {}},
      {"idle after a construction", kStepFoldLine, 0, false, {}},
      {"waiting", kStepRotateLine, 2, true, {}},
      {"phase left behind",
       kStepFoldLine,
       3,
       false,
       {"phase 3 is set while no construction waits for the step command"}},
      {"waiting without a phase",
       kStepFoldLine,
       0,
       true,
       {"a construction waits for the step command without a phase"}},
      {"waiting for no construction",
       kStepNone,
       1,
       true,
       {"a construction waits for the step command with the unknown kind 0"}},
      {"plane rotation over", kStepRotatePlane, 7, false, {}},
      {"plane rotation at phase 4 over",
       kStepRotatePlane,
       4,
       false,
       {"phase 4 is set while no construction waits for the step command"}},
  };
  for (const StepCase& c : cases) {
    Program program;
    program.step.kind = c.kind;
    program.step.phase = c.phase;
    program.step.waiting = c.waiting;
    EXPECT_EQ(StepProblems(program), c.problems) << c.label;
  }
}

TEST(ProgramProblems, TellsTheDocumentsAndTheStepsProblems) {
  Program program;
  test::AddPoint(program.doc(), "A");
  EXPECT_EQ(ProgramProblems(program), std::vector<std::string>{});
  program.doc().Points.Clear();
  program.step.kind = kStepFoldLine;
  program.step.phase = 1;
  EXPECT_EQ(ProgramProblems(program),
            (std::vector<std::string>{
                "log entry 1 \"A\" names a record of Points that is not there",
                "phase 1 is set while no construction waits for the step command"}));
}

// The check the shell runs after each command ends a checking run at the
// first broken rule, with the problem on standard error.
TEST(CheckAfterCommand, EndsACheckingRunWithTheProblems) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ::setenv("TEKRA_CHECK_DOCUMENT", "1", 1);
  Program program;
  CheckAfterCommand(program);  // sound: nothing happens
  program.doc().ActionLog.Append("A", TableId::Points);
  EXPECT_DEATH(CheckAfterCommand(program), "log entry 1 \"A\" names a record of Points");
}

}  // namespace
}  // namespace tekra
