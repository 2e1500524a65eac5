// The point of a line at an elevation, a line parallel to the projection
// plane, and a point whose ground plan lies on a line's, on seeded generated
// lines: ordinary ones through two typed points, lines tilted just inside and
// just outside the 0.1° of the tolerance policy, horizontal and vertical
// ones. Each answer is checked against vector algebra of the test's own
// (support/oracle_vectors.h) and the angles it measures.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "geometry/traces.h"
#include "geometry/vectors.h"
#include "support/oracle_vectors.h"

namespace tekra {
namespace {

using namespace test::oracle;

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kDegree = kPi / 180;
constexpr int kCases = 2000;

TPointRec PointAt(V at) {
  TPointRec p{};
  p.X = Real48(at.x);
  p.Y = Real48(at.y);
  p.Z = Real48(at.z);
  return p;
}

TLineRec LineOf(V base, V dir) {
  TLineRec L{};
  L.Base = PointAt(base);
  L.Dir = {Real48(dir.x), Real48(dir.y), Real48(dir.z)};
  return L;
}

std::string Describe(const TLineRec& L) {
  std::ostringstream s;
  s.precision(21);
  s << "base (" << L.Base.X.Value() << ", " << L.Base.Y.Value() << ", " << L.Base.Z.Value()
    << ") dir (" << L.Dir.X.Value() << ", " << L.Dir.Y.Value() << ", " << L.Dir.Z.Value() << ")";
  return s.str();
}

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}
  long double Uniform(long double a, long double b) {
    return std::uniform_real_distribution<long double>(a, b)(rng_);
  }
  // A value as typed in a dialog: two decimals in [-10, 10].
  long double Typed() { return std::round(Uniform(-1000, 1000)) / 100; }
  V TypedPoint() { return {Typed(), Typed(), Typed()}; }
  int Sign() { return std::uniform_int_distribution<int>(0, 1)(rng_) ? 1 : -1; }
  // A direction of the given length at the angle `tilt` above (or below)
  // the horizontal, at a random azimuth.
  V Tilted(long double tilt, long double length) {
    const long double azimuth = Uniform(0, 2 * kPi);
    const long double t = Sign() * tilt;
    return {length * std::cos(t) * std::cos(azimuth), length * std::cos(t) * std::sin(azimuth),
            length * std::sin(t)};
  }

 private:
  std::mt19937_64 rng_;
};

// The angle of a direction above the horizontal, in degrees, measured by
// the test.
long double TiltDegrees(V d) {
  return std::atan2(std::fabs(d.z), std::sqrt(d.x * d.x + d.y * d.y)) / kDegree;
}

// The point at elevation z must lie on the line: its offset from the base
// point is parallel to the direction, and its elevation is z.
void ExpectOnLineAt(const TLineRec& L, long double z, const Vec3& at, int k) {
  const V base = Of(L.Base), d = Of(L.Dir);
  const V r{at.x, at.y, at.z};
  EXPECT_EQ(at.z, z) << k << ": " << Describe(L);
  // The distance of r from the line, against the size of the numbers.
  const long double off = Len(Cross(r - base, d)) / Len(d);
  const long double scale = 1 + Len(r) + Len(base);
  EXPECT_LE(off, 1e-14L * scale) << k << ": " << Describe(L) << " z " << z;
  // Similar triangles: the ground plan runs |z - base.z| / tan(tilt) from
  // the base point's.
  const long double plan = std::hypot(r.x - base.x, r.y - base.y);
  const long double expected = std::fabs(z - base.z) * std::hypot(d.x, d.y) / std::fabs(d.z);
  EXPECT_LE(std::fabs(plan - expected), 1e-14L * (1 + expected)) << k << ": " << Describe(L);
}

TEST(PointAtElevation, OrdinaryLinesThroughTwoTypedPoints) {
  Generator g(20261217);
  int checked = 0;
  for (int k = 0; k < kCases; ++k) {
    const V a = g.TypedPoint(), b = g.TypedPoint();
    const V d = b - a;
    // Lines clearly off the tolerance's edge; the edge has its own sweep.
    if (Len(d) < 0.05L || TiltDegrees(d) < 0.5L) continue;
    const TLineRec L = LineOf(a, d);
    const long double z = g.Typed();
    const auto at = PointAtElevation(L, z);
    ASSERT_TRUE(at.has_value()) << k << ": " << Describe(L);
    EXPECT_FALSE(ParallelToProjectionPlane(L.Dir)) << k;
    ExpectOnLineAt(L, z, *at, k);
    ++checked;
  }
  EXPECT_GT(checked, kCases * 9 / 10);
}

// Tilted within 0.1° (up to 0.099°): parallel to the projection plane, no
// point. Tilted beyond it (from 0.101°): a point, on the line, however far.
TEST(PointAtElevation, LinesJustInsideAndJustOutsideTheAngleTolerance) {
  Generator g(4711);
  for (int k = 0; k < kCases; ++k) {
    const bool inside = k % 2 == 0;
    const long double tilt = inside ? g.Uniform(0, 0.099L) : g.Uniform(0.101L, 0.2L);
    const V d = g.Tilted(tilt * kDegree, g.Uniform(0.01L, 20));
    const TLineRec L = LineOf(g.TypedPoint(), d);
    // The stored direction is what the kernel reads; its tilt is measured
    // again, well away from the edge.
    const long double measured = TiltDegrees(Of(L.Dir));
    ASSERT_EQ(measured < 0.1L, inside) << k << ": " << measured;
    const long double z = g.Typed();
    EXPECT_EQ(ParallelToProjectionPlane(L.Dir), inside) << k << ": " << Describe(L);
    const auto at = PointAtElevation(L, z);
    EXPECT_EQ(at.has_value(), !inside) << k << ": " << Describe(L);
    if (at) ExpectOnLineAt(L, z, *at, k);
  }
}

TEST(PointAtElevation, HorizontalLinesAndLinesWithoutDirectionHaveNone) {
  Generator g(99);
  for (int k = 0; k < 200; ++k) {
    const TLineRec L = LineOf(g.TypedPoint(), g.Tilted(0, g.Uniform(0.01L, 20)));
    EXPECT_TRUE(ParallelToProjectionPlane(L.Dir));
    EXPECT_FALSE(PointAtElevation(L, g.Typed()).has_value()) << k << ": " << Describe(L);
  }
  const TLineRec none = LineOf({1, 2, 3}, {0, 0, 0});
  EXPECT_TRUE(ParallelToProjectionPlane(none.Dir));
  EXPECT_FALSE(PointAtElevation(none, 5).has_value());
}

// A vertical line has its point at every elevation right above its base.
TEST(PointAtElevation, VerticalLinesGiveThePointAboveTheBase) {
  Generator g(7);
  for (int k = 0; k < 200; ++k) {
    const V base = g.TypedPoint();
    const TLineRec L = LineOf(base, {0, 0, g.Sign() * g.Uniform(0.01L, 20)});
    const long double z = g.Typed();
    const auto at = PointAtElevation(L, z);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->x, L.Base.X.Value());
    EXPECT_EQ(at->y, L.Base.Y.Value());
    EXPECT_EQ(at->z, z);
  }
}

// The angle between the ground plans of d and w, folded into [0°, 90°]
// (a direction and its opposite are one line), measured by the test.
long double PlanAngleDegrees(V d, V w) {
  const long double cross = d.x * w.y - d.y * w.x;
  const long double dot = d.x * w.x + d.y * w.y;
  return std::atan2(std::fabs(cross), std::fabs(dot)) / kDegree;
}

// P's ground plan seen from the line's base point turned off the line's
// ground plan by less than 0.099° (it lies on it) or more than 0.101° (it
// does not), in front of the base point or behind it, at any elevation.
TEST(GroundPlanOnLine, PointsJustOnAndJustOffTheLinesGroundPlan) {
  Generator g(1234);
  for (int k = 0; k < kCases; ++k) {
    const bool on = k % 2 == 0;
    const V base = g.TypedPoint();
    V d = g.TypedPoint() - g.TypedPoint();
    if (std::hypot(d.x, d.y) < 0.05L) d = {1, 0.5L, d.z};
    const long double turn = on ? g.Uniform(0, 0.099L) : g.Uniform(0.101L, 30);
    const long double angle = std::atan2(d.y, d.x) + g.Sign() * turn * kDegree;
    const long double along = g.Sign() * g.Uniform(0.05L, 30);
    const V p{base.x + along * std::cos(angle), base.y + along * std::sin(angle), g.Typed()};
    const TLineRec L = LineOf(base, d);
    const TPointRec P = PointAt(p);
    const long double measured = PlanAngleDegrees(Of(L.Dir), Of(P) - Of(L.Base));
    ASSERT_EQ(measured < 0.1L, on) << k << ": " << measured;
    EXPECT_EQ(GroundPlanOnLine(P, L), on) << k << ": " << Describe(L) << " angle " << measured;
  }
}

TEST(GroundPlanOnLine, APointAboveTheBaseAndAVerticalLineAlwaysPass) {
  Generator g(55);
  for (int k = 0; k < 200; ++k) {
    const V base = g.TypedPoint();
    const TLineRec L = LineOf(base, g.TypedPoint() + V{20, 0, 0});
    EXPECT_TRUE(GroundPlanOnLine(PointAt({base.x, base.y, g.Typed()}), L)) << k;
    const TLineRec vertical = LineOf(base, {0, 0, g.Uniform(0.01L, 20)});
    EXPECT_TRUE(GroundPlanOnLine(PointAt(g.TypedPoint()), vertical)) << k;
  }
}

}  // namespace
}  // namespace tekra
