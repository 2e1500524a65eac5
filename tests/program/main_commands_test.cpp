#include "program/main_commands.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(CreatePoint(program, host, r), std::nullopt);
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

}  // namespace
}  // namespace tekra
