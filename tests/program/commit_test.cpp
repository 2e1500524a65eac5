// The commit after every command: whether the drawing is unsaved, what undo,
// delete all, delete construction, the intersections and folding offer and
// whether something removed can be brought back follow from what the
// command logged or removed, whatever the command was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "program/commit.h"
#include "program/construction_commands.h"
#include "program/create_circle.h"
#include "program/create_line.h"
#include "program/create_plane.h"
#include "program/create_point.h"
#include "program/create_segment.h"
#include "program/edit_commands.h"
#include "program/main_commands.h"
#include "program/program.h"
#include "program/step_command.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

// The offers a test looks at.
struct Offers {
  bool undo, deleteAll, intersection, foldRotate, constructionButton, constructionItem;
  friend bool operator==(const Offers&, const Offers&) = default;
};

Offers OffersOf(const CommandOffers& o) {
  return {o.undo,       o.deleteAll,          o.intersection,
          o.foldRotate, o.constructionButton, o.constructionItem};
}

void PrintTo(const Offers& o, std::ostream* os) {
  *os << "undo " << o.undo << ", delete all " << o.deleteAll << ", intersection " << o.intersection
      << ", fold " << o.foldRotate << ", construction button " << o.constructionButton << ", item "
      << o.constructionItem;
}

constexpr Offers kNone{false, false, false, false, false, false};
constexpr Offers kAll{true, true, true, true, true, true};

void SetOffers(CommandOffers& o, const Offers& to) {
  o.undo = to.undo;
  o.deleteAll = to.deleteAll;
  o.intersection = to.intersection;
  o.foldRotate = to.foldRotate;
  o.constructionButton = to.constructionButton;
  o.constructionItem = to.constructionItem;
}

Created Point(Program& program, const std::string& name, long double x, long double y,
              long double z) {
  PointRequest r;
  r.name = name;
  r.x = x;
  r.y = y;
  r.z = z;
  return CreatePoint(program, r);
}

// A, B and C, made by the point dialog.
void ThreePoints(Program& program) {
  Point(program, "A", 1, 2, 3);
  Point(program, "B", 4, 1, 2);
  Point(program, "C", 2, 5, 1);
}

// The three points and the line p through A and B.
void PointsAndLine(Program& program) {
  ThreePoints(program);
  LineRequest r;
  r.first = "A";
  r.second = "B";
  r.name = "p";
  ASSERT_EQ(CreateLine(program, r).refused, std::nullopt);
}

FoldRotateRequest FoldAOnP(DriveMode drive) {
  FoldRotateRequest r;
  r.first = "A";
  r.second = "p";
  r.name = "(A)";
  r.drive = drive;
  return r;
}

struct Case {
  const char* what;
  // The drawing before the command, built by commands; then it is saved,
  // and the offers are set to `before`.
  std::function<void(Program&)> setUp;
  Offers before;
  std::function<void(Program&)> run;
  bool unsaved;
  Offers after;
  bool redo = false;  // something removed can be brought back afterwards
};

class Commit : public ::testing::Test {
 protected:
  test::TempFolder folder{"commit"};
  std::string File(const std::string& name) const { return folder.path() + "/" + name; }

  // A drawing file with A, B and C, which an open reads with an empty log.
  std::string OpenedFile() {
    Program maker;
    ThreePoints(maker);
    const std::string file = File("abc.tkr");
    EXPECT_EQ(SaveDrawing(maker, file), std::nullopt);
    return file;
  }
};

TEST_F(Commit, TheFlagsFollowFromWhatTheCommandLoggedOrRemoved) {
  const std::string opened = OpenedFile();
  const auto open = [opened](Program& p) { ASSERT_EQ(OpenDrawing(p, opened), std::nullopt); };
  const auto constructionMode = [](Program& p) { ModeButtonPressed(p, DrawingMode::Construction); };
  const Case cases[] = {
      // What changes nothing in the drawing sets nothing.
      {"a view command", ThreePoints, kNone, [](Program& p) { EnlargeUnit(p); }, false, kNone},
      {"a mode button", ThreePoints, kNone, constructionMode, false, kNone},
      {"a refused point", ThreePoints, kNone, [](Program& p) { Point(p, "A", 0, 0, 0); }, false,
       kNone},
      {"a refused fold", PointsAndLine, kNone,
       [](Program& p) {
         FoldRotateRequest r = FoldAOnP(DriveMode::AtOnce);
         r.first = "X";
         StartFoldOrRotation(p, r);
       },
       false, kNone},
      {"bringing back with nothing removed", ThreePoints, kAll, [](Program& p) { RedoCommand(p); },
       false, kAll},
      // The removing commands count as a change even with nothing to
      // remove; delete construction's button goes off, its menu item stays.
      {"delete construction with nothing of construction style",
       ThreePoints,
       kAll,
       [](Program& p) { DeleteConstruction(p); },
       true,
       {true, true, true, true, false, true}},

      // What is logged offers by its kind.
      {"a point",
       ThreePoints,
       kNone,
       [](Program& p) { Point(p, "D", 0, 0, 0); },
       true,
       {true, true, false, false, false, false}},
      {"a point of construction style",
       ThreePoints,
       kNone,
       [&](Program& p) { constructionMode(p), Point(p, "D", 0, 0, 0); },
       true,
       {true, true, false, false, true, true}},
      {"a segment",
       ThreePoints,
       kNone,
       [](Program& p) {
         SegmentRequest r;
         r.first = "A";
         r.second = "B";
         CreateSegment(p, r);
       },
       true,
       {false, false, true, false, false, false}},
      {"a circle",
       ThreePoints,
       kNone,
       [](Program& p) {
         CircleRequest r;
         r.name = "k";
         r.first = "A";
         r.second = "B";
         r.third = "C";
         CreateCircle(p, r);
       },
       true,
       {false, false, true, false, false, false}},
      {"a line",
       ThreePoints,
       kNone,
       [](Program& p) {
         LineRequest r;
         r.first = "A";
         r.second = "C";
         r.name = "q";
         CreateLine(p, r);
       },
       true,
       {true, true, true, true, false, false}},
      {"a plane",
       ThreePoints,
       kNone,
       [](Program& p) {
         PlaneRequest r;
         r.name = "a";
         r.first = "A";
         r.second = "B";
         r.third = "C";
         CreatePlane(p, r);
       },
       true,
       {true, true, true, true, false, false}},
      // A construction going step by step locks the commands: it offers
      // nothing until its end, which gives everything back.
      {"a fold started step by step", PointsAndLine, kNone,
       [](Program& p) { StartFoldOrRotation(p, FoldAOnP(DriveMode::StepByStepToResult)); }, true,
       kNone},
      {"a fold played step by step to its end", PointsAndLine, kNone,
       [](Program& p) {
         StartFoldOrRotation(p, FoldAOnP(DriveMode::StepByStepToResult));
         for (int k = 0; k < 20 && p.step.waiting; ++k) StepCommand(p);
       },
       true, kAll},

      // What is removed takes back what has gone with it.
      {"undo with more in the log", ThreePoints, kAll, [](Program& p) { UndoLastAction(p); }, true,
       kAll, true},
      {"undo of the last logged record of an opened drawing",
       [&](Program& p) { open(p), Point(p, "D", 0, 0, 0); },
       kAll,
       [](Program& p) { UndoLastAction(p); },
       true,
       {false, true, true, true, true, true},
       true},
      {"undo of the only record",
       [](Program& p) { Point(p, "A", 1, 2, 3); },
       kAll,
       [](Program& p) { UndoLastAction(p); },
       true,
       {false, false, true, true, false, false},
       true},
      {"delete construction of everything logged",
       [&](Program& p) { open(p), constructionMode(p), Point(p, "D", 0, 0, 0); },
       kAll,
       [](Program& p) { DeleteConstruction(p); },
       true,
       {false, true, true, true, false, true},
       true},
      {"delete all", ThreePoints, kAll, [](Program& p) { DeleteAll(p); }, true, kNone, true},
      {"bringing back what delete all removed", ThreePoints, kAll,
       [](Program& p) { DeleteAll(p), RedoCommand(p); }, true, kAll},
      {"a point after an undo", ThreePoints, kAll,
       [](Program& p) { UndoLastAction(p), Point(p, "D", 0, 0, 0); }, true, kAll, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program program;
    c.setUp(program);
    ASSERT_EQ(SaveDrawing(program, File("before.tkr")), std::nullopt);
    SetOffers(program.offers, c.before);
    c.run(program);
    EXPECT_EQ(program.unsaved, c.unsaved);
    EXPECT_EQ(OffersOf(program.offers), c.after);
    EXPECT_EQ(program.removed.Available(program.doc()), c.redo);
    // What was taken back cannot come back over something new.
    if (!c.redo) {
      EXPECT_EQ(program.removed.Steps(), 0u);
    }
    // The command has committed: a command that changes nothing after it
    // commits nothing.
    const Offers offers = OffersOf(program.offers);
    program.unsaved = false;
    { const CommandScope nothing(program); }
    EXPECT_FALSE(program.unsaved);
    EXPECT_EQ(OffersOf(program.offers), offers);
  }
}

// A command run inside another one is part of it (a creation inside the
// main window's command): the outer one commits it, once, at its end; what
// was stored before the command began is none of its changes.
TEST_F(Commit, ACommandInsideAnotherIsCommittedAtTheEndOfTheOuterOne) {
  Program program;
  test::AddLine(program.doc(), "p", true);  // stored before, by no command
  {
    const CommandScope outer(program);
    EXPECT_EQ(Point(program, "A", 1, 2, 3).refused, std::nullopt);
    EXPECT_FALSE(program.unsaved);
    EXPECT_FALSE(program.offers.undo);
  }
  EXPECT_TRUE(program.unsaved);
  // The point offers what a point offers; the line stored before the
  // command offers nothing.
  EXPECT_EQ(OffersOf(program.offers), (Offers{true, true, false, false, false, false}));
  EXPECT_TRUE(program.commands.IsEnabled(Control::SmazPosl));
  EXPECT_FALSE(program.commands.IsEnabled(Control::SklopOtoc));
}

}  // namespace
}  // namespace tekra
