// Counter-rotation: a point rotated out of a plane goes back to where it
// came from, on either side of the trace line and whichever way the folded
// steepest line runs.
#include "constructions/rotate_into_plane.h"

#include <gtest/gtest.h>

#include "construction_scene.h"
#include "constructions/rotate.h"
#include "geometry/intersections.h"
#include "program/edit_commands.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Num;
using test::Scene;
using Op = FoldOperation;
using Obj = FoldObject;

TVector3 V(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

struct PlaneByIntercepts {
  long double x, y, z;  // where the plane meets the axes
};

// The plane a through its intercepts.
void AddPlane(Scene& s, const PlaneByIntercepts& e) {
  s.Plane("a", MakePoint("", 0, 0, e.z), V(e.x, 0, -e.z), V(0, e.y, -e.z));
}

struct RoundTrip {
  PlaneByIntercepts plane;
  Coords point;  // a point of the plane
};

TEST(RotatePointIntoPlane, TakesARotatedPointBackWhereItCameFrom) {
  const RoundTrip cases[] = {
      {{2, -2, 4}, {0, 0, 4}},  // the folded steepest line runs left of T in x
      {{2, -2, 4}, {0.5L, -0.5L, 2}},
      // Below the projection plane, past the trace line.
      {{2, -2, 4}, {3, 0, -2}},
      {{4, 3, 6}, {1, 1, 2.5L}},
      {{-3, 2, 3}, {-1, 0.5L, 1.25L}},
      {{-3, 2, 3}, {-6, 1, -4.5L}},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(Num(c.point.X) + " " + Num(c.point.Y) + " " + Num(c.point.Z));
    Scene s;
    AddPlane(s, c.plane);
    const TPlaneRec& plane = s.doc().Planes[1];
    // The point rotated with the plane: about the trace of the steepest
    // line through it.
    const TPointRec X = MakePoint("X", c.point.X, c.point.Y, c.point.Z);
    const TLineRec steepest = SteepestLine(X, plane).line;
    const Coords rotated = RotatePoint(c.point, steepest);
    s.Point("Xo", rotated.X, rotated.Y, 0);

    ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Point, "Xo", "a", "X", true, false, true)),
              std::nullopt);
    EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{});
    const TPointRec& R = s.doc().Points.Last();
    EXPECT_EQ(R.Name.Bytes(), "X");
    EXPECT_NEAR(double(R.X.Value()), double(c.point.X), 0.011);
    EXPECT_NEAR(double(R.Y.Value()), double(c.point.Y), 0.011);
    EXPECT_NEAR(double(R.Z.Value()), double(c.point.Z), 0.011);
  }
}

TEST(RotatePointIntoPlane, ThePointOfTheWorkedExample) {
  Scene s;
  test::BuildPlane(s);
  // (0, 0, 4) rotates to Ao (-2, 2, 0) about the trace of its steepest line.
  const TLineRec steepest = SteepestLine(MakePoint("", 0, 0, 4), s.doc().Planes[1]).line;
  const Coords rotated = RotatePoint({0, 0, 4}, steepest);
  EXPECT_EQ(Num(rotated.X) + " " + Num(rotated.Y), "-2 2");
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Point, "Ao", "a", "A", false, false, true)),
            std::nullopt);
  EXPECT_EQ(test::PointText(s.doc().Points.Last()), "A(0 0 4)");
}

// The folded base point of the steepest line goes again at once; the folded
// line must not keep listing it, or folding that line would bring it back.
TEST(RotatePointIntoPlane, TheFoldedLineListsNoPointThatWent) {
  Scene s;
  test::BuildPlane(s);
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Point, "Ao", "a", "A", false, false, true)),
            std::nullopt);
  const TLineRec& folded = s.doc().Lines[2];
  EXPECT_EQ(folded.Name.View(), "(sA)");
  EXPECT_EQ(folded.OnPointCount, 0);
  EXPECT_FALSE(FindPoint(s.doc(), "(Ao)"));
  EXPECT_EQ(s.doc().Lines[1].OnPointCount, 1);  // sA keeps its own base
}

TEST(RotatePointIntoPlane, StylesOfTheResultAndOfTheConstruction) {
  Scene s;
  test::BuildPlane(s);
  auto r = test::Request(Op::Rotate, Obj::Point, "Ao", "a", "A", false, false, true);
  r.style = kStyleBold;
  ASSERT_EQ(s.Start(r), std::nullopt);
  const Document& d = s.doc();
  EXPECT_EQ(d.Points.Last().Style, kStyleBold);
  EXPECT_EQ(d.Lines[1].Style, kStyleConstruction);            // the steepest line sA
  EXPECT_EQ(d.TracePoints.Last().Style, kStyleConstruction);  // its trace point
  EXPECT_EQ(d.Lines[2].Style, kStyleNormal);                  // its folded line
  EXPECT_EQ(d.Points[2].Style, kStyleNormal);                 // (A)
  EXPECT_TRUE(s.program.commands.IsEnabled(Control::SmazKonstr));
  // "Smaž pomocnou konstrukci" takes the steepest line and its trace point
  // with their log entries.
  DeleteConstruction(s.program);
  EXPECT_EQ(s.Now().lines, "(sA)");
  EXPECT_EQ(s.Now().tracePoints, "");
  EXPECT_EQ(s.Log(), "$p&a$&a$Ao$(sA)$(A)$A$A (A)$");
}

TEST(RotatePointIntoPlane, UndoRemovesEveryRecordItLeft) {
  Scene s;
  test::BuildPlane(s);
  const test::Tables before = s.Now();
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Point, "Ao", "a", "A", false, true, true)),
            std::nullopt);
  while (s.Stepping()) s.Press();
  EXPECT_EQ(s.Log(), "$p&a$&a$Ao$PsA$sA$(sA)$(A)$A$A (A)$");
  // One undo: the segment, R, N, the folded line, the steepest line with
  // its trace.
  UndoLastAction(s.program);
  EXPECT_EQ(s.Now(), before);
  EXPECT_EQ(s.Log(), "$p&a$&a$Ao$");
  UndoLastAction(s.program);
  EXPECT_EQ(s.Now().points, "");
}

}  // namespace
}  // namespace tekra
