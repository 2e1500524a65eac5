// "Výkres": the window with the cotated drawing. Everything is drawn at once
// into an image by the drawing routines; a paint event only shows the image.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "program/program.h"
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  Program& program_;
  QImage image_;
  ImageCanvas canvas_;
  bool created_ = false;
};

}  // namespace tekra
