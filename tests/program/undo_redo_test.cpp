// Undo takes back one whole command, and "Obnov smazané" brings back what
// undo, delete construction and delete all removed, exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "constructions/construction_scene.h"
#include "document/drawing_file.h"
#include "program/construction_commands.h"
#include "program/create_line.h"
#include "program/create_point.h"
#include "program/create_segment.h"
#include "program/edit_commands.h"
#include "program/main_commands.h"
#include "program/redraw.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Scene;
using Op = FoldOperation;
using Obj = FoldObject;

TVector3 V(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

template <typename Rec, int N>
bool SameTable(const Table<Rec, N>& a, const Table<Rec, N>& b, bool wholeStorage) {
  if (a.Count() != b.Count()) return false;
  // Every slot ever written (a copy holds no others), or the records.
  const std::size_t records =
      static_cast<std::size_t>(wholeStorage ? std::min(a.Used(), b.Used()) : a.Count());
  return std::memcmp(a.Data(), b.Data(), records * sizeof(Rec)) == 0;
}

// The tables (their records, or with wholeStorage every slot of their
// storage ever written) and the log's entries, byte for byte.
::testing::AssertionResult SameDocument(const Document& a, const Document& b,
                                        bool wholeStorage = true) {
  std::string differ;
  const auto check = [&](const char* name, bool same) {
    if (!same) differ += std::string(" ") + name;
  };
  check("Points", SameTable(a.Points, b.Points, wholeStorage));
  check("TracePoints", SameTable(a.TracePoints, b.TracePoints, wholeStorage));
  check("Segments", SameTable(a.Segments, b.Segments, wholeStorage));
  check("Lines", SameTable(a.Lines, b.Lines, wholeStorage));
  check("TraceLines", SameTable(a.TraceLines, b.TraceLines, wholeStorage));
  check("Planes", SameTable(a.Planes, b.Planes, wholeStorage));
  check("Circles", SameTable(a.Circles, b.Circles, wholeStorage));
  check("Arcs", SameTable(a.Arcs, b.Arcs, wholeStorage));
  check("log",
        a.ActionLog.Entries() == b.ActionLog.Entries() && a.ActionLog.Text() == b.ActionLog.Text());
  if (differ.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "differ:" << differ << "\n  log " << a.ActionLog.Text()
                                       << "\n  vs  " << b.ActionLog.Text();
}

std::unique_ptr<Document> Copy(const Document& doc) {
  return std::make_unique<Document>(doc);
}

// A copy with every record marked as not shown: what a repaint stores in
// the records is no part of what undo takes back.
std::unique_ptr<Document> Unpainted(const Document& doc) {
  auto copy = Copy(doc);
  StoreShown(*copy, 0);
  return copy;
}

// Planes a: x + y + z = 4 (with its principal line and the point A) and
// b: z = 2(x + y) - 10 (with its line m and the point B).
void TwoPlanes(Scene& s) {
  s.Plane("a", MakePoint("", 0, 0, 4), V(4, 0, -4), V(0, 4, -4));
  s.Line("h(4)&a", MakePoint("", 0, 0, 4), 4, -4, 0);
  AppendOnLine(s.doc().Planes[1], s.doc().Lines.Last());
  s.Plane("b", MakePoint("", 3, 1, -2), V(1, 0, 2), V(0, 1, 2));
  s.Line("m", MakePoint("", 3, 1, -2), 1, 0, 2);
  AppendOnLine(s.doc().Planes[2], s.doc().Lines.Last());
  s.Point("A", 1, 1, 2);
  AppendOnPoint(s.doc().Planes[1], s.doc().Points.Last());
  s.Point("B", 4, 2, 2);
  AppendOnPoint(s.doc().Planes[2], s.doc().Points.Last());
}

// The plane a (intercepts 4, 3, 6) with its points B and C, and A off it.
void PlaneWithPoints(Scene& s) {
  s.Plane("a", MakePoint("", 0, 0, 6), V(4, 0, -6), V(0, 3, -6));
  for (const auto& [name, x, y, z] :
       {std::tuple{"B", 1.0L, 1.0L, 2.5L}, std::tuple{"C", 2.0L, 0.0L, 3.0L}}) {
    s.Point(name, x, y, z);
    AppendOnPoint(s.doc().Planes[1], s.doc().Points.Last());
  }
  s.Point("A", 2, 3, 5);
}

struct Construction {
  const char* label;
  std::function<void(Scene&)> build;
  std::function<Refused(Scene&, DriveMode)> start;
};

const Construction kConstructions[] = {
    {"fold of a line", test::BuildLines,
     [](Scene& s, DriveMode d) {
       auto r = test::Request(Op::Fold, Obj::Line, "q", "", "(q)", false, false);
       r.drive = d;
       return s.Start(r);
     }},
    {"rotation of a line", test::BuildLines,
     [](Scene& s, DriveMode d) {
       auto r = test::Request(Op::Rotate, Obj::Line, "q", "", "qo", false, false);
       r.drive = d;
       return s.Start(r);
     }},
    {"perpendicular to a plane", PlaneWithPoints,
     [](Scene& s, DriveMode d) {
       const TPointRec A = *FindPoint(s.doc(), "A");
       const auto rho = std::make_unique<TPlaneRec>(s.doc().Planes[1]);
       return StartPerpendicularToPlane(s.program, A, *rho, "n", kStyleNormal, d);
     }},
    {"plane rotation", PlaneWithPoints,
     [](Scene& s, DriveMode d) {
       auto r = test::Request(Op::Rotate, Obj::Plane, "a", "", "", false, false);
       r.drive = d;
       return s.Start(r);
     }},
    {"intersection of planes", TwoPlanes,
     [](Scene& s, DriveMode d) {
       return StartPlanesIntersection(s.program, 1, 2, "x", kStyleNormal, d);
     }},
};

struct Drive {
  const char* label;
  bool resultOnly, stepByStep;
};
const Drive kDrives[] = {{"at once", false, false},
                         {"result only", true, false},
                         {"step by step", false, true},
                         {"step by step, result only", true, true}};

// One undo takes back everything a construction stored, however it was
// driven; a playback that waited for the step command counts from its start
// to its end. Bringing it back gives the finished construction again.
TEST(UndoOneCommand, TakesBackAWholeConstruction) {
  for (const Construction& c : kConstructions) {
    for (const Drive& d : kDrives) {
      SCOPED_TRACE(std::string(c.label) + ", " + d.label);
      Scene s;
      c.build(s);
      const auto before = Unpainted(s.doc());
      ASSERT_EQ(c.start(s, DriveModeOf(d.resultOnly, d.stepByStep)), std::nullopt);
      for (int press = 0; press < 12 && s.Stepping(); ++press) s.Press();
      ASSERT_FALSE(s.Stepping());
      ASSERT_GT(s.doc().ActionLog.Entries().size(), before->ActionLog.Entries().size());
      const auto constructed = Copy(s.doc());

      s.screens.Show(UndoCommand(s.program));
      EXPECT_TRUE(SameDocument(*Unpainted(s.doc()), *before, false));
      EXPECT_EQ(s.doc().ArcCount(), 0);

      ASSERT_TRUE(s.program.commands.IsEnabled(Control::ObnovSmazane));
      RedoCommand(s.program);
      EXPECT_TRUE(SameDocument(*Unpainted(s.doc()), *Unpainted(*constructed)));
      EXPECT_FALSE(s.program.commands.IsEnabled(Control::ObnovSmazane));
    }
  }
}

// Records logged outside any command (those of the drawing above) are still
// taken back one at a time, a line with its trace point.
TEST(UndoOneCommand, RecordsOutsideACommandGoOneAtATime) {
  Scene s;
  test::BuildLines(s);  // A, B, C, p (no trace), Pq, q
  UndoLastAction(s.program);
  EXPECT_EQ(s.Log(), "$A$B$C$p$");
  EXPECT_EQ(s.doc().TracePointCount(), 0);
  UndoLastAction(s.program);
  EXPECT_EQ(s.Log(), "$A$B$C$");
  EXPECT_EQ(s.doc().LineCount(), 0);
}

struct Creation {
  const char* label;
  std::function<Created(Program&)> create;
  const char* logged;  // what the one creation logs
};

const Creation kCreations[] = {
    {"a line with its trace point",
     [](Program& p) {
       LineRequest r;
       r.first = "A";
       r.second = "B";
       r.name = "k";
       return CreateLine(p, r);
     },
     "Pk$k$"},
    {"a segment with its new end point",
     [](Program& p) {
       SegmentRequest r;
       r.mode = SegmentMode::PerpendicularToLine;
       r.first = "A";
       r.second = "F";
       r.line = "r";
       return CreateSegment(p, r);
     },
     "A F$F$"},
};

TEST(UndoOneCommand, TakesBackEverythingOneCreationStored) {
  for (const Creation& c : kCreations) {
    SCOPED_TRACE(c.label);
    Scene s;
    s.Point("A", 2, 3, 4);
    s.Point("B", 3, 1, 2);
    s.doc().Lines.Append() = test::MakeLine("r", MakePoint("", 0, 0, 0), 1, 0, 1, "+");
    s.doc().ActionLog.Append("r", TableId::Lines);
    const auto before = Copy(s.doc());
    const std::string log = s.Log();
    ASSERT_EQ(c.create(s.program).refused, std::nullopt);
    ASSERT_EQ(s.Log(), log + c.logged);
    UndoLastAction(s.program);
    EXPECT_TRUE(SameDocument(s.doc(), *before, false));
    // The next undo takes the line r, logged on its own.
    UndoLastAction(s.program);
    EXPECT_EQ(s.Log(), "$A$B$");
  }
}

// A drawing with every kind of removable record: the lines of BuildLines,
// a rotation at once (its records and arcs), and a point made in
// construction mode.
void Drawing(Scene& s) {
  test::BuildLines(s);
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Line, "q", "", "qo", false, false)),
            std::nullopt);
  ModeButtonPressed(s.program, DrawingMode::Construction);
  PointRequest r;
  r.name = "D";
  r.x = 1;
  r.y = 2;
  r.z = 3;
  ASSERT_EQ(CreatePoint(s.program, r).refused, std::nullopt);
  ModeButtonPressed(s.program, DrawingMode::Normal);
  ASSERT_GT(s.doc().ArcCount(), 0);
  ASSERT_EQ(s.doc().Points.Last().Style, kStyleConstruction);
}

struct Removal {
  const char* label;
  std::function<ScreenWork(Program&)> run;
};
const Removal kRemovals[] = {{"undo", UndoCommand},
                             {"delete construction", DeleteConstructionCommand},
                             {"delete all", DeleteAllCommand}};

TEST(BringBackRemoved, PutsBackTablesLogOffersAndNamesExactly) {
  for (const Removal& r : kRemovals) {
    SCOPED_TRACE(r.label);
    Scene s;
    Drawing(s);
    s.program.names.DefaultLineLetter = "m";
    const auto before = Copy(s.doc());
    const CommandState commands = s.program.commands;
    EXPECT_FALSE(s.program.commands.IsEnabled(Control::ObnovSmazane));

    s.screens.Show(r.run(s.program));
    ASSERT_FALSE(SameDocument(s.doc(), *before));
    EXPECT_TRUE(s.program.commands.IsEnabled(Control::ObnovSmazane));

    s.screens.Show(RedoCommand(s.program));
    EXPECT_TRUE(SameDocument(s.doc(), *before));
    EXPECT_EQ(s.program.names.DefaultLineLetter, "m");
    EXPECT_EQ(s.program.names.DefaultPointLetter, "A");
    for (int k = 0; k < kControlCount; ++k) {
      const auto c = static_cast<Control>(k);
      if (c == Control::ObnovSmazane) continue;
      EXPECT_EQ(s.program.commands.IsEnabled(c), commands.IsEnabled(c)) << ControlName(c);
    }
    EXPECT_FALSE(s.program.commands.IsEnabled(Control::ObnovSmazane));
    // Nothing more to bring back: the command does nothing.
    s.screens.Show(RedoCommand(s.program));
    EXPECT_TRUE(SameDocument(s.doc(), *before));
  }
}

// Several removals come back newest first, step by step.
TEST(BringBackRemoved, StepByStepInReverseOrder) {
  Scene s;
  Drawing(s);
  std::vector<std::unique_ptr<Document>> states;
  for (const Removal& r : {kRemovals[1], kRemovals[0], kRemovals[0], kRemovals[2]}) {
    states.push_back(Copy(s.doc()));
    r.run(s.program);
    ASSERT_FALSE(SameDocument(s.doc(), *states.back())) << r.label;
  }
  for (int k = 3; k >= 0; --k) {
    ASSERT_TRUE(s.program.commands.IsEnabled(Control::ObnovSmazane));
    RedoCommand(s.program);
    EXPECT_TRUE(SameDocument(s.doc(), *states[k])) << k;
  }
  EXPECT_FALSE(s.program.commands.IsEnabled(Control::ObnovSmazane));
}

// A new object makes the removed things impossible to bring back, and so
// does opening a drawing; a refused creation changes nothing.
TEST(BringBackRemoved, ForgottenAfterANewObjectOrOpen) {
  const std::string file =
      (std::filesystem::temp_directory_path() / "tekra_undo_redo_test.tkr").string();
  for (const char* then : {"refused", "point", "construction", "open"}) {
    SCOPED_TRACE(then);
    Scene s;
    Drawing(s);
    ASSERT_EQ(WriteDrawingFile(s.doc(), file), std::nullopt);
    DeleteAllCommand(s.program);
    ASSERT_TRUE(s.program.commands.IsEnabled(Control::ObnovSmazane));
    const std::string what = then;
    PointRequest r;
    r.name = "E";
    // A point on a line that does not exist: nothing is stored.
    if (what == "refused") {
      r.mode = PointMode::OnLine;
      r.object = "nic";
    }
    if (what == "refused" || what == "point") {
      EXPECT_EQ(CreatePoint(s.program, r).refused.has_value(), what == "refused");
    }
    if (what == "construction") {
      s.Point("G", 1, 1, 1);
      s.Line("g", MakePoint("", 1, 1, 1), 1, 0, 1);
    }
    if (what == "open") {
      ASSERT_EQ(OpenDrawing(s.program, file), std::nullopt);
    }
    const bool kept = what == "refused";
    EXPECT_EQ(s.program.commands.IsEnabled(Control::ObnovSmazane), kept);
    const auto now = Copy(s.doc());
    EXPECT_EQ(BringBackRemoved(s.program), kept);
    if (!kept) {
      EXPECT_TRUE(SameDocument(s.doc(), *now));
    }
  }
  std::filesystem::remove(file);
}

// While a construction waits for the step command the command is locked
// like the other editing commands.
TEST(BringBackRemoved, LockedWhileAConstructionWaits) {
  Scene s;
  Drawing(s);
  UndoCommand(s.program);
  ASSERT_TRUE(s.program.commands.IsEnabled(Control::ObnovSmazane));
  // The step-by-step fold of p stores something new: nothing to bring back.
  ASSERT_EQ(s.Start(test::Request(Op::Fold, Obj::Line, "p", "", "(p)", false, true)), std::nullopt);
  ASSERT_TRUE(s.Stepping());
  EXPECT_FALSE(s.program.commands.IsEnabled(Control::ObnovSmazane));
  CommandFacts facts = FactsOf(s.program);
  facts.redo = true;
  CommandState commands;
  ApplyCommandRule(facts, commands);
  EXPECT_FALSE(commands.IsEnabled(Control::ObnovSmazane));
  facts.waiting = false;
  ApplyCommandRule(facts, commands);
  EXPECT_TRUE(commands.IsEnabled(Control::ObnovSmazane));
}

}  // namespace
}  // namespace tekra
