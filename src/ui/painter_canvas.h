// A canvas that draws vectors through a QPainter: the SVG and PDF export and
// the printed page. Lines are real lines, text is real text (Greek letters as
// Unicode) in Liberation Sans, which is embedded in PDF files; circles,
// ellipses and arcs are curved paths; single pixels become one-unit squares.
#pragma once

#include <QFont>
#include <QPainter>

#include "drawing/canvas.h"

namespace tekra {

class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPainter* painter) : painter_(painter) {}

  void SetPixel(int x, int y, Rgb colour) override;
  void DrawCurve(int cx, int cy, const CurveOutline& outline, const CurveShape& shape,
                 Rgb colour) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;

  // The vector font of a drawing role.
  static QFont VectorFont(FontRole role, bool bold);

 protected:
  void DrawLine(int x0, int y0, int x1, int y1) override;

 private:
  QPainter* painter_;
};

}  // namespace tekra
