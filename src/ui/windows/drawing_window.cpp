#include "ui/windows/drawing_window.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "program/main_commands.h"
#include "program/placement.h"
#include "program/redraw.h"
#include "ui/dropped_drawing.h"
#include "ui/fonts.h"

namespace tekra {

DrawingWindow::DrawingWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), canvas_(&image_) {
  setWindowTitle(QStringLiteral("Výkres"));
  setFont(DialogFont());
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(0, 91, 799, 481);
  image_ = QImage(width(), height(), QImage::Format_RGB32);
  image_.fill(Qt::white);
  // The view starts at the centre of the client area with the base unit.
  program_.view.ViewWidth = width();
  program_.view.ViewHeight = height();
  ResetView(canvas_, program_, true, true);
  created_ = true;
  setAcceptDrops(true);
}

void DrawingWindow::Repaint() {
  // A full repaint starts from the window's white background, as a window
  // whose whole area is invalidated does; objects removed since the last
  // paint do not stay behind.
  image_.fill(Qt::white);
  PaintDrawing(canvas_, program_);
  update();
}

void DrawingWindow::UpdateCursor() {
  switch (program_.view.clickMode) {
    case ClickMode::None:
      unsetCursor();
      break;
    case ClickMode::NewCentre:
      setCursor(Qt::CrossCursor);
      break;
    case ClickMode::PlacePoint:
      setCursor(Qt::UpArrowCursor);
      break;
    case ClickMode::ChooseSide:
      setCursor(Qt::WhatsThisCursor);
      break;
  }
}

void DrawingWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void DrawingWindow::resizeEvent(QResizeEvent*) {
  if (!created_ || size() == image_.size()) return;
  // The whole window is painted anew at its new size: nothing of the old
  // picture (the axis labels and line labels at the old edges) stays.
  image_ = QImage(size(), QImage::Format_RGB32);
  program_.view.ViewWidth = width();
  program_.view.ViewHeight = height();
  Repaint();
}

void DrawingWindow::mousePressEvent(QMouseEvent* event) {
  // The middle button drags the drawing; the other buttons click in it.
  if (event->button() == Qt::MiddleButton) {
    dragAt_ = event->position().toPoint();
    return;
  }
  const QPoint at = event->position().toPoint();
  const ClickResult r = ClickInDrawing(canvas_, program_, at.x(), at.y());
  UpdateCursor();
  if (r == ClickResult::PointPlaced && onPointPlaced) onPointPlaced();
  update();
}

// Esc gives up a point that waits for its click; nothing of it was stored.
void DrawingWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && PlacementPending(program_)) {
    CancelPendingPlacement(program_);
    UpdateCursor();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// A drawing file dropped here opens as on the main window; nothing else is
// taken.
void DrawingWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedDrawing(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void DrawingWindow::dropEvent(QDropEvent* event) {
  const QString file = DroppedDrawing(event->mimeData());
  if (file.isEmpty() || !onDrawingDropped) return;
  event->acceptProposedAction();
  onDrawingDropped(file);
}

void DrawingWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!dragAt_) return;
  const QPoint at = event->position().toPoint();
  const QPoint by = at - *dragAt_;
  dragAt_ = at;
  ShowView(MoveCentreBy(program_, by.x(), by.y()));
}

void DrawingWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) dragAt_.reset();
}

void DrawingWindow::wheelEvent(QWheelEvent* event) {
  // One notch is 120; finer wheels send parts of it.
  wheelRest_ += event->angleDelta().y();
  const int notches = wheelRest_ / 120;
  wheelRest_ -= notches * 120;
  event->accept();
  if (notches == 0) return;
  const QPoint at = event->position().toPoint();
  ShowView(ZoomAtCursor(program_, at.x(), at.y(), notches));
}

void DrawingWindow::ShowView(const ScreenWork& work) {
  if (!PaintsOver(work)) return;
  if (onViewChanged)
    onViewChanged(work);
  else
    Repaint();
}

}  // namespace tekra
