#include "program/program.h"

#include "document/drawing_file.h"

namespace tekra {

std::optional<std::string> OpenDrawing(Program& program, const std::string& fileName) {
  ResetDocument(program.doc());
  // The phase goes with the drawing; a construction that waited is not
  // continued on the new one.
  program.step.phase = 0;
  // An opened drawing is new to the user: its perpendicular lines are told
  // again, even where the previous drawing had the same ones.
  program.reportedLines.clear();
  auto error = ReadDrawingFile(program.doc(), fileName);
  if (!error) {
    program.commands.Enable({Control::SmazVseBitBtn, Control::SmazVse, Control::SklopOtocSpeedBtn,
                             Control::SklopOtoc, Control::PrunikBitBtn, Control::Prunik});
    program.commands.UnlockCommands();
  }
  // The file holds no action log: what was read cannot be taken back one
  // action at a time, so undo waits for the first new action.
  program.commands.Disable({Control::SmazPoslSpeedBtn, Control::SmazPosl});
  return error;
}

}  // namespace tekra
