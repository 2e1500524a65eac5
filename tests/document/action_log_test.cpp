#include "document/action_log.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace tekra {
namespace {

class ActionLog : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = NewDocument();
  CommandState commands;
  DefaultNames names;

  void EnableEditing() {
    commands.Enable({Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazVseBitBtn,
                     Control::SmazVse, Control::SmazKonstrSpeedBtn, Control::SmazKonstr});
  }
  void Undo() { UndoLastAction(*doc, commands); }
};

TEST_F(ActionLog, PopLogNameTakesEntriesFromTheEnd) {
  test::AddPoint(*doc, "A");
  test::AddSegment(*doc, "A", "B");
  EXPECT_EQ(doc->ActionLog.Text(), "$A$A B$");
  EXPECT_EQ(PopLogName(*doc), "A B");
  EXPECT_EQ(PopLogName(*doc), "A");
  EXPECT_EQ(PopLogName(*doc), "");
  EXPECT_EQ(doc->ActionLog.Text(), "$");
}

TEST_F(ActionLog, UndoRemovesALineWithItsTracePointThenThePoint) {
  EnableEditing();
  test::AddPoint(*doc, "A");
  test::AddLine(*doc, "a", true);
  EXPECT_EQ(doc->ActionLog.Text(), "$A$Pa$a$");
  Undo();
  EXPECT_EQ(doc->LineCount(), 0);
  EXPECT_EQ(doc->TracePointCount(), 0);
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(doc->ActionLog.Text(), "$A$");
  EXPECT_TRUE(commands.IsEnabled(Control::SmazPosl));
  Undo();
  EXPECT_EQ(doc->PointCount(), 0);
  EXPECT_EQ(doc->ActionLog.Text(), "$");
  for (Control c : {Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazVseBitBtn,
                    Control::SmazVse, Control::SmazKonstrSpeedBtn, Control::SmazKonstr})
    EXPECT_FALSE(commands.IsEnabled(c)) << ControlName(c);
}

// Records that no log entry names (an opened drawing's) are still there when
// the log runs empty: undo goes off, delete all and delete construction stay.
TEST_F(ActionLog, AnEmptiedLogKeepsDeleteAllWhileUnloggedRecordsRemain) {
  EnableEditing();
  test::AddPoint(*doc, "A");
  doc->ActionLog.Clear();  // as after opening a file
  test::AddPoint(*doc, "B");
  Undo();
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(doc->ActionLog.Text(), "$");
  EXPECT_FALSE(commands.IsEnabled(Control::SmazPosl));
  EXPECT_FALSE(commands.IsEnabled(Control::SmazPoslSpeedBtn));
  for (Control c :
       {Control::SmazVseBitBtn, Control::SmazVse, Control::SmazKonstrSpeedBtn, Control::SmazKonstr})
    EXPECT_TRUE(commands.IsEnabled(c)) << ControlName(c);
}

// What a point or line was listed in when it was made forgets it when undo
// removes it; an older point of another place under the same name stays.
TEST_F(ActionLog, UndoTakesTheRemovedObjectsOutOfTheLists) {
  test::AddPlane(*doc, "a", true);
  test::AddLine(*doc, "b", false);
  test::AddPoint(*doc, "X");
  TPointRec older = doc->Points.Last();
  older.X = Real48(9.0L);
  AppendOnPoint(doc->Lines[1], older);
  AppendOnPoint(doc->Lines[1], doc->Points.Last());
  AppendOnPoint(doc->Planes[1], doc->Points.Last());
  AppendOnLine(doc->Planes[1], doc->Lines[1]);

  Undo();  // X
  EXPECT_EQ(doc->PointCount(), 0);
  ASSERT_EQ(doc->Lines[1].OnPointCount, 1);
  EXPECT_EQ(doc->Lines[1].OnPoint(1).X.Value(), 9.0L);
  EXPECT_EQ(doc->Planes[1].OnPointCount, 0);
  ASSERT_EQ(doc->Planes[1].OnLineCount, 1);
  EXPECT_EQ(doc->Planes[1].OnLine(1).OnPointCount, 1);  // the older X only

  Undo();  // b
  EXPECT_EQ(doc->LineCount(), 0);
  EXPECT_EQ(doc->Planes[1].OnLineCount, 0);
  EXPECT_EQ(doc->PlaneCount(), 1);
}

TEST_F(ActionLog, UndoOfAPlaneRemovesItsTraceLine) {
  test::AddPlane(*doc, "a", true);
  test::AddPlane(*doc, "b", false);
  Undo();
  EXPECT_EQ(doc->PlaneCount(), 1);
  EXPECT_EQ(doc->TraceLineCount(), 1);
  Undo();
  EXPECT_EQ(doc->PlaneCount(), 0);
  EXPECT_EQ(doc->TraceLineCount(), 0);
}

TEST_F(ActionLog, ALineWithoutTraceRemovesOnlyItself) {
  test::AddLine(*doc, "a", true);
  test::AddLine(*doc, "b", false);
  Undo();
  EXPECT_EQ(doc->LineCount(), 1);
  EXPECT_EQ(doc->TracePointCount(), 1);
  EXPECT_EQ(doc->ActionLog.Text(), "$Pa$a$");
}

// A plane typed "a" is stored as "&a"; undoing the line a must not take it.
TEST_F(ActionLog, UndoOfALineNamedLikeAPlaneKeepsThePlane) {
  test::AddPlane(*doc, "a", true);
  test::AddLine(*doc, "a", true);
  Undo();
  EXPECT_EQ(doc->LineCount(), 0);
  EXPECT_EQ(doc->TracePointCount(), 0);
  EXPECT_EQ(doc->PlaneCount(), 1);
  EXPECT_EQ(doc->TraceLineCount(), 1);
  EXPECT_EQ(doc->ActionLog.Text(), "$p&a$&a$");
}

// A line made by a construction carries a copy of another line's trace point
// without owning one; its undo must leave that trace point and the next entry.
TEST_F(ActionLog, ALineThatOwnsNoTracePointLeavesTheOthers) {
  test::AddLine(*doc, "a", true);
  TLineRec& copy = doc->Lines.Append();
  copy = doc->Lines[1];
  copy.Name = "(a)";
  doc->ActionLog.Append("(a)", TableId::Lines, false);
  Undo();
  EXPECT_EQ(doc->LineCount(), 1);
  EXPECT_EQ(doc->TracePointCount(), 1);
  EXPECT_EQ(doc->ActionLog.Text(), "$Pa$a$");
}

TEST_F(ActionLog, UndoAfterOpeningAFileTouchesNoCounter) {
  EnableEditing();
  test::AddSegment(*doc, "A", "B");
  test::AddPoint(*doc, "C");
  doc->ActionLog.Clear();  // as after opening a file
  doc->Arcs.Append();
  Undo();
  EXPECT_EQ(doc->SegmentCount(), 1);
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(doc->ArcCount(), 0);
  EXPECT_FALSE(commands.IsEnabled(Control::SmazPosl));
  Undo();  // and again, with an empty table of segments
  doc->Segments.DropLast();
  Undo();
  EXPECT_EQ(doc->SegmentCount(), 0);
}

// Entries whose records are gone (removed by a clean-up) are passed over:
// the undo removes the newest record that still exists.
TEST_F(ActionLog, UndoPassesOverEntriesOfRemovedRecords) {
  test::AddPoint(*doc, "A");
  test::AddSegment(*doc, "A", "B");
  test::AddPoint(*doc, "C");
  doc->Points.DropLast();  // C removed without its entry
  Undo();
  EXPECT_EQ(doc->SegmentCount(), 0);
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(doc->ActionLog.Text(), "$A$");
}

// Construction records leave the lists of the lines and planes they stand
// in with them; the user's own entries stay.
TEST_F(ActionLog, DeleteConstructionTakesItsRecordsOutOfTheLists) {
  test::AddPlane(*doc, "a", true);
  test::AddPoint(*doc, "A");
  test::AddPoint(*doc, "Q", kStyleConstruction);
  test::AddLine(*doc, "m", false);
  test::AddLine(*doc, "x", false, kStyleConstruction);
  AppendOnPoint(doc->Lines[1], doc->Points[1]);
  AppendOnPoint(doc->Lines[1], doc->Points[2]);
  AppendOnPoint(doc->Planes[1], doc->Points[2]);
  AppendOnLine(doc->Planes[1], doc->Lines[1]);
  AppendOnLine(doc->Planes[1], doc->Lines[2]);

  DeleteConstruction(*doc, commands);

  ASSERT_EQ(doc->Lines[1].OnPointCount, 1);
  EXPECT_EQ(doc->Lines[1].OnPoint(1).Name.View(), "A");
  EXPECT_EQ(doc->Planes[1].OnPointCount, 0);
  ASSERT_EQ(doc->Planes[1].OnLineCount, 1);
  EXPECT_EQ(doc->Planes[1].OnLine(1).Name.View(), "m");
  EXPECT_EQ(doc->Planes[1].OnLine(1).OnPointCount, 1);  // Q left m's copy too
}

TEST_F(ActionLog, DeleteConstructionShiftsTheRestDown) {
  commands.Enable({Control::SmazKonstrSpeedBtn, Control::SmazKonstr});
  test::AddPoint(*doc, "A");
  test::AddPoint(*doc, "B", kStyleConstruction);
  test::AddPoint(*doc, "C", kStyleConstruction);
  test::AddPoint(*doc, "D");
  test::AddPoint(*doc, "E");
  test::AddLine(*doc, "p", true, kStyleConstruction);
  test::AddCircle(*doc, "k", kStyleConstruction);
  test::AddSegment(*doc, "A", "D");
  DeleteConstruction(*doc, commands);
  ASSERT_EQ(doc->PointCount(), 3);
  EXPECT_EQ(doc->Points[1].Name.View(), "A");
  EXPECT_EQ(doc->Points[2].Name.View(), "D");
  EXPECT_EQ(doc->Points[3].Name.View(), "E");
  EXPECT_EQ(doc->LineCount(), 0);
  EXPECT_EQ(doc->TracePointCount(), 0);
  EXPECT_EQ(doc->CircleCount(), 0);
  EXPECT_EQ(doc->SegmentCount(), 1);
  EXPECT_FALSE(commands.IsEnabled(Control::SmazKonstrSpeedBtn));
  EXPECT_TRUE(commands.IsEnabled(Control::SmazKonstr));  // the menu item keeps its state
  // The removed records took their entries with them, so undo goes on in order.
  EXPECT_EQ(doc->ActionLog.Text(), "$A$D$E$A D$");
  Undo();
  EXPECT_EQ(doc->SegmentCount(), 0);
  Undo();
  EXPECT_EQ(doc->PointCount(), 2);
}

TEST_F(ActionLog, DeleteConstructionLeavesPlanesAndTraceLines) {
  test::AddPlane(*doc, "a", true);
  doc->Planes[1].Style = kStyleConstruction;
  doc->TraceLines[1].Style = kStyleConstruction;
  DeleteConstruction(*doc, commands);
  EXPECT_EQ(doc->PlaneCount(), 1);
  EXPECT_EQ(doc->TraceLineCount(), 1);
}

TEST_F(ActionLog, DeleteAllEmptiesEverythingAndResetsTheNames) {
  EnableEditing();
  commands.Enable({Control::SklopOtocSpeedBtn, Control::SklopOtoc, Control::KrokSpeedBtn,
                   Control::KrokKrok, Control::PrunikBitBtn, Control::Prunik});
  test::AddPoint(*doc, "A");
  test::AddLine(*doc, "a", true);
  test::AddPlane(*doc, "b", true);
  doc->Arcs.Append();
  names.DefaultPointLetter = "D";
  names.DefaultLineLetter = "c";
  commands.SetModeButton(DrawingMode::Construction);
  DeleteAll(*doc, commands, names);
  for (int n : {doc->PointCount(), doc->TracePointCount(), doc->SegmentCount(), doc->LineCount(),
                doc->TraceLineCount(), doc->PlaneCount(), doc->CircleCount(), doc->ArcCount()})
    EXPECT_EQ(n, 0);
  EXPECT_EQ(doc->ActionLog.Text(), "$");
  EXPECT_EQ(names.DefaultPointLetter, "A");
  EXPECT_EQ(names.DefaultLineLetter, "a");
  EXPECT_EQ(commands.Mode(), DrawingMode::Construction);
  for (Control c : {Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazKonstrSpeedBtn,
                    Control::SmazKonstr, Control::SmazVseBitBtn, Control::SmazVse,
                    Control::SklopOtocSpeedBtn, Control::SklopOtoc, Control::KrokSpeedBtn,
                    Control::KrokKrok, Control::PrunikBitBtn, Control::Prunik})
    EXPECT_FALSE(commands.IsEnabled(c)) << ControlName(c);
}

}  // namespace
}  // namespace tekra
