// Where the labels of points go so that none covers another. A paint writes
// its line labels where they belong and then the points' labels in table
// order; a point's label (with the whole row of labels at its place) stays
// below to the right of its cross unless that would cover a label already
// written or a point's cross, or touch a label beside it. Then it takes the nearest free place
// among a few around the cross. The first point label of a paint always keeps its place, and so
// does a label for which no place is free.
//
// The places depend only on what is drawn and where, never on the colour, so
// that a redraw in white erases exactly what the redraw in colour wrote. A
// single object drawn over a picture first runs the whole paint through a
// LabelMeasure, which writes nothing, so that its label lands where the full
// paint put it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawing/canvas.h"

namespace tekra {

// A rectangle of pixels, right and bottom edges excluded.
struct LabelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  bool Meets(const LabelBox& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  LabelBox Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  bool Same(const LabelBox& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  void Join(const LabelBox& o);
};

// The height of a text cell in a label font: the size the font is asked for.
int LabelFontHeight(FontRole role);

class LabelPlaces {
 public:
  // Starts a paint of a width x height window with point crosses at the
  // given pixels; forgets everything placed before.
  void Begin(int width, int height, const std::vector<std::pair<int, int>>& crosses);
  bool Begun() const { return begun_; }

  // A label written where it belongs (a line's).
  void Fixed(const LabelBox& box);
  // The shift of the row of labels that starts at its cross (x, y) with
  // `kind` telling apart crosses of different meaning (a 3D view's ground
  // projections and points in space). The row's first label decides the
  // shift from its own box; the row's later labels take the same shift.
  // The box, shifted, counts as written from then on.
  std::pair<int, int> Place(int kind, int x, int y, const LabelBox& box);

 private:
  // Whether box meets nothing written, the cross own left aside.
  bool Free(const LabelBox& box, const LabelBox& own) const;
  void Add(const LabelBox& box);
  std::vector<int>* Cell(int cx, int cy);
  const std::vector<int>* Cell(int cx, int cy) const;

  bool begun_ = false;
  bool first_ = true;
  int width_ = 0, height_ = 0;
  // Boxes by the square cells of the window they touch (a margin of cells
  // around it included), so that a question looks only at what is near.
  int cols_ = 0, rows_ = 0;
  std::vector<LabelBox> boxes_;
  std::vector<std::vector<int>> cells_;
  // The shift of each row, by its kind and cross.
  std::map<std::tuple<int, int, int>, std::pair<int, int>> placed_;
};

// A canvas that draws nothing and remembers the box of the text written on
// it since the last Reset; widths are measured on another canvas, in the same
// font, so that they are the widths of the real paint.
class LabelMeasure : public Canvas {
 public:
  // Starts in the font of widths.
  explicit LabelMeasure(Canvas& widths);

  void Reset() { box_.reset(); }
  const std::optional<LabelBox>& Box() const { return box_; }

  void SetPixel(int, int, Rgb) override {}
  void SetPixels(int, int, const CurveOutline&, Rgb) override {}
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;

 protected:
  void DrawLine(int, int, int, int) override {}

 private:
  Canvas& widths_;
  std::optional<LabelBox> box_;
};

// The shift of a label that label(canvas, lx, ly) writes for the cross at
// (x, y): the label is measured first, then placed. Nothing moves before
// places has begun a paint.
template <typename Label>
std::pair<int, int> PlaceLabel(Canvas& canvas, LabelPlaces& places, int kind, int x, int y, int lx,
                               int ly, const Label& label) {
  if (!places.Begun()) return {0, 0};
  LabelMeasure measure(canvas);
  label(measure, lx, ly);
  if (!measure.Box()) return {0, 0};
  return places.Place(kind, x, y, *measure.Box());
}

}  // namespace tekra
