// Constructions that went wrong on ordinary drawings before the kernel
// decided by angles and distances: a small plane rotated as a whole, and a
// point rotated back into a small plane.
#include <gtest/gtest.h>

#include <cmath>

#include "construction_scene.h"
#include "document/action_log.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Scene;
using Op = FoldOperation;
using Obj = FoldObject;

TVector3 V(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

long double Distance(const TPointRec& a, const TPointRec& b) {
  const long double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// A plane a tenth of a unit across, through its three points, which it
// lists. Rotated as a whole, every point keeps its distances, nothing named
// "+" is stored and no trace point is overwritten.
TEST(KernelRegressions, ASmallPlaneRotatesAsAWhole) {
  Scene s;
  s.Point("Q", 7, 7, 0);  // a trace point stored before, which must stay
  s.doc().TracePoints.Append() = MakePoint("PQ", 7, 7, 0);
  const TPointRec A = MakePoint("A", 1, 1, 1), B = MakePoint("B", 1.1L, 1, 1.05L),
                  C = MakePoint("C", 1, 1.1L, 1.1L);
  s.Plane("a", A, V(0.1L, 0, 0.05L), V(0, 0.1L, 0.1L));
  for (const TPointRec& P : {A, B, C}) {
    s.Point(P.Name.Bytes(), P.X, P.Y, P.Z);
    AppendOnPoint(s.doc().Planes[1], P);
  }
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Plane, "a", "", "", false, false)),
            std::nullopt);
  EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{});
  EXPECT_EQ(s.doc().TracePoints[1].Name.Bytes(), "PQ");
  for (int i = 1; i <= s.doc().TracePointCount(); ++i)
    EXPECT_NE(s.doc().TracePoints[i].Name.Bytes(), "+");
  const TPointRec* rotated[3] = {};
  const char* names[3] = {"Ao", "Bo", "Co"};
  for (int k = 0; k < 3; ++k) {
    for (int i = 1; i <= s.doc().PointCount(); ++i)
      if (s.doc().Points[i].Name.Bytes() == names[k]) rotated[k] = &s.doc().Points[i];
    ASSERT_NE(rotated[k], nullptr) << names[k];
    EXPECT_EQ(rotated[k]->Z.Value(), 0.0L);
  }
  const TPointRec* original[3] = {&A, &B, &C};
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      EXPECT_NEAR(Distance(*rotated[i], *rotated[j]), Distance(*original[i], *original[j]), 0.01L);
}

// The plane with the intercepts -0.15, 0.15 and 0.48; the point (7.44, 3.46)
// of the projection plane rotated back into it lands at (5.821, 5.079,
// 2.852), not somewhere below the drawing.
TEST(KernelRegressions, APointGoesBackIntoASmallPlane) {
  Scene s;
  s.Plane("a", MakePoint("", 0, 0, 0.48L), V(-0.15L, 0, -0.48L), V(0, 0.15L, -0.48L));
  s.Point("Xo", 7.44L, 3.46L, 0);
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Point, "Xo", "a", "X", true, false, true)),
            std::nullopt);
  EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{});
  const TPointRec& R = s.doc().Points.Last();
  EXPECT_EQ(R.Name.Bytes(), "X");
  EXPECT_NEAR(R.X.Value(), 5.821L, 0.01L);
  EXPECT_NEAR(R.Y.Value(), 5.079L, 0.01L);
  EXPECT_NEAR(R.Z.Value(), 2.852L, 0.01L);
}

}  // namespace
}  // namespace tekra
