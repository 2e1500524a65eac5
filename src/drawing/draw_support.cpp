/*
 * Draws and measures item names, picks each record's colour from its shown flag, style and name,
 * and draws short lines, crosses and end marks on a Canvas. WriteName and NameWidth share one
 * routine: a plain ASCII name is one run in the current font, while other names are split into
 * pieces and the font switches between Greek and plain runs. The canvas font is always restored
 * afterwards. Lines are cut to a box 4096 pixels beyond the window before being drawn. Cosine and
 * sine come from a table of thousandths of pi or from a quarter-turn reduction.
 */
#include "drawing/draw_support.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "document/cp1250.h"
#include "document/shown_names.h"
#include "drawing/view.h"

namespace tekra {

namespace {

// Writes (or, without write, only measures) the runs of a shown name.
int NameRuns(Canvas& canvas, int x, int y, std::string_view stored, FontRole greek, bool write) {
  // Most names are plain: ASCII (the same bytes in UTF-8) without a plane's
  // "&", one run in the current font.
  if (std::all_of(stored.begin(), stored.end(),
                  [](char c) { return c != '&' && static_cast<unsigned char>(c) < 0x80; })) {
    // An empty plain name draws nothing and measures nothing.
    if (stored.empty()) return 0;
    const std::string text(stored);
    if (write) canvas.TextOut(x, y, text);
    return canvas.TextWidth(text);
  }
  const FontRole text = canvas.Font();
  int width = 0;
  for (const NamePiece& piece : ShownPieces(Cp1250ToUtf8(stored))) {
    canvas.SetFont(piece.greek ? greek : text);
    if (write) canvas.TextOut(x + width, y, piece.text);
    // Widths add up, so each piece starts where the previous one ended: pieces 12 and 7 pixels
    // wide put the second at x + 12 and return 19.
    width += canvas.TextWidth(piece.text);
  }
  canvas.SetFont(text);
  return width;
}

}  // namespace

int WriteName(Canvas& canvas, int x, int y, std::string_view stored, FontRole greek) {
  return NameRuns(canvas, x, y, stored, greek, true);
}

int NameWidth(Canvas& canvas, std::string_view stored, FontRole greek) {
  return NameRuns(canvas, 0, 0, stored, greek, false);
}

bool BeginsWith(std::string_view name, char c) {
  return !name.empty() && name.front() == c;
}
bool EndsWith(std::string_view name, char c) {
  return !name.empty() && name.back() == c;
}

std::string_view WithoutLast(std::string_view name) {
  return name.empty() ? name : name.substr(0, name.size() - 1);
}

bool IsFolded(std::string_view name) {
  return BeginsWith(name, '(');
}
bool IsRotated(std::string_view name) {
  return EndsWith(name, 'o');
}

Rgb PointColour(const TPointRec& point) {
  // The order of the tests decides ties: a hidden point is white whatever its name, and a name
  // such as "(Ao" is teal, not red.
  if (point.Shown == 0) return kWhite;
  if (point.Style == kStyleConstruction) return kSilver;
  if (IsFolded(point.Name.View())) return kTeal;
  if (IsRotated(point.Name.View())) return kRed;
  return kBlack;
}

Rgb SegmentColour(const TSegmentRec& segment) {
  if (segment.Shown == 0) return kWhite;
  if (segment.Style == kStyleConstruction) return kSilver;
  const std::string_view a = segment.A.Name.View(), b = segment.B.Name.View();
  if (IsFolded(a) || IsFolded(b)) return kTeal;
  if (IsRotated(a) || IsRotated(b)) return kRed;
  return kBlack;
}

Rgb LineColour(const TLineRec& line) {
  if (line.Shown == 0) return kWhite;
  // Unlike points and segments, a folded or rotated name overrides construction silver here: a
  // construction line named "po" is red.
  Rgb colour = line.Style == kStyleConstruction ? kSilver : kBlack;
  if (IsFolded(line.Name.View()))
    colour = kTeal;
  else if (IsRotated(line.Name.View()))
    colour = kRed;
  return colour;
}

Rgb CircleColour(const TCircleRec& circle) {
  if (circle.Shown == 0) return kWhite;
  // Circles have no folded colour, and rotation beats construction.
  if (IsRotated(circle.Name.View())) return kRed;
  return circle.Style == kStyleConstruction ? kSilver : kBlack;
}

void SetPenAndFont(Canvas& canvas, Rgb colour) {
  canvas.SetPenColour(colour);
  canvas.SetFontColour(colour);
}

void SetBoldStyle(Canvas& canvas, bool bold) {
  canvas.SetPenWidth(bold ? 2 : 1);
  canvas.SetFontBold(bold);
}

void PlotPixel(Canvas& canvas, int x, int y) {
  canvas.SetPixel(x, y, canvas.PenColour());
}

namespace {

// How far outside the window a line is still drawn as given. Printing maps
// the window onto a page with a margin, so a little beyond the window can
// still be on paper.
constexpr long double kMargin = 4096;

// Cuts the segment p0 + t (p1 - p0), 0 <= t <= 1, to the box; false when
// nothing of it lies inside.
bool ClipToBox(long double& x0, long double& y0, long double& x1, long double& y1, long double left,
               long double top, long double right, long double bottom) {
  // Parametric clipping: each box edge narrows the range [t0, t1] of t, and the segment is dropped
  // once that range is empty.
  const long double dx = x1 - x0, dy = y1 - y0;
  long double t0 = 0, t1 = 1;
  const auto edge = [&](long double p, long double q) {
    // p t <= q must hold.
    if (p == 0) return q >= 0;
    const long double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!edge(-dx, x0 - left) || !edge(dx, right - x0) || !edge(-dy, y0 - top) ||
      !edge(dy, bottom - y0))
    return false;
  // Both new ends are computed from the original start, so moving x0 cannot shift x1.
  const long double sx = x0, sy = y0;
  if (t1 < 1) {
    x1 = sx + t1 * dx;
    y1 = sy + t1 * dy;
  }
  if (t0 > 0) {
    x0 = sx + t0 * dx;
    y0 = sy + t0 * dy;
  }
  return true;
}

}  // namespace

void DrawBoundedLine(Canvas& canvas, int width, int height, long double x0, long double y0,
                     long double x1, long double y1) {
  const long double left = -kMargin, top = -kMargin;
  const long double right = width + kMargin, bottom = height + kMargin;
  const auto inside = [&](long double x, long double y) {
    return x >= left && x <= right && y >= top && y <= bottom;
  };
  // Segments with both ends inside the box are drawn exactly as given.
  if (!inside(x0, y0) || !inside(x1, y1)) {
    if (!ClipToBox(x0, y0, x1, y1, left, top, right, bottom)) return;
  }
  canvas.MoveTo(PixelOf(x0), PixelOf(y0));
  canvas.LineTo(PixelOf(x1), PixelOf(y1));
}

void DrawCross(Canvas& canvas, int x, int y) {
  // LineTo leaves its end pixel unpainted, so each arm covers x - 3 to x + 3, seven pixels centred
  // on the point.
  canvas.MoveTo(x - 3, y);
  canvas.LineTo(x + 4, y);
  canvas.MoveTo(x, y - 3);
  canvas.LineTo(x, y + 4);
}

void DrawEndOnLine(Canvas& canvas, int width, int height, int x, int y) {
  // Because the end pixel is skipped, this paints only (x, y).
  DrawBoundedLine(canvas, width, height, x, y, x + 1, y);  // the dot: one pixel
  // An octagon, which is as round as a ring this small gets.
  constexpr std::array<std::pair<int, int>, 9> kCorners{
      {{4, -2}, {4, 2}, {2, 4}, {-2, 4}, {-4, 2}, {-4, -2}, {-2, -4}, {2, -4}, {4, -2}}};
  // The ninth corner repeats the first, so eight edges close the octagon.
  for (std::size_t i = 0; i + 1 < kCorners.size(); ++i) {
    DrawBoundedLine(canvas, width, height, x + kCorners[i].first, y + kCorners[i].second,
                    x + kCorners[i + 1].first, y + kCorners[i + 1].second);
  }
}

const CosSin& CircleStep(int k) {
  static const std::vector<CosSin> steps = [] {
    // Entry i is the angle i·pi/1000, so indices 0 to 2000 cover a whole turn with both ends
    // included; k must stay in that range.
    std::vector<CosSin> table(2001);
    for (int i = 0; i <= 2000; ++i) {
      const long double t = i * std::numbers::pi_v<long double> / 1000;
      table[static_cast<std::size_t>(i)] = {std::cos(t), std::sin(t)};
    }
    return table;
  }();
  return steps[static_cast<std::size_t>(k)];
}

CosSin CosSinOf(long double theta) {
  // A NaN fails the comparison and, like very large angles, goes straight to cos and sin.
  if (!(std::fabs(theta) < 1e6L)) return {std::cos(theta), std::sin(theta)};
  // pi/2 as a float (so that k times it is exact) and the rest.
  constexpr long double kHalfPiHigh = 1.57079637050628662109375L;
  constexpr long double kHalfPiLow = -4.37113900018624283083602485579014153e-8L;
  // k counts the nearest quarter turns and leaves r within about pi/4 of zero. Example: theta = pi
  // gives k = 2 and r ≈ 0, so case 2 returns (-1, about 0).
  const long double k = std::rint(theta * (2 / std::numbers::pi_v<long double>));
  const long double r = (theta - k * kHalfPiHigh) - k * kHalfPiLow;
  const long double c = std::cos(r), s = std::sin(r);
  // Masking with 3 maps negative k into 0..3 as well: k = -1 selects the default case.
  switch (static_cast<long long>(k) & 3) {
    case 0:
      return {c, s};
    case 1:
      return {-s, c};
    case 2:
      return {-c, -s};
    default:
      return {s, -c};
  }
}

long double ArcCosClamped(long double ratio) {
  // Clamping keeps rounding overshoot such as 1.0000001 from making acos return NaN.
  if (std::isnan(ratio)) return 0;
  return std::acos(std::clamp(ratio, -1.0L, 1.0L));
}

}  // namespace tekra
