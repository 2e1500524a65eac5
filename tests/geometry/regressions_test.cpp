// Inputs on which earlier versions of the kernel gave wrong answers or
// wrong refusals, with their true results worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "constructions/new_records.h"
#include "geometry/geometry_builders.h"
#include "geometry/intersections.h"
#include "geometry/space.h"
#include "geometry/tolerance.h"
#include "geometry/traces.h"

namespace tekra {
namespace {

using test::Circle;
using test::Line;
using test::Pt;
using test::Vec;

// The plane through three points, with its trace line, as the plane dialog
// stores it.
std::unique_ptr<TPlaneRec> PlaneThrough(Document& doc, const TPointRec& a, const TPointRec& b,
                                        const TPointRec& c) {
  auto plane =
      test::Plane("&a", a, VectorRecord(VecOf(b) - VecOf(a)), VectorRecord(VecOf(c) - VecOf(a)));
  RegisterTraceLine(doc, *plane);
  return plane;
}

std::unique_ptr<TPlaneRec> PlaneByIntercepts(Document& doc, long double x, long double y,
                                             long double z) {
  auto plane = test::Plane("&a", Pt(0, 0, z), Vec(x, 0, -z), Vec(0, y, -z));
  RegisterTraceLine(doc, *plane);
  return plane;
}

long double Off(const TPlaneRec& plane, const Vec3& p) {
  return DistanceToPlane(p, VecOf(plane.Base), NormalOf(plane));
}

class Regressions : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = NewDocument();
};

TEST_F(Regressions, PerpendicularFootOfASmallPlaneIsFound) {
  const auto rho = PlaneThrough(*doc, Pt(2.66L, -0.51L, -0.03L), Pt(2.33L, -0.61L, 0.44L),
                                Pt(2.19L, -0.51L, 0.34L));
  ASSERT_NE(rho->Trace.Name.Bytes(), "+");
  // Not perpendicular to the projection plane: its steepest lines rise.
  EXPECT_FALSE(PlanZeroVec(VecOf(SteepestLineAtTrace(Pt(0, 0, 0), *rho).Dir)));
  const TLineRec normal = Line(Pt(-9.7L, 6.36L, -9.49L), VectorRecord(NormalOf(*rho)));
  const auto foot = PiercePoint(normal, *rho);
  ASSERT_TRUE(foot.has_value());
  EXPECT_NEAR(foot->x, -9.081L, 0.001L);
  EXPECT_NEAR(foot->y, 8.013L, 0.001L);
  EXPECT_NEAR(foot->z, -8.704L, 0.001L);
}

TEST_F(Regressions, PlanesFarFromTheOriginMeetInALineOfBoth) {
  const auto a = PlaneThrough(*doc, Pt(999.04L, 1006.52L, 0), Pt(997.82L, 1007.2L, 0),
                              Pt(1005.04L, 1002.9L, 1.66L));
  const auto b = PlaneThrough(*doc, Pt(997.97L, 998.83L, 0), Pt(995.53L, 1000.19L, 0),
                              Pt(1001.56L, 1002.31L, -6.19L));
  const auto line = PlaneIntersection(*a, *b);
  ASSERT_TRUE(line.has_value());
  const Vec3 base = VecOf(line->Base), dir = VecOf(line->Dir) / Norm(VecOf(line->Dir));
  EXPECT_LT(Norm(base - Vec3{1000, 1000, 0}), 100);
  for (const long double t : {-10.0L, 0.0L, 10.0L}) {
    const Vec3 p = base + t * dir;
    EXPECT_LT(Off(*a, p), 0.01L);
    EXPECT_LT(Off(*b, p), 0.01L);
    // A horizontal line at z = -11.519.
    EXPECT_NEAR(p.z, -11.519L, 0.001L);
  }
}

TEST_F(Regressions, TracesHalfADegreeApartAreNotParallel) {
  const auto a = PlaneThrough(*doc, Pt(0, 0, 0), Pt(0, 10, 0), Pt(5, 0, 5));
  const auto b = PlaneThrough(*doc, Pt(-5, 0, 0), Pt(-4.91L, 10, 0), Pt(-10, 0, 5));
  EXPECT_FALSE(TracesParallel(*a, *b));
  const auto line = PlaneIntersection(*a, *b);
  ASSERT_TRUE(line.has_value());
  const Vec3 base = VecOf(line->Base), dir = VecOf(line->Dir) / Norm(VecOf(line->Dir));
  for (const long double t : {-10.0L, 10.0L}) {
    EXPECT_LT(Off(*a, base + t * dir), 0.01L);
    EXPECT_LT(Off(*b, base + t * dir), 0.01L);
  }
}

TEST_F(Regressions, CirclesWithCentresOnALineAlongXGiveBothPoints) {
  const IntersectionPair r =
      CircleCircleIntersection(Circle(5.83L, -8.09L, 6.74L), Circle(12.62L, -8.09L, 6.84L));
  ASSERT_TRUE(r.Found());
  // x = 5.83 + 3.295 = 9.125 for both (the half goes either way by the
  // binary noise of the decimals), y = -8.09 ± 5.87967.
  EXPECT_EQ(r.X1, r.X2);
  EXPECT_NEAR(r.X1.Value(), 9.125L, 0.0051L);
  EXPECT_EQ(r.Y1, Real48(-2.21L));
  EXPECT_EQ(r.Y2, Real48(-13.97L));
}

TEST_F(Regressions, AVerticalLineOutsideASmallCircleMissesIt) {
  const TLineRec vertical = Line(Pt(-2.1L, 1.66L, 0), Vec(0, 0, 1));
  EXPECT_FALSE(LineCircleIntersection(vertical, Circle(-2.34L, 1.66L, 0.09L)).Found());
  // Within a hundredth of the circle it is met, at its foot.
  const IntersectionPair on = LineCircleIntersection(vertical, Circle(-2.34L, 1.66L, 0.245L));
  ASSERT_TRUE(on.Found());
  EXPECT_EQ(on.X1, Real48(-2.1L));
  EXPECT_EQ(on.X2, Real48(-2.1L));
}

TEST_F(Regressions, ASteepShortLineHasItsTracePoint) {
  const TPointRec a = Pt(5.02L, -8.56L, -6.77L), b = Pt(5.01L, -8.56L, -6.74L);
  const TLineRec line = Line(a, VectorRecord(VecOf(b) - VecOf(a)));
  const auto trace = LineTracePoint(line, doc->ProjectionPlane);
  ASSERT_TRUE(trace.has_value());
  EXPECT_EQ(trace->X, Real48(2.76L));
  EXPECT_EQ(trace->Y, Real48(-8.56L));
  EXPECT_EQ(trace->Z, Real48(0.0L));
}

TEST_F(Regressions, APlaneRisingAt39DegreesHasATraceLine) {
  const auto plane = PlaneThrough(*doc, Pt(0, 0, 1), Pt(0.01L, 0.05L, 1.04L), Pt(10, 0, 1));
  EXPECT_NE(plane->Trace.Name.Bytes(), "+");
  EXPECT_EQ(doc->TraceLineCount(), 1);
}

TEST_F(Regressions, APointPlacedInAPlaneLiesInIt) {
  const auto plane = PlaneByIntercepts(*doc, -0.91L, -3.27L, 9.06L);
  // The point dialog's "in the plane": the vertical through (x, y) pierces
  // the plane at the point's elevation, stored to hundredths.
  const auto z = LineTracePoint(Line(Pt(-4.83L, 4.81L, 0), Vec(0, 0, 1)), *plane);
  ASSERT_TRUE(z.has_value());
  const TPointRec p = Pt(-4.83L, 4.81L, z->Z);
  EXPECT_TRUE(PointInPlane(p, *plane));
  EXPECT_TRUE(SteepestLine(p, *plane).inPlane);
  // A hundredth and a half above it is off the plane.
  EXPECT_FALSE(PointInPlane(
      Pt(-4.83L, 4.81L, z->Z + 0.015L / std::fabs(NormalOf(*plane).z / Norm(NormalOf(*plane)))),
      *plane));
}

}  // namespace
}  // namespace tekra
