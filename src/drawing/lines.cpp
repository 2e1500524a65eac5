#include "drawing/lines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/draw_support.h"
#include "drawing/view.h"

namespace tekra {

namespace {

// Round (ties to even) without the cost of saving the floating-point
// environment: rint rounds the same way and differs only in the inexact flag,
// which nothing reads.
long double Rounded(long double v) {
  return std::rint(v);
}

}  // namespace

bool DrawLine(Canvas& canvas, const Coincidences& rows, const ViewState& v, const TLineRec& line,
              bool isLine, LineLabelRoutine label) {
  SetBoldStyle(canvas, line.Style == kStyleBold);
  SetPenAndFont(canvas, LineColour(line));
  // World and pixel axes differ only by the factor Unit, so the direction
  // serves as it is.
  const auto [sx, sy] = WorldToScreen(v, line.Base.X, line.Base.Y);
  const long double dx = line.Dir.X, dy = line.Dir.Y;
  const bool point = ClipAndDrawLine(canvas, rows, v.ViewWidth, v.ViewHeight, sx, sy, dx, dy,
                                     line.Name.View(), isLine, label);
  SetBoldStyle(canvas, false);
  return point;
}

bool ClipAndDrawLine(Canvas& canvas, const Coincidences& rows, int width, int height, int sx,
                     int sy, long double dx, long double dy, std::string_view name, bool isLine,
                     LineLabelRoutine label) {
  const long double w = width, h = height;
  if (dx * dy != 0) {
    // Where the line crosses the four edge lines x = 0, y = 0, x = W, y = H.
    const long double yL = sy - Rounded(dy * sx / dx);
    const long double xT = sx - Rounded(dx * sy / dy);
    const long double yR = sy + Rounded(dy / dx * (w - sx));
    const long double xB = sx + Rounded(dx * (h - sy) / dy);
    // A falling line (down to the right) gets its label above the entry,
    // a rising one below it.
    const bool falling = dx * dy > 0;
    long double startX, startY;
    if (0 < yL && yL < h) {
      label(canvas, rows, 2, PixelOf(yL) + (falling ? -13 : 1), name, isLine);
      startX = 0;
      startY = yL;
    } else if (xT < w) {
      label(canvas, rows, PixelOf(xT) + (falling ? -8 : 1), 0, name, isLine);
      startX = xT;
      startY = 0;
    } else {
      label(canvas, rows, PixelOf(xB) + 17, height - 13, name, isLine);
      startX = xB;
      startY = h;
    }
    long double endX, endY;
    if (0 < yR && yR < h) {
      endX = w;
      endY = yR;
    } else if (xB > 0) {
      endX = xB;
      endY = h;
    } else {
      endX = xT;
      endY = 0;
    }
    DrawBoundedLine(canvas, width, height, startX, startY, endX, endY);
  } else if (dx == 0 && dy != 0) {
    canvas.MoveTo(sx, 0);
    canvas.LineTo(sx, height);
    label(canvas, rows, sx + 5, height - 16, name, isLine);
  } else if (dx == 0 && dy == 0) {
    // The line runs along the direction of projection: its image is a point.
    DrawEndOnLine(canvas, width, height, sx, sy);
    label(canvas, rows, sx + 6, sy - 15, name, isLine);
    return true;
  } else {
    canvas.MoveTo(0, sy);
    canvas.LineTo(width, sy);
    label(canvas, rows, width - 10, sy + 2, name, isLine);
  }
  return false;
}

namespace {

void WriteLineLabel(Canvas& canvas, const Coincidences& rows, int x, int y, std::string_view name,
                    bool isLine, const LabelFonts& fonts) {
  canvas.SetFont(fonts.text);
  // Names as the user reads them, plane names in the Greek font.
  const auto tw = [&](std::string_view text) { return NameWidth(canvas, text, fonts.greek); };
  // Point labels keep clear of what is written here.
  const auto write = [&](int atX, int atY, std::string_view text) {
    const int w = WriteName(canvas, atX, atY, text, fonts.greek);
    rows.Labels().Fixed({atX, atY, atX + w, atY + LabelFontHeight(canvas.Font())});
  };

  // The earlier lines with the same ground plan, each followed by "=".
  for (const TLineRec* q : rows.LinesLikeNamed(name)) {
    const std::string_view qName = q->Name.View();
    int advance;
    if (!isLine)
      advance = tw("p") + 4 + 6;
    else if (IsRotated(qName))
      advance = tw(WithoutLast(qName)) + 4 + 6;
    else if (IsFolded(qName))
      advance = tw(qName) + 6;
    else
      advance = tw(qName) + 3;
    x += advance;
    write(x, y, "=");
    x += 6;
  }

  if (isLine) {
    // A contour line h(3)&a splits at its first "(" after the first
    // character; a "(" in front marks a folded line instead.
    std::string_view head = name, tail = name;
    bool split = false;
    if (name.size() > 2) {
      const std::size_t open = name.find('(', 1);
      if (open != std::string_view::npos) {
        tail = name.substr(open);
        head = name.substr(0, open);
        split = true;
      }
    }
    bool rotated = IsRotated(tail);
    if (IsRotated(head)) {
      rotated = true;
      head = WithoutLast(head);
    }
    write(x, y, head);
    // Lines in space (blue, in the 3D view) carry no subscript.
    if (canvas.FontColour() != kBlue) {
      const int w = tw(head);
      canvas.SetFont(fonts.index);
      if (rotated)
        write(x + w, y + fonts.lineSubscriptDy, "0");
      else if (!IsFolded(head))
        write(x + w, y + fonts.lineSubscriptDy, "1");
    }
    if (split) {
      // The printed page measures the head in its subscript size.
      canvas.SetFont(fonts.printed ? fonts.index : fonts.text);
      const int w = tw(head);
      // tail is "(3)&a": the elevation text, then the plane's name from
      // its "&" on, which reads in Greek.
      const std::size_t amp = tail.rfind('&');
      const std::string_view plane =
          amp == std::string_view::npos ? std::string_view() : tail.substr(amp);
      const std::string_view elevation = amp == std::string_view::npos ? tail : tail.substr(0, amp);
      canvas.SetFont(fonts.greek);
      write(x + w + 1, y + fonts.contourGreekDy, plane);
      canvas.SetFont(fonts.text);
      write(x + w + 5, y, elevation);
    }
  } else {
    // The trace line p&a of plane a: p and the plane's name in Greek.
    write(x, y, "p");
    const int w = tw("p");
    canvas.SetFont(fonts.greek);
    write(x + w + 1, y + fonts.traceGreekDy, name.size() > 1 ? name.substr(1) : std::string_view());
  }
  canvas.SetFont(fonts.printed ? FontRole::PrintSize4 : FontRole::Main);
}

}  // namespace

void DrawLineLabel(Canvas& canvas, const Coincidences& rows, int x, int y, std::string_view name,
                   bool isLine) {
  WriteLineLabel(canvas, rows, x, y, name, isLine, kScreenLabels);
}

void PrintLineLabel(Canvas& canvas, const Coincidences& rows, int x, int y, std::string_view name,
                    bool isLine) {
  WriteLineLabel(canvas, rows, x, y, name, isLine, kPrintedLabels);
}

std::vector<const TLineRec*> CoincidentLines(const Document& doc, const TLineRec& line) {
  return Coincidences(doc).LinesLike(line);
}

}  // namespace tekra
