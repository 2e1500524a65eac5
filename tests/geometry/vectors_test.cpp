/*
 * Tests the vector helpers: a cross product rounded per component to Real48, turning a vector so
 * that x is not negative, parallelism of ground-plan vectors, parallelism of a line to a plane
 * within a tenth of a degree, and the difference of two points. The local Vec and ExpectVector
 * build inputs and compare results against decimals rounded to Real48, so every check is exact
 * equality of stored values.
 */
#include "geometry/vectors.h"

#include <gtest/gtest.h>

namespace tekra {
namespace {

// Rounds each coordinate to Real48 first, so inputs are values the program could hold.
TVector3 Vec(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

void ExpectVector(const TVector3& v, long double x, long double y, long double z) {
  EXPECT_EQ(v.X, Real48(x)) << v.X.Value();
  EXPECT_EQ(v.Y, Real48(y)) << v.Y.Value();
  EXPECT_EQ(v.Z, Real48(z)) << v.Z.Value();
}

struct CrossCase {
  TVector3 a, b;
  long double x, y, z;
};

class CrossProducts : public ::testing::TestWithParam<CrossCase> {};

TEST_P(CrossProducts, GivesTheVectorProduct) {
  const auto& c = GetParam();
  ExpectVector(CrossProduct(c.a, c.b), c.x, c.y, c.z);
}

// (2,0,-6) × (0,3,-6) gives x = 0·(-6) − (-6)·3 = 18, y = (-6)·0 − 2·(-6) = 12 and z = 2·3 − 0·0 =
// 6; the parallel vectors (1,2,3) and (2,4,6) give zero.
INSTANTIATE_TEST_SUITE_P(Cases, CrossProducts,
                         ::testing::Values(CrossCase{Vec(1, 0, 0), Vec(0, 1, 0), 0, 0, 1},
                                           CrossCase{Vec(0, 1, 0), Vec(1, 0, 0), 0, 0, -1},
                                           CrossCase{Vec(0, 1, 0), Vec(0, 0, 1), 1, 0, 0},
                                           CrossCase{Vec(2, 0, -6), Vec(0, 3, -6), 18, 12, 6},
                                           CrossCase{Vec(1, 2, 3), Vec(2, 4, 6), 0, 0, 0},
                                           CrossCase{Vec(0.5, 0, 0), Vec(0, 0.25, 0), 0, 0,
                                                     0.125}));

TEST(CrossProduct, RoundsEachComponentToStoredPrecision) {
  // (1 + 2^-20 + 2^-39)² needs more than the 40 bits of a stored value.
  const long double e = 1.0L + 1.0L / 1048576.0L + 1.0L / 549755813888.0L;
  const TVector3 v = CrossProduct(Vec(e, 0, 0), Vec(0, e, 0));
  // The result must equal e·e rounded to Real48 and must differ from the full long double product,
  // so rounding has to happen.
  EXPECT_EQ(v.Z.Value(), ToReal48(e * e));
  EXPECT_NE(v.Z.Value(), e * e);
}

TEST(OrientPositiveX, TurnsVectorsWithNegativeX) {
  ExpectVector(OrientPositiveX(Vec(-1, 2, 3)), 1, -2, -3);
  ExpectVector(OrientPositiveX(Vec(-0.5, 0, 0)), 0.5, 0, 0);
  // Zero components stay the stored zero, not a negative one.
  EXPECT_EQ(OrientPositiveX(Vec(-0.5, 0, 0)).Y.bytes, Real48().bytes);
}

TEST(OrientPositiveX, KeepsVectorsWithXZeroOrPositive) {
  ExpectVector(OrientPositiveX(Vec(0, -1, 0)), 0, -1, 0);
  ExpectVector(OrientPositiveX(Vec(2, -1, -4)), 2, -1, -4);
}

struct PlanCase {
  long double ax, ay, bx, by;
  bool parallel;
};

class PlanParallelism : public ::testing::TestWithParam<PlanCase> {};

// Each pair is checked both ways round, so PlanParallel must not depend on argument order.
TEST_P(PlanParallelism, HoldWithinATenthOfADegree) {
  const auto& c = GetParam();
  const PlanVector a{Real48(c.ax), Real48(c.ay)};
  const PlanVector b{Real48(c.bx), Real48(c.by)};
  EXPECT_EQ(PlanParallel(a, b), c.parallel);
  EXPECT_EQ(PlanParallel(b, a), c.parallel);
}

// (2,3) and (4,6) point the same way and (2,3) and (-4,-6) point opposite ways, yet both pairs
// count as parallel; the zero vector counts as parallel to (1,1).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanParallelism,
    ::testing::Values(PlanCase{1, 0, 1, 0.02L, false}, PlanCase{1, 0, 1, -0.01L, false},
                      // sin 0.1° = 0.0017453: 0.0017 is within it, 0.0018 is not.
                      PlanCase{1, 0, 1, 0.0017L, true}, PlanCase{1, 0, 1, -0.0017L, true},
                      PlanCase{1, 0, 1, 0.0018L, false}, PlanCase{1, 0, 1, 0.005L, false},
                      PlanCase{2, 3, 4, 6, true}, PlanCase{2, 3, -4, -6, true},
                      PlanCase{0, 0, 1, 1, true}, PlanCase{1, 1, 1, -1, false},
                      // Lengths play no part, short or long.
                      PlanCase{300, 0, 1, 0.0017L, true}, PlanCase{0.001L, 0, 1, 0.0018L, false},
                      PlanCase{0.001L, 0.001L, 1000, 1000.5L, true}));

struct DependenceCase {
  TVector3 d, u, v;
  bool parallel;
};

class LineParallelToPlane : public ::testing::TestWithParam<DependenceCase> {};

// True when d lies within a tenth of a degree of the plane of u and v, or when u and v span no
// plane.
TEST_P(LineParallelToPlane, HoldsForDependentVectors) {
  const auto& c = GetParam();
  EXPECT_EQ(ParallelToPlane(c.d, c.u, c.v), c.parallel);
}

// (2,3,-12) is u + v for u = (2,0,-6) and v = (0,3,-6), so it lies in their plane; (1,1,1) does
// not.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineParallelToPlane,
    ::testing::Values(DependenceCase{Vec(0, 0, 1), Vec(1, 0, 0), Vec(0, 1, 0), false},
                      DependenceCase{Vec(1, 1, 0), Vec(1, 0, 0), Vec(0, 1, 0), true},
                      DependenceCase{Vec(1, 1, 1), Vec(2, 0, -6), Vec(0, 3, -6), false},
                      DependenceCase{Vec(2, 3, -12), Vec(2, 0, -6), Vec(0, 3, -6), true},
                      // Rows without x force both exchanges.
                      DependenceCase{Vec(0, 1, 0), Vec(0, 0, 1), Vec(1, 0, 0), false},
                      DependenceCase{Vec(0, 1, 0), Vec(1, 0, 0), Vec(0, 0, 1), false},
                      DependenceCase{Vec(0, 1, 1), Vec(0, 2, 0), Vec(0, 0, 3), true},
                      // A zero vector, or two equal ones, make any three dependent.
                      DependenceCase{Vec(0, 0, 0), Vec(1, 0, 0), Vec(0, 1, 0), true},
                      DependenceCase{Vec(0, 0, 1), Vec(0, 0, 0), Vec(0, 1, 0), true},
                      DependenceCase{Vec(0, 0, 1), Vec(1, 2, 3), Vec(1, 2, 3), true},
                      // A short direction spans a plane as well as a long one.
                      DependenceCase{Vec(1, 0, 0), Vec(0, 1, 0), Vec(0, 0, 0.0004L), false},
                      // Within a tenth of a degree of the plane, or not.
                      DependenceCase{Vec(1, 0, 0.0017L), Vec(1, 0, 0), Vec(0, 1, 0), true},
                      DependenceCase{Vec(1, 0, 0.0018L), Vec(1, 0, 0), Vec(0, 1, 0), false},
                      DependenceCase{Vec(0.01L, 0, 0.000015L), Vec(100, 0, 0), Vec(0, 100, 0),
                                     true},
                      // Directions 0.05° apart span no plane.
                      DependenceCase{Vec(0, 0, 1), Vec(1, 0, 0), Vec(1, 0.0009L, 0), true}));

TEST(Difference, SubtractsCoordinates) {
  TPointRec a{}, b{};
  a.X = Real48(1.5L);
  a.Y = Real48(2.0L);
  a.Z = Real48(-3.0L);
  b.X = Real48(0.5L);
  b.Y = Real48(4.0L);
  b.Z = Real48(-3.0L);
  // Difference(a, b) is a − b: (1.5 − 0.5, 2 − 4, -3 − (-3)) = (1, -2, 0).
  ExpectVector(Difference(a, b), 1, -2, 0);
}

}  // namespace
}  // namespace tekra
