#include "ui/image_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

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

void ImageCanvas::SetPixels(int cx, int cy, const CurveOutline& outline, Rgb colour) {
  const QRgb c = ToQRgb(colour);
  const int w = image_->width(), h = image_->height();
  uchar* bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  // Every pixel in the one colour, so each is set once. A curve that lies
  // wholly in the image needs no test for each pixel.
  if (cx + outline.left >= 0 && cy + outline.top >= 0 && cx + outline.right < w &&
      cy + outline.bottom < h) {
    for (const auto& [dx, dy] : outline.distinct)
      reinterpret_cast<QRgb*>(bits + (cy + dy) * stride)[cx + dx] = c;
    return;
  }
  for (const auto& [dx, dy] : outline.distinct) {
    const int x = cx + dx, y = cy + dy;
    if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(bits + y * stride)[x] = c;
  }
}

void ImageCanvas::DrawLine(int x0, int y0, int x1, int y1) {
  const QRgb c = ToQRgb(PenColour());
  const int w = image_->width(), h = image_->height();
  // The image's memory, taken once for the whole line.
  uchar* bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  // A line whose pixels all lie in the image needs no test for each of them.
  // They lie in its bounding box, short of the end along the major axis
  // (where each step moves one pixel), widened by the wide pen's neighbours.
  int left = std::min(x0, x1), right = std::max(x0, x1);
  int top = std::min(y0, y1), bottom = std::max(y0, y1);
  const bool xMajor = right - left >= bottom - top;
  if (xMajor) {
    if (x1 > x0)
      --right;
    else if (x1 < x0)
      ++left;
    if (PenWidth() >= 2) ++bottom;
  } else {
    if (y1 > y0)
      --bottom;
    else
      ++top;
    if (PenWidth() >= 2) ++right;
  }
  if (left >= 0 && top >= 0 && right < w && bottom < h) {
    raster_.Draw(x0, y0, x1, y1, PenWidth(), GetPenStyle(),
                 [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = c; });
    return;
  }
  raster_.Draw(x0, y0, x1, y1, PenWidth(), GetPenStyle(), [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(bits + y * stride)[x] = c;
  });
}

ImageCanvas::CachedFont& ImageCanvas::CurrentFont() {
  auto& slot = fonts_[static_cast<std::size_t>(Font()) * 2 + (FontBold() ? 1 : 0)];
  if (!slot) {
    const QFont font = DrawingFont(Font(), FontBold());
    const QFontMetrics metrics(font);
    slot.emplace(CachedFont{font, metrics, metrics.height(), {}});
  }
  return *slot;
}

namespace {

// The pixels the text covers when painted in black at (margin, margin) of a
// white image with that margin all round; false when the font paints any
// pixel in a shade (then the text has to be painted each time).
bool CoveredPixels(const QStaticText& text, const QFont& font, int width, int height,
                   std::vector<QPoint>& pixels) {
  const int margin = height + 8;
  QImage image(width + 2 * margin, height + 2 * margin, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0));
    p.drawStaticText(QPoint(margin, margin), text);
  }
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = line[x] & 0xFFFFFF;
      if (c == 0xFFFFFF) continue;
      if (c != 0) return false;
      // A letter reaching the image's edge may have been cut there.
      if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1) return false;
      pixels.emplace_back(x - margin, y - margin);
    }
  }
  return true;
}

}  // namespace

const ImageCanvas::LaidText& ImageCanvas::Laid(const std::string& text) {
  CachedFont& f = CurrentFont();
  if (lastLaid_ && lastFont_ == &f && lastText_ == text) return *lastLaid_;
  auto it = f.texts.find(text);
  if (it == f.texts.end()) {
    if (f.texts.size() > 4096) {
      f.texts.clear();
      lastLaid_ = nullptr;
    }
    const QString s = QString::fromStdString(text);
    LaidText laid;
    laid.text = QStaticText(s);
    laid.text.setTextFormat(Qt::PlainText);
    laid.text.prepare(QTransform(), f.font);
    laid.width = f.metrics.horizontalAdvance(s);
    laid.covered = CoveredPixels(laid.text, f.font, laid.width, f.height, laid.pixels);
    if (!laid.covered) laid.pixels.clear();
    for (const QPoint& d : laid.pixels) laid.box |= QRect(d, QSize(1, 1));
    it = f.texts.emplace(text, std::move(laid)).first;
  }
  lastLaid_ = &it->second;
  lastFont_ = &f;
  lastText_ = text;
  return it->second;
}

void ImageCanvas::TextOut(int x, int y, const std::string& text) {
  const LaidText& laid = Laid(text);
  const CachedFont& f = CurrentFont();
  const Rgb c = FontColour();
  if (!laid.covered) {
    QPainter p(image_);
    p.setFont(f.font);
    p.fillRect(QRect(x, y, laid.width, f.height), Qt::white);
    p.setPen(QColor(c.r, c.g, c.b));
    p.drawStaticText(QPoint(x, y), laid.text);
    return;
  }
  // The opaque white cell, then the letters.
  const int w = image_->width(), h = image_->height();
  uchar* bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  const int x0 = std::max(x, 0), x1 = std::min(x + laid.width, w);
  const int y0 = std::max(y, 0), y1 = std::min(y + f.height, h);
  for (int yy = y0; yy < y1; ++yy) {
    QRgb* line = reinterpret_cast<QRgb*>(bits + yy * stride);
    std::fill(line + x0, line + std::max(x0, x1), qRgb(255, 255, 255));
  }
  const QRgb colour = ToQRgb(c);
  if (QRect(0, 0, w, h).contains(laid.box.translated(x, y))) {
    for (const QPoint& d : laid.pixels)
      reinterpret_cast<QRgb*>(bits + (y + d.y()) * stride)[x + d.x()] = colour;
    return;
  }
  for (const QPoint& d : laid.pixels) {
    const int px = x + d.x(), py = y + d.y();
    if (px >= 0 && py >= 0 && px < w && py < h)
      reinterpret_cast<QRgb*>(bits + py * stride)[px] = colour;
  }
}

int ImageCanvas::TextWidth(const std::string& text) {
  return Laid(text).width;
}

}  // namespace tekra
