// The drawing as a picture: the PNG the window would show, and the same
// drawing as vectors in SVG and PDF.
#pragma once

#include <optional>
#include <string>

#include "drawing/canvas.h"
#include "program/program.h"

namespace tekra {

enum class PictureView { Plan, Space };

struct PictureOptions {
  PictureView view = PictureView::Plan;
  int width = 800;
  int height = 480;
  bool axes = true;
  // At the program's own centre and unit, not at the middle and the base
  // unit.
  bool shownView = false;
};

// Draws on a white canvas of the given size what the drawing window (or the
// 3D view) of that size shows after a full colour redraw, with the centre in
// the middle and the base unit (or, for shownView, at the program's centre
// and unit).
void DrawPicture(Canvas& canvas, Program& program, const PictureOptions& options);

// Writes the picture by the file's extension ("png", "svg" or "pdf"): drawn
// into memory, then written as WriteFileAtomically does, so that a failure
// leaves the file as it was. Needs a Qt application object; the result is an
// error message or nothing.
std::optional<std::string> ExportPicture(Program& program, const std::string& fileName,
                                         const std::string& extension,
                                         const PictureOptions& options);

// Writes the picture of the drawing window (or the 3D view) as the program
// shows it now: its size, centre and unit, with or without axes. Drawn from
// a copy of the program, so that neither the view nor the records change.
// ExportPicture drawn from a copy of the program: its view and its records
// stay as they are.
std::optional<std::string> ExportPictureOfCopy(const Program& program, const std::string& fileName,
                                               const std::string& extension,
                                               const PictureOptions& options);

std::optional<std::string> ExportShownPicture(const Program& program, PictureView view,
                                              const std::string& fileName,
                                              const std::string& extension);

}  // namespace tekra
