#include "program/program.h"

#include "document/drawing_file.h"

namespace tekra {

std::optional<std::string> OpenDrawing(Program& program, const std::string& fileName) {
  ResetDocument(program.doc());
  // The phase goes with the drawing; a construction that waited is not
  // continued on the new one.
  program.step.phase = 0;
  EndWaiting(program.step);
  // An opened drawing is new to the user: its perpendicular lines are told
  // again, even where the previous drawing had the same ones.
  program.reportedLines.clear();
  // Nothing of the previous drawing can be brought back into this one.
  program.removed.Clear();
  auto error = ReadDrawingFile(program.doc(), fileName);
  if (!error) program.offers.PlaybackEnded();
  // The file holds no action log: what was read cannot be taken back one
  // action at a time, so undo waits for the first new action.
  program.offers.undo = false;
  // Either the file's drawing or an empty one: nothing to save either way.
  program.unsaved = false;
  StartAfresh(program);
  UpdateCommands(program);
  return error;
}

std::optional<std::string> SaveDrawing(Program& program, const std::string& fileName) {
  auto error = WriteDrawingFile(program.doc(), fileName);
  if (!error) program.unsaved = false;
  return error;
}

}  // namespace tekra
