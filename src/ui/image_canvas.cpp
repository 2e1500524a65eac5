#include "ui/image_canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/fonts.h"

namespace tekra {

namespace {
QRgb ToQRgb(Rgb c) {
  return qRgb(c.r, c.g, c.b);
}
}  // namespace

void ImageCanvas::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = ToQRgb(colour);
}

void ImageCanvas::SetPixels(const std::pair<int, int>* pixels, std::size_t count, Rgb colour) {
  const QRgb c = ToQRgb(colour);
  const int w = image_->width(), h = image_->height();
  uchar* bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  for (std::size_t i = 0; i < count; ++i) {
    const auto [x, y] = pixels[i];
    if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(bits + y * stride)[x] = c;
  }
}

void ImageCanvas::DrawLine(int x0, int y0, int x1, int y1) {
  const QRgb c = ToQRgb(PenColour());
  const int w = image_->width(), h = image_->height();
  // The image's memory, taken once for the whole line.
  uchar* bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  raster_.Draw(x0, y0, x1, y1, PenWidth(), GetPenStyle(), [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(bits + y * stride)[x] = c;
  });
}

const ImageCanvas::CachedFont& ImageCanvas::CurrentFont() {
  auto& slot = fonts_[static_cast<std::size_t>(Font()) * 2 + (FontBold() ? 1 : 0)];
  if (!slot) {
    const QFont font = DrawingFont(Font(), FontBold());
    slot.emplace(CachedFont{font, QFontMetrics(font), {}});
  }
  return *slot;
}

const std::pair<QStaticText, int>& ImageCanvas::Laid(const std::string& text) {
  auto& f = const_cast<CachedFont&>(CurrentFont());
  const QString s = QString::fromStdString(text);
  auto it = f.texts.find(s);
  if (it == f.texts.end()) {
    if (f.texts.size() > 4096) f.texts.clear();
    QStaticText laid(s);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), f.font);
    it = f.texts.insert(s, {laid, f.metrics.horizontalAdvance(s)});
  }
  return it.value();
}

void ImageCanvas::TextOut(int x, int y, const std::string& text) {
  const auto& [laid, width] = Laid(text);
  const CachedFont& f = CurrentFont();
  QPainter p(image_);
  p.setFont(f.font);
  p.fillRect(QRect(x, y, width, f.metrics.height()), Qt::white);
  const Rgb c = FontColour();
  p.setPen(QColor(c.r, c.g, c.b));
  p.drawStaticText(QPoint(x, y), laid);
}

int ImageCanvas::TextWidth(const std::string& text) {
  return Laid(text).second;
}

}  // namespace tekra
