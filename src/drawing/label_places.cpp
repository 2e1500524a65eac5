#include "drawing/label_places.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tekra {

namespace {

// Side of the square cells boxes are sorted into.
constexpr int kCell = 32;
// Cells kept beyond each edge of the window: labels that stick out of it
// still meet their neighbours there.
constexpr int kMarginCells = 2;
// Pixels kept free to the left and right of a label.
constexpr int kGap = 3;

}  // namespace

void LabelBox::Join(const LabelBox& o) {
  left = std::min(left, o.left);
  top = std::min(top, o.top);
  right = std::max(right, o.right);
  bottom = std::max(bottom, o.bottom);
}

int LabelFontHeight(FontRole role) {
  switch (role) {
    case FontRole::Main:
      return 13;
    case FontRole::Small:
    case FontRole::Symbol:
      return 11;
    case FontRole::PrintSize3:
      return 18;
    case FontRole::PrintSize2:
    case FontRole::PrintSymbol:
      return 12;
    case FontRole::PrintSize4:
      return 24;
  }
  return 13;
}

namespace {

// A cross is 7 pixels each way about its centre.
LabelBox CrossBox(int x, int y) {
  return {x - 3, y - 3, x + 4, y + 4};
}

}  // namespace

void LabelPlaces::Begin(int width, int height, const std::vector<std::pair<int, int>>& crosses) {
  begun_ = true;
  first_ = true;
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  cols_ = (width_ + kCell - 1) / kCell + 2 * kMarginCells;
  rows_ = (height_ + kCell - 1) / kCell + 2 * kMarginCells;
  boxes_.clear();
  cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), {});
  placed_.clear();
  for (const auto& [x, y] : crosses) Add(CrossBox(x, y));
}

std::vector<int>* LabelPlaces::Cell(int cx, int cy) {
  return &cells_[static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols_) +
                 static_cast<std::size_t>(cx)];
}

const std::vector<int>* LabelPlaces::Cell(int cx, int cy) const {
  return &cells_[static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols_) +
                 static_cast<std::size_t>(cx)];
}

namespace {

// The cells a box touches, clamped to the grid: [c0, c1] x [r0, r1].
struct CellRange {
  int c0, c1, r0, r1;
  bool Empty() const { return c0 > c1 || r0 > r1; }
};

CellRange CellsOf(const LabelBox& b, int cols, int rows) {
  const auto cell = [](int v) {
    return static_cast<int>(std::floor(static_cast<double>(v) / kCell)) + kMarginCells;
  };
  CellRange r{cell(b.left), cell(b.right - 1), cell(b.top), cell(b.bottom - 1)};
  // Wholly beyond the margin: nothing on the window is near it.
  if (r.c1 < 0 || r.r1 < 0 || r.c0 >= cols || r.r0 >= rows) return {1, 0, 1, 0};
  r.c0 = std::max(r.c0, 0);
  r.r0 = std::max(r.r0, 0);
  r.c1 = std::min(r.c1, cols - 1);
  r.r1 = std::min(r.r1, rows - 1);
  return r;
}

}  // namespace

void LabelPlaces::Add(const LabelBox& box) {
  if (box.Empty()) return;
  const CellRange r = CellsOf(box, cols_, rows_);
  if (r.Empty()) return;
  const int index = static_cast<int>(boxes_.size());
  boxes_.push_back(box);
  for (int cy = r.r0; cy <= r.r1; ++cy)
    for (int cx = r.c0; cx <= r.c1; ++cx) Cell(cx, cy)->push_back(index);
}

bool LabelPlaces::Free(const LabelBox& label, const LabelBox& own) const {
  // Labels side by side keep a little room between them, or they read as
  // one.
  const LabelBox box{label.left - kGap, label.top, label.right + kGap, label.bottom};
  const CellRange r = CellsOf(box, cols_, rows_);
  for (int cy = r.r0; cy <= r.r1; ++cy)
    for (int cx = r.c0; cx <= r.c1; ++cx)
      for (const int i : *Cell(cx, cy))
        if (const LabelBox& b = boxes_[static_cast<std::size_t>(i)]; b.Meets(box) && !b.Same(own))
          return false;
  return true;
}

void LabelPlaces::Fixed(const LabelBox& box) {
  if (begun_) Add(box);
}

std::pair<int, int> LabelPlaces::Place(int kind, int x, int y, const LabelBox& box) {
  if (!begun_) return {0, 0};
  const auto key = std::make_tuple(kind, x, y);
  if (const auto it = placed_.find(key); it != placed_.end()) {
    Add(box.Moved(it->second.first, it->second.second));
    return it->second;
  }
  std::pair<int, int> shift{0, 0};
  const LabelBox window{0, 0, width_, height_};
  // The label's own cross (the raised name of a trace point reaches it)
  // does not count.
  const LabelBox own = CrossBox(x, y);
  if (!first_ && window.Meets(box) && !Free(box, own)) {
    // The places around the cross, top left corners, nearest first.
    const int w = box.right - box.left, h = box.bottom - box.top;
    const std::array<std::pair<int, int>, 7> corners{{
        {x - 3, y - 4 - h},      // above, to the right
        {x + 6, y - h / 2},      // right
        {x - 5 - w, y - h / 2},  // left
        {x + 4 - w, y + 5},      // below, to the left
        {x + 4 - w, y - 4 - h},  // above, to the left
        {x - 3, y + 5 + h},      // a row lower
        {x - 3, y - 4 - 2 * h},  // a row higher
    }};
    const auto distance = [&](const std::pair<int, int>& c) {
      const double cx = c.first + w / 2.0 - x, cy = c.second + h / 2.0 - y;
      return cx * cx + cy * cy;
    };
    std::array<std::pair<int, int>, 7> order = corners;
    std::stable_sort(order.begin(), order.end(),
                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    for (const auto& [left, top] : order) {
      const LabelBox at{left, top, left + w, top + h};
      const bool inside = at.left >= 0 && at.top >= 0 && at.right <= width_ && at.bottom <= height_;
      if (inside && Free(at, own)) {
        shift = {left - box.left, top - box.top};
        break;
      }
    }
  }
  first_ = false;
  placed_.emplace(key, shift);
  Add(box.Moved(shift.first, shift.second));
  return shift;
}

LabelMeasure::LabelMeasure(Canvas& widths) : widths_(widths) {
  SetFont(widths.Font());
  SetFontBold(widths.FontBold());
  SetFontColour(widths.FontColour());
  SetPenColour(widths.PenColour());
  SetPenWidth(widths.PenWidth());
}

void LabelMeasure::TextOut(int x, int y, const std::string& text) {
  if (text.empty()) return;
  const LabelBox b{x, y, x + TextWidth(text), y + LabelFontHeight(Font())};
  if (box_)
    box_->Join(b);
  else
    box_ = b;
}

int LabelMeasure::TextWidth(const std::string& text) {
  // In this canvas's font, on the other one, which is left as it was.
  const FontRole role = widths_.Font();
  const bool bold = widths_.FontBold();
  widths_.SetFont(Font());
  widths_.SetFontBold(FontBold());
  const int w = widths_.TextWidth(text);
  widths_.SetFont(role);
  widths_.SetFontBold(bold);
  return w;
}

}  // namespace tekra
