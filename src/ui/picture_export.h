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
};

// Draws on a white canvas of the given size what the drawing window (or the
// 3D view) of that size shows after a full colour redraw, with the centre in
// the middle and the base unit.
void DrawPicture(Canvas& canvas, Program& program, const PictureOptions& options);

// Writes the picture by the file's extension ("png", "svg" or "pdf"): drawn
// into memory, then written as WriteFileAtomically does, so that a failure
// leaves the file as it was. Needs a Qt application object; the result is an
// error message or nothing.
std::optional<std::string> ExportPicture(Program& program, const std::string& fileName,
                                         const std::string& extension,
                                         const PictureOptions& options);

}  // namespace tekra
