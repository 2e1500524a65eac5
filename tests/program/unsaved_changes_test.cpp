// Whether the drawing has unsaved changes, through a sequence of commands:
// what changes the document sets the flag, views and redraws do not, and
// saving and opening clear it.
#include <gtest/gtest.h>

#include <functional>

#include "document/drawing_file.h"
#include "program/construction_commands.h"
#include "program/create_point.h"
#include "program/edit_commands.h"
#include "program/main_commands.h"
#include "program/program.h"
#include "program/redraw.h"
#include "program/step_command.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace tekra {
namespace {

// Each test gets a fresh Program, its own temporary folder and a recording canvas of 799 by 481
// pixels, so no flag or file carries over between tests.
class UnsavedChanges : public ::testing::Test {
 protected:
  test::TempFolder folder{"unsaved-changes"};
  Program program;
  test::RecordingCanvas canvas{799, 481};

  // Every file a test writes lies in the per-process temporary folder, which TempFolder removes
  // when the fixture ends.
  std::string File(const std::string& name) const { return folder.path() + "/" + name; }
  Document& doc() { return program.doc(); }

  // Always the same coordinates (1, 2, 3), so a second call with a name already in the drawing is
  // expected to be refused, which the sequence below relies on.
  void Point(const std::string& name) {
    PointRequest r;
    r.name = name;
    r.x = 1;
    r.y = 2;
    r.z = 3;
    CreatePoint(program, r);
  }
  // A (2, 3, 4) on the horizontal line p, ready to be folded.
  void FoldScene() {
    // The tables are filled directly, each record with its action log entry; A must be the first
    // point, since the line takes Points[1] as a point on it.
    doc().Points.Append() = test::MakePoint("A", 2, 3, 4);
    doc().ActionLog.Append("A", TableId::Points);
    // Base (0, 3, 4) and direction (1, 0, 0) give the line y = 3, z = 4, which passes through A;
    // "+" is the trace name used for a line without a trace point.
    TLineRec p = test::MakeLine("p", test::MakePoint("", 0, 3, 4), 1, 0, 0, "+");
    AppendOnPoint(p, doc().Points[1]);
    doc().Lines.Append() = p;
    doc().ActionLog.Append("p", TableId::Lines);
  }
  // Folds A about p into a new point named "(A)"; the drive mode decides whether it finishes at
  // once or waits for step commands.
  FoldRotateRequest FoldA(DriveMode drive) {
    FoldRotateRequest r;
    r.first = "A";
    r.second = "p";
    r.name = "(A)";
    r.drive = drive;
    return r;
  }
};

// One action of the sequence and the flag it must leave, checked only after the action has run.
struct Step {
  const char* what;
  std::function<void()> run;
  bool unsaved;  // afterwards
};

TEST_F(UnsavedChanges, FollowsTheCommandsThatChangeTheDocument) {
  // The steps depend on their order. The refused point reuses the B created before the save. Undo
  // follows the refused point and the failed save, which passes the folder itself as the file
  // name. The open reloads b.tkr. Delete construction saves to c.tkr first, so its true comes only
  // from the deletion.
  const Step steps[] = {
      {"a new start", [] {}, false},
      {"view commands", [&] { EnlargeUnit(program), DefaultCentre(program), HideAxes(program); },
       false},
      {"a redraw", [&] { PaintDrawing(canvas, program); }, false},
      {"a point", [&] { Point("B"); }, true},
      {"a save", [&] { ASSERT_EQ(SaveDrawing(program, File("b.tkr")), std::nullopt); }, false},
      {"a redraw after the save", [&] { RedrawAll(canvas, program, kWhite, true); }, false},
      {"a refused point", [&] { Point("B"); }, false},
      {"a failed save", [&] { ASSERT_NE(SaveDrawing(program, folder.path()), std::nullopt); },
       false},
      {"undo", [&] { UndoLastAction(program); }, true},
      {"an open", [&] { ASSERT_EQ(OpenDrawing(program, File("b.tkr")), std::nullopt); }, false},
      {"delete all", [&] { DeleteAll(program); }, true},
      {"a refused open", [&] { ASSERT_NE(OpenDrawing(program, File("none.tkr")), std::nullopt); },
       false},
      {"a fold at once",
       [&] { FoldScene(), StartFoldOrRotation(program, FoldA(DriveMode::AtOnce)); }, true},
      {"delete construction",
       [&] { SaveDrawing(program, File("c.tkr")), DeleteConstruction(program); }, true},
  };
  // EXPECT rather than ASSERT, so a wrong flag is reported with its step name and the later steps
  // still run.
  for (const Step& s : steps) {
    s.run();
    EXPECT_EQ(program.unsaved, s.unsaved) << "after " << s.what;
  }
}

// Saving before every step clears the flag, so each check sees only what that one phase set.
TEST_F(UnsavedChanges, EveryPhaseOfAConstructionPlayedStepByStepCounts) {
  FoldScene();
  ASSERT_EQ(StartFoldOrRotation(program, FoldA(DriveMode::StepByStepToResult)), std::nullopt);
  ASSERT_TRUE(program.step.waiting);
  EXPECT_TRUE(program.unsaved);
  int phases = 0;
  // At most 20 phases, so a construction that never stops waiting fails the test instead of
  // hanging it.
  while (program.step.waiting && phases < 20) {
    ASSERT_EQ(SaveDrawing(program, File("s.tkr")), std::nullopt);
    StepCommand(program);
    ++phases;
    EXPECT_TRUE(program.unsaved) << "phase " << phases;
  }
  EXPECT_GE(phases, 1);
}

// The recovery copy is taken before a construction: the hook sees the
// drawing as it was, and a refused construction still calls it.
TEST_F(UnsavedChanges, TheHookBeforeAConstructionSeesTheDrawingBeforeIt) {
  FoldScene();
  std::vector<int> seen;
  // The hook records the point count at each call, showing what the drawing held when the copy
  // would be taken.
  program.beforeConstruction = [&] { seen.push_back(doc().PointCount()); };
  StartFoldOrRotation(program, FoldA(DriveMode::AtOnce));
  // The fold has added at least the folded point, so the first recorded count (1) differs from the
  // later one.
  ASSERT_GT(doc().PointCount(), 1);
  FoldRotateRequest unknown = FoldA(DriveMode::AtOnce);
  unknown.first = "X";
  unknown.name = "(X)";
  // The count before the refused fold with the unknown point X; the hook must still be called and
  // see exactly this.
  const int before = doc().PointCount();
  EXPECT_NE(StartFoldOrRotation(program, unknown), std::nullopt);
  EXPECT_EQ(seen, (std::vector<int>{1, before}));
}

}  // namespace
}  // namespace tekra
