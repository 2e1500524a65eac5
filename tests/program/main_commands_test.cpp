#include "program/main_commands.h"

#include <gtest/gtest.h>

#include "constructions/step_state.h"
#include "program/create_point.h"
#include "program/host_double.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

// A point made "Kurzorem" waits for its click; whatever command comes first
// gives it up, so that nothing stays half-made.
class WaitingPoint : public ::testing::Test {
 protected:
  Program program;
  test::HostDouble host{program};

  void SetUp() override {
    test::AddPoint(program.doc(), "A");
    PointRequest r;
    r.mode = PointMode::Cursor;
    r.name = "B";
    ASSERT_EQ(CreatePoint(program, r).refused, std::nullopt);
    ASSERT_EQ(program.view.clickMode, ClickMode::PlacePoint);
    ASSERT_EQ(program.doc().PointCount(), 2);
  }
  void ExpectGivenUp() {
    EXPECT_EQ(program.doc().PointCount(), 1);
    EXPECT_EQ(program.doc().Points[1].Name.View(), "A");
    EXPECT_EQ(program.doc().ActionLog.Text(), "$A$");
  }
};

TEST_F(WaitingPoint, UndoGivesUpOnlyTheWaitingPoint) {
  UndoCommand(program, host);
  ExpectGivenUp();
  EXPECT_EQ(program.view.clickMode, ClickMode::None);
  UndoCommand(program, host);  // the next undo takes A
  EXPECT_EQ(program.doc().PointCount(), 0);
}

TEST_F(WaitingPoint, AnotherCentreGivesItUpBeforeWaitingForItsOwnClick) {
  OtherCentre(program, host);
  ExpectGivenUp();
  EXPECT_EQ(program.view.clickMode, ClickMode::NewCentre);
}

TEST_F(WaitingPoint, DeletingConstructionGivesItUp) {
  DeleteConstructionCommand(program, host);
  ExpectGivenUp();
}

// "Smaž vše" while a construction waits for the step command: the playback
// ends with the drawing, and the object commands come back.
TEST(DeleteAllCommand, EndsAPlaybackAndGivesTheCommandsBack) {
  Program program;
  test::HostDouble host{program};
  test::AddPoint(program.doc(), "A");
  program.doc().StepNumber = 2;
  EnableStepping(program.commands);
  ASSERT_FALSE(program.commands.IsEnabled(Control::Bod));

  DeleteAllCommand(program, host);

  EXPECT_EQ(program.doc().StepNumber, 0);
  EXPECT_EQ(program.doc().PointCount(), 0);
  for (Control c : {Control::Bod, Control::BodBitBtn, Control::Primka, Control::Usecka,
                    Control::Kruznice, Control::Rovina})
    EXPECT_TRUE(program.commands.IsEnabled(c)) << static_cast<int>(c);
  for (Control c : {Control::KrokKrok, Control::KrokSpeedBtn, Control::SmazPosl,
                    Control::SklopOtoc, Control::Prunik})
    EXPECT_FALSE(program.commands.IsEnabled(c)) << static_cast<int>(c);
}

}  // namespace
}  // namespace tekra
