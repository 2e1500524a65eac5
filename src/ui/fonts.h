// The fonts of the program's drawings and windows, loaded once: the 8-point
// dialog font (13 pixels), the small 6-point font of subscripts (11 pixels)
// and a normal font that shows the Greek letters of plane names.
#pragma once

#include <QFont>

#include "drawing/canvas.h"

namespace tekra {

// Loads the application fonts; harmless when called again.
void LoadProgramFonts();

// The screen font for a drawing role.
QFont DrawingFont(FontRole role, bool bold);
// The font of windows and dialogs ("MS Sans Serif" 8 point).
QFont DialogFont();
// The font of the object list, whose names hold Greek letters the dialog
// font does not have.
QFont ListFont();

}  // namespace tekra
