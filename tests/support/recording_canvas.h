// A canvas for tests: a white pixel grid with the real line pixels, and a
// list of every text written. Text is one cell of 6 x 13 pixels a character
// in the main font and 4 x 11 in the small fonts (bold adds one pixel).
#pragma once

#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/raster.h"

namespace tekra::test {

class RecordingCanvas : public Canvas {
 public:
  struct Text {
    int x, y;
    std::string text;
    FontRole font;
    Rgb colour;
    bool bold;
  };

  RecordingCanvas(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), kWhite) {}

  void SetPixel(int x, int y, Rgb colour) override {
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
      pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
  }
  void TextOut(int x, int y, const std::string& text) override {
    texts.push_back({x, y, text, Font(), FontColour(), FontBold()});
  }
  int TextWidth(const std::string& text) override {
    int chars = 0;
    for (unsigned char c : text)
      if ((c & 0xC0) != 0x80) ++chars;
    const int cell = Font() == FontRole::Main ? 6 : 4;
    return chars * (cell + (FontBold() ? 1 : 0));
  }

  // Back to a white grid with no text, as a window starts a full repaint.
  void Clear() {
    pixels_.assign(pixels_.size(), kWhite);
    texts.clear();
  }

  Rgb Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Number of pixels of the given colour.
  int Count(Rgb colour) const {
    int n = 0;
    for (const Rgb& p : pixels_) n += p == colour;
    return n;
  }

  std::vector<Text> texts;

 protected:
  void DrawLine(int x0, int y0, int x1, int y1) override {
    const Rgb c = PenColour();
    raster_.Draw(x0, y0, x1, y1, PenWidth(), GetPenStyle(),
                 [&](int x, int y) { SetPixel(x, y, c); });
  }

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
  LineRasterizer raster_;
};

}  // namespace tekra::test
