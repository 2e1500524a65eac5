#include "geometry/solve_system.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tekra {
namespace {

TVector3 Vec(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

const TVector3 kZero = Vec(0, 0, 0);
const TVector3 kX = Vec(1, 0, 0);
const TVector3 kY = Vec(0, 1, 0);

TEST(SolveSystem, SolvesAThreeByThreeSystem) {
  // t·(1,1,1) + s·(1,0,0) + r·(0,1,0) = (1,2,3): t = 3, s = -2, r = -1.
  const SolveResult s = SolveSystem(Vec(1, 1, 1), kX, kY, kZero, Vec(1, 2, 3));
  EXPECT_TRUE(s.regular);
  EXPECT_EQ(s.freeUnknown, 4);
  EXPECT_EQ(s.a1, 3.0L);
  EXPECT_EQ(s.a2, -2.0L);
  EXPECT_EQ(s.a3, -1.0L);
  EXPECT_EQ(s.b1, 0.0L);
  EXPECT_EQ(s.b2, 0.0L);
  EXPECT_EQ(s.b3, 0.0L);
}

TEST(SolveSystem, SolvesWhenTheFirstPivotIsZero) {
  // The x row of the first column is 0: the rows must be exchanged.
  const SolveResult s = SolveSystem(Vec(0, 2, 1), Vec(1, 0, 0), Vec(0, 0, 1), kZero, Vec(3, 4, 5));
  EXPECT_TRUE(s.regular);
  EXPECT_EQ(s.a1, 2.0L);  // y: 2·x1 = 4
  EXPECT_EQ(s.a2, 3.0L);  // x: x2 = 3
  EXPECT_EQ(s.a3, 3.0L);  // z: x1 + x3 = 5
}

TEST(SolveSystem, KeepsLambdaFreeForARegularPlanePair) {
  // The plane through (0,0,6) spanned by (2,0,-6), (0,3,-6) against the
  // projection plane: x1 = -1 + λ/3, x2 = -λ/3.
  const SolveResult s = SolveSystem(Vec(2, 0, -6), Vec(0, 3, -6), kX, kY, Vec(0, 0, 6));
  EXPECT_TRUE(s.regular);
  EXPECT_EQ(s.freeUnknown, 4);
  EXPECT_NEAR(s.a1, -1.0L, 1e-18L);
  EXPECT_NEAR(s.b1, 1.0L / 3, 1e-18L);
  EXPECT_NEAR(s.a2, 0.0L, 1e-18L);
  EXPECT_NEAR(s.b2, -1.0L / 3, 1e-18L);
  EXPECT_EQ(s.b3, 0.0L);
}

TEST(SolveSystem, FindsTheFamilyWhenTheFirstThreeColumnsAreDependent) {
  // The plane through (0,0,6) spanned by (1,0,0), (0,2,-6): the first and the
  // third column are equal, λ = 2 and x2 = -1 are fixed and x3 is free.
  const SolveResult s = SolveSystem(kX, Vec(0, 2, -6), kX, kY, Vec(0, 0, 6));
  EXPECT_TRUE(s.regular);
  EXPECT_EQ(s.freeUnknown, 3);
  EXPECT_EQ(s.a1, 0.0L);
  EXPECT_EQ(s.b1, -1.0L);
  EXPECT_EQ(s.a2, -1.0L);
  EXPECT_EQ(s.b2, 0.0L);
}

TEST(SolveSystem, TreatsAPivotLeftByRoundingAsZero) {
  // The plane through (0,0,5) spanned by (7,3,-1), (2,3,-1): (7,3,-1) -
  // (2,3,-1) = 5·(1,0,0), but elimination by sevenths leaves a residue instead
  // of an exact 0. x1 + x2 = -5, λ = 15, x3 free: x1 = 2 - x3/5.
  const SolveResult s = SolveSystem(Vec(7, 3, -1), Vec(2, 3, -1), kX, kY, Vec(0, 0, 5));
  EXPECT_TRUE(s.regular);
  EXPECT_EQ(s.freeUnknown, 3);
  EXPECT_NEAR(s.a1, 2.0L, 1e-15L);
  EXPECT_NEAR(s.b1, -0.2L, 1e-15L);
  EXPECT_NEAR(s.a2, -7.0L, 1e-15L);
  EXPECT_NEAR(s.b2, 0.2L, 1e-15L);
}

TEST(SolveSystem, ReportsADegenerateSystemWithFiniteValues) {
  for (const SolveResult& s : {SolveSystem(kZero, kZero, kZero, kZero, Vec(1, 2, 3)),
                               // Two parallel planes: the columns span only a plane.
                               SolveSystem(kX, kY, kX, kY, Vec(0, 0, 1)),
                               SolveSystem(Vec(1, 2, 3), Vec(2, 4, 6), kZero, kZero, kX)}) {
    EXPECT_FALSE(s.regular);
    for (long double v : {s.a1, s.b1, s.a2, s.b2, s.a3, s.b3}) EXPECT_TRUE(std::isfinite(v));
  }
}

}  // namespace
}  // namespace tekra
