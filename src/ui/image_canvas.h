// A canvas that paints exact pixels into a QImage: lines by the shared
// rasterizer (end pixel left out, dash phase kept), text without smoothing on
// an opaque white cell. The drawing window shows the image.
#pragma once

#include <QImage>

#include "drawing/canvas.h"
#include "drawing/raster.h"

namespace tekra {

class ImageCanvas : public Canvas {
 public:
  explicit ImageCanvas(QImage* image) : image_(image) {}
  void SetImage(QImage* image) { image_ = image; }

  void SetPixel(int x, int y, Rgb colour) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;

 protected:
  void DrawLine(int x0, int y0, int x1, int y1) override;

 private:
  QString Shown(const std::string& text) const;

  QImage* image_;
  LineRasterizer raster_;
};

}  // namespace tekra
