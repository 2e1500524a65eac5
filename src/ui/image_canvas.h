// A canvas that paints exact pixels into a QImage: lines by the shared
// rasterizer (end pixel left out, dash phase kept), text without smoothing on
// an opaque white cell. The drawing window shows the image.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QStaticText>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/raster.h"

namespace tekra {

class ImageCanvas : public Canvas {
 public:
  explicit ImageCanvas(QImage* image) : image_(image) {}
  void SetImage(QImage* image) { image_ = image; }

  void SetPixel(int x, int y, Rgb colour) override;
  void SetPixels(int cx, int cy, const CurveOutline& outline, Rgb colour) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;

 protected:
  void DrawLine(int x0, int y0, int x1, int y1) override;

 private:
  // The font of the current role and weight with its metrics, made once.
  // A label as it was laid out once: its width and, when the font paints
  // whole pixels only, the pixels its letters cover, relative to the label's
  // top left. Labels come back with every redraw, and setting these pixels
  // gives the same picture as painting the text again at far less cost.
  struct LaidText {
    QStaticText text;
    int width = 0;
    bool covered = false;  // the pixels below are known
    std::vector<QPoint> pixels;
    QRect box;  // round the pixels
  };
  struct CachedFont {
    QFont font;
    QFontMetrics metrics;
    int height;  // metrics.height(), the height of a label's cell
    // A drawing has a few hundred different labels at most.
    std::unordered_map<std::string, LaidText> texts;
  };
  const LaidText& Laid(const std::string& text);
  CachedFont& CurrentFont();

  QImage* image_;
  std::array<std::optional<CachedFont>, 2 * kFontRoleCount> fonts_;
  // The text laid out last and its font: a label's width is asked right
  // after it is written.
  const LaidText* lastLaid_ = nullptr;
  const CachedFont* lastFont_ = nullptr;
  std::string lastText_;
  LineRasterizer raster_;
};

}  // namespace tekra
