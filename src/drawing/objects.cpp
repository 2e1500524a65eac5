/*
 * Draws single records of points, trace points, segments, circles and fold or rotation arcs onto a
 * Canvas, in pixels that WorldToScreen gives from the ViewState. The point routines share one
 * layout: a cross, then a label starting at (sx - 3, sy + 5), moved right past the labels of the
 * earlier coincident points from Coincidences and placed by PlaceLabel against the labels already
 * set. Circles and arcs are lists of pixel offsets, fetched through the canvas's outline store by
 * a key of every value they depend on, and drawn by Canvas::DrawCurve. Each routine first sets its
 * pen colour, and DrawPoint and DrawSegment turn bold off again at the end.
 */
#include "drawing/objects.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "drawing/draw_support.h"
#include "drawing/view.h"
#include "geometry/tolerance.h"

namespace tekra {

namespace {

// Label texts: names as the user reads them, plane names in the Greek font.
int TextWidthOf(Canvas& canvas, std::string_view stored, const LabelFonts& fonts) {
  return NameWidth(canvas, stored, fonts.greek);
}

// Like TextWidthOf, this uses only fonts.greek from the font set.
void Write(Canvas& canvas, int x, int y, std::string_view stored, const LabelFonts& fonts) {
  WriteName(canvas, x, y, stored, fonts.greek);
}

// A trace point's label: "P" and the line's name raised beside it.
void WriteTracePointLabel(Canvas& canvas, int lx, int ly, std::string_view name,
                          const LabelFonts& fonts) {
  Write(canvas, lx, ly, "P", fonts);
  const int w = TextWidthOf(canvas, "P", fonts);
  canvas.SetFont(fonts.index);
  // The raised part is the line's name without its first character; a name of one character or
  // none raises nothing.
  Write(canvas, lx + w, ly - 2, name.size() > 1 ? name.substr(1) : std::string_view(), fonts);
  canvas.SetFont(fonts.text);
}

}  // namespace

std::vector<const TPointRec*> CoincidentPoints(const Document& doc, const TPointRec& point) {
  // A Coincidences is built from the whole document on each call.
  return Coincidences(doc).PointsAt(point);
}

void DrawPoint(Canvas& canvas, const Coincidences& rows, const ViewState& view,
               const TPointRec& point, bool isPoint, const LabelFonts& fonts) {
  SetBoldStyle(canvas, point.Style == kStyleBold);
  SetPenAndFont(canvas, PointColour(point));
  canvas.SetFont(fonts.text);

  const auto [sx, sy] = WorldToScreen(view, point.X, point.Y);
  std::string_view name = point.Name.View();
  // On screen only an empty name goes unlabelled. On the printed page only a single blank does, so
  // an empty name there still gets its subscript and elevation.
  const bool labelled = fonts.printed ? name != " " : !name.empty();
  // A point that lands on or beyond the top or left edge (pixel 0 or less) draws nothing, and its
  // label is left out too.
  if (sx > 0 && sy > 0) {
    DrawCross(canvas, sx, sy);
    if (labelled) {
      int lx = sx - 3;
      const int ly = sy + 5;
      const auto tw = [&](std::string_view text) { return TextWidthOf(canvas, text, fonts); };

      // Earlier points at the same place are labelled before this one; move
      // past their labels (each with room for the "=" after it).
      const auto row = rows.PointsAt(point);
      for (const TPointRec* q : row) {
        const std::string_view qName = q->Name.View();
        // These widths follow the label lambda: the elevation text with 4 pixels before it, 4
        // pixels of room for a subscript, and 6 for the "=" after each earlier label.
        if (q->Z.Value() != 0) {
          const std::string text = std::string(qName) + "(" + ElevationText(q->Z) + ")";
          lx += tw(text) + 4 + 6;
        } else if (!isPoint) {
          lx += tw("P") + 4 + 6;
        } else if (IsRotated(qName)) {
          lx += tw(WithoutLast(qName)) + 4 + 6;
        } else {
          lx += tw(qName) + 6;
        }
      }

      // The routine draws on whatever canvas it is given. PlaceLabel gets it with the start (lx,
      // ly), and the offset PlaceLabel returns moves the final drawing.
      const auto label = [&](Canvas& on, int x, int y) {
        const auto width = [&](std::string_view text) { return TextWidthOf(on, text, fonts); };
        std::string_view shown = name;
        // When earlier labels sit in this row, this label begins with the joining "=".
        if (!row.empty()) {
          Write(on, x, y, "=", fonts);
          x += 6;
        }
        if (isPoint) {
          // A rotated point Ao is labelled A with subscript 0; any other
          // point above or below the plane A with subscript 1 and its
          // elevation.
          const bool rotated = IsRotated(shown);
          if (rotated) {
            shown = WithoutLast(shown);
            const int w = width(shown);
            on.SetFont(fonts.index);
            // The subscript goes just after the stripped name, shifted vertically by
            // fonts.pointSubscriptDy.
            Write(on, x + w, y + fonts.pointSubscriptDy, "0", fonts);
            on.SetFont(fonts.text);
          }
          Write(on, x, y, shown, fonts);
          // A rotated point with an elevation gets no "1", only the elevation 4 pixels after its
          // name.
          if (point.Z.Value() != 0) {
            const int w = width(shown);
            if (!rotated) {
              on.SetFont(fonts.index);
              Write(on, x + w, y + fonts.pointSubscriptDy, "1", fonts);
              on.SetFont(fonts.text);
            }
            Write(on, x + w + 4, y, "(" + ElevationText(point.Z) + ")", fonts);
          }
        } else {
          WriteTracePointLabel(on, x, y, shown, fonts);
        }
      };
      const auto [dx, dy] = PlaceLabel(canvas, rows.Labels(), 0, sx, sy, lx, ly, label);
      label(canvas, lx + dx, ly + dy);
    }
  }
  SetBoldStyle(canvas, false);
}

void DrawConstructionPoint(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                           const TPointRec& point, bool isPoint, const LabelFonts& fonts) {
  SetPenAndFont(canvas, point.Shown ? kSilver : kWhite);
  canvas.SetFont(fonts.text);
  SetBoldStyle(canvas, false);

  const auto [sx, sy] = WorldToScreen(view, point.X, point.Y);
  // Unlike DrawPoint, a blank name skips the label on screen as well as on the page.
  if (sx <= 0 || sy <= 0) return;
  DrawCross(canvas, sx, sy);

  const std::string_view name = point.Name.View();
  if (name == " ") return;
  int lx = sx - 3;
  const int ly = sy + 5;
  // On the printed page the row stays empty, so the label neither moves nor gets an "=". On
  // screen, earlier names are measured bare and spaced 6 pixels apart.
  const auto row = fonts.printed ? std::vector<const TPointRec*>() : rows.PointsAt(point);
  for (const TPointRec* q : row) lx += TextWidthOf(canvas, q->Name.View(), fonts) + 6;
  const auto label = [&](Canvas& on, int x, int y) {
    if (fonts.printed) {
      Write(on, x, y, name, fonts);
      return;
    }
    if (!row.empty()) {
      Write(on, x, y, "=", fonts);
      x += 6;
    }
    if (isPoint)
      Write(on, x, y, name, fonts);
    else
      WriteTracePointLabel(on, x, y, name, fonts);
  };
  const auto [dx, dy] = PlaceLabel(canvas, rows.Labels(), 0, sx, sy, lx, ly, label);
  label(canvas, lx + dx, ly + dy);
}

void DrawSegment(Canvas& canvas, const ViewState& v, const TSegmentRec& segment) {
  SetBoldStyle(canvas, segment.Style == kStyleBold);
  SetPenAndFont(canvas, SegmentColour(segment));
  const auto [ax, ay] = WorldToScreen(v, segment.A.X, segment.A.Y);
  const auto [bx, by] = WorldToScreen(v, segment.B.X, segment.B.Y);
  DrawBoundedLine(canvas, v.ViewWidth, v.ViewHeight, ax, ay, bx, by);
  SetBoldStyle(canvas, false);
}

void DrawConstructionSegment(Canvas& canvas, const ViewState& v, const TSegmentRec& segment) {
  SetPenAndFont(canvas, segment.Shown ? kSilver : kWhite);
  const auto [ax, ay] = WorldToScreen(v, segment.A.X, segment.A.Y);
  const auto [bx, by] = WorldToScreen(v, segment.B.X, segment.B.Y);
  DrawBoundedLine(canvas, v.ViewWidth, v.ViewHeight, ax, ay, bx, by);
}

void DrawCircle(Canvas& canvas, const ViewState& v, const TCircleRec& circle,
                const LabelFonts& fonts) {
  canvas.SetFont(fonts.text);
  canvas.SetFontBold(false);  // a bold circle looks like any other
  SetPenAndFont(canvas, CircleColour(circle));
  std::string_view name = circle.Name.View();
  const bool rotated = IsRotated(name);
  if (rotated) name = WithoutLast(name);

  const auto [cx, cy] = WorldToScreen(v, circle.Centre.X, circle.Centre.Y);
  // A quarter of the outline in 500 steps, mirrored into the other three:
  // each step's pixel and its mirror images, in the order they are set.
  const long double r1 = circle.R1, r2 = circle.R2;
  const auto mirrored = [&](CurveOutlines::Offsets& offsets) {
    // Each step adds four offsets: (dx, dy), its reflection through the centre, and its two
    // mirrors across the axes, so the four quadrants fill together.
    offsets.reserve(4 * 500);
    for (int i = 1; i <= 500; ++i) {
      const CosSin& t = CircleStep(i);  // i * pi / 1000
      const int dx = PixelOf(t.cos * r1 * v.Unit), dy = PixelOf(t.sin * r2 * v.Unit);
      offsets.insert(offsets.end(), {{dx, dy}, {-dx, -dy}, {dx, -dy}, {-dx, dy}});
    }
  };
  // The key holds every value the offsets depend on: the kind, both radii and the unit.
  const CurveOutline& outline = canvas.Outlines().Get(
      {CurveKind::CircleQuarter, {r1, r2, static_cast<long double>(v.Unit)}}, mirrored);
  const CurveShape shape{static_cast<double>(r1 * v.Unit), static_cast<double>(r2 * v.Unit), 0, 0,
                         2 * std::numbers::pi};
  canvas.DrawCurve(cx, cy, outline, shape, canvas.PenColour());
  // The label hangs at the lowest point of the outline, the last one set.
  const int x = cx + outline.offsets.back().first, y = cy + outline.offsets.back().second;
  Write(canvas, x - 3, y - 13, name, fonts);
  if (rotated) {
    const int w = TextWidthOf(canvas, name, fonts);
    canvas.SetFont(fonts.index);
    Write(canvas, x - 3 + w, y + fonts.circleSubscriptDy, "0", fonts);
  }
  // The index font is left selected whether or not the subscript was written.
  canvas.SetFont(fonts.index);
}

void DrawArc(Canvas& canvas, const ViewState& v, const TArcRec& arc) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  canvas.SetPenColour(arc.Shown ? kTeal : kWhite);
  const auto [cx, cy] = WorldToScreen(v, arc.Centre.X, arc.Centre.Y);

  // The angles of the end points, y growing downwards like the screen's.
  const long double radius = arc.Radius;
  // ArcCosClamped gives angles from 0 to pi. The y comparisons below move an end point whose y is
  // below the centre's into the range pi to 2 pi.
  long double alpha = ToReal48(ArcCosClamped((arc.Start.X - arc.Centre.X) / radius));
  long double beta = ToReal48(ArcCosClamped((arc.End.X - arc.Centre.X) / radius));
  if (arc.Start.Y.Value() < arc.Centre.Y.Value()) alpha = ToReal48(2 * kPi - alpha);
  if (arc.End.Y.Value() < arc.Centre.Y.Value()) beta = ToReal48(2 * kPi - beta);

  // The shorter way round.
  long double delta = alpha - beta;
  // delta ends in the range -pi to pi. For example, alpha 0.5 and beta 6.0 give -5.5, which
  // becomes 0.783.
  if (delta > kPi) delta -= 2 * kPi;
  if (delta < -kPi) delta += 2 * kPi;

  const long double scale = radius * v.Unit;
  // The arc always runs forward from the end that comes first. In the example it starts at 6.0 and
  // takes 500 steps of about 0.00157 across 2 pi to 0.5; since 500 * 0.002 is 1, the sweep is
  // exactly the size of delta.
  const long double from = delta > 0 ? beta : alpha;
  const long double step = delta > 0 ? delta * 0.002L : -delta * 0.002L;
  const auto outline = [&](CurveOutlines::Offsets& offsets) {
    offsets.reserve(500);
    ForEachAngleStep(from, step, 500, [&](int, long double cos, long double sin) {
      offsets.emplace_back(PixelOf(cos * scale), PixelOf(sin * scale));
    });
  };
  const CurveShape shape{static_cast<double>(scale), static_cast<double>(scale), 0,
                         static_cast<double>(from), static_cast<double>(500 * step)};
  // The key holds the start, the step and the pixel radius, which fix every offset.
  canvas.DrawCurve(cx, cy, canvas.Outlines().Get({CurveKind::Arc, {from, step, scale}}, outline),
                   shape, canvas.PenColour());
}

}  // namespace tekra
