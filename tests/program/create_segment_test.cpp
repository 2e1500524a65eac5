/*
 * Tests segment creation through CreateSegment. A segment between two existing points is stored at
 * once. The size modes (along, parallel to or perpendicular to a line) store nothing until a click
 * in the drawing window chooses the side for the new end point. Each test builds its own Fixture,
 * sends requests through Create or Take, and uses ClickAt to turn a world position into screen
 * pixels for that click. The checks cover stored records, the action log, the pending click state,
 * window requests, refusals, undo, cancelling and full tables.
 */
#include "program/create_segment.h"

#include <gtest/gtest.h>

#include "program/create_point.h"
#include "program/edit_commands.h"
#include "program/placement.h"
#include "program/redraw.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"
#include "support/sound.h"

namespace tekra {
namespace {

// What a creation asks of the windows: nothing, or a full repaint.
const WindowChanges kNothing{};
const WindowChanges kRepaint{.repaint = true};

using test::MakePoint;
using test::RecordingCanvas;

// The document starts with points A, B, K, L, H, lines p, r, v and segments A L and A K. Tables
// count from 1, so the first new segment is Segments[3] and new points follow the existing ones.
struct Fixture {
  Program program;
  WindowChanges windows;  // what the last creation asked of the windows
  // Every creation, accepted or refused, leaves the program keeping its
  // rules.
  Refused Take(const Created& created) {
    // Each call overwrites the stored request, so a refused call leaves kNothing here rather than
    // an earlier repaint.
    windows = created.windows;
    test::ExpectSound(program, "a creation");
    return created.refused;
  }
  // The drawing window's canvas, for its clicks.
  RecordingCanvas drawing{799, 481};
  Document& doc() { return program.doc(); }
  Fixture() {
    // B at (3, 4) gives A B a plan length of 5, and L at (6, 8) gives A L a plan length of 10,
    // which later cases use as a size.
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", 0.0L, 0.0L, 0.0L}, std::tuple{"B", 3.0L, 4.0L, 12.0L},
          std::tuple{"K", 0.0L, 0.0L, 1.0L}, std::tuple{"L", 6.0L, 8.0L, 2.0L},
          std::tuple{"H", 2.0L, 3.0L, 7.0L}})
      doc().Points.Append() = MakePoint(n, x, y, z);
    // p along (3, 4) in the ground plan; r rising along x; v perpendicular to
    // the projection plane.
    doc().Lines.Append() = test::MakeLine("p", MakePoint("", 0, 0, 0), 3, 4, 0, "+");
    // r gains one unit of z per unit of x, so its elevation at x = 2 is 2, the z the perpendicular
    // foot F takes.
    doc().Lines.Append() = test::MakeLine("r", MakePoint("", 0, 0, 0), 1, 0, 1, "+");
    // v has no plan direction, which the refusals for a line perpendicular to the projection plane
    // rely on.
    doc().Lines.Append() = test::MakeLine("v", MakePoint("", 1, 1, 0), 0, 0, 1, "+");
    // Segments from A to L and from A up to K.
    for (const char* b : {"L", "K"}) {
      // These are filled directly rather than through CreateSegment, so they leave the action log
      // at "$" as the tests expect.
      TSegmentRec& s = doc().Segments.Append();
      s.A = *FindPoint(doc(), "A");
      s.B = *FindPoint(doc(), b);
      SetSegmentNames(s, "A", b);
    }
  }
  // Fields not passed stay empty and bold stays off; line and size matter only to the size modes.
  Refused Create(SegmentMode mode, const std::string& first, const std::string& second,
                 const std::string& line = "", const std::string& size = "", bool bold = false) {
    SegmentRequest s;
    s.mode = mode;
    s.first = first;
    s.second = second;
    s.line = line;
    s.size = size;
    s.bold = bold;
    return Take(CreateSegment(program, s));
  }
  // A click at the world position (x, y).
  ClickResult ClickAt(long double x, long double y) {
    // The click lands wherever the current view puts (x, y); what counts is which side of the line
    // it falls on.
    const auto [px, py] = WorldToScreen(program.view, x, y);
    return ClickInDrawing(drawing, program, px, py);
  }
};

// From (0, 0) to (3, 4) the length is 5: B keeps its z of 12, but z does not enter the stored
// length.
TEST(SegmentBetweenPoints, HasThePlanLengthBothNamesAndIsLogged) {
  Fixture f;
  ASSERT_EQ(f.Create(SegmentMode::Points, "A", "B"), std::nullopt);
  ASSERT_EQ(f.doc().SegmentCount(), 3);
  const TSegmentRec& s = f.doc().Segments[3];
  EXPECT_EQ(s.Name.Bytes(), "A B");
  EXPECT_EQ(s.RevName.Bytes(), "B A");
  EXPECT_EQ(s.Length.Value(), 5.0L);
  EXPECT_EQ(s.B.Z.Value(), 12.0L);
  EXPECT_EQ(s.Style, 0);
  EXPECT_EQ(s.Shown, 1);
  EXPECT_TRUE(FindSegment(f.doc(), "B A"));
  EXPECT_EQ(f.doc().ActionLog.Text(), "$A B$");
  EXPECT_EQ(f.windows, kRepaint);
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::PrunikBitBtn));
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::Prunik));
  EXPECT_EQ(f.program.view.clickMode, ClickMode::None);
}

// In Fold mode the first end keeps L's z of 2 and the second is flattened to 0. Bold gives style 1
// here and style 2 in Construction mode, which also enables SmazKonstrSpeedBtn.
TEST(SegmentBetweenPoints, OutsideNormalModeOnlyTheSecondEndLosesItsElevation) {
  Fixture f;
  f.program.commands.SetModeButton(DrawingMode::Fold);
  ASSERT_EQ(f.Create(SegmentMode::Points, "L", "B", "", "", true), std::nullopt);
  const TSegmentRec& s = f.doc().Segments[3];
  EXPECT_EQ(s.A.Z.Value(), 2.0L);
  EXPECT_EQ(s.B.Z.Value(), 0.0L);
  EXPECT_EQ(s.Style, 1);
  f.program.commands.SetModeButton(DrawingMode::Construction);
  ASSERT_EQ(f.Create(SegmentMode::Points, "A", "L", "", "", true), std::nullopt);
  EXPECT_EQ(f.doc().Segments[4].Style, 2);
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn));
}

// Size modes that wait for the click: the line, the size text, the direction
// and offset handed to the click, and where clicks on either side put the
// end point.
struct SideCase {
  const char* label;
  SegmentMode mode;
  const char* line;
  const char* size;
  // These hold the expected pick direction and offset. The offset is the size along the unit
  // direction, for example 10 * (3, 4) / 5 = (6, 8).
  long double dirX, dirY, offX, offY;
};

class SegmentBySize : public ::testing::TestWithParam<SideCase> {};

// Each case runs twice with a fresh Fixture, clicking once on the positive and once on the
// negative side of the pick direction.
TEST_P(SegmentBySize, WaitsForTheClickThatChoosesTheSide) {
  const SideCase& c = GetParam();
  for (const int side : {+1, -1}) {
    Fixture f;
    const int points = f.doc().PointCount();
    // K lies at the plan origin, so C lands exactly at plus or minus the offset.
    ASSERT_EQ(f.Create(c.mode, "K", "C", c.line, c.size), std::nullopt);
    // Nothing is stored before the click.
    EXPECT_EQ(f.doc().PointCount(), points);
    EXPECT_EQ(f.doc().SegmentCount(), 2);
    EXPECT_EQ(f.doc().ActionLog.Text(), "$");
    EXPECT_FALSE(f.program.unsaved);
    EXPECT_EQ(f.program.view.clickMode, ClickMode::ChooseSide);
    EXPECT_EQ(f.program.view.PickDirX.Value(), ToReal48(c.dirX));
    EXPECT_EQ(f.program.view.PickDirY.Value(), ToReal48(c.dirY));
    EXPECT_EQ(f.program.view.PickOffsetX.Value(), ToReal48(c.offX));
    EXPECT_EQ(f.program.view.PickOffsetY.Value(), ToReal48(c.offY));
    // No repaint yet: only the cursor follows the click mode.
    EXPECT_EQ(f.windows, (WindowChanges{.clickMode = true}));

    // A click at side times the direction falls on that side, and C then lands at side times the
    // offset.
    ASSERT_EQ(f.ClickAt(side * c.dirX, side * c.dirY), ClickResult::PointPlaced);
    ASSERT_EQ(f.doc().PointCount(), points + 1);
    // The log gets one entry for segment K C and one for its new end point C.
    EXPECT_EQ(f.doc().ActionLog.Text(), "$K C$C$");
    EXPECT_TRUE(f.program.unsaved);
    // The length equals the size whichever side was chosen.
    EXPECT_EQ(f.doc().Segments[3].Length.Value(), 10.0L);
    const TPointRec& C = f.doc().Points[points + 1];
    EXPECT_EQ(C.Name.Bytes(), "C");
    EXPECT_EQ(C.X.Value(), ToReal48(side * c.offX));
    EXPECT_EQ(C.Y.Value(), ToReal48(side * c.offY));
    // C is stored at z 0, while the segment's start keeps K's z of 1.
    EXPECT_EQ(C.Z.Value(), 0.0L);
    EXPECT_EQ(f.doc().Segments[3].B.X.Value(), C.X.Value());
    EXPECT_EQ(f.doc().Segments[3].B.Y.Value(), C.Y.Value());
    EXPECT_EQ(f.doc().Segments[3].A.Z.Value(), 1.0L);
  }
}

// Perpendicular turns (3, 4) a quarter turn to (-4, 3). Along a segment uses A L's difference (6,
// 8) as the direction. The size "A L" takes that segment's length, 10.
INSTANTIATE_TEST_SUITE_P(
    Modes, SegmentBySize,
    ::testing::Values(SideCase{"along", SegmentMode::AlongLine, "p", "10", 3, 4, 6, 8},
                      SideCase{"parallel", SegmentMode::ParallelToLine, "p", "10", 3, 4, 6, 8},
                      SideCase{"size_from_two_points", SegmentMode::ParallelToLine, "p", "A L", 3,
                               4, 6, 8},
                      SideCase{"perpendicular_from_a_point_on_the_line",
                               SegmentMode::PerpendicularToLine, "p", "10", -4, 3, -8, 6},
                      SideCase{"along_a_segment", SegmentMode::AlongLine, "A L", "10", 6, 8, 6, 8}),
    [](const auto& info) { return std::string(info.param.label); });

// H at (2, 3) is off r's plan, the x axis, so no size or click is needed. The foot F at (2, 0) is
// placed at once, with length 3 from y = 3 down to 0. K at (0, 0) lies on that plan, so its
// perpendicular needs a size.
TEST(SegmentBySize, APerpendicularFromAPointOffTheLineEndsAtItsFoot) {
  Fixture f;
  EXPECT_FALSE(SegmentNeedsSize(f.doc(), SegmentMode::PerpendicularToLine, "H", "r"));
  EXPECT_TRUE(SegmentNeedsSize(f.doc(), SegmentMode::PerpendicularToLine, "K", "r"));
  ASSERT_EQ(f.Create(SegmentMode::PerpendicularToLine, "H", "F", "r", ""), std::nullopt);
  const TPointRec& F = f.doc().Points[f.doc().PointCount()];
  EXPECT_EQ(F.Name.Bytes(), "F");
  EXPECT_EQ(F.X.Value(), 2.0L);
  EXPECT_EQ(F.Y.Value(), 0.0L);
  EXPECT_EQ(F.Z.Value(), 2.0L);  // the line's elevation there
  const TSegmentRec& s = f.doc().Segments[3];
  EXPECT_EQ(s.Length.Value(), 3.0L);
  EXPECT_EQ(s.B.Z.Value(), 2.0L);
  EXPECT_EQ(f.program.view.clickMode, ClickMode::None);
  EXPECT_EQ(f.windows, kRepaint);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$H F$F$");

  Fixture g;
  // In Rotation mode the foot is stored at z 0 instead of the line's elevation of 2.
  g.program.commands.SetModeButton(DrawingMode::Rotation);
  ASSERT_EQ(g.Create(SegmentMode::PerpendicularToLine, "H", "F", "r", ""), std::nullopt);
  EXPECT_EQ(g.doc().Points[g.doc().PointCount()].Z.Value(), 0.0L);
}

struct RefusedCase {
  const char* label;
  SegmentMode mode;
  const char* first;
  const char* second;
  const char* line;
  const char* size;
  // The expected refusal text and the request field it points back to.
  const char* message;
  Field field;
};

class RefusedSegment : public ::testing::TestWithParam<RefusedCase> {};

// The pick values are preset as if an earlier segment had set them, so the test can show that a
// refusal leaves them, the tables and the log untouched.
TEST_P(RefusedSegment, StoresNothingAndKeepsTheClickAsItWas) {
  const RefusedCase& c = GetParam();
  Fixture f;
  // What an earlier segment left for the click.
  f.program.view.PickDirX = Real48(1.0L);
  f.program.view.PickOffsetX = Real48(2.0L);
  const int points = f.doc().PointCount();
  SegmentRequest s;
  s.mode = c.mode;
  s.first = c.first;
  s.second = c.second;
  s.line = c.line;
  s.size = c.size;
  const Refused r = f.Take(CreateSegment(f.program, s));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, c.message);
  EXPECT_EQ(r->field, c.field);
  EXPECT_EQ(f.doc().SegmentCount(), 2);
  EXPECT_EQ(f.doc().PointCount(), points);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  EXPECT_EQ(f.program.view.clickMode, ClickMode::None);
  EXPECT_EQ(f.program.view.PickDirX.Value(), 1.0L);
  EXPECT_EQ(f.program.view.PickOffsetX.Value(), 2.0L);
  // The fixture's hand-made segments do not enable Prunik, so it stays off unless a creation
  // succeeds.
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::Prunik));
  EXPECT_EQ(f.windows, kNothing);
}

// Line problems point at the third field, size problems at the fourth and point-name problems at
// the second. The size "A K" names two points at one plan place, (0, 0), so it counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedSegment,
    ::testing::Values(RefusedCase{"vertical_line", SegmentMode::AlongLine, "A", "C", "v", "5",
                                  "v je kolmá k průmětně!", Field::Third},
                      RefusedCase{"vertical_line_perpendicular", SegmentMode::PerpendicularToLine,
                                  "A", "C", "v", "5", "v je kolmá k průmětně!", Field::Third},
                      RefusedCase{"vertical_segment", SegmentMode::ParallelToLine, "A", "C", "A K",
                                  "5", "A K je kolmá k průmětně!", Field::Third},
                      RefusedCase{"size_zero", SegmentMode::AlongLine, "A", "C", "p", "0",
                                  "Velikost musí být větší než nula!", Field::Fourth},
                      RefusedCase{"size_negative", SegmentMode::ParallelToLine, "A", "C", "p",
                                  "-2.5", "Velikost musí být větší než nula!", Field::Fourth},
                      RefusedCase{"size_of_two_points_at_one_place", SegmentMode::AlongLine, "A",
                                  "C", "p", "A K", "Velikost musí být větší než nula!",
                                  Field::Fourth},
                      RefusedCase{"one_point_name", SegmentMode::AlongLine, "A", "C", "p", "K",
                                  "K není číslo ani existující úsečka!", Field::Fourth},
                      RefusedCase{"unknown_second_name", SegmentMode::AlongLine, "A", "C", "p",
                                  "K X", "K X není číslo ani existující úsečka!", Field::Fourth},
                      RefusedCase{"empty_size", SegmentMode::AlongLine, "A", "C", "p", "",
                                  "Nejdříve něco zadej!", Field::Fourth},
                      RefusedCase{"new_name_taken", SegmentMode::AlongLine, "A", "K", "p", "5",
                                  "Bod K již existuje!", Field::Second},
                      RefusedCase{"new_name_not_a_name", SegmentMode::AlongLine, "A", "C D", "p",
                                  "5", "C D není vhodný název bodu!", Field::Second},
                      RefusedCase{"unknown_line", SegmentMode::AlongLine, "A", "C", "q", "5",
                                  "Přímka nebo úsečka q ještě neexistuje!", Field::Third},
                      RefusedCase{"unknown_point", SegmentMode::Points, "A", "X", "", "",
                                  "Bod X ještě neexistuje!", Field::Second},
                      RefusedCase{"one_point_twice", SegmentMode::Points, "A", "A", "", "",
                                  "Úsečka musí mít dva různé krajní body!", Field::Second}),
    [](const auto& info) { return std::string(info.param.label); });

// A C waits for its click while M and a hand-made segment K L are added. The click then appends C
// after M and A C after K L, at index 4, so the waiting segment takes whatever slot is next when
// the click comes.
TEST(SegmentBySize, ThingsCreatedBeforeTheClickAreKeptAndTheClickEndsThisSegment) {
  Fixture f;
  ASSERT_EQ(f.Create(SegmentMode::AlongLine, "A", "C", "p", "5"), std::nullopt);
  const int points = f.doc().PointCount();
  // Another point and segment are made before the click.
  PointRequest p;
  p.name = "M";
  p.x = 9;
  p.y = 9;
  ASSERT_EQ(f.Take(CreatePoint(f.program, p)), std::nullopt);
  TSegmentRec& other = f.doc().Segments.Append();
  other.A = MakePoint("K", 0, 0, 1);
  other.B = MakePoint("L", 6, 8, 2);
  SetSegmentNames(other, "K", "L");

  // (-1, -1) lies on the negative side of (3, 4), so C goes to minus 5 * (3, 4) / 5, that is (-3,
  // -4).
  ASSERT_EQ(f.ClickAt(-1, -1), ClickResult::PointPlaced);
  EXPECT_EQ(f.doc().Points[points + 1].Name.Bytes(), "M");
  EXPECT_EQ(f.doc().Points[points + 1].X.Value(), 9.0L);
  EXPECT_EQ(f.doc().Points[points + 2].Name.Bytes(), "C");
  EXPECT_EQ(f.doc().Points[points + 2].X.Value(), -3.0L);
  EXPECT_EQ(f.doc().Points[points + 2].Y.Value(), -4.0L);
  EXPECT_EQ(f.doc().Segments[3].B.X.Value(), 6.0L);
  EXPECT_EQ(f.doc().Segments[4].Name.Bytes(), "A C");
  EXPECT_EQ(f.doc().Segments[4].B.X.Value(), -3.0L);
}

// Cancel returns true when something was waiting. It restores counts, log and the unsaved flag,
// and clears the click mode so a later click places nothing.
TEST(SegmentBySize, AnAbandonedSegmentLeavesNothingBehind) {
  Fixture f;
  ASSERT_EQ(f.Create(SegmentMode::AlongLine, "A", "C", "p", "5"), std::nullopt);
  ASSERT_TRUE(PlacementPending(f.program));
  const int points = f.doc().PointCount();
  EXPECT_TRUE(CancelPendingPlacement(f.program));
  EXPECT_EQ(f.doc().SegmentCount(), 2);
  EXPECT_EQ(f.doc().PointCount(), points);
  EXPECT_FALSE(FindPoint(f.doc(), "C"));
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  EXPECT_FALSE(f.program.unsaved);
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::Prunik));
  EXPECT_EQ(f.ClickAt(1, 1), ClickResult::Nothing);
  EXPECT_EQ(f.doc().SegmentCount(), 2);
}

TEST(SegmentBySize, UndoTakesTheSegmentWithItsEndPoint) {
  Fixture f;
  ASSERT_EQ(f.Create(SegmentMode::AlongLine, "A", "C", "p", "5"), std::nullopt);
  ASSERT_EQ(f.ClickAt(1, 1), ClickResult::PointPlaced);
  UndoLastAction(f.program);  // one action: the segment and its end point C
  EXPECT_FALSE(FindPoint(f.doc(), "C"));
  EXPECT_EQ(f.doc().SegmentCount(), 2);
  // Nothing of the placement is left to give up.
  EXPECT_FALSE(CancelPendingPlacement(f.program));
  EXPECT_EQ(f.doc().SegmentCount(), 2);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  EXPECT_EQ(f.program.view.clickMode, ClickMode::None);
}

// A second size request while A C waits drops A C: the single click completes only K D, and C is
// never created.
TEST(SegmentBySize, ASecondSizeSegmentGivesUpTheFirstOne) {
  Fixture f;
  ASSERT_EQ(f.Create(SegmentMode::AlongLine, "A", "C", "p", "5"), std::nullopt);
  ASSERT_EQ(f.Create(SegmentMode::ParallelToLine, "K", "D", "p", "5"), std::nullopt);
  ASSERT_EQ(f.ClickAt(1, 1), ClickResult::PointPlaced);
  ASSERT_EQ(f.doc().SegmentCount(), 3);
  EXPECT_EQ(f.doc().Segments[3].Name.Bytes(), "K D");
  EXPECT_FALSE(FindPoint(f.doc(), "C"));
  EXPECT_EQ(f.doc().ActionLog.Text(), "$K D$D$");
}

// Segments are capped at 25 and points at 50. A size segment also needs a free point slot, so a
// full point table refuses it before anything is left waiting.
TEST(SegmentTables, FullTablesAreRefusedWithNothingHalfMade) {
  Fixture f;
  while (!f.doc().Segments.Full()) f.doc().Segments.Append();
  Refused r = f.Create(SegmentMode::Points, "A", "B");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, "Výkres už má největší možný počet úseček (25).");
  EXPECT_EQ(f.doc().SegmentCount(), 25);

  Fixture g;
  while (!g.doc().Points.Full()) g.doc().Points.Append() = MakePoint("", 0, 0, 0);
  r = g.Create(SegmentMode::AlongLine, "A", "C", "p", "5");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, "Výkres už má největší možný počet bodů (50).");
  EXPECT_EQ(g.doc().SegmentCount(), 2);
  EXPECT_EQ(g.doc().ActionLog.Text(), "$");
  EXPECT_EQ(g.program.view.clickMode, ClickMode::None);
}

}  // namespace
}  // namespace tekra
