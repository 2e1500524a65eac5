// "Výkres3D": the oblique view of space, hidden until its button is pressed.
#pragma once

#include <QImage>
#include <QWidget>

#include "program/program.h"
#include "ui/image_canvas.h"

namespace tekra {

class SpaceWindow : public QWidget {
  Q_OBJECT
 public:
  SpaceWindow(Program& program, QWidget* parent = nullptr);

  // As for the drawing window: asking for the canvas queues a paint.
  Canvas& canvas() {
    update();
    return canvas_;
  }
  const QImage& image() const { return image_; }
  void Repaint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Program& program_;
  QImage image_;
  ImageCanvas canvas_;
  bool created_ = false;
};

}  // namespace tekra
