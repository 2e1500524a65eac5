#include "drawing/curve_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <vector>

#include "drawing/drawing_window.h"
#include "drawing/objects.h"
#include "drawing/objects3d.h"
#include "drawing/printing.h"
#include "drawing/view3d.h"
#include "object_test_support.h"

namespace tekra {
namespace {

constexpr double kPi = std::numbers::pi;

// The point of a cubic Bézier piece at s (0 ... 1).
CurvePoint Bezier(const CurvePoint& p0, const CurvePoint& p1, const CurvePoint& p2,
                  const CurvePoint& p3, double s) {
  const double a = (1 - s) * (1 - s) * (1 - s), b = 3 * (1 - s) * (1 - s) * s,
               c = 3 * (1 - s) * s * s, d = s * s * s;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// A point of the plane taken back through the shape's turn and radii: on the
// shape's ellipse exactly when it lands on the unit circle.
CurvePoint Normalised(double cx, double cy, const CurveShape& shape, const CurvePoint& p) {
  const double dx = p.x - cx, dy = p.y - cy;
  const double c = std::cos(shape.turn), s = std::sin(shape.turn);
  return {(c * dx + s * dy) / shape.rx, (-s * dx + c * dy) / shape.ry};
}

// The point of the shape's true curve at parameter t.
CurvePoint OnShape(double cx, double cy, const CurveShape& shape, double t) {
  const double x = shape.rx * std::cos(t), y = shape.ry * std::sin(t);
  return {cx + std::cos(shape.turn) * x - std::sin(shape.turn) * y,
          cy + std::sin(shape.turn) * x + std::cos(shape.turn) * y};
}

TEST(CurvePath, FollowsTheTrueEllipseFromItsStartToItsEnd) {
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> radius(0.5, 3000), angle(-2 * kPi, 2 * kPi),
      centre(-500, 1500);
  for (int n = 0; n < 300; ++n) {
    CurveShape shape{radius(random), radius(random), angle(random) / 2, angle(random),
                     angle(random)};
    if (n % 5 == 0) shape.sweep = n % 10 == 0 ? 2 * kPi : -2 * kPi;  // whole ellipses
    const double cx = centre(random), cy = centre(random);
    SCOPED_TRACE(::testing::Message()
                 << "case " << n << ": rx " << shape.rx << " ry " << shape.ry << " turn "
                 << shape.turn << " from " << shape.from << " sweep " << shape.sweep);
    const std::vector<CurvePoint> path = CurveBeziers(cx, cy, shape);
    ASSERT_GE(path.size(), 4u);
    ASSERT_EQ((path.size() - 1) % 3, 0u);
    const auto near = [](const CurvePoint& a, const CurvePoint& b) {
      return std::hypot(a.x - b.x, a.y - b.y) < 1e-6 * (1 + std::abs(a.x) + std::abs(a.y));
    };
    EXPECT_TRUE(near(path.front(), OnShape(cx, cy, shape, shape.from)));
    EXPECT_TRUE(near(path.back(), OnShape(cx, cy, shape, shape.from + shape.sweep)));
    // Along the path the points stay on the ellipse and their angle on it
    // moves one way only, by the sweep in all.
    double travelled = 0;
    CurvePoint last = Normalised(cx, cy, shape, path.front());
    for (std::size_t i = 0; i + 3 < path.size(); i += 3) {
      for (int k = 1; k <= 40; ++k) {
        const CurvePoint p = Normalised(
            cx, cy, shape, Bezier(path[i], path[i + 1], path[i + 2], path[i + 3], k / 40.0));
        ASSERT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-5) << "piece " << i / 3 << " at " << k;
        const double turned = std::atan2(last.x * p.y - last.y * p.x, last.x * p.x + last.y * p.y);
        ASSERT_GT(turned * shape.sweep, 0) << "piece " << i / 3 << " at " << k;
        travelled += turned;
        last = p;
      }
    }
    EXPECT_NEAR(travelled, shape.sweep, 1e-6);
  }
}

TEST(CurvePath, AShapeWithoutExtentOrWithoutNumbersHasNoPath) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    CurveShape shape;
  } cases[] = {
      {"no sweep", {10, 10, 0, 1, 0}},
      {"no radius", {0, 0, 0, 0, 2 * kPi}},
      {"radius no number", {kNaN, 10, 0, 0, 2 * kPi}},
      {"sweep no number", {10, 10, 0, 0, kNaN}},
      {"endless radius", {kInf, 10, 0, 0, 1}},
      {"endless start", {10, 10, 0, -kInf, 1}},
  };
  for (const auto& c : cases) EXPECT_TRUE(CurveBeziers(100, 100, c.shape).empty()) << c.what;
  EXPECT_TRUE(CurveBeziers(kNaN, 100, {10, 10, 0, 0, 1}).empty());
}

// Keeps every curve drawn on it, with the pixels the screen sets for it.
class CurveRecorder : public test::RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  struct Curve {
    int cx, cy;
    std::vector<std::pair<int, int>> offsets;
    CurveShape shape;
    Rgb colour;
  };
  void DrawCurve(int cx, int cy, const CurveOutline& outline, const CurveShape& shape,
                 Rgb colour) override {
    curves.push_back({cx, cy, outline.offsets, shape, colour});
    RecordingCanvas::DrawCurve(cx, cy, outline, shape, colour);
  }
  std::vector<Curve> curves;
};

// The curve a vector output draws runs through the pixels the screen sets
// for it, and no further: every pixel centre lies near the curve, and every
// point of the curve near a pixel centre.
void ExpectCurveThroughItsPixels(const CurveRecorder::Curve& c) {
  ASSERT_FALSE(c.offsets.empty());
  const double length =
      std::abs(c.shape.sweep) * std::max(std::abs(c.shape.rx), std::abs(c.shape.ry));
  const int samples = std::max(400, static_cast<int>(8 * length));
  std::vector<CurvePoint> curve;
  for (int i = 0; i <= samples; ++i)
    curve.push_back(
        OnShape(c.cx + 0.5, c.cy + 0.5, c.shape, c.shape.from + c.shape.sweep * i / samples));
  // Points kept by the unit cell they fall in, so that the nearest one is
  // looked for among the cells around a point only.
  using Cells = std::map<std::pair<long, long>, std::vector<CurvePoint>>;
  const auto cellsOf = [](const std::vector<CurvePoint>& points) {
    Cells cells;
    for (const CurvePoint& p : points)
      cells[{std::lround(std::floor(p.x)), std::lround(std::floor(p.y))}].push_back(p);
    return cells;
  };
  // The distance to the nearest point, when it is below 2.
  const auto nearest = [](const Cells& cells, CurvePoint p) {
    double best = std::numeric_limits<double>::infinity();
    const long x = std::lround(std::floor(p.x)), y = std::lround(std::floor(p.y));
    for (long cx = x - 2; cx <= x + 2; ++cx)
      for (long cy = y - 2; cy <= y + 2; ++cy)
        if (const auto it = cells.find({cx, cy}); it != cells.end())
          for (const CurvePoint& q : it->second)
            best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
    return best;
  };
  std::vector<CurvePoint> pixels;
  for (const auto& [dx, dy] : c.offsets) pixels.push_back({c.cx + dx + 0.5, c.cy + dy + 0.5});
  const Cells curveCells = cellsOf(curve), pixelCells = cellsOf(pixels);
  for (const CurvePoint& p : pixels) ASSERT_LT(nearest(curveCells, p), 1.5) << p.x << "," << p.y;
  for (const CurvePoint& p : curve) ASSERT_LT(nearest(pixelCells, p), 1.5) << p.x << "," << p.y;
}

TEST(CurvePath, EveryCurveOfTheWindowThePageAndThe3DViewIsDrawnAsItsTrueCurve) {
  test::Scene scene;
  test::SetPlanView(scene.view);
  scene.view3d.ClientWidth = 371;
  scene.view3d.ClientHeight = 300;
  PlaceView3D(scene.view3d);
  test::AddEveryKind(scene.doc());
  const int circles = scene.doc().CircleCount(), arcs = scene.doc().ArcCount();
  ASSERT_GE(circles, 2);
  ASSERT_GE(arcs, 2);

  CurveRecorder window(800, 480), page(800, 480), space(371, 300);
  DrawView(window, scene.doc(), scene.view);
  DrawPage(page, scene.doc(), scene.view);
  DrawView3D(space, scene.doc(), scene.view, scene.view3d, kSilver);
  for (const CurveRecorder* canvas : {&window, &page, &space}) {
    ASSERT_EQ(static_cast<int>(canvas->curves.size()), circles + arcs);
    for (const auto& c : canvas->curves) {
      SCOPED_TRACE(::testing::Message() << "curve about " << c.cx << "," << c.cy);
      ExpectCurveThroughItsPixels(c);
    }
  }
}

// An arc ends where its record's end points lie in the window.
TEST(CurvePath, AnArcOfTheWindowRunsBetweenItsEndPoints) {
  test::Scene scene;
  test::SetPlanView(scene.view);
  const struct {
    long double cx, cy, r, a, b;
  } cases[] = {
      {3, -3, 2, 350, 10}, {-2, 3, 1.5L, 200, 120}, {0, 0, 5, 90, 300}, {1, 1, 4, 10, 170}};
  for (const auto& a : cases) {
    const TArcRec arc = test::MakeArc(a.cx, a.cy, a.r, a.a, a.b);
    CurveRecorder canvas(800, 480);
    DrawArc(canvas, scene.view, arc);
    ASSERT_EQ(canvas.curves.size(), 1u);
    const auto& c = canvas.curves[0];
    const std::vector<CurvePoint> path = CurveBeziers(c.cx + 0.5, c.cy + 0.5, c.shape);
    ASSERT_FALSE(path.empty());
    // The window's pixel of a world point, its centre.
    const auto screen = [](const TPointRec& p) {
      return CurvePoint{400 + 30 * static_cast<double>(p.X.Value()) + 0.5,
                        240 + 30 * static_cast<double>(p.Y.Value()) + 0.5};
    };
    const CurvePoint start = screen(arc.Start), end = screen(arc.End);
    const auto distance = [](CurvePoint p, CurvePoint q) {
      return std::hypot(p.x - q.x, p.y - q.y);
    };
    // One end at each end point, whichever way the arc is drawn.
    const double ends = std::min(distance(path.front(), start) + distance(path.back(), end),
                                 distance(path.front(), end) + distance(path.back(), start));
    EXPECT_LT(ends, 2.0) << a.a << " to " << a.b;
  }
}

}  // namespace
}  // namespace tekra
