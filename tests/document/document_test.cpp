#include "document/document.h"

#include <gtest/gtest.h>

#include "document/shown_names.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

TEST(Document, ResetSetsTheProjectionPlaneAndEmptiesTheLog) {
  auto doc = NewDocument();
  test::AddPoint(*doc, "A");
  doc->Arcs.Append();
  ResetDocument(*doc);
  const TPlaneRec& p = doc->ProjectionPlane;
  EXPECT_EQ(ShownName(p.Name.View()), "průmětna");
  EXPECT_EQ(p.Base.Name.View(), "Oxy");
  EXPECT_EQ(p.Base.X.Value(), 0.0L);
  EXPECT_EQ(p.U.X.Value(), 1.0L);
  EXPECT_EQ(p.U.Y.Value(), 0.0L);
  EXPECT_EQ(p.V.Y.Value(), 1.0L);
  EXPECT_EQ(p.V.Z.Value(), 0.0L);
  EXPECT_EQ(p.Shown, 0);
  EXPECT_EQ(doc->PointCount(), 0);
  EXPECT_EQ(doc->ActionLog.Text(), "$");
  EXPECT_EQ(doc->ArcCount(), 1);  // arcs are not part of the reset
}

TEST(Document, AppendRaisesTheCounterAndZeroesTheRecord) {
  auto doc = NewDocument();
  doc->Points.Append() = test::MakePoint("A", 1, 2, 3);
  doc->Points.DropLast();
  const TPointRec& fresh = doc->Points.Append();
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(fresh.Name.length, 0);
  EXPECT_EQ(fresh.X.Value(), 0.0L);
}

TEST(Document, AFullTableRefusesAndStaysAsItWas) {
  auto doc = NewDocument();
  for (int i = 1; i <= 50; ++i)
    doc->Points.Append() = test::MakePoint("P" + std::to_string(i), i, 0, 0);
  try {
    doc->Points.Append();
    FAIL() << "the 51st point was accepted";
  } catch (const CapacityError& e) {
    EXPECT_STREQ(e.what(), "Výkres už má největší možný počet bodů (50).");
  }
  EXPECT_EQ(doc->PointCount(), 50);
  EXPECT_EQ(doc->Points[50].Name.View(), "P50");
  for (int i = 0; i < 25; ++i) doc->Segments.Append();
  EXPECT_THROW(doc->Segments.Append(), CapacityError);
  EXPECT_EQ(doc->SegmentCount(), 25);
}

TEST(Document, AFullEmbeddedListRefuses) {
  TLineRec line = test::MakeLine("a", test::MakePoint("A", 0, 0, 0), 1, 0, 0, "+");
  for (int i = 0; i < 50; ++i) AppendOnPoint(line, test::MakePoint("X", i, 0, 0));
  EXPECT_THROW(AppendOnPoint(line, test::MakePoint("Y", 0, 0, 0)), CapacityError);
  EXPECT_EQ(line.OnPointCount, 50);

  auto plane = std::make_unique<TPlaneRec>(test::MakePlane("b", "+"));
  for (int i = 0; i < 50; ++i) AppendOnLine(*plane, line);
  try {
    AppendOnLine(*plane, line);
    FAIL();
  } catch (const CapacityError& e) {
    EXPECT_STREQ(e.what(), "Rovina β už má největší možný počet přímek (50).");
  }
  EXPECT_EQ(plane->OnLineCount, 50);
}

TEST(Document, RemoveAtShiftsLaterRecordsDown) {
  auto doc = NewDocument();
  for (const char* n : {"A", "B", "C", "D"}) doc->Points.Append() = test::MakePoint(n, 0, 0, 0);
  doc->Points.RemoveAt(2);
  ASSERT_EQ(doc->PointCount(), 3);
  EXPECT_EQ(doc->Points[2].Name.View(), "C");
  EXPECT_EQ(doc->Points[3].Name.View(), "D");
  doc->Points.RemoveAt(9);  // out of range: nothing
  EXPECT_EQ(doc->PointCount(), 3);
}

TEST(Document, DropLastNeverGoesBelowZero) {
  auto doc = NewDocument();
  doc->Segments.DropLast();
  EXPECT_EQ(doc->SegmentCount(), 0);
}

TEST(Document, AnUnfinishedTransactionPutsEverythingBack) {
  auto doc = NewDocument();
  test::AddPoint(*doc, "A");
  try {
    DocumentTransaction t(*doc);
    test::AddLine(*doc, "a", true);
    doc->Points[1].Name = "Z";
    TPointRec& p = doc->Points.Append();
    p.X = Real48(1e300L);  // overflows half-way through filling the record
    t.Commit();
  } catch (const Real48Overflow&) {
  }
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(doc->Points[1].Name.View(), "A");
  EXPECT_EQ(doc->LineCount(), 0);
  EXPECT_EQ(doc->TracePointCount(), 0);
  EXPECT_EQ(doc->ActionLog.Text(), "$A$");

  {
    DocumentTransaction t(*doc);
    test::AddPoint(*doc, "B");
    t.Commit();
  }
  EXPECT_EQ(doc->ActionLog.Text(), "$A$B$");
}

}  // namespace
}  // namespace tekra
