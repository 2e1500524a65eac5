#include "ui/image_canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/fonts.h"

namespace tekra {

namespace {
QRgb ToQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }
}  // namespace

void ImageCanvas::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = ToQRgb(colour);
}

void ImageCanvas::DrawLine(int x0, int y0, int x1, int y1) {
  const QRgb c = ToQRgb(PenColour());
  const int w = image_->width(), h = image_->height();
  raster_.Draw(x0, y0, x1, y1, PenWidth(), GetPenStyle(), [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = c;
  });
}

QString ImageCanvas::Shown(const std::string& text) const {
  return QString::fromStdString(Font() == FontRole::Symbol ? SymbolToGreek(text) : text);
}

void ImageCanvas::TextOut(int x, int y, const std::string& text) {
  const QFont font = DrawingFont(Font(), FontBold());
  const QString s = Shown(text);
  const QFontMetrics fm(font);
  QPainter p(image_);
  p.setFont(font);
  p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), Qt::white);
  const Rgb c = FontColour();
  p.setPen(QColor(c.r, c.g, c.b));
  p.drawText(QPoint(x, y + fm.ascent()), s);
}

int ImageCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(DrawingFont(Font(), FontBold())).horizontalAdvance(Shown(text));
}

}  // namespace tekra
