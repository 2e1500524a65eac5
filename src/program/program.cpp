#include "program/program.h"

#include "document/drawing_file.h"

namespace tekra {

std::optional<std::string> OpenDrawing(Program& program, const std::string& fileName) {
  ResetDocument(program.doc());
  // An opened drawing is new to the user: its perpendicular lines are told
  // again, even where the previous drawing had the same ones.
  program.view.ReportedPerpendicularLines.clear();
  if (auto error = ReadDrawingFile(program.doc(), fileName)) return error;
  program.commands.Enable({Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazVseBitBtn,
                           Control::SmazVse, Control::SklopOtocSpeedBtn, Control::SklopOtoc,
                           Control::PrunikBitBtn, Control::Prunik});
  program.commands.UnlockCommands();
  return std::nullopt;
}

}  // namespace tekra
