// "Výkres": the window with the cotated drawing. Everything is drawn at once
// into an image by the drawing routines; a paint event only shows the image.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "program/program.h"
#include "program/screen_work.h"
#include "ui/image_canvas.h"

namespace tekra {

class DrawingWindow : public QWidget {
  Q_OBJECT
 public:
  DrawingWindow(Program& program, QWidget* parent = nullptr);

  // The canvas of the window's picture. Whoever asks for it is about to draw:
  // the window is queued for a paint, which runs once the drawing is done and
  // control is back in the event loop, so the screen shows the new picture.
  Canvas& canvas() {
    update();
    return canvas_;
  }
  const QImage& image() const { return image_; }
  // The window's paint handler: a full redraw as the axes buttons say.
  void Repaint();
  // The cursor shows what the next click does.
  void UpdateCursor();
  // Called after a click completed a prepared point.
  std::function<void()> onPointPlaced;
  // Called with a drawing file dropped on the window.
  std::function<void(const QString&)> onDrawingDropped;
  // Shows what the wheel or a drag with the middle button changed in the
  // view; without it the window repaints itself.
  std::function<void(const ScreenWork&)> onViewChanged;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  Program& program_;
  QImage image_;
  ImageCanvas canvas_;
  bool created_ = false;
  void ShowView(const ScreenWork& work);
  // The middle button's drag: where the cursor was at the last move.
  std::optional<QPoint> dragAt_;
  // Wheel turns smaller than a notch, kept until they make one.
  int wheelRest_ = 0;
};

}  // namespace tekra
