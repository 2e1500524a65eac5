#include "drawing/printing.h"

#include "drawing/drawing_window.h"

namespace tekra {

void PrintAll(Canvas& canvas, Program& program, Rgb axisColour, bool erase) {
  ViewState& v = program.view;
  v.AxisColour = axisColour;
  const std::uint8_t shown = (axisColour == kWhite && erase) ? 0 : 1;
  DrawAxisCross(canvas, program);
  DrawAllObjects(canvas, program, shown, kPrintedLabels, PrintLineLabel);
  v.ZoomStep = 0;
}

}  // namespace tekra
