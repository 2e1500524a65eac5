/*
 * Tests OpenDrawing from files written into a temporary folder: a 32-byte empty drawing, a
 * truncated save, and a saved vertical line. Each test checks what the open leaves in the
 * document, which commands it enables, and which messages it shows. The states set up before
 * opening, such as a waiting step construction and an undo offer, show that a successful open
 * replaces the document and a failed one empties it.
 */
#include "program/program.h"

#include <gtest/gtest.h>

#include "document/drawing_file.h"
#include "program/redraw.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace tekra {
namespace {

// The file holds no action log: undo has nothing to take back.
TEST(OpenDrawing, AnEmptyDrawingStillEnablesDeleteAllButNotUndo) {
  const test::TempFolder folder("open-empty");
  const std::string& dir = folder.path();
  // Thirty-two zero bytes are also what SerializeDrawing writes for an empty document.
  test::WriteFileBytes(dir + "/empty.tkr", std::string(32, '\0'));
  Program program;
  test::AddPoint(program.doc(), "A");
  // As during a step-by-step playback.
  program.step.waiting = true;
  program.step.phase = 2;
  UpdateCommands(program);
  // A nullopt result means the file was accepted. An error comes back as text.
  ASSERT_EQ(OpenDrawing(program, dir + "/empty.tkr"), std::nullopt);
  EXPECT_EQ(program.doc().PointCount(), 0);
  EXPECT_EQ(program.doc().ActionLog.Text(), "$");
  for (Control c : {Control::SmazVseBitBtn, Control::SmazVse, Control::SklopOtocSpeedBtn,
                    Control::SklopOtoc, Control::PrunikBitBtn, Control::Prunik, Control::Bod,
                    Control::RovinaBitBtn, Control::SmazKonstrSpeedBtn})
    EXPECT_TRUE(program.commands.IsEnabled(c)) << ControlName(c);
  for (Control c : {Control::KrokKrok, Control::SmazPoslSpeedBtn, Control::SmazPosl})
    EXPECT_FALSE(program.commands.IsEnabled(c)) << ControlName(c);
}

TEST(OpenDrawing, ARefusedFileLeavesAnEmptyDocumentAndTheCommands) {
  const test::TempFolder folder("open-bad");
  const std::string& dir = folder.path();
  auto saved = NewDocument();
  test::AddPoint(*saved, "A");
  std::string bytes = SerializeDrawing(*saved);
  // Dropping the final byte makes the file end early, so the reader refuses it with "soubor končí
  // předčasně".
  bytes.pop_back();
  test::WriteFileBytes(dir + "/cut.tkr", bytes);
  Program program;
  test::AddPoint(program.doc(), "B");
  program.offers.undo = true;
  UpdateCommands(program);
  const auto error = OpenDrawing(program, dir + "/cut.tkr");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("soubor končí předčasně"), std::string::npos);
  // After the refusal the document serializes like a new empty one, not like the B drawing that
  // was open before.
  EXPECT_EQ(SerializeDrawing(program.doc()), std::string(32, '\0'));
  EXPECT_FALSE(program.commands.IsEnabled(Control::SmazPosl));
  EXPECT_FALSE(program.commands.IsEnabled(Control::SmazPoslSpeedBtn));
}

TEST(OpenDrawing, APerpendicularLineIsToldAgainInEachOpenedDrawing) {
  const test::TempFolder folder("open-perpendicular");
  const std::string file = folder.path() + "/k.tkr";
  auto saved = NewDocument();
  // The direction (0, 0, 1) is perpendicular to the ground plane, so the line projects to a single
  // point.
  saved->Lines.Append() = test::MakeLine("k", test::MakePoint("A", 1, 1, 0), 0, 0, 1, "+");
  saved->ActionLog.Append("k", TableId::Lines);
  test::WriteFileBytes(file, SerializeDrawing(*saved));
  Program program;
  RecordingMessages messages;
  program.messages = &messages;
  test::RecordingCanvas canvas(799, 481);
  // Each open is redrawn twice, but only two messages are expected, so the warning is tied to
  // opening a drawing, not to each redraw.
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(OpenDrawing(program, file), std::nullopt);
    RedrawAll(canvas, program, kSilver, true);
    RedrawAll(canvas, program, kSilver, true);
  }
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>(2, "Přímka k je kolmá k průmětně, její průmět je bod."));
}

}  // namespace
}  // namespace tekra
