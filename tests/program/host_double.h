// A stand-in for the windows of the program in core tests: two recording
// canvases and a count of the full repaints and cursor changes asked for.
// Every full repaint follows an operation, and the test ends with the
// double: both times the program must keep its rules.
#pragma once

#include "program/main_commands.h"
#include "program/redraw.h"
#include "support/recording_canvas.h"
#include "support/sound.h"

namespace tekra::test {

class HostDouble : public WindowHost {
 public:
  // Both views are set up as their windows set them up when created.
  explicit HostDouble(Program& program) : program_(program) {
    ResetView(drawing, program_, true, true);
    Paint3D(space, program_);
    space.texts.clear();
    drawing.texts.clear();
  }
  ~HostDouble() override { ExpectSound(program_, "the test"); }
  Canvas& DrawingCanvas() override { return drawing; }
  Canvas& SpaceCanvas() override { return space; }
  void RepaintBoth() override {
    ++repaints;
    ExpectSound(program_, "an operation that repaints");
    PaintDrawing(drawing, program_);
    Paint3D(space, program_);
  }
  void ClickModeChanged() override { ++cursorChanges; }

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
