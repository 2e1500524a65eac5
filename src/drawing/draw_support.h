// Small pieces shared by the object drawing routines: names as they are
// written, the colour rules of the drawing, pixel sets and lines that stay
// cheap however far away their ends lie.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/records.h"
#include "drawing/canvas.h"

namespace tekra {

// Most labels a row of coincident points or lines is made of. Beyond that the
// row is far wider than any window, so the rest would change nothing seen.
inline constexpr int kCoincidentCapacity = 50;

// The fonts and offsets of labels. The printed page writes its labels in the
// small font at sizes 3 (names, elevations) and 2 (subscripts, raised names,
// plane names), with the subscripts a little lower, and labels its points
// more plainly.
struct LabelFonts {
  FontRole text = FontRole::Main;
  FontRole index = FontRole::Small;
  FontRole greek = FontRole::Symbol;
  int pointSubscriptDy = 6;    // subscript of a point below its label's top
  int lineSubscriptDy = 6;     // subscript of a line
  int contourGreekDy = -2;     // plane name of a contour line
  int traceGreekDy = 0;        // plane name of a trace line
  int circleSubscriptDy = -7;  // subscript of a circle, from its outline
  bool printed = false;
};
inline constexpr LabelFonts kScreenLabels{};
inline constexpr LabelFonts kPrintedLabels{
    FontRole::PrintSize3, FontRole::PrintSize2, FontRole::PrintSymbol, 9, 7, -1, -1, -6, true};

// A stored name (Windows-1250) written as the user reads it, with its top
// left at (x, y): in the canvas's current font, its plane names in Greek in
// the given Greek font (ShownPieces). The current font is kept. Any other
// label text passes through unchanged. Returns the width written.
int WriteName(Canvas& canvas, int x, int y, std::string_view stored, FontRole greek);
// The width WriteName takes for the same text.
int NameWidth(Canvas& canvas, std::string_view stored, FontRole greek);

bool BeginsWith(std::string_view name, char c);
bool EndsWith(std::string_view name, char c);
// The name without its last character (empty stays empty).
std::string_view WithoutLast(std::string_view name);

// Folded positions carry names in parentheses, rotated ones a final "o".
bool IsFolded(std::string_view name);
bool IsRotated(std::string_view name);

// Colour of a point in the projection: white when not shown, silver for a
// construction point, otherwise black, teal when folded, red when rotated.
Rgb PointColour(const TPointRec& point);
// The same for a segment; its end point names decide teal and red.
Rgb SegmentColour(const TSegmentRec& segment);
// Colour of a line: white when not shown, otherwise black or silver for a
// construction line, and in both cases teal when folded, red when rotated.
Rgb LineColour(const TLineRec& line);
// Colour of a circle: white when not shown, black or silver for a
// construction circle, red when rotated.
Rgb CircleColour(const TCircleRec& circle);

void SetPenAndFont(Canvas& canvas, Rgb colour);
// Pen width 2 and a bold font for bold objects.
void SetBoldStyle(Canvas& canvas, bool bold);

// The pixel (x, y) in the pen colour.
void PlotPixel(Canvas& canvas, int x, int y);

// A line from (x0, y0) to (x1, y1) as move-to and line-to draw it, the end
// pixel left out, in a window of width x height. An end far outside the
// window is first moved along the line to a wide margin around it, so that a
// line to a remote point costs no more than one across the window; lines
// within the margin are drawn exactly as given.
void DrawBoundedLine(Canvas& canvas, int width, int height, long double x0, long double y0,
                     long double x1, long double y1);

// The cross of a point: 7 pixels each way, centred on (x, y).
void DrawCross(Canvas& canvas, int x, int y);

// The image of a line that is a single point, the line seen end-on: a dot
// at (x, y) in a small ring of radius 4 (which also goes round the cross of
// a point there, such as the line's trace point), in the pen, in a window of
// width x height.
void DrawEndOnLine(Canvas& canvas, int width, int height, int x, int y);

// Cosine and sine of k * pi / 1000 for 0 <= k <= 2000, the angles at which
// circles and ellipses are sampled; computed once, as each call would.
struct CosSin {
  long double cos, sin;
};
const CosSin& CircleStep(int k);

// Cosine and sine of theta, as std::cos and std::sin give them, but cheaper
// for the angles of arcs (a few turns at most): the angle is first brought
// into -pi/4 ... pi/4 by whole quarter turns, subtracted in two exact parts.
CosSin CosSinOf(long double theta);

// Calls f(i, cos, sin) for the angles base + i * step, i = 1 ... count, in
// order. Each value is the previous one turned by the step (one multiply-add
// instead of a cosine and a sine); every 25th is computed afresh, so that
// rounding cannot build up beyond a few units in the last place.
template <typename F>
void ForEachAngleStep(long double base, long double step, int count, F&& f) {
  const CosSin turn = CosSinOf(step);
  CosSin t{};
  for (int i = 1; i <= count; ++i) {
    if (i % 25 == 1) {
      t = CosSinOf(base + i * step);
    } else {
      t = {t.cos * turn.cos - t.sin * turn.sin, t.sin * turn.cos + t.cos * turn.sin};
    }
    f(i, t.cos, t.sin);
  }
}

// Arc cosine of a ratio that rounding may have carried just outside -1 ... 1
// (a point stored in hundredths on a circle of stored radius): the ratio is
// taken back to the nearest end of the range; a ratio that is no number at
// all (radius 0) counts as 1.
long double ArcCosClamped(long double ratio);

}  // namespace tekra
