#include "program/main_commands.h"

#include <gtest/gtest.h>

#include "constructions/step_state.h"
#include "program/create_point.h"
#include "program/edit_commands.h"
#include "program/step_command.h"
#include "support/fixtures.h"
#include "support/screens.h"

namespace tekra {
namespace {

// A point made "Kurzorem" waits for its click; whatever command comes first
// gives it up, so that nothing stays half-made.
class WaitingPoint : public ::testing::Test {
 protected:
  Program program;
  test::Screens screens{program};

  void SetUp() override {
    test::AddPoint(program.doc(), "A");
    PointRequest r;
    r.mode = PointMode::Cursor;
    r.name = "B";
    ASSERT_EQ(CreatePoint(program, r).refused, std::nullopt);
    ASSERT_EQ(program.view.clickMode, ClickMode::PlacePoint);
    ASSERT_TRUE(program.placement);
    ASSERT_EQ(program.doc().PointCount(), 1);  // B is stored by its click
  }
  void ExpectGivenUp() {
    EXPECT_FALSE(program.placement);
    EXPECT_EQ(program.doc().PointCount(), 1);
    EXPECT_EQ(program.doc().Points[1].Name.View(), "A");
    EXPECT_EQ(program.doc().ActionLog.Text(), "$A$");
  }
};

TEST_F(WaitingPoint, UndoGivesUpOnlyTheWaitingPoint) {
  screens.Show(UndoCommand(program));
  ExpectGivenUp();
  EXPECT_EQ(program.view.clickMode, ClickMode::None);
  screens.Show(UndoCommand(program));  // the next undo takes A
  EXPECT_EQ(program.doc().PointCount(), 0);
}

TEST_F(WaitingPoint, AnotherCentreGivesItUpBeforeWaitingForItsOwnClick) {
  screens.Show(OtherCentre(program));
  ExpectGivenUp();
  EXPECT_EQ(program.view.clickMode, ClickMode::NewCentre);
}

TEST_F(WaitingPoint, DeletingConstructionGivesItUp) {
  screens.Show(DeleteConstructionCommand(program));
  ExpectGivenUp();
}

// "Smaž vše" while a construction waits for the step command: the playback
// ends with the drawing, and the object commands come back.
TEST(DeleteAllCommand, EndsAPlaybackAndGivesTheCommandsBack) {
  Program program;
  test::Screens screens{program};
  test::AddPoint(program.doc(), "A");
  program.step.phase = 2;
  BeginWaiting(program.step);
  ShowStepState(program);
  ASSERT_FALSE(program.commands.IsEnabled(Control::Bod));

  screens.Show(DeleteAllCommand(program));

  EXPECT_EQ(program.step.phase, 0);
  EXPECT_EQ(program.doc().PointCount(), 0);
  for (Control c : {Control::Bod, Control::BodBitBtn, Control::Primka, Control::Usecka,
                    Control::Kruznice, Control::Rovina})
    EXPECT_TRUE(program.commands.IsEnabled(c)) << static_cast<int>(c);
  for (Control c : {Control::KrokKrok, Control::KrokSpeedBtn, Control::SmazPosl, Control::SklopOtoc,
                    Control::Prunik})
    EXPECT_FALSE(program.commands.IsEnabled(c)) << static_cast<int>(c);
}

// The zoom commands change the unit by 10 and redraw both windows at it;
// reducing stops at 10, where "Zmenšit" and its button become unavailable
// until the unit grows again.
TEST(ZoomCommands, ChangeTheUnitAndReducingStopsAtTen) {
  Program program;
  test::Screens screens{program};
  const struct {
    ScreenWork (*command)(Program&);
    int unit;
    bool reduce;  // "Zmenšit" and its button enabled afterwards
  } steps[] = {
      {ReduceUnit, 20, true},  {ReduceUnit, 10, false},  {ReduceUnit, 10, false},
      {EnlargeUnit, 20, true}, {ReduceUnit, 10, false},  {DefaultUnit, 30, true},
      {EnlargeUnit, 40, true}, {DefaultCross, 30, true},
  };
  int step = 0;
  for (const auto& s : steps) {
    ++step;
    screens.Show(s.command(program));
    const ViewState& v = program.view;
    EXPECT_EQ(v.Unit, s.unit) << "step " << step;
    EXPECT_EQ(v.ZoomStep, 0) << "step " << step;
    EXPECT_EQ(program.commands.IsEnabled(Control::ZmensitBitBtn), s.reduce) << "step " << step;
    EXPECT_EQ(program.commands.IsEnabled(Control::Zmensit), s.reduce) << "step " << step;
    // The cross as last drawn: a tick one unit right of the centre, none
    // half a unit from it.
    EXPECT_EQ(screens.drawing.Pixel(v.CentreX + s.unit, v.CentreY - 2), kSilver) << "step " << step;
    EXPECT_EQ(screens.drawing.Pixel(v.CentreX + s.unit / 2, v.CentreY - 2), kWhite)
        << "step " << step;
  }
}

// The editing commands after undo, delete construction and delete all.
class EditingCommands : public ::testing::Test {
 protected:
  Program program;
  Document* doc = program.document.get();
  CommandState& commands = program.commands;
  DefaultNames& names = program.names;

  // What earlier creations would have offered.
  void OfferEditing() {
    CommandOffers& o = program.offers;
    o.undo = o.deleteAll = true;
    o.ConstructionRecords(true);
    UpdateCommands(program);
  }
  void Undo() { UndoLastAction(program); }
};

TEST_F(EditingCommands, TheLastUndoSwitchesTheEditingCommandsOff) {
  OfferEditing();
  test::AddPoint(*doc, "A");
  test::AddLine(*doc, "a", true);
  Undo();
  EXPECT_TRUE(commands.IsEnabled(Control::SmazPosl));
  Undo();
  EXPECT_EQ(doc->ActionLog.Text(), "$");
  for (Control c : {Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazVseBitBtn,
                    Control::SmazVse, Control::SmazKonstrSpeedBtn, Control::SmazKonstr})
    EXPECT_FALSE(commands.IsEnabled(c)) << ControlName(c);
}

// Records that no log entry names (an opened drawing's) are still there when
// the log runs empty: undo goes off, delete all and delete construction stay.
TEST_F(EditingCommands, AnEmptiedLogKeepsDeleteAllWhileUnloggedRecordsRemain) {
  OfferEditing();
  test::AddPoint(*doc, "A");
  doc->ActionLog.Clear();  // as after opening a file
  test::AddPoint(*doc, "B");
  Undo();
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_FALSE(commands.IsEnabled(Control::SmazPosl));
  EXPECT_FALSE(commands.IsEnabled(Control::SmazPoslSpeedBtn));
  for (Control c :
       {Control::SmazVseBitBtn, Control::SmazVse, Control::SmazKonstrSpeedBtn, Control::SmazKonstr})
    EXPECT_TRUE(commands.IsEnabled(c)) << ControlName(c);
}

TEST_F(EditingCommands, UndoAfterOpeningAFileSwitchesUndoOff) {
  OfferEditing();
  test::AddSegment(*doc, "A", "B");
  doc->ActionLog.Clear();  // as after opening a file
  Undo();
  EXPECT_EQ(doc->SegmentCount(), 1);
  EXPECT_FALSE(commands.IsEnabled(Control::SmazPosl));
  EXPECT_TRUE(commands.IsEnabled(Control::SmazVse));
}

TEST_F(EditingCommands, DeleteConstructionSwitchesOnlyItsButtonOff) {
  program.offers.ConstructionRecords(true);
  UpdateCommands(program);
  test::AddPoint(*doc, "A");
  test::AddPoint(*doc, "B", kStyleConstruction);
  DeleteConstruction(program);
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_FALSE(commands.IsEnabled(Control::SmazKonstrSpeedBtn));
  EXPECT_TRUE(commands.IsEnabled(Control::SmazKonstr));  // the menu item keeps its state
}

TEST_F(EditingCommands, DeleteAllSwitchesTheObjectCommandsOffAndResetsTheNames) {
  OfferEditing();
  program.offers.foldRotate = program.offers.intersection = true;
  UpdateCommands(program);
  test::AddPoint(*doc, "A");
  test::AddPlane(*doc, "b", true);
  names.DefaultPointLetter = "D";
  names.DefaultLineLetter = "c";
  names.DefaultPlaneLetter = "e";
  commands.SetModeButton(DrawingMode::Construction);
  for (Control c : {Control::SklopOtoc, Control::Prunik, Control::SmazVse})
    ASSERT_TRUE(commands.IsEnabled(c)) << ControlName(c);
  DeleteAll(program);
  EXPECT_EQ(doc->PointCount(), 0);
  EXPECT_EQ(names.DefaultPointLetter, "A");
  EXPECT_EQ(names.DefaultLineLetter, "a");
  EXPECT_EQ(names.DefaultPlaneLetter, "a");
  EXPECT_EQ(commands.Mode(), DrawingMode::Construction);
  for (Control c : {Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazKonstrSpeedBtn,
                    Control::SmazKonstr, Control::SmazVseBitBtn, Control::SmazVse,
                    Control::SklopOtocSpeedBtn, Control::SklopOtoc, Control::KrokSpeedBtn,
                    Control::KrokKrok, Control::PrunikBitBtn, Control::Prunik})
    EXPECT_FALSE(commands.IsEnabled(c)) << ControlName(c);
}

}  // namespace
}  // namespace tekra
