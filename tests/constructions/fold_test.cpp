// Folding: where points land, and the folded line the construction stores.
#include "constructions/fold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "construction_scene.h"
#include "document/problems.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Num;
using test::Scene;
using Op = FoldOperation;
using Obj = FoldObject;

struct FoldCase {
  Coords p;
  long double dx, dy, dz;
  const char* folded;
};

TEST(FoldPoint, LandsBesideTheGroundPlanAtTheElevation) {
  const FoldCase cases[] = {
      {{2, 3, 4}, 1, 0, 0, "2 7 0"},       // to the left of +x
      {{2, 3, 4}, -1, 0, 0, "2 -1 0"},     // to the left of -x
      {{2, 3, -4}, 1, 0, 0, "2 -1 0"},     // below: the other side
      {{2, 3, 0}, 1, 0, 0, "2 3 0"},       // in the projection plane: stays
      {{2, 3, 4}, 3, 0, 8, "2 7 0"},       // only the ground plan of d counts
      {{0, 0, 5}, 3, 4, 1, "-4 3 0"},      // w = (-4, 3), |w| = 5
      {{1, 1, 2}, 0.001L, 0, 0, "1 3 0"},  // a short direction is as good
  };
  for (const FoldCase& c : cases) {
    const Coords f = FoldPoint(c.p, {Real48(c.dx), Real48(c.dy), Real48(c.dz)});
    EXPECT_EQ(Num(f.X) + " " + Num(f.Y) + " " + Num(f.Z), c.folded)
        << c.p.X << " " << c.p.Y << " " << c.p.Z << " along " << c.dx << " " << c.dy;
  }
}

TEST(FoldLine, TheFoldedLineRunsThroughTheTraceAndTheFoldedPoints) {
  Scene s;
  test::BuildLines(s);
  ASSERT_EQ(s.Start(test::Request(Op::Fold, Obj::Line, "q", "", "(q)", false, false)),
            std::nullopt);
  const TLineRec& M = s.doc().Lines.Last();
  EXPECT_EQ(M.Name.Bytes(), "(q)");
  EXPECT_EQ(test::PointText(M.Base), "(3 4 0)");  // B folded; no name
  // The trace point stays, name and all.
  EXPECT_EQ(test::PointText(M.Trace), "Pq(0 0 0)");
  EXPECT_EQ(Num(M.Dir.X) + " " + Num(M.Dir.Y) + " " + Num(M.Dir.Z), "3 4 0");
  ASSERT_EQ(M.OnPointCount, 2);
  EXPECT_EQ(test::PointText(M.OnPoint(1)), "(B)(3 4 0)");
  EXPECT_EQ(test::PointText(M.OnPoint(2)), "(C)(1.5 2 0)");
  EXPECT_EQ(M.Style, kStyleNormal);
  EXPECT_EQ(s.doc().Points.Last().Style, kStyleNormal);
}

// The direction of the folded line where the base point gives none: a line
// parallel to the projection plane has no trace point to run from (it folds
// into a parallel of its ground plan), and a line whose base point is its
// trace point has to take another of its points.
TEST(FoldLine, DirectionWithoutATraceOrWithTheBaseAtTheTrace) {
  struct {
    const char* label;
    TPointRec base;
    long double dx, dy, dz;
    const char* dir;
  } cases[] = {
      {"horizontal", MakePoint("", 0, 3, 4), -2, 1, 0, "2 -1 0"},
      {"base at the trace", MakePoint("", 0, 0, 0), 3, 0, 4, "3 4 0"},
  };
  for (const auto& c : cases) {
    Scene s;
    s.Line("k", c.base, c.dx, c.dy, c.dz);
    ASSERT_EQ(s.Start(test::Request(Op::Fold, Obj::Line, "k", "", "(k)", false, false)),
              std::nullopt);
    const TLineRec& M = s.doc().Lines.Last();
    EXPECT_EQ(Num(M.Dir.X) + " " + Num(M.Dir.Y) + " " + Num(M.Dir.Z), c.dir) << c.label;
  }
}

TEST(FoldLine, ALineWithoutPointsGivesOnlyTheLine) {
  Scene s;
  s.Line("k", MakePoint("", 1, 1, 2), 1, 1, 1);
  ASSERT_EQ(s.Start(test::Request(Op::Fold, Obj::Line, "k", "", "(k)", true, true)), std::nullopt);
  s.Press();
  s.Press();
  EXPECT_EQ(s.Now().points, "");
  EXPECT_EQ(s.Now().lines, "k, (k)");
  EXPECT_EQ(s.doc().Lines.Last().OnPointCount, 0);
  EXPECT_FALSE(s.Stepping());
}

TEST(FoldPointOnLine, APointInTheProjectionPlaneFoldsOntoItself) {
  Scene s;
  s.Point("D", 4, 5, 0);
  s.Line("k", MakePoint("", 4, 5, 0), 1, 2, 3, {"D"});
  ASSERT_EQ(s.Start(test::Request(Op::Fold, Obj::Point, "D", "k", "(D)", false, false)),
            std::nullopt);
  EXPECT_EQ(s.Now().points, "D(4 5 0), (D)(4 5 0)");
  const TSegmentRec& seg = s.doc().Segments.Last();
  EXPECT_EQ(seg.Name.Bytes(), "D (D)");
  EXPECT_EQ(seg.RevName.Bytes(), "(D) D");
  EXPECT_EQ(test::PointText(seg.A), "D(4 5 0)");
  EXPECT_EQ(test::PointText(seg.B), "(D)(4 5 0)");
}

// A point of the line in the projection plane is its own folded image: the
// folded line lists the point itself, and no copy "(C)" or fold segment of
// no length is made, whichever the flags.
TEST(FoldLine, APointInTheProjectionPlaneIsItsOwnFold) {
  for (const bool ro : {false, true}) {
    for (const bool step : {false, true}) {
      SCOPED_TRACE(std::to_string(ro) + std::to_string(step));
      Scene s;
      s.Point("A", 1, 2, 4);
      s.Point("C", 3, 6, 0);
      s.Line("k", MakePoint("", 3, 6, 0), -2, -4, 4, {"A", "C"});
      ASSERT_EQ(s.Start(test::Request(Op::Fold, Obj::Line, "k", "", "(k)", ro, step)),
                std::nullopt);
      for (int press = 0; press < 10 && s.Stepping(); ++press) s.Press();
      const Document& d = s.doc();
      const TLineRec M = FindLine(d, "(k)")->record;
      ASSERT_EQ(M.OnPointCount, 2);
      EXPECT_EQ(M.OnPoint(1).Name.Bytes(), "(A)");
      EXPECT_EQ(test::PointText(M.OnPoint(2)), "C(3 6 0)");
      EXPECT_FALSE(FindPoint(d, "(C)").has_value());
      EXPECT_FALSE(FindSegment(d, "C (C)").has_value());
      // |AC| = 6, kept between (A) and C in the projection plane.
      const TPointRec A = *FindPoint(d, "(A)");
      EXPECT_NEAR(std::hypot(double(A.X) - 3, double(A.Y) - 6), 6.0, 0.01);
      EXPECT_EQ(ProblemsText(DocumentProblems(d)), "");
    }
  }
}

TEST(FoldLine, LongNamesAreCutTo15Characters) {
  Scene s;
  s.Point("ABCDEFGHIJKLMN", 2, 3, 4);  // 14 characters
  s.Line("k", MakePoint("", 0, 3, 4), 1, 0, 0, {"ABCDEFGHIJKLMN"});
  ASSERT_EQ(s.Start(test::Request(Op::Fold, Obj::Line, "k", "", "(k)", true, false)), std::nullopt);
  // The closing parenthesis is lost.
  EXPECT_EQ(s.doc().Points.Last().Name.Bytes(), "(ABCDEFGHIJKLMN");
}

TEST(FoldPointOnLine, TheResultGetsTheStyleAndTheSegmentStyleZero) {
  Scene s;
  test::BuildLines(s);
  auto r = test::Request(Op::Fold, Obj::Point, "A", "p", "(A)", false, false);
  r.style = kStyleConstruction;
  ASSERT_EQ(s.Start(r), std::nullopt);
  EXPECT_EQ(s.doc().Points.Last().Style, kStyleConstruction);
  EXPECT_EQ(s.doc().Segments.Last().Style, kStyleNormal);
  EXPECT_TRUE(s.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn));
  EXPECT_TRUE(s.program.commands.IsEnabled(Control::SmazPoslSpeedBtn));
}

}  // namespace
}  // namespace tekra
