// The step command: what a press does when no construction waits any more,
// when the construction kind has no routine, and when a phase finds no room.
#include "constructions/continue_construction.h"

#include <gtest/gtest.h>

#include "construction_scene.h"
#include "document/drawing_file.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

using test::Scene;
using Op = FoldOperation;
using Obj = FoldObject;

// Opening a drawing resets the phase counter with the document and leaves
// the step command available. A press then must not start the old
// construction again on the new drawing: it only takes the command away.
TEST(StepCommand, AfterADrawingWasOpenedMidwayItEndsThePlayback) {
  test::TempFolder folder("step-open");
  const std::string file = folder.path() + "/plane.tkr";
  {
    Scene other;
    test::BuildPlane(other);
    ASSERT_EQ(WriteDrawingFile(other.doc(), file), std::nullopt);
  }
  Scene s;
  test::BuildLines(s);
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Line, "q", "", "qo", true, true)), std::nullopt);
  s.Press();
  ASSERT_EQ(OpenDrawing(s.program, file), std::nullopt);
  // The playback belonged to the drawing that is gone: nothing waits for
  // the step command, and the commands it locked are back.
  EXPECT_FALSE(s.Stepping());
  EXPECT_FALSE(s.program.commands.IsEnabled(Control::KrokKrok));
  EXPECT_TRUE(s.program.commands.IsEnabled(Control::BodBitBtn));
  EXPECT_EQ(s.program.step.phase, 0);
  EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{});

  // A stray step command (a double click) changes nothing on the new one.
  const test::Tables opened = s.Now();
  s.Press();
  EXPECT_EQ(s.Now(), opened);
  EXPECT_FALSE(s.Stepping());
}

TEST(StepCommand, EveryPressRunsOnePhaseAndRepaints) {
  Scene s;
  test::BuildLines(s);
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Line, "q", "", "qo", true, true)), std::nullopt);
  EXPECT_EQ(s.program.step.phase, 1);
  const int repaints = s.screens.repaints;
  s.Press();
  EXPECT_EQ(s.program.step.phase, 2);
  s.Press();
  // The rotation of each point would end the playback; the line's phase
  // keeps it going.
  EXPECT_EQ(s.program.step.phase, 3);
  EXPECT_TRUE(s.Stepping());
  EXPECT_EQ(s.screens.repaints, repaints + 2);
}

// Unknown kinds have no routine; the plane constructions, left without a
// plane in their arguments, have nothing to work on.
TEST(ContinueConstruction, UnknownKindsAndPlaneKindsWithoutAPlaneDoNothing) {
  for (const int kind :
       {kStepNone, kStepRotatePlane, kStepPerpendicularToPlane, kStepPlanesIntersection, 9, -1}) {
    Scene s;
    test::BuildLines(s);
    s.program.step.args->SavedLine = FindLine(s.doc(), "q")->record;
    s.program.step.args->SavedName = "x";
    s.program.step.kind = kind;
    const test::Tables before = s.Now();
    for (int phase = 1; phase <= 8; ++phase) {
      s.program.step.phase = phase;
      ContinueConstruction(s.doc(), s.program.step);
    }
    EXPECT_EQ(s.Now(), before) << kind;
    s.program.step.phase = 0;  // the phases were the test's own
  }
}

// A phase that finds a table full (here the arcs, filled behind the
// construction's back) leaves the document as it was before that phase,
// ends the playback and says why.
TEST(StepCommand, APhaseWithoutRoomIsUndoneAndEndsThePlayback) {
  Scene s;
  test::BuildLines(s);
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Line, "q", "", "qo", false, true)),
            std::nullopt);
  s.Press();  // the folded line
  while (s.doc().ArcCount() < 19) s.doc().Arcs.Append();
  const test::Tables before = s.Now();
  const std::string log = s.Log();

  s.Press();  // two arcs needed, room for one
  EXPECT_EQ(s.Now(), before);
  EXPECT_EQ(s.Log(), log);
  EXPECT_FALSE(s.Stepping());
  EXPECT_TRUE(s.program.commands.IsEnabled(Control::SklopOtocSpeedBtn));
  EXPECT_EQ(s.program.step.phase, 0);
  EXPECT_EQ(s.messages.Texts(),
            std::vector<std::string>{"Výkres už má největší možný počet oblouků (20)."});
}

}  // namespace
}  // namespace tekra
