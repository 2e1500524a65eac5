// The print command: the print dialog, then one page with the whole drawing
// scaled to the page.
#pragma once

#include <QPainter>
#include <QSize>

#include "program/program.h"

class QWidget;

namespace tekra {

// Maps the drawing window's pixels onto a page of the given size in device
// pixels (one scale for both axes, the window's rectangle fitting the page,
// its top left corner a fifteenth of the width and a ninth of the height in
// from the page's corner in landscape, a thirtieth and a twentieth in
// portrait) and prints the drawing on it.
void PaintPage(QPainter& painter, Program& program, QSize page, bool landscape);

// Shows the print dialog and, when confirmed, prints one page. Without an
// installed printer the dialog offers a PDF file.
void PrintDrawing(Program& program, QWidget* parent);

}  // namespace tekra
