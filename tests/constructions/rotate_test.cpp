// Rotation about a trace point: where points land, the arc angle, the
// rotated line, and undo after a rotation.
#include "constructions/rotate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

#include "construction_scene.h"
#include "program/edit_commands.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Num;
using test::Scene;
using Op = FoldOperation;
using Obj = FoldObject;

TLineRec LineThrough(Coords trace, long double dx, long double dy, long double dz) {
  TLineRec L = test::MakeLine("l", MakePoint("", trace.X, trace.Y, trace.Z), dx, dy, dz, "Pl");
  L.Trace = MakePoint("Pl", trace.X, trace.Y, 0);
  return L;
}

TEST(RotatePoint, LandsOnTheRayFromTheTraceAtTheTrueDistance) {
  struct {
    Coords trace, p;
    long double dx, dy, dz;
    const char* rotated;
  } cases[] = {
      {{0, 0, 0}, {3, 0, 4}, 3, 0, 4, "5 0 0"},         // |T B| = 5
      {{0, 0, 0}, {1.5L, 0, 2}, 3, 0, 4, "2.5 0 0"},    // the same line, half way
      {{1, 1, 0}, {1, 4, 4}, 0, 3, 4, "1 6 0"},         // along y from another trace
      {{0, 0, 0}, {-3, 0, -4}, 3, 0, 4, "-5 0 0"},      // below: the other side of T
      {{2, 2, 0}, {2, 2, 0}, 1, 1, 1, "2 2 0"},         // the trace point stays
      {{0, 0, 0}, {3, 4, 12}, 3, 4, 12, "7.8 10.4 0"},  // |T P| = 13 along (3, 4)
  };
  for (const auto& c : cases) {
    const Coords r = RotatePoint(c.p, LineThrough(c.trace, c.dx, c.dy, c.dz));
    EXPECT_EQ(Num(r.X) + " " + Num(r.Y) + " " + Num(r.Z), c.rotated)
        << c.p.X << " " << c.p.Y << " " << c.p.Z;
  }
}

TEST(PlanAngle, AngleOfTheGroundPlansWithPerpendicularGivingZero) {
  const auto v = [](long double x, long double y, long double z) {
    return TVector3{Real48(x), Real48(y), Real48(z)};
  };
  struct {
    TVector3 u, w;
    long double angle;
  } cases[] = {
      {v(1, 0, 0), v(0, 1, 0), 0},  // perpendicular: 0, not a right angle
      {v(1, 0, 5), v(2, 0, -1), 0},
      {v(1, 0, 0), v(-3, 0, 0), std::numbers::pi_v<long double>},
      {v(1, 0, 0), v(1, 1, 7), std::numbers::pi_v<long double> / 4},
      {v(1, 2, 0), v(-1, 2, 0), std::acos(0.6L)},
      {v(0, 0, 1), v(1, 0, 0), 0},  // no ground plan
  };
  for (const auto& c : cases) EXPECT_NEAR(double(PlanAngle(c.u, c.w)), double(c.angle), 1e-12);
}

TEST(RotateLine, TheRotatedLineLiesOnTheGroundPlanThroughTheRotatedPoints) {
  Scene s;
  test::BuildLines(s);
  auto r = test::Request(Op::Rotate, Obj::Line, "q", "", "qo", false, false);
  r.style = kStyleBold;
  ASSERT_EQ(s.Start(r), std::nullopt);
  const TLineRec& M = s.doc().Lines.Last();
  EXPECT_EQ(M.Name.Bytes(), "qo");
  EXPECT_EQ(M.Style, kStyleBold);
  EXPECT_EQ(test::PointText(M.Base), "(5 0 0)");  // B rotated
  EXPECT_EQ(test::PointText(M.Trace), "Pq(0 0 0)");
  EXPECT_EQ(Num(M.Dir.X) + " " + Num(M.Dir.Y) + " " + Num(M.Dir.Z), "3 0 0");
  ASSERT_EQ(M.OnPointCount, 2);
  EXPECT_EQ(test::PointText(M.OnPoint(1)), "Bo(5 0 0)");
  EXPECT_EQ(test::PointText(M.OnPoint(2)), "Co(2.5 0 0)");
  // Only the rotated line gets the chosen style; the folded line, the
  // folded and rotated points have style 0.
  for (int i = 1; i <= s.doc().PointCount(); ++i)
    EXPECT_EQ(s.doc().Points[i].Style, kStyleNormal) << i;
  EXPECT_EQ(s.doc().Lines[s.doc().LineCount() - 1].Style, kStyleNormal);
  // The arcs swing from the folded to the rotated points about the trace.
  const TArcRec& arc = s.doc().Arcs[1];
  EXPECT_EQ(test::PointText(arc.Centre), "Pq(0 0 0)");
  EXPECT_EQ(test::PointText(arc.Start), "(B)(3 4 0)");
  EXPECT_EQ(test::PointText(arc.End), "Bo(5 0 0)");
  EXPECT_NEAR(double(arc.Angle.Value()), double(std::acos(0.6L)), 1e-9);
  EXPECT_EQ(arc.Shown, 1);
}

TEST(RotateLine, ABasePointAtTheTraceRotatesOntoItself) {
  Scene s;
  s.Point("B", 3, 0, 4);
  s.Line("k", MakePoint("", 0, 0, 0), 3, 0, 4, {"B"});
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Line, "k", "", "ko", true, false)),
            std::nullopt);
  const TLineRec& M = s.doc().Lines.Last();
  EXPECT_EQ(test::PointText(M.Base), "(0 0 0)");
  EXPECT_EQ(s.Now().points, "B(3 0 4), Bo(5 0 0)");
}

// The routine that folds the points for a rotation writes its own
// arguments into StepArgs; the rotation sets its own back, so that the
// step command continues the rotation with them.
TEST(RotateLine, ASubConstructionLeavesTheRotationsArgumentsBehind) {
  Scene s;
  test::BuildLines(s);
  auto r = test::Request(Op::Rotate, Obj::Line, "q", "", "qo", true, true);
  r.style = kStyleBold;
  ASSERT_EQ(s.Start(r), std::nullopt);
  const StepArgs& a = *s.program.step.args;
  EXPECT_EQ(a.SavedLine.Name.Bytes(), "q");
  EXPECT_EQ(a.SavedName, "qo");
  EXPECT_EQ(a.SavedStyle, kStyleBold);
  EXPECT_EQ(a.SavedDrive, DriveMode::StepByStepToResult);
  EXPECT_EQ(s.program.step.kind, kStepRotateLine);
  s.Press();
  s.Press();
  EXPECT_EQ(a.SavedName, "qo");
  EXPECT_EQ(a.FoldedOffset, 2);
}

// The list without its last item that is the record called name (points
// are written with their coordinates after the name).
std::string Without(const std::string& list, const std::string& name) {
  std::vector<std::string> items;
  for (std::size_t from = 0; from < list.size();) {
    const std::size_t to = std::min(list.find(", ", from), list.size());
    items.push_back(list.substr(from, to - from));
    from = to + 2;
  }
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (*it == name || it->rfind(name + "(", 0) == 0) {
      items.erase(std::next(it).base());
      break;
    }
  }
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

// One undo after a construction removes all its records, and the next one
// the object that was there before; nothing the clean-up took out is
// undone a second time in place of another record.
TEST(Undo, RemovesTheConstructionsRecordsAndThenWhatWasBefore) {
  struct {
    const char* label;
    FoldRotateRequest request;
  } cases[] = {
      {"rotate line", test::Request(Op::Rotate, Obj::Line, "q", "", "qo", false, false)},
      {"rotate line ro step", test::Request(Op::Rotate, Obj::Line, "q", "", "qo", true, true)},
      {"rotate point ro step", test::Request(Op::Rotate, Obj::Point, "B", "q", "Bo", true, true)},
      {"fold line", test::Request(Op::Fold, Obj::Line, "q", "", "(q)", false, false)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Scene s;
    test::BuildLines(s);
    const test::Tables before = s.Now();
    ASSERT_EQ(s.Start(c.request), std::nullopt);
    while (s.Stepping()) s.Press();
    ASSERT_NE(s.Now(), before);
    UndoLastAction(s.program);
    EXPECT_EQ(s.Now(), before);
    EXPECT_EQ(s.Log(), "$A$B$C$p$Pq$q$");
    test::Tables expected = before;
    expected.lines = Without(expected.lines, "q");
    expected.tracePoints = Without(expected.tracePoints, "Pq");
    UndoLastAction(s.program);
    EXPECT_EQ(s.Now(), expected);
    EXPECT_EQ(s.Log(), "$A$B$C$p$");
  }
}

}  // namespace
}  // namespace tekra
