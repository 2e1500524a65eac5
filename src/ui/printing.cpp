#include "ui/printing.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "program/redraw.h"
#include "ui/painter_canvas.h"

namespace tekra {

void PaintPage(QPainter& painter, Program& program, QSize page, bool landscape) {
  const ViewState& v = program.view;
  const qreal s = std::min(qreal(page.width()) / v.ViewWidth, qreal(page.height()) / v.ViewHeight);
  const QPoint corner = landscape ? QPoint(page.width() / 15, page.height() / 9)
                                  : QPoint(page.width() / 30, page.height() / 20);
  painter.save();
  painter.translate(corner);
  painter.scale(s, s);
  PainterCanvas canvas(&painter);
  PrintAll(canvas, program, kSilver, true);
  painter.restore();
}

void PrintDrawing(Program& program, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  // With no printer installed the dialog prints to a PDF file; it gets a name
  // in the home folder, which the user may change in the dialog.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::home().filePath(QStringLiteral("vykres.pdf")));
  }
  QPrintDialog dialog(&printer, parent);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintSelection);
  if (dialog.exec() != QDialog::Accepted) return;
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
    printer.setOutputFileName(QDir::home().filePath(QStringLiteral("vykres.pdf")));

  QPainter painter;
  if (!painter.begin(&printer)) return;  // the platform reports its own failure
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  PaintPage(painter, program, page.size(),
            printer.pageLayout().orientation() == QPageLayout::Landscape);
  painter.end();
}

}  // namespace tekra
