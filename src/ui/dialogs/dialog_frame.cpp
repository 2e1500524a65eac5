#include "ui/dialogs/dialog_frame.h"

#include <QPainter>

namespace tekra {

DialogFrame::DialogFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect DialogFrame::TitleRect() const {
  // The title begins 8 pixels in; a blank pixel either side of it keeps the
  // line off its letters.
  return QRect(7, 0, fontMetrics().horizontalAdvance(title()) + 2, fontMetrics().height());
}

int DialogFrame::TopLine() const {
  return fontMetrics().height() / 2;
}

QRect DialogFrame::Inside() const {
  return rect().adjusted(2, TopLine() + 2, -2, -2);
}

void DialogFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Etched: a light line, and over it a shadow line one pixel up and left.
  const QRect line = rect().adjusted(0, TopLine(), -2, -2);
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(line.translated(1, 1));
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(line);
  const QRect title = TitleRect();
  p.fillRect(title, palette().color(QPalette::Window));
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(title, Qt::AlignCenter, this->title());
}

}  // namespace tekra
