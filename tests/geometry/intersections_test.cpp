#include "geometry/intersections.h"
#include "constructions/new_records.h"

#include <cmath>

#include <gtest/gtest.h>

#include "geometry/geometry_builders.h"
#include "geometry/traces.h"

namespace tekra {
namespace {

using test::Circle;
using test::Line;
using test::LineWithTrace;
using test::Plane;
using test::Pt;
using test::Vec;

// --- PointOnLine ---

struct OnLineCase {
  TLineRec line;
  TPointRec point;
  bool on;
};

class PointsOnLines : public ::testing::TestWithParam<OnLineCase> {};

TEST_P(PointsOnLines, LieOnTheLineWithinAHundredth) {
  const auto& c = GetParam();
  EXPECT_EQ(PointOnLine(c.point, c.line), c.on);
}

const TLineRec kDiagonal = LineWithTrace(Pt(0, 0, 0), Vec(1, 1, 1));
const TLineRec kHorizontal = Line(Pt(1, 1, 3), Vec(1, 2, 0));
const TLineRec kInPlaneX5 = LineWithTrace(Pt(5, 0, 0), Vec(0, 1, 2));
const TLineRec kNoDirection = Line(Pt(1, 1, 1), Vec(0, 0, 0));

INSTANTIATE_TEST_SUITE_P(
    Cases, PointsOnLines,
    ::testing::Values(
        // (2, 2 + d, 2) lies d·√6/3 off the diagonal: 0.0098 and 0.0106.
        OnLineCase{kDiagonal, Pt(2, 2.012L, 2), true},
        OnLineCase{kDiagonal, Pt(2, 2.013L, 2), false},
        // A point the program stored, rounded to hundredths, stays on it.
        OnLineCase{kDiagonal, Pt(2.004L, 2.011L, 2.004L), true},
        // Exact parameters of 2 stay 2.00 on every axis.
        OnLineCase{kDiagonal, Pt(2, 2, 2), true},
        OnLineCase{LineWithTrace(Pt(0, 0, 0), Vec(0.1L, 0.3L, 0.7L)), Pt(0.2L, 0.6L, 1.4L), true},
        // 2.0195 is a half of a thousandth: it goes to 2.020, as 2.02 does.
        OnLineCase{kDiagonal, Pt(2.0195L, 2.02L, 2.02L), true},
        // The trace point itself; a parameter of 0 must agree with the others.
        OnLineCase{kDiagonal, Pt(0, 0, 0), true}, OnLineCase{kDiagonal, Pt(0, 3, 0), false},
        OnLineCase{kDiagonal, Pt(3, 0, 3), false},
        OnLineCase{kDiagonal, Pt(-0.019L, -0.011L, -0.015L), true},
        // A horizontal line has no trace point: measured from its base.
        OnLineCase{kHorizontal, Pt(2, 3, 3), true}, OnLineCase{kHorizontal, Pt(3, 5, 3), true},
        OnLineCase{kHorizontal, Pt(2, 3, 3.004L), true},
        OnLineCase{kHorizontal, Pt(2, 3, 3.5L), false},
        OnLineCase{kHorizontal, Pt(2, 3.5L, 3), false},
        // A line in the plane x = 5.
        OnLineCase{kInPlaneX5, Pt(5, 1, 2), true}, OnLineCase{kInPlaneX5, Pt(6, 1, 2), false},
        OnLineCase{kInPlaneX5, Pt(5, 1, 3), false},
        // A line without direction is its point.
        OnLineCase{kNoDirection, Pt(1, 1, 1), true}, OnLineCase{kNoDirection, Pt(1, 1, 2), false}));

// --- SteepestLine ---

class Steepest : public ::testing::Test {
 protected:
  // A plane with its trace line, as the plane dialog stores it.
  std::unique_ptr<TPlaneRec> PlaneWithTrace(const TPointRec& base, const TVector3& u,
                                            const TVector3& v) {
    auto plane = Plane("&a", base, u, v);
    RegisterTraceLine(*doc, *plane);
    return plane;
  }

  std::unique_ptr<Document> doc = NewDocument();
};

TEST_F(Steepest, ThroughAPointOfThePlane) {
  // x/2 + y/3 + z/6 = 1; its lines of steepest slope run along (3, 2, -13).
  const auto plane = PlaneWithTrace(Pt(0, 0, 6), Vec(2, 0, -6), Vec(0, 3, -6));
  const TPointRec p = Pt(0.5L, 0.75L, 3, "A");
  const auto [s, inPlane] = SteepestLine(p, *plane);
  EXPECT_TRUE(inPlane);
  EXPECT_EQ(s.Base.Name.Bytes(), "A");
  EXPECT_EQ(s.Base.X, p.X);
  EXPECT_EQ(s.Base.Z, p.Z);
  // The foot on the trace line, rounded to hundredths, at elevation 0.
  EXPECT_EQ(s.Trace.X, Real48(1.19L));
  EXPECT_EQ(s.Trace.Y, Real48(1.21L));
  EXPECT_EQ(s.Trace.Z, Real48(0.0L));
  // (18, 12, 6) × (2/3, -1, 0).
  EXPECT_NEAR(s.Dir.X.Value(), 6, 1e-9L);
  EXPECT_NEAR(s.Dir.Y.Value(), 4, 1e-9L);
  EXPECT_NEAR(s.Dir.Z.Value(), -26, 1e-9L);
  EXPECT_EQ(s.Name.Bytes(), "");
  EXPECT_EQ(s.OnPointCount, 0);
}

TEST_F(Steepest, PointOffThePlaneGivesTheLineAboveOrBelowIt) {
  const auto plane = PlaneWithTrace(Pt(0, 0, 6), Vec(2, 0, -6), Vec(0, 3, -6));
  const auto [s, inPlane] = SteepestLine(Pt(0.5L, 0.75L, 5, "A"), *plane);
  EXPECT_FALSE(inPlane);
  // The base is the trace point, unrounded.
  EXPECT_NEAR(s.Base.X.Value(), 1.19L, 0.005L);
  EXPECT_NEAR(s.Base.Y.Value(), 1.21L, 0.005L);
  EXPECT_EQ(s.Base.Z, Real48(0.0L));
  // Its ground plan passes through the ground plan of the point: the point of
  // the plane below it lies on the line.
  EXPECT_TRUE(PointOnLine(Pt(0.5L, 0.75L, 3), s));
}

TEST_F(Steepest, PlaneWhoseTraceIsParallelToX) {
  // Through (0,0,6) spanned by (1,0,0), (0,2,-6): z = 6 - 3y, trace y = 2.
  const auto plane = PlaneWithTrace(Pt(0, 0, 6), Vec(1, 0, 0), Vec(0, 2, -6));
  const auto [s, inPlane] = SteepestLine(Pt(1, 1, 3), *plane);
  EXPECT_TRUE(inPlane);
  EXPECT_EQ(s.Trace.X, Real48(1.0L));
  EXPECT_EQ(s.Trace.Y, Real48(2.0L));
  EXPECT_EQ(s.Dir.X, Real48(0.0L));
  EXPECT_EQ(s.Dir.Y, Real48(2.0L));
  EXPECT_EQ(s.Dir.Z, Real48(-6.0L));
}

TEST_F(Steepest, TraceDirectionTooShortToCrossUsesThePlaneNormal) {
  // A stored trace direction of (0.05, 0, 0) along the trace y = 2 of
  // z = 6 - 3y: its ground-plan perpendicular counts as parallel to it.
  auto plane = PlaneWithTrace(Pt(0, 0, 6), Vec(1, 0, 0), Vec(0, 2, -6));
  plane->Trace.Dir = Vec(0.05L, 0, 0);
  const auto [s, inPlane] = SteepestLine(Pt(1, 1, 3), *plane);
  EXPECT_TRUE(inPlane);
  EXPECT_EQ(s.Trace.X, Real48(1.0L));
  EXPECT_EQ(s.Trace.Y, Real48(2.0L));
  EXPECT_EQ(s.Dir.X, Real48(0.0L));
  EXPECT_GT(s.Dir.Y.Value(), 0.0L);
  EXPECT_NEAR(s.Dir.Z.Value() / s.Dir.Y.Value(), -3.0L, 1e-9L);
}

TEST_F(Steepest, HorizontalPlaneGivesAHorizontalLine) {
  const auto plane = PlaneWithTrace(Pt(0, 0, 2), Vec(1, 0, 0), Vec(0, 1, 0));
  ASSERT_EQ(plane->Trace.Name.Bytes(), "+");
  const auto [in, inPlane] = SteepestLine(Pt(3, 4, 2), *plane);
  EXPECT_TRUE(inPlane);
  EXPECT_EQ(in.Base.X, Real48(3.0L));
  EXPECT_EQ(in.Base.Z, Real48(2.0L));
  EXPECT_EQ(in.Dir.X, Real48(1.0L));
  EXPECT_EQ(in.Dir.Z, Real48(0.0L));
  EXPECT_EQ(in.Trace.Name.Bytes(), "+");

  const auto [off, offInPlane] = SteepestLine(Pt(3, 4, 5), *plane);
  EXPECT_FALSE(offInPlane);
  EXPECT_EQ(off.Base.X, Real48(3.0L));
  EXPECT_EQ(off.Base.Y, Real48(4.0L));
  EXPECT_EQ(off.Base.Z, Real48(2.0L));
}

// --- LineCircleIntersection and CircleCircleIntersection ---

struct PairCase {
  bool found;
  long double x1, y1, x2, y2;
};

void ExpectPair(const IntersectionPair& r, const PairCase& c) {
  if (!c.found) {
    EXPECT_FALSE(r.Found());
    EXPECT_EQ(r.Z1, Real48(1.0L));
    return;
  }
  ASSERT_TRUE(r.Found());
  EXPECT_EQ(r.X1, Real48(c.x1)) << r.X1.Value();
  EXPECT_EQ(r.Y1, Real48(c.y1)) << r.Y1.Value();
  EXPECT_EQ(r.X2, Real48(c.x2)) << r.X2.Value();
  EXPECT_EQ(r.Y2, Real48(c.y2)) << r.Y2.Value();
  EXPECT_EQ(r.Z1, Real48(0.0L));
  EXPECT_EQ(r.Z2, Real48(0.0L));
}

const PairCase kNone{false, 0, 0, 0, 0};

TEST(IntersectionPair, StoresSixCoordinatesInOrder) {
  IntersectionPair r{};
  r.X2 = Real48(2.0L);
  r.Z1 = Real48(1.0L);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
  EXPECT_EQ(bytes[6], Real48(2.0L).bytes[0]);
  EXPECT_EQ(bytes[24], Real48(1.0L).bytes[0]);
  EXPECT_FALSE(r.Found());
}

struct LineCircleCase {
  TLineRec line;
  TCircleRec circle;
  PairCase expected;
};

class LineCircle : public ::testing::TestWithParam<LineCircleCase> {};

TEST_P(LineCircle, MeetInTheGroundPlan) {
  const auto& c = GetParam();
  ExpectPair(LineCircleIntersection(c.line, c.circle), c.expected);
}

const TLineRec kAlongX = Line(Pt(-5, 0, 0), Vec(1, 0, 0));

INSTANTIATE_TEST_SUITE_P(
    Cases, LineCircle,
    ::testing::Values(
        // t1 = 8, t2 = 2.
        LineCircleCase{kAlongX, Circle(0, 0, 3), {true, 3, 0, -3, 0}},
        LineCircleCase{kAlongX, Circle(0, 5, 3), kNone},
        // Elevations play no part.
        LineCircleCase{Line(Pt(-5, 0, 7), Vec(1, 0, 2)), Circle(0, 0, 3), {true, 3, 0, -3, 0}},
        LineCircleCase{Line(Pt(-5, 0, 0), Vec(2, 0, 0)), Circle(0, 0, 3), {true, 3, 0, -3, 0}},
        // A tangent gives its point twice.
        LineCircleCase{Line(Pt(-5, 3, 0), Vec(1, 0, 0)), Circle(0, 0, 3), {true, 0, 3, 0, 3}},
        LineCircleCase{
            Line(Pt(-5, 0.3L, 0), Vec(1, 0, 0)), Circle(0, 0.1L, 0.2L), {true, 0, 0.3L, 0, 0.3L}},
        // Short directions: rounding A to thousandths would make them vertical.
        LineCircleCase{Line(Pt(-5, 0, 0), Vec(0.01L, 0, 0)), Circle(0, 0, 3), {true, 3, 0, -3, 0}},
        LineCircleCase{
            Line(Pt(-3, -4, 0), Vec(0.03L, 0.04L, 0)), Circle(0, 0, 5), {true, 3, 4, -3, -4}},
        // A vertical line meets the circle where its foot lies on it.
        LineCircleCase{Line(Pt(3, 0, 5), Vec(0, 0, 1)), Circle(0, 0, 3), {true, 3, 0, 3, 0}},
        LineCircleCase{Line(Pt(4, 0, 5), Vec(0, 0, 1)), Circle(0, 0, 3), kNone},
        LineCircleCase{Line(Pt(3, 0, 0), Vec(0, 0, 0)), Circle(0, 0, 3), {true, 3, 0, 3, 0}},
        // A circle of radius 0 is its centre.
        LineCircleCase{kAlongX, Circle(0, 0, 0), {true, 0, 0, 0, 0}},
        LineCircleCase{kAlongX, Circle(0, 1, 0), kNone}));

struct CirclesCase {
  TCircleRec first, second;
  PairCase expected;
};

class CircleCircle : public ::testing::TestWithParam<CirclesCase> {};

TEST_P(CircleCircle, MeetInTheGroundPlan) {
  const auto& c = GetParam();
  ExpectPair(CircleCircleIntersection(c.first, c.second), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircleCircle,
    ::testing::Values(
        // u = ±0.8; both first guesses (4, 9) and (-4, 9) are mirrored.
        CirclesCase{Circle(0, 0, 5), Circle(0, 6, 5), {true, 4, 3, -4, 3}},
        CirclesCase{Circle(0, 6, 5), Circle(0, 0, 5), {true, 4, 3, -4, 3}},
        // The first guesses already lie on the first circle.
        CirclesCase{Circle(0, 0, 5), Circle(0, -6, 5), {true, 4, -3, -4, -3}},
        // The squared radius 2.25 sits on a half of a tenth.
        CirclesCase{Circle(0, 0, 1.5L), Circle(0, -2, 1.5L), {true, 1.12L, -1, -1.12L, -1}},
        CirclesCase{Circle(1, 2, 5), Circle(4, 6, 3), {true, 5.75L, 3.56L, 1.17L, 7}},
        // Centres on a line parallel to the x axis: both points.
        CirclesCase{Circle(0, 0, 5), Circle(6, 0, 5), {true, 3, 4, 3, -4}},
        CirclesCase{
            Circle(0, 0.1L, 0.5L), Circle(0.6L, 0.1L, 0.5L), {true, 0.3L, 0.5L, 0.3L, -0.3L}},
        CirclesCase{Circle(-2, 7, 2), Circle(1, 7, 3), {true, -1.33L, 8.89L, -1.33L, 5.11L}},
        // Touching circles give their point twice.
        CirclesCase{Circle(0, 0, 1), Circle(2, 0, 1), {true, 1, 0, 1, 0}},
        CirclesCase{Circle(0, 0, 5), Circle(0, 10, 5), {true, 0, 5, 0, 5}},
        CirclesCase{Circle(0, 0, 1.2L), Circle(2.345L, 0, 1.145L), {true, 1.2L, 0, 1.2L, 0}},
        CirclesCase{Circle(0, 0, 5), Circle(3, 4, 10), {true, -3, -4, -3, -4}},
        // Apart, one inside the other, concentric, equal.
        CirclesCase{Circle(0, 0, 1), Circle(10, 0, 1), kNone},
        // 0.005 apart is touching within the tolerance; 0.02 apart is not.
        CirclesCase{Circle(0, 0, 1), Circle(2.005L, 0, 1), {true, 1, 0, 1, 0}},
        CirclesCase{Circle(0, 0, 1), Circle(2.02L, 0, 1), kNone},
        CirclesCase{Circle(0, 0, 1), Circle(3, 4, 1), kNone},
        CirclesCase{Circle(0, 0, 5), Circle(1, 0, 1), kNone},
        CirclesCase{Circle(0, 0, 5), Circle(0, 0, 3), kNone},
        CirclesCase{Circle(2, 2, 5), Circle(2, 2, 5), kNone},
        // Radius 0: a point on the other circle, or not.
        CirclesCase{Circle(3, 4, 0), Circle(0, 0, 5), {true, 3, 4, 3, 4}},
        CirclesCase{Circle(0, 0, 5), Circle(3, 4, 0), {true, 3, 4, 3, 4}},
        CirclesCase{Circle(0, 0, 5), Circle(3, 5, 0), kNone},
        CirclesCase{Circle(1, 1, 0), Circle(1, 1, 0), {true, 1, 1, 1, 1}},
        CirclesCase{Circle(1, 1, 0), Circle(1, 2, 0), kNone}));

}  // namespace
}  // namespace tekra
