/*
 * Turns the drawing into PNG, SVG or PDF bytes in memory and then writes them to the file in one
 * piece. ExportShownPicture takes the size, axes and view from the program. ExportPictureOfCopy
 * draws from a copy of the program. ExportPicture checks the format and size, and RenderPicture
 * picks the paint device by extension. DrawPicture sets the view of whatever program it is given
 * before redrawing, so in this file it only ever works on the copy.
 */
#include "ui/picture_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <new>

#include "document/safe_file.h"
#include "program/export_options.h"
#include "program/redraw.h"
#include "ui/image_canvas.h"
#include "ui/painter_canvas.h"

namespace tekra {

// Overwrites the program's view settings and leaves them changed. Without shownView, an 800x480
// plan is centred at (400, 240) at kBaseUnit, and the zoom step is always reset to 0.
void DrawPicture(Canvas& canvas, Program& program, const PictureOptions& o) {
  if (o.view == PictureView::Plan) {
    ViewState& v = program.view;
    v.ViewWidth = o.width;
    v.ViewHeight = o.height;
    if (!o.shownView) {
      v.CentreX = o.width / 2;
      v.CentreY = o.height / 2;
      v.Unit = kBaseUnit;
    }
    v.ZoomStep = 0;
    RedrawAll(canvas, program, o.axes ? kSilver : kWhite, o.axes);
  } else {
    // With axes off, the axes are drawn in white, the same colour as the picture's ground.
    program.view.AxisColour = o.axes ? kSilver : kWhite;
    program.view3d.ClientWidth = o.width;
    program.view3d.ClientHeight = o.height;
    Redraw3D(canvas, program, o.axes);
  }
}

namespace {

// Draws the picture's file content into bytes; the reason when it cannot be
// made.
std::optional<std::string> RenderPicture(Program& program, const std::string& extension,
                                         const PictureOptions& o, QByteArray& bytes) {
  // Every format writes into bytes through this buffer, so the target file is untouched until
  // ExportPicture writes it.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const std::string size = std::to_string(o.width) + "x" + std::to_string(o.height);
  if (extension == "png") {
    QImage image(o.width, o.height, QImage::Format_RGB32);
    // A null image means the pixels could not be allocated, so this is reported as lack of memory.
    if (image.isNull()) return "na obrázek " + size + " pixelů není dost paměti";
    image.fill(Qt::white);
    ImageCanvas canvas(&image);
    DrawPicture(canvas, program, o);
    if (!image.save(&buffer, "PNG")) return "obrázek PNG nelze zakódovat";
    return std::nullopt;
  }
  // SVG and PDF have no ground of their own, so white is filled first to match the PNG. The result
  // of painter.end() reports whether the device finished.
  const auto drawVectors = [&](QPaintDevice* device) {
    QPainter painter;
    if (!painter.begin(device)) return false;
    painter.fillRect(QRect(0, 0, o.width, o.height), Qt::white);
    PainterCanvas canvas(&painter);
    DrawPicture(canvas, program, o);
    return painter.end();
  };
  // Only "svg" and "pdf" get this far, so any extension other than svg is PDF.
  const std::string failed = "kreslení " + std::string(extension == "svg" ? "SVG" : "PDF") + " " +
                             size + " pixelů selhalo";
  if (extension == "svg") {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(o.width, o.height));
    svg.setViewBox(QRect(0, 0, o.width, o.height));
    svg.setTitle(QStringLiteral("TEKRA1"));
    if (!drawVectors(&svg)) return failed;
    return std::nullopt;
  }
  QPdfWriter pdf(&buffer);
  // At 96 dots per inch one drawing pixel is one device unit. The page is given in points at
  // 72/96, so an 800x480 picture becomes a 600x360 pt page. ExactMatch keeps that size instead of
  // snapping to a standard paper size.
  pdf.setResolution(96);
  pdf.setPageSize(QPageSize(QSizeF(o.width * 72.0 / 96, o.height * 72.0 / 96), QPageSize::Point,
                            QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QStringLiteral("TEKRA1"));
  if (!drawVectors(&pdf)) return failed;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ExportPicture(Program& program, const std::string& fileName,
                                         const std::string& extension, const PictureOptions& o) {
  // The extension is compared in lower case only; the dialog lowers the typed suffix before it
  // gets here.
  if (extension != "png" && extension != "svg" && extension != "pdf")
    return "Neznámý formát obrázku \"" + extension + "\".";
  if (!PictureSizeAllowed(o.width, o.height))
    return PictureTooLarge(std::to_string(o.width) + "x" + std::to_string(o.height));
  // Drawn into memory first and written in one piece, so that a full disk or
  // a wrong target never leaves half a picture in place of the old file.
  QByteArray bytes;
  std::optional<std::string> why;
  // Only std::bad_alloc becomes a message; any other exception passes on to the caller.
  try {
    why = RenderPicture(program, extension, o, bytes);
  } catch (const std::bad_alloc&) {
    why = "není dost paměti";
  }
  if (why) return "Obrázek pro soubor " + fileName + " nelze vykreslit: " + *why + ".";
  if (auto failed =
          WriteFileAtomically(fileName, std::string_view(bytes.constData(), bytes.size())))
    return "Obrázek nelze zapsat do souboru " + fileName + ": " + *failed + ".";
  return std::nullopt;
}

std::optional<std::string> ExportPictureOfCopy(const Program& program, const std::string& fileName,
                                               const std::string& extension,
                                               const PictureOptions& options) {
  // Drawing stores what is shown into the records and may report lines; the
  // copy keeps the lines reported already and tells nothing.
  Program copy;
  *copy.document = *program.document;
  copy.view = program.view;
  copy.view3d = program.view3d;
  copy.reportedLines = program.reportedLines;
  return ExportPicture(copy, fileName, extension, options);
}

std::optional<std::string> ExportShownPicture(const Program& program, PictureView view,
                                              const std::string& fileName,
                                              const std::string& extension) {
  PictureOptions o;
  o.view = view;
  o.axes = program.commands.AxesShown();
  o.shownView = true;
  // Takes the size the drawing window or the 3D view has now.
  o.width = view == PictureView::Plan ? program.view.ViewWidth : program.view3d.ClientWidth;
  o.height = view == PictureView::Plan ? program.view.ViewHeight : program.view3d.ClientHeight;
  return ExportPictureOfCopy(program, fileName, extension, o);
}

}  // namespace tekra
