#include "ui/painter_canvas.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/raster.h"

namespace tekra {

namespace {
QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}
}  // namespace

QFont PainterCanvas::VectorFont(FontRole role, bool bold) {
  QFont f(QStringLiteral("Liberation Sans"));
  // Sizes in the drawing's own pixels; the printed page scales them with it.
  switch (role) {
    case FontRole::Main:
      f.setPixelSize(13);
      break;
    case FontRole::Small:
    case FontRole::Symbol:
      f.setPixelSize(11);
      break;
    case FontRole::PrintSize3:
      f.setPixelSize(18);
      break;
    case FontRole::PrintSize2:
    case FontRole::PrintSymbol:
      f.setPixelSize(12);
      break;
    case FontRole::PrintSize4:
      f.setPixelSize(24);
      break;
  }
  f.setBold(bold);
  return f;
}

void PainterCanvas::SetPixel(int x, int y, Rgb colour) {
  painter_->fillRect(QRectF(x, y, 1, 1), ToQColor(colour));
}

void PainterCanvas::DrawCurve(int cx, int cy, const CurveOutline& outline, const CurveShape& shape,
                              Rgb colour) {
  // Through the centres of the pixels the screen canvas would set.
  const std::vector<CurvePoint> points = CurveBeziers(cx + 0.5, cy + 0.5, shape);
  if (points.empty()) {
    // A curve shrunk to its centre, or one no number describes: its pixels.
    SetPixels(cx, cy, outline, colour);
    return;
  }
  QPainterPath path(QPointF(points[0].x, points[0].y));
  for (std::size_t i = 1; i + 2 < points.size(); i += 3)
    path.cubicTo(QPointF(points[i].x, points[i].y), QPointF(points[i + 1].x, points[i + 1].y),
                 QPointF(points[i + 2].x, points[i + 2].y));
  if (std::abs(shape.sweep) >= 2 * std::numbers::pi) path.closeSubpath();
  QPen pen(ToQColor(colour));
  pen.setWidthF(1);
  pen.setCapStyle(Qt::FlatCap);
  painter_->setPen(pen);
  painter_->setBrush(Qt::NoBrush);
  painter_->drawPath(path);
}

void PainterCanvas::DrawLine(int x0, int y0, int x1, int y1) {
  QPen pen(ToQColor(PenColour()));
  pen.setWidthF(PenWidth());
  pen.setCapStyle(Qt::FlatCap);
  if (GetPenStyle() == PenStyle::Dash) {
    // The same dash lengths as on screen, counted in pen widths.
    pen.setDashPattern({qreal(LineRasterizer::kDashOn) / PenWidth(),
                        qreal(LineRasterizer::kDashOff) / PenWidth()});
  }
  painter_->setPen(pen);
  // Through the centres of the pixels the screen canvas would paint.
  painter_->drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
  const QFont font = VectorFont(Font(), FontBold());
  const QFontMetrics fm(font);
  const QString s = QString::fromStdString(text);
  painter_->fillRect(QRectF(x, y, fm.horizontalAdvance(s), fm.height()), Qt::white);
  painter_->setFont(font);
  painter_->setPen(ToQColor(FontColour()));
  painter_->drawText(QPointF(x, y + fm.ascent()), s);
}

int PainterCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(VectorFont(Font(), FontBold()))
      .horizontalAdvance(QString::fromStdString(text));
}

}  // namespace tekra
