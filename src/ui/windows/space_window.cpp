/*
 * Keeps the 3D view as an image: the constructor sizes it and stores its client size in
 * program_.view3d before the first Redraw3D, Repaint clears it and paints anew with Paint3D, and
 * paintEvent only copies it to the screen.
 */
#include "ui/windows/space_window.h"

#include <QPainter>

#include "program/redraw.h"
#include "ui/fonts.h"

namespace tekra {

SpaceWindow::SpaceWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), canvas_(&image_) {
  setWindowTitle(QStringLiteral("Výkres3D"));
  setFont(DialogFont());
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(0, 105, 371, 300);
  image_ = QImage(width(), height(), QImage::Format_RGB32);
  image_.fill(Qt::white);
  program_.view3d.ClientWidth = width();
  program_.view3d.ClientHeight = height();
  Redraw3D(canvas_, program_, true);
  created_ = true;
}

void SpaceWindow::Repaint() {
  image_.fill(Qt::white);  // as for the drawing window
  Paint3D(canvas_, program_);
  update();
}

void SpaceWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void SpaceWindow::resizeEvent(QResizeEvent*) {
  // Before construction ends, or when the size is unchanged, the image is kept; otherwise it is
  // recreated at the new size and view3d gets that size before the repaint.
  if (!created_ || size() == image_.size()) return;
  image_ = QImage(size(), QImage::Format_RGB32);
  image_.fill(Qt::white);
  program_.view3d.ClientWidth = width();
  program_.view3d.ClientHeight = height();
  Repaint();
}

}  // namespace tekra
