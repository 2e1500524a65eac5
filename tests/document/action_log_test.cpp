#include "document/action_log.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/sound.h"

namespace tekra {
namespace {

class ActionLog : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = NewDocument();

  LogChange Undo() {
    const LogChange change = UndoLastAction(*doc);
    test::ExpectSound(*doc, "undo");
    return change;
  }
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
  test::AddPoint(*doc, "A");
  test::AddLine(*doc, "a", true);
  EXPECT_EQ(doc->ActionLog.Text(), "$A$Pa$a$");
  LogChange change = Undo();
  EXPECT_EQ(doc->LineCount(), 0);
  EXPECT_EQ(doc->TracePointCount(), 0);
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(doc->ActionLog.Text(), "$A$");
  EXPECT_FALSE(change.logEmpty);
  EXPECT_TRUE(change.Changed(TableId::Lines));
  EXPECT_TRUE(change.Changed(TableId::TracePoints));
  EXPECT_FALSE(change.Changed(TableId::Points));
  change = Undo();
  EXPECT_EQ(doc->PointCount(), 0);
  EXPECT_EQ(doc->ActionLog.Text(), "$");
  EXPECT_TRUE(change.logEmpty);
  EXPECT_FALSE(change.recordsLeft);
  EXPECT_TRUE(change.Changed(TableId::Points));
  EXPECT_FALSE(change.Changed(TableId::Lines));
}

// Records that no log entry names (an opened drawing's) are still there when
// the log runs empty: undo goes off, delete all and delete construction stay.
TEST_F(ActionLog, AnEmptiedLogTellsOfUnloggedRecordsThatRemain) {
  test::AddPoint(*doc, "A");
  doc->ActionLog.Clear();  // as after opening a file
  test::AddPoint(*doc, "B");
  const LogChange change = Undo();
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(doc->ActionLog.Text(), "$");
  EXPECT_TRUE(change.logEmpty);
  EXPECT_TRUE(change.recordsLeft);
}

// What a point or line was listed in when it was made forgets it when undo
// removes it; an older point of another place under the same name stays.
TEST_F(ActionLog, UndoTakesTheRemovedObjectsOutOfTheLists) {
  test::AddPlane(*doc, "a", true);
  doc->Points.Append() = test::MakePoint("X", 9, 2, 3);  // an older X elsewhere
  doc->ActionLog.Append("X", TableId::Points);
  test::AddLine(*doc, "b", false);
  test::AddPoint(*doc, "X");
  const TPointRec older = doc->Points[1];
  AppendOnPoint(doc->Lines[1], older);
  AppendOnPoint(doc->Lines[1], doc->Points.Last());
  AppendOnPoint(doc->Planes[1], doc->Points.Last());
  AppendOnLine(doc->Planes[1], doc->Lines[1]);

  const LogChange change = Undo();  // X
  EXPECT_TRUE(change.Changed(TableId::Lines));
  EXPECT_TRUE(change.Changed(TableId::Planes));
  EXPECT_EQ(doc->PointCount(), 1);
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
  test::AddSegment(*doc, "A", "B");
  test::AddPoint(*doc, "C");
  doc->ActionLog.Clear();  // as after opening a file
  doc->Arcs.Append();
  const LogChange change = Undo();
  EXPECT_EQ(doc->SegmentCount(), 1);
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(doc->ArcCount(), 0);
  EXPECT_TRUE(change.logEmpty);
  EXPECT_TRUE(change.Changed(TableId::Arcs));
  EXPECT_FALSE(change.Changed(TableId::Segments));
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

  DeleteConstruction(*doc);

  ASSERT_EQ(doc->Lines[1].OnPointCount, 1);
  EXPECT_EQ(doc->Lines[1].OnPoint(1).Name.View(), "A");
  EXPECT_EQ(doc->Planes[1].OnPointCount, 0);
  ASSERT_EQ(doc->Planes[1].OnLineCount, 1);
  EXPECT_EQ(doc->Planes[1].OnLine(1).Name.View(), "m");
  EXPECT_EQ(doc->Planes[1].OnLine(1).OnPointCount, 1);  // Q left m's copy too
}

TEST_F(ActionLog, DeleteConstructionShiftsTheRestDown) {
  test::AddPoint(*doc, "A");
  test::AddPoint(*doc, "B", kStyleConstruction);
  test::AddPoint(*doc, "C", kStyleConstruction);
  test::AddPoint(*doc, "D");
  test::AddPoint(*doc, "E");
  test::AddLine(*doc, "p", true, kStyleConstruction);
  test::AddCircle(*doc, "k", kStyleConstruction);
  test::AddSegment(*doc, "A", "D");
  const LogChange change = DeleteConstruction(*doc);
  ASSERT_EQ(doc->PointCount(), 3);
  EXPECT_EQ(doc->Points[1].Name.View(), "A");
  EXPECT_EQ(doc->Points[2].Name.View(), "D");
  EXPECT_EQ(doc->Points[3].Name.View(), "E");
  EXPECT_EQ(doc->LineCount(), 0);
  EXPECT_EQ(doc->TracePointCount(), 0);
  EXPECT_EQ(doc->CircleCount(), 0);
  EXPECT_EQ(doc->SegmentCount(), 1);
  for (TableId t : {TableId::Points, TableId::TracePoints, TableId::Lines, TableId::Circles})
    EXPECT_TRUE(change.Changed(t)) << static_cast<int>(t);
  EXPECT_FALSE(change.Changed(TableId::Segments));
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
  DeleteConstruction(*doc);
  EXPECT_EQ(doc->PlaneCount(), 1);
  EXPECT_EQ(doc->TraceLineCount(), 1);
}

TEST_F(ActionLog, DeleteAllEmptiesEverything) {
  test::AddPoint(*doc, "A");
  test::AddLine(*doc, "a", true);
  test::AddPlane(*doc, "b", true);
  doc->Arcs.Append();
  const LogChange change = DeleteAll(*doc);
  for (int n : {doc->PointCount(), doc->TracePointCount(), doc->SegmentCount(), doc->LineCount(),
                doc->TraceLineCount(), doc->PlaneCount(), doc->CircleCount(), doc->ArcCount()})
    EXPECT_EQ(n, 0);
  EXPECT_EQ(doc->ActionLog.Text(), "$");
  EXPECT_TRUE(change.logEmpty);
  EXPECT_FALSE(change.recordsLeft);
  EXPECT_TRUE(change.Changed(TableId::Planes));
  EXPECT_FALSE(change.Changed(TableId::Circles));  // there were none
}

// Commands joined after a number are taken back by one undo; what was
// logged before stays. A command still open when they are joined keeps
// gathering what it logs later into the same undo.
TEST_F(ActionLog, JoinedCommandsAreUndoneAtOnce) {
  test::AddPoint(*doc, "A");
  const std::uint32_t before = doc->ActionLog.LastCommand();
  test::AddPoint(*doc, "B");
  test::AddPoint(*doc, "C");
  doc->ActionLog.JoinCommandsAfter(before);
  Undo();
  EXPECT_EQ(doc->ActionLog.Text(), "$A$");
  EXPECT_EQ(doc->PointCount(), 1);

  const std::uint32_t again = doc->ActionLog.LastCommand();
  test::AddPoint(*doc, "D");
  doc->ActionLog.BeginCommand();  // a construction that waits for its steps
  test::AddPoint(*doc, "E");
  doc->ActionLog.JoinCommandsAfter(again);
  test::AddPoint(*doc, "F");  // its next step
  doc->ActionLog.EndCommand();
  test::AddPoint(*doc, "G");
  Undo();
  EXPECT_EQ(doc->ActionLog.Text(), "$A$D$E$F$");
  Undo();
  EXPECT_EQ(doc->ActionLog.Text(), "$A$");
  EXPECT_EQ(doc->PointCount(), 1);
}

}  // namespace
}  // namespace tekra
