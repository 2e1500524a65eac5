#include "drawing/objects3d.h"

#include <cmath>
#include <numbers>
#include <string>

#include "drawing/draw_support.h"
#include "drawing/lines.h"
#include "drawing/objects.h"
#include "drawing/view3d.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
// The 3D view turns its ellipses by a fiftieth of a turn.
constexpr long double kTurn = 2 * kPi / 50;

std::pair<int, int> Ground(const View3DState& v3, int unit, const Real48& x, const Real48& y) {
  return SpaceToScreen(v3, unit, x, y, 0);
}

// Label texts: names as the user reads them, plane names in the Greek font.
void Write(Canvas& canvas, int x, int y, std::string_view stored) {
  WriteName(canvas, x, y, stored, FontRole::Symbol);
}

int TextWidthOf(Canvas& canvas, std::string_view stored) {
  return NameWidth(canvas, stored, FontRole::Symbol);
}

// Blue for what lies in space, unless the object is being erased.
void SpaceColour(Canvas& canvas) {
  if (canvas.PenColour() != kWhite) SetPenAndFont(canvas, kBlue);
}

// Colour of a point's or a line's ground projection: the construction silver
// too gives way to teal for folded and red for rotated names.
Rgb GroundPointColour(const TPointRec& point) {
  if (point.Shown == 0) return kWhite;
  if (IsFolded(point.Name.View())) return kTeal;
  if (IsRotated(point.Name.View())) return kRed;
  return point.Style == kStyleConstruction ? kSilver : kBlack;
}

// The length of the receding y axis's unit vector: one half.
long double ObliqueLength(const View3DState& v3) {
  const long double ox = v3.ObliqueX, oy = v3.ObliqueY;
  return std::sqrt(ox * ox + oy * oy);
}

// v as it would be stored; a value too large for that (possible only in
// a damaged drawing) stays as it is, which serves a direction as well.
long double Stored(long double v) {
  return std::fabs(v) < 1e38L ? ToReal48(v) : v;
}

// (ex, ey) turned by the angle whose cosine and sine are given, rounded.
inline std::pair<int, int> Turned(long double c, long double s, int ex, int ey) {
  return {PixelOf(c * ex - s * ey), PixelOf(s * ex + c * ey)};
}

}  // namespace

void DrawPoint3D(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                 const View3DState& v3, const TPointRec& point, bool isPoint) {
  const int unit = view.Unit;
  const bool hasZ = point.Z.Value() != 0;
  const bool bold = point.Style == kStyleBold;
  SetBoldStyle(canvas, bold);
  const Rgb colour = GroundPointColour(point);
  SetPenAndFont(canvas, colour);
  canvas.SetFont(FontRole::Main);

  const auto g = Ground(v3, unit, point.X, point.Y);
  const auto s = SpaceToScreen(v3, unit, point.X, point.Y, point.Z);

  if (hasZ) {
    // The dashed leader from the ground projection up to the point.
    if (canvas.PenColour() != kWhite) canvas.SetPenColour(kBlue);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Dash);
    DrawBoundedLine(canvas, v3.ClientWidth, v3.ClientHeight, g.first, g.second, s.first, s.second);
    canvas.SetPenWidth(bold ? 2 : 1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColour(colour);
  }

  std::string_view name = point.Name.View();
  LabelPlaces& places = rows.Labels();
  if (g.first > 0 && g.second > 0) {
    DrawCross(canvas, g.first, g.second);
    if (name != " ") {
      int lx = g.first - 3;
      const int ly = g.second + 5;
      const auto row = rows.PointsAt(point);
      for (const TPointRec* q : row) {
        const std::string_view qName = q->Name.View();
        if (!isPoint)
          lx += TextWidthOf(canvas, "P") + 4 + 6;
        else if (IsRotated(qName))
          lx += TextWidthOf(canvas, WithoutLast(qName)) + 4 + 6;
        else
          lx += TextWidthOf(canvas, qName) + 6;
        if (!hasZ) lx += 4;
      }
      // Above or below the plane the ground projection carries subscript 1,
      // or 0 for a rotated point; in the plane the point is its own ground
      // projection and keeps its bare name.
      const bool dropped = isPoint && hasZ && IsRotated(name);
      if (dropped) name = WithoutLast(name);
      const auto label = [&](Canvas& on, int x, int y) {
        if (!row.empty()) {
          Write(on, x, y, "=");
          x += 6;
        }
        if (isPoint) {
          Write(on, x, y, name);
          if (hasZ && (dropped || point.Style != kStyleConstruction)) {
            const int w = TextWidthOf(on, name);
            on.SetFont(FontRole::Small);
            Write(on, x + w, y + 6, dropped ? "0" : "1");
            on.SetFont(FontRole::Main);
          }
        } else {
          Write(on, x, y, "P");
          const int w = TextWidthOf(on, "P");
          on.SetFont(FontRole::Small);
          Write(on, x + w, y - 2, name.size() > 1 ? name.substr(1) : std::string_view());
          on.SetFont(FontRole::Main);
        }
      };
      const auto [dx, dy] = PlaceLabel(canvas, places, 0, g.first, g.second, lx, ly, label);
      label(canvas, lx + dx, ly + dy);
    }
  }

  if (hasZ) {
    // The point itself, in space.
    SpaceColour(canvas);
    canvas.SetFont(FontRole::Main);
    if (s.first > 0 && s.second > 0) {
      DrawCross(canvas, s.first, s.second);
      if (name != " ") {
        const auto label = [&](Canvas& on, int x, int y) { Write(on, x, y, name); };
        const int lx = s.first - 3, ly = s.second + 5;
        const auto [dx, dy] = PlaceLabel(canvas, places, 1, s.first, s.second, lx, ly, label);
        label(canvas, lx + dx, ly + dy);
      }
    }
  }
  SetBoldStyle(canvas, false);
}

void DrawSegment3D(Canvas& canvas, const ViewState& view, const View3DState& v3,
                   const TSegmentRec& segment) {
  const int unit = view.Unit;
  const TPointRec &a = segment.A, &b = segment.B;
  // Folded and rotated segments lie in the projection plane.
  const std::string_view an = a.Name.View(), bn = b.Name.View();
  const bool inSpace = !(a.Z.Value() == 0 && b.Z.Value() == 0) && !IsFolded(an) && !IsRotated(an) &&
                       !IsFolded(bn) && !IsRotated(bn);
  SetBoldStyle(canvas, segment.Style == kStyleBold);
  SetPenAndFont(canvas, SegmentColour(segment));

  const auto ga = Ground(v3, unit, a.X, a.Y), gb = Ground(v3, unit, b.X, b.Y);
  DrawBoundedLine(canvas, v3.ClientWidth, v3.ClientHeight, ga.first, ga.second, gb.first,
                  gb.second);
  if (inSpace) {
    SpaceColour(canvas);
    const auto sa = SpaceToScreen(v3, unit, a.X, a.Y, a.Z);
    const auto sb = SpaceToScreen(v3, unit, b.X, b.Y, b.Z);
    DrawBoundedLine(canvas, v3.ClientWidth, v3.ClientHeight, sa.first, sa.second, sb.first,
                    sb.second);
  }
  SetBoldStyle(canvas, false);
}

bool DrawLine3D(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                const View3DState& v3, const TLineRec& line, bool isLine) {
  const int unit = view.Unit;
  const TPlaneRec& plane = rows.document().ProjectionPlane;
  const bool inPlane = ParallelToPlane(line.Dir, plane.U, plane.V) &&
                       ParallelToPlane(Difference(line.Base, plane.Base), plane.U, plane.V);
  const bool onePass = inPlane || !isLine;
  SetBoldStyle(canvas, line.Style == kStyleBold);
  SetPenAndFont(canvas, LineColour(line));

  const long double ox = v3.ObliqueX, oy = v3.ObliqueY;
  const long double dx = line.Dir.X, dy = line.Dir.Y, dz = line.Dir.Z;

  // The ground projection.
  const auto g = Ground(v3, unit, line.Base.X, line.Base.Y);
  const bool point = ClipAndDrawLine(canvas, rows, v3.ClientWidth, v3.ClientHeight, g.first,
                                     g.second, dx + ox * dy, -oy * dy, line.Name.View(), isLine);

  if (!onePass) {
    // The line in space; its blue label carries no subscript.
    SpaceColour(canvas);
    const auto s = SpaceToScreen(v3, unit, line.Base.X, line.Base.Y, line.Base.Z);
    ClipAndDrawLine(canvas, rows, v3.ClientWidth, v3.ClientHeight, s.first, s.second,
                    Stored(dx + ox * dy), Stored(-(dz + oy * dy)), line.Name.View(), isLine);
  }
  SetBoldStyle(canvas, false);
  return point;
}

void DrawCircle3D(Canvas& canvas, const ViewState& view, const View3DState& v3,
                  const TCircleRec& circle) {
  const int unit = view.Unit;
  canvas.SetFont(FontRole::Main);
  canvas.SetFontBold(false);  // a bold circle looks like any other
  SetPenAndFont(canvas, CircleColour(circle));
  std::string_view name = circle.Name.View();
  const bool rotated = IsRotated(name);
  if (rotated) name = WithoutLast(name);

  const auto [cx, cy] = Ground(v3, unit, circle.Centre.X, circle.Centre.Y);
  const long double r1 = circle.R1;
  const long double b = ToReal48(r1 * ObliqueLength(v3));

  // The image of the circle approximated by an ellipse with semi-axes
  // 1.072 R1 and 0.342 R1, turned by 7.2 degrees: each step gives the
  // ellipse's point turned back and forth, (p1) and (p2), and both mirrored,
  // in the order they are set.
  const auto turned = [&](CurveOutlines::Offsets& offsets) {
    const long double cMinus = std::cos(-kTurn), sMinus = std::sin(-kTurn);
    const long double c = std::cos(kTurn), s = std::sin(kTurn);
    offsets.reserve(4 * 1000);
    for (int i = 1; i <= 1000; ++i) {
      const CosSin& t = CircleStep(2 * i);  // i * 2 pi / 1000
      const int ex = PixelOf(t.cos * 1.072L * r1 * unit);
      const int ey = PixelOf(t.sin * 0.684L * b * unit);
      const auto p1 = Turned(cMinus, sMinus, ex, ey), p2 = Turned(c, s, ex, ey);
      offsets.insert(offsets.end(), {{p1.first, p1.second},
                                     {-p1.first, -p1.second},
                                     {p2.first, -p2.second},
                                     {-p2.first, p2.second}});
    }
  };
  const CurveOutline& outline = canvas.Outlines().Get(
      {CurveKind::Ellipse3D, {r1, b, static_cast<long double>(unit)}}, turned);
  const CurveShape shape{static_cast<double>(1.072L * r1 * unit),
                         static_cast<double>(0.684L * b * unit), static_cast<double>(-kTurn), 0,
                         static_cast<double>(2 * kPi)};
  canvas.DrawCurve(cx, cy, outline, shape, canvas.PenColour());
  const int x = cx + outline.offsets.back().first, y = cy + outline.offsets.back().second;
  Write(canvas, x - 3, y - 13, name);
  if (rotated) {
    const int w = TextWidthOf(canvas, name);
    canvas.SetFont(FontRole::Small);
    Write(canvas, x - 3 + w, y - 7, "0");
  }
}

void DrawArc3D(Canvas& canvas, const ViewState& view, const View3DState& v3, const TArcRec& arc) {
  const int unit = view.Unit;
  canvas.SetPenColour(arc.Shown ? kTeal : kWhite);
  const auto centre = Ground(v3, unit, arc.Centre.X, arc.Centre.Y);

  const long double radius = arc.Radius;
  const long double rS = ToReal48(radius * ObliqueLength(v3));
  long double alpha = ToReal48(ArcCosClamped((arc.Start.X - arc.Centre.X) / radius));
  long double beta = ToReal48(ArcCosClamped((arc.End.X - arc.Centre.X) / radius));
  if (Ground(v3, unit, arc.Start.X, arc.Start.Y).second < centre.second)
    alpha = ToReal48(2 * kPi - alpha);
  if (Ground(v3, unit, arc.End.X, arc.End.Y).second < centre.second)
    beta = ToReal48(2 * kPi - beta);

  long double delta = alpha - beta;
  if (delta > kPi) delta -= 2 * kPi;
  if (delta < -kPi) delta += 2 * kPi;

  // Three fiftieths of a turn bring the angles onto the ellipse of the
  // circle drawn in this view.
  constexpr long double kShift = 0.3769911184307752L;
  const long double c = std::cos(-kTurn), s = std::sin(-kTurn);
  const long double scaleX = 1.072L * radius * unit, scaleY = 0.684L * rS * unit;
  const long double from = delta > 0 ? beta + kShift : alpha + kShift;
  const long double step = delta > 0 ? delta * 0.001L : -delta * 0.001L;
  const auto outline = [&](CurveOutlines::Offsets& offsets) {
    offsets.reserve(1000);
    // Neighbouring steps often land on the same pixel of the ellipse; its
    // turned position is then the one just computed.
    std::pair<int, int> e{0, 0}, p = Turned(c, s, 0, 0);
    ForEachAngleStep(from, step, 1000, [&](int, long double cos, long double sin) {
      const std::pair<int, int> next{PixelOf(cos * scaleX), PixelOf(sin * scaleY)};
      if (next != e) {
        e = next;
        p = Turned(c, s, e.first, e.second);
      }
      offsets.push_back(p);
    });
  };
  const CurveShape shape{static_cast<double>(scaleX), static_cast<double>(scaleY),
                         static_cast<double>(-kTurn), static_cast<double>(from),
                         static_cast<double>(1000 * step)};
  canvas.DrawCurve(centre.first, centre.second,
                   canvas.Outlines().Get({CurveKind::Arc3D, {from, step, scaleX, scaleY}}, outline),
                   shape, canvas.PenColour());
}

}  // namespace tekra
