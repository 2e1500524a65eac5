#include "drawing/curve_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tekra {

std::vector<CurvePoint> CurveBeziers(double cx, double cy, const CurveShape& shape) {
  constexpr double kTurn = 2 * std::numbers::pi;
  const double values[] = {cx, cy, shape.rx, shape.ry, shape.turn, shape.from, shape.sweep};
  if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }))
    return {};
  if (shape.sweep == 0 || (shape.rx == 0 && shape.ry == 0)) return {};
  const double sweep = std::clamp(shape.sweep, -kTurn, kTurn);
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kTurn / 8) - 1e-9)));
  const double step = sweep / pieces;
  // A piece of the unit circle from t to t + step is best matched by control
  // points along the tangents at a distance of 4/3 tan(step / 4); the
  // ellipse and its turn are an affine image of the circle, which carries
  // the control points with it.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  const double ct = std::cos(shape.turn), st = std::sin(shape.turn);
  const auto place = [&](double x, double y) {
    return CurvePoint{cx + ct * x - st * y, cy + st * x + ct * y};
  };
  const auto at = [&](double t) { return place(shape.rx * std::cos(t), shape.ry * std::sin(t)); };
  // The point at t moved by f times the derivative there.
  const auto along = [&](double t, double f) {
    return place(shape.rx * (std::cos(t) - f * std::sin(t)),
                 shape.ry * (std::sin(t) + f * std::cos(t)));
  };
  std::vector<CurvePoint> path;
  path.reserve(1 + 3 * static_cast<std::size_t>(pieces));
  path.push_back(at(shape.from));
  for (int i = 0; i < pieces; ++i) {
    const double t0 = shape.from + i * step, t1 = shape.from + (i + 1) * step;
    path.push_back(along(t0, k));
    path.push_back(along(t1, -k));
    path.push_back(at(t1));
  }
  return path;
}

}  // namespace tekra
