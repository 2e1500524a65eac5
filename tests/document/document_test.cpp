/*
 * Tests the fixed-capacity tables of a drawing document and the machinery that takes a failed
 * operation back. Tables are numbered from 1. Append zeroes the new record and throws
 * CapacityError when the table is full; DropLast and RemoveAt shrink a table, and the bytes of
 * records past the counter stay in memory. DocumentTransaction and AllOrNothing keep only what an
 * operation changes, so that a refused or throwing operation leaves tables, log, file image and
 * problems byte for byte as before. DocumentPatch holds the difference between two snapshots, and
 * patches are restored newest first.
 */
#include "document/document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>

#include "document/document_patch.h"
#include "document/drawing_file.h"
#include "document/problems.h"
#include "document/shown_names.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

TEST(Document, ResetSetsTheProjectionPlaneAndEmptiesTheLog) {
  auto doc = NewDocument();
  test::AddPoint(*doc, "A");
  doc->Arcs.Append();
  ResetDocument(*doc);
  // The projection plane is a separate member of the document, not a row of Planes, so it does not
  // count toward PlaneCount.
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
  // The dropped record's bytes stay behind the counter, so the next Append must clear them rather
  // than bring A back.
  doc->Points.DropLast();
  const TPointRec& fresh = doc->Points.Append();
  EXPECT_EQ(doc->PointCount(), 1);
  EXPECT_EQ(fresh.Name.length, 0);
  EXPECT_EQ(fresh.X.Value(), 0.0L);
}

TEST(Document, AFullTableRefusesAndStaysAsItWas) {
  auto doc = NewDocument();
  // Fifty points fill the table. The fifty-first Append throws before the counter moves, and the
  // last stored record is untouched.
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
  // Segments have a limit of 25, a different capacity from points.
  for (int i = 0; i < 25; ++i) doc->Segments.Append();
  EXPECT_THROW(doc->Segments.Append(), CapacityError);
  EXPECT_EQ(doc->SegmentCount(), 25);
}

TEST(Document, AFullEmbeddedListRefuses) {
  TLineRec line = test::MakeLine("a", test::MakePoint("A", 0, 0, 0), 1, 0, 0, "+");
  // A line's on-point list is embedded in its record and has the same 50-entry limit as a table.
  for (int i = 0; i < 50; ++i) AppendOnPoint(line, test::MakePoint("X", i, 0, 0));
  EXPECT_THROW(AppendOnPoint(line, test::MakePoint("Y", 0, 0, 0)), CapacityError);
  EXPECT_EQ(line.OnPointCount, 50);

  // The plane is made on the heap: its record embeds whole line records, each with its own point
  // list.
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
    // No Commit is reached because the overflow throws first. Leaving the scope must then undo
    // every change: the new line with its trace point, the renamed point, the half-filled record
    // and the log entries.
    DocumentTransaction t(*doc);
    test::AddLine(*doc, "a", true);
    // The point is edited in place through Change, and the rollback must restore its old name A.
    doc->Points.Change(1).Name = "Z";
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
    // A committed transaction keeps its changes, including the log entry written inside it.
    DocumentTransaction t(*doc);
    test::AddPoint(*doc, "B");
    t.Commit();
  }
  EXPECT_EQ(doc->ActionLog.Text(), "$A$B$");
}

// Operations that change the drawing as commands do and then fail: each
// leaves every byte of the tables (records past the counters too), the
// file, the log and the problems exactly as they were.
struct FailingCase {
  const char* label;
  // Runs inside AllOrNothing and must end in a Refusal or an exception, never in success, because
  // the test asserts that something was refused.
  std::function<Refused(Document&)> operation;
};

TPointRec Pt(const char* name) {
  return test::MakePoint(name, 1, 2, 3);
}

// Each case mixes the kinds of change the rollback has to undo: appended rows, lists grown inside
// existing records, rows edited in place, removals that shift rows and reuse freed places, log
// edits, a nested AllOrNothing and a whole-table clear.
const FailingCase kFailingCases[] = {
    {"a table fills up half-way",
     [](Document& doc) -> Refused {
       // Loops until Append throws CapacityError at the table's limit, after some points and log
       // entries have already gone in.
       for (;;) {
         doc.Points.Append() = Pt("N");
         doc.ActionLog.Append("N", TableId::Points);
       }
     }},
    {"a list of an existing plane fills up half-way",
     [](Document& doc) -> Refused {
       doc.Segments.Append();
       // The document overload of AppendOnPoint writes into the stored plane 1 until its list is
       // full. The segment appended first must also come back out.
       for (;;) AppendOnPoint(doc, doc.Planes[1], Pt("Q"));
     }},
    {"existing records changed in place, then an exception",
     [](Document& doc) -> Refused {
       doc.Lines.Change(2).Style = 2;
       AppendOnPoint(doc, doc.Lines[1], Pt("Q"));
       AppendOnLine(doc, doc.Planes[2], doc.Lines[1]);
       doc.Circles.Change(1).Name = "zz";
       throw std::runtime_error("in the middle");
     }},
    {"records removed and the freed places filled again",
     [](Document& doc) -> Refused {
       // The log entry is removed first, while row 2 still holds the name that the entry refers
       // to.
       doc.ActionLog.RemoveNewest(TableId::Points, doc.Points[2].Name.View());
       doc.Points.RemoveAt(2);
       doc.Points.DropLast();
       doc.Lines.RemoveAt(1);
       doc.Points.Append() = Pt("X");
       doc.Points.Append() = Pt("Y");
       doc.Lines.Append();
       doc.ActionLog.PopEntry();
       doc.ActionLog.Append("X", TableId::Points);
       // This case ends in a refusal, not an exception, and must be undone just the same.
       return Refusal{"Přímky jsou mimoběžné", Field::None};
     }},
    {"an inner operation succeeds, the outer one is refused",
     [](Document& doc) -> Refused {
       // The inner call succeeds, so its changes stay only as part of the outer operation; the
       // outer refusal must take them back too.
       const Refused inner = AllOrNothing(doc, [&]() -> Refused {
         doc.Arcs.Append();
         AppendOnPoint(doc, doc.Lines[3], Pt("R"));
         doc.ActionLog.Append("R", TableId::Points);
         return std::nullopt;
       });
       if (inner) return inner;
       doc.Segments.Change(1).Length = Real48(7.0L);
       return Refusal{"Kružnice se neprotínají!", Field::None};
     }},
    {"the log emptied and the tables cleared",
     [](Document& doc) -> Refused {
       // Both the log and the tables are emptied before the throw, and all of their old rows must
       // come back.
       ClearTables(doc);
       doc.Points.Append() = Pt("A");
       throw CapacityError("plno");
     }},
};

class FailingOperation : public ::testing::TestWithParam<FailingCase> {};

// The bytes of every row a table ever held (a copy holds no others).
template <typename T>
std::size_t Rows(const T& table) {
  // Used counts the rows the table has ever held, not the current counter. Rows left above the
  // counter after DropLast are therefore compared too.
  return sizeof(*table.Data()) * static_cast<std::size_t>(table.Used());
}

TEST_P(FailingOperation, LeavesTheDrawingByteForByte) {
  auto doc = NewDocument();
  test::FillWithDrawableObjects(*doc);
  // Room in the tables: the records past the counters stay there, dead, and
  // are part of what must come back too.
  for (int k = 0; k < 5; ++k) {
    doc->Points.DropLast();
    doc->Lines.DropLast();
    doc->Segments.DropLast();
    doc->Planes.DropLast();
    doc->Circles.DropLast();
  }
  // Every remaining point gets a log entry, so the log is not empty and its entries can be
  // compared afterwards.
  for (int i = 1; i <= doc->PointCount(); ++i)
    doc->ActionLog.Append(doc->Points[i].Name.View(), TableId::Points);
  // The full copy is the byte-level reference. The serialized file and the problem list are kept
  // as well, because they are compared separately.
  const auto before = std::make_unique<Document>(*doc);
  const std::string file = SerializeDrawing(*doc);
  const auto problems = DocumentProblems(*doc);

  // AllOrNothing turns an exception into a refusal too, so every case, thrown or refused, ends
  // with refused set.
  const Refused refused = AllOrNothing(*doc, [&] { return GetParam().operation(*doc); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(SerializeDrawing(*doc), file);
  EXPECT_EQ(DocumentProblems(*doc), problems);
  EXPECT_EQ(doc->ActionLog.Entries(), before->ActionLog.Entries());
  EXPECT_EQ(doc->ActionLog.Appended(), before->ActionLog.Appended());
  EXPECT_EQ(std::memcmp(doc->Points.Data(), before->Points.Data(), Rows(before->Points)), 0);
  EXPECT_EQ(std::memcmp(doc->Lines.Data(), before->Lines.Data(), Rows(before->Lines)), 0);
  EXPECT_EQ(std::memcmp(doc->Planes.Data(), before->Planes.Data(), Rows(before->Planes)), 0);
  // No rollback record is left open once the failed operation has ended.
  EXPECT_FALSE(doc->Rollback.Active());

  // Nothing of the failed operation is kept for the next one.
  ASSERT_EQ(AllOrNothing(*doc,
                         [&]() -> Refused {
                           test::AddPoint(*doc, "ok");
                           return std::nullopt;
                         }),
            std::nullopt);
  // Exactly one point and one log entry more than the snapshot, so no row or entry of the failed
  // attempt came back.
  EXPECT_EQ(doc->PointCount(), before->PointCount() + 1);
  EXPECT_EQ(doc->ActionLog.Entries().size(), before->ActionLog.Entries().size() + 1);
  EXPECT_FALSE(doc->Rollback.Active());
}

INSTANTIATE_TEST_SUITE_P(Operations, FailingOperation, ::testing::ValuesIn(kFailingCases),
                         [](const auto& info) {
                           // gtest parameter names allow only letters, digits and underscores, so
                           // every other character of the label becomes an underscore.
                           std::string name = info.param.label;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// A transaction costs what the operation changes: a new point in a full
// drawing keeps a few hundred bytes, not the drawing.
TEST(DocumentTransaction, KeepsOnlyWhatTheOperationChanges) {
  auto doc = NewDocument();
  // Every table is filled to its limit and then one point is dropped, so a single append fits into
  // a drawing that is otherwise full.
  test::FillToCapacity(*doc);
  doc->Points.DropLast();
  DocumentTransaction t(*doc);
  doc->Points.Append() = Pt("N");
  doc->ActionLog.Append("N", TableId::Points);
  // The kept bytes stay under 16 KiB, although the whole drawing takes megabytes.
  EXPECT_LT(doc->Rollback.Bytes(), std::size_t{16} << 10);
}

// Patches put back, newest first, every row an operation wrote, also one it
// wrote above the counter and left there: the older patch reads that row as
// the later operation found it.
TEST(DocumentPatch, PutsBackRowsWrittenAboveTheCounter) {
  auto doc = NewDocument();
  for (const char* name : {"A", "B", "C"}) doc->Points.Append() = Pt(name);
  const auto first = std::make_unique<Document>(*doc);
  doc->Points.DropLast();
  doc->Points.DropLast();
  // The counter goes from 3 down to 1, while rows 2 and 3 stay above it with B and C.
  const DocumentPatch dropped = DocumentPatch::Between(*first, *doc);
  const auto second = std::make_unique<Document>(*doc);
  doc->Points.Append() = Pt("D");
  // D overwrites row 2 above the counter and is dropped again. The counter is back at 1, but row
  // 2's bytes have changed.
  doc->Points.DropLast();
  const DocumentPatch written = DocumentPatch::Between(*second, *doc);

  // Newest first: written puts B back into row 2, and then dropped raises the counter to 3 over A,
  // B and C.
  written.Restore(*doc);
  dropped.Restore(*doc);
  ASSERT_EQ(doc->PointCount(), 3);
  EXPECT_EQ(std::memcmp(doc->Points.Data(), first->Points.Data(), 3 * sizeof(TPointRec)), 0);
}

}  // namespace
}  // namespace tekra
