// The two windows of the program as the core tests see them: two recording
// canvases onto which the work a command returns is brought as the shell
// brings it (see program/screen_work.h), with a count of the full repaints
// and cursor changes asked for. Every full repaint follows an operation, and
// the test ends with the screens: both times the program must keep its
// rules.
#pragma once

#include "program/redraw.h"
#include "program/screen_work.h"
#include "support/recording_canvas.h"
#include "support/sound.h"

namespace tekra::test {

class Screens {
 public:
  // Both views are set up as their windows set them up when created.
  explicit Screens(Program& program) : program_(program) {
    ResetView(drawing, program_, true, true);
    Paint3D(space, program_);
    space.texts.clear();
    drawing.texts.clear();
  }
  ~Screens() { ExpectSound(program_, "the test"); }
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;

  void Show(const ScreenWork& work) {
    PaintOver(drawing, space, program_, work);
    if (work.windows.clickMode) ++cursorChanges;
    if (work.windows.repaint) Repaint();
  }
  // A full repaint, as the windows do it: from a white window.
  void Repaint() {
    ++repaints;
    ExpectSound(program_, "an operation that repaints");
    drawing.Clear();
    space.Clear();
    PaintDrawing(drawing, program_);
    Paint3D(space, program_);
  }

  // Whether some text written on a canvas is exactly this.
  static bool Wrote(const RecordingCanvas& canvas, const std::string& text) {
    for (const auto& t : canvas.texts)
      if (t.text == text) return true;
    return false;
  }

  RecordingCanvas drawing{799, 481};
  RecordingCanvas space{371, 300};
  int repaints = 0;
  int cursorChanges = 0;

 private:
  Program& program_;
};

}  // namespace tekra::test
