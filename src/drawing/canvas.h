// The drawing surface every routine of the program draws through: the screen
// window, the printed page, an exported picture and the tests' recorder. It
// keeps a pen, a font and a current position like a classic window canvas;
// drawing is immediate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "drawing/curve_outlines.h"
#include "drawing/curve_path.h"

namespace tekra {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
inline constexpr Rgb kSilver{0xC0, 0xC0, 0xC0};
inline constexpr Rgb kBlack{0x00, 0x00, 0x00};
inline constexpr Rgb kTeal{0x00, 0x80, 0x80};
inline constexpr Rgb kRed{0xFF, 0x00, 0x00};
inline constexpr Rgb kBlue{0x00, 0x00, 0xFF};

enum class PenStyle { Solid, Dash };

// The label fonts. On screen: the main 8-point font, the small 6-point font
// of subscripts and raised names, and the Greek font of plane names (6
// point). On the printed page, where text grows with the drawing: the small
// font at sizes 3 (labels), 2 (subscripts and raised names) and 4, and the
// Greek font at size 2. The Greek fonts are handed Greek letters (see
// document/shown_names.h); they are fonts that hold them, not a mapping.
enum class FontRole { Main, Small, Symbol, PrintSize3, PrintSize2, PrintSize4, PrintSymbol };
inline constexpr int kFontRoleCount = 7;

class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetPenColour(Rgb c) { penColour_ = c; }
  void SetPenWidth(int w) { penWidth_ = w; }
  void SetPenStyle(PenStyle s) { penStyle_ = s; }
  void SetFont(FontRole role) { fontRole_ = role; }
  void SetFontColour(Rgb c) { fontColour_ = c; }
  void SetFontBold(bool bold) { fontBold_ = bold; }

  Rgb PenColour() const { return penColour_; }
  int PenWidth() const { return penWidth_; }
  PenStyle GetPenStyle() const { return penStyle_; }
  FontRole Font() const { return fontRole_; }
  Rgb FontColour() const { return fontColour_; }
  bool FontBold() const { return fontBold_; }

  void MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
  }
  // A line from the current position to (x, y) in the pen; the end pixel is
  // not painted. (x, y) becomes the current position.
  void LineTo(int x, int y) {
    DrawLine(x_, y_, x, y);
    x_ = x;
    y_ = y;
  }
  // Sets one pixel, whatever the pen.
  virtual void SetPixel(int x, int y, Rgb colour) = 0;
  // Sets the pixels of a dotted curve about (cx, cy) in one colour, in the
  // outline's order.
  virtual void SetPixels(int cx, int cy, const CurveOutline& outline, Rgb colour) {
    for (const auto& [dx, dy] : outline.offsets) SetPixel(cx + dx, cy + dy, colour);
  }
  // A circle, an ellipse or an arc about the centre pixel (cx, cy) in one
  // colour: outline holds its pixels, shape the true curve through their
  // centres. A raster sets the pixels; a vector output draws the curve.
  virtual void DrawCurve(int cx, int cy, const CurveOutline& outline, const CurveShape& shape,
                         Rgb colour) {
    (void)shape;
    SetPixels(cx, cy, outline, colour);
  }
  // Text (UTF-8) with its top left corner at (x, y), in the current font and
  // font colour, on an opaque white cell.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Width in pixels of text in the current font.
  virtual int TextWidth(const std::string& text) = 0;

  // The outlines of the curves drawn on this canvas, kept for its next
  // redraws.
  CurveOutlines& Outlines() { return outlines_; }

 protected:
  virtual void DrawLine(int x0, int y0, int x1, int y1) = 0;

 private:
  Rgb penColour_ = kBlack;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  FontRole fontRole_ = FontRole::Main;
  Rgb fontColour_ = kBlack;
  bool fontBold_ = false;
  int x_ = 0, y_ = 0;
  CurveOutlines outlines_;
};

}  // namespace tekra
