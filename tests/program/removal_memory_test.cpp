// What "Obnov smazané" keeps for 50 removals of a full drawing: every table
// at its capacity, every list of every line and plane full.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "program/edit_commands.h"
#include "program/main_commands.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

using test::MakePoint;

template <typename TableT>
void Fill(TableT& table, int count, const std::function<void(int)>& make) {
  while (table.Count() < count) make(table.Count() + 1);
}

// Every table full, each record logged on its own, the tables taking turns
// as a drawing built over a long session would; odd points and lines are
// construction records. The lists of lines and planes hold the points (and
// a plane the lines) in the order they were made.
std::unique_ptr<Program> FullDrawing() {
  auto program = std::make_unique<Program>();
  Document& d = program->doc();
  ActionJournal& log = d.ActionLog;
  for (int k = 1; k <= 50; ++k) {
    const std::string n = std::to_string(k);
    TPointRec& P = d.Points.Append() = MakePoint("P" + n, k, 2.0L * k, 0.5L * k);
    P.Style = k % 2 ? kStyleConstruction : kStyleNormal;
    log.Append(P.Name.View(), TableId::Points);
    TPointRec& T = d.TracePoints.Append() = MakePoint("T" + n, -k, k, 0);
    log.Append(T.Name.View(), TableId::TracePoints);
    TLineRec& L = d.Lines.Append() = test::MakeLine("l" + n, P, 1, k, 1, "+");
    L.Style = k % 2 ? kStyleConstruction : kStyleNormal;
    log.Append(L.Name.View(), TableId::Lines);
    TLineRec& t = d.TraceLines.Append() = test::MakeLine("t" + n, T, 1, -k, 0, "+");
    log.Append(t.Name.View(), TableId::TraceLines);
    if (k <= 25) {
      TSegmentRec& S = d.Segments.Append();
      S.A = P;
      S.B = T;
      SetSegmentNames(S, P.Name.View(), T.Name.View());
      log.Append(S.Name.View(), TableId::Segments);
    }
    if (k <= 20) {
      auto E = std::make_unique<TPlaneRec>();
      E->Name = StoredPlaneName("e" + n);
      E->Base = P;
      E->U = {Real48(1.0L), Real48(0.0L), Real48(k)};
      E->V = {Real48(0.0L), Real48(1.0L), Real48(-k)};
      E->Trace.Name = "+";
      d.Planes.Append() = *E;
      log.Append(E->Name.View(), TableId::Planes);
      TCircleRec& C = d.Circles.Append();
      C.Name = "k" + n;
      C.Centre = P;
      C.R1 = C.R2 = Real48(k);
      log.Append(C.Name.View(), TableId::Circles);
      TArcRec& A = d.Arcs.Append();
      A.Centre = P;
      A.Radius = Real48(k);
    }
  }
  for (int i = 1; i <= d.LineCount(); ++i)
    for (int k = 1; k <= d.PointCount(); ++k) AppendOnPoint(d.Lines[i], d.Points[k]);
  for (int i = 1; i <= d.PlaneCount(); ++i) {
    for (int k = 1; k <= d.PointCount(); ++k) AppendOnPoint(d.Planes[i], d.Points[k]);
    for (int k = 1; k <= d.LineCount(); ++k) AppendOnLine(d.Planes[i], d.Lines[k]);
  }
  program->offers.undo = program->offers.deleteAll = true;
  program->offers.ConstructionRecords(true);
  UpdateCommands(*program);
  return program;
}

template <typename Rec, int N>
bool SameStorage(const Table<Rec, N>& a, const Table<Rec, N>& b) {
  // Every slot ever written (a copy holds no others).
  const auto rows = static_cast<std::size_t>(std::min(a.Used(), b.Used()));
  return a.Count() == b.Count() && rows == N &&
         std::memcmp(a.Data(), b.Data(), rows * sizeof(Rec)) == 0;
}

TEST(RemovalMemory, FiftyStepsOfAFullDrawingStayUnder20MB) {
  const auto program = FullDrawing();
  Document& d = program->doc();
  for (int count : {d.PointCount(), d.TracePointCount(), d.LineCount(), d.TraceLineCount()})
    ASSERT_EQ(count, 50);
  ASSERT_EQ(d.SegmentCount(), 25);
  ASSERT_EQ(d.PlaneCount() + d.CircleCount() + d.ArcCount(), 60);
  ASSERT_EQ(d.Planes[20].OnLine(50).OnPointCount, 50);
  const auto full = std::make_unique<Document>(d);

  // 47 undos, delete construction (which takes points and lines out of the
  // middle of every list), one more undo and delete all.
  for (int k = 0; k < 47; ++k) UndoCommand(*program);
  DeleteConstructionCommand(*program);
  UndoCommand(*program);
  DeleteAllCommand(*program);
  ASSERT_EQ(program->removed.Steps(), 50u);

  const std::size_t bytes = program->removed.Bytes();
  std::printf("[ memory   ] 50 removals of a full drawing (%zu bytes of tables) keep %zu bytes\n",
              sizeof(Document), bytes);
  RecordProperty("bytes_kept", std::to_string(bytes));
  EXPECT_LT(bytes, std::size_t{20} << 20);

  for (int k = 0; k < 50; ++k) ASSERT_TRUE(BringBackRemoved(*program)) << k;
  EXPECT_TRUE(SameStorage(d.Points, full->Points));
  EXPECT_TRUE(SameStorage(d.TracePoints, full->TracePoints));
  EXPECT_TRUE(SameStorage(d.Segments, full->Segments));
  EXPECT_TRUE(SameStorage(d.Lines, full->Lines));
  EXPECT_TRUE(SameStorage(d.TraceLines, full->TraceLines));
  EXPECT_TRUE(SameStorage(d.Planes, full->Planes));
  EXPECT_TRUE(SameStorage(d.Circles, full->Circles));
  EXPECT_TRUE(SameStorage(d.Arcs, full->Arcs));
  EXPECT_EQ(d.ActionLog.Entries(), full->ActionLog.Entries());
  EXPECT_FALSE(program->removed.Available(d));
}

// More removals than the steps kept: the oldest go, the newest come back.
TEST(RemovalMemory, KeepsTheNewestFiftySteps) {
  const auto program = FullDrawing();
  for (int k = 0; k < 60; ++k) UndoCommand(*program);
  EXPECT_EQ(program->removed.Steps(), RemovalHistory::kSteps);
  int brought = 0;
  while (BringBackRemoved(*program)) ++brought;
  EXPECT_EQ(brought, 50);
  // The ten oldest undos stay undone.
  EXPECT_EQ(program->doc().ActionLog.Entries().size(), 265u - 10u);
}

}  // namespace
}  // namespace tekra
