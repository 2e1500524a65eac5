#include "drawing/objects3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/drawing_window.h"
#include "drawing/view3d.h"
#include "object_test_support.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Placed;

// The 3D view of 371 x 300 pixels: the origin at (165, 170), unit 30.
class Objects3D : public ::testing::Test {
 protected:
  test::Scene scene;
  test::RecordingCanvas canvas{371, 300};
  void SetUp() override {
    test::SetPlanView(scene.view);
    scene.view3d.ClientWidth = 371;
    scene.view3d.ClientHeight = 300;
    PlaceView3D(scene.view3d);
  }
  Document& doc() { return scene.doc(); }
};

TEST_F(Objects3D, PointsOnTheThreeAxesLandWhereTheObliqueViewPutsThem) {
  const struct {
    long double x, y, z;
    int gx, gy;  // the ground projection
  } cases[] = {
      {1, 0, 0, 195, 170},  // 30 pixels right of the origin
      {0, 1, 0, 154, 181},  // 11 left and 11 below
      {0, 0, 1, 165, 170},  // its ground projection is the origin
  };
  for (const auto& c : cases) {
    test::RecordingCanvas fresh(371, 300);
    DrawPoint3D(fresh, scene.doc(), scene.view, scene.view3d, MakePoint("A", c.x, c.y, c.z), true);
    for (int d = -3; d <= 3; ++d) {
      EXPECT_EQ(fresh.Pixel(c.gx + d, c.gy), kBlack) << c.gx << " " << d;
      EXPECT_EQ(fresh.Pixel(c.gx, c.gy + d), kBlack) << c.gy << " " << d;
    }
    ASSERT_FALSE(fresh.texts.empty());
    EXPECT_EQ(fresh.texts[0].x, c.gx - 3);
    EXPECT_EQ(fresh.texts[0].y, c.gy + 5);
  }
  EXPECT_EQ(SpaceToScreen(scene.view3d, 30, 0, 0, 1), std::make_pair(165, 140));
}

TEST_F(Objects3D, APointInSpaceHasABlueCrossAndADashedBlueLeaderToItsGround) {
  DrawPoint3D(canvas, scene.doc(), scene.view, scene.view3d, MakePoint("A", 0, 0, 1), true);
  // Ground: black cross, A with subscript 1. Space: blue cross 30 above,
  // the plain name.
  test::ExpectTexts(canvas, {{"A", 162, 175, FontRole::Main},
                             {"1", 168, 181, FontRole::Small},
                             {"A", 162, 145, FontRole::Main}});
  EXPECT_EQ(canvas.texts[0].colour, kBlack);
  EXPECT_EQ(canvas.texts[1].colour, kBlack);
  EXPECT_EQ(canvas.texts[2].colour, kBlue);
  for (int d = -3; d <= 3; ++d) {
    EXPECT_EQ(canvas.Pixel(165 + d, 170), kBlack);
    EXPECT_EQ(canvas.Pixel(165 + d, 140), kBlue);
  }
  // Between the crosses the leader is blue with gaps: dashed.
  int blue = 0, white = 0;
  for (int y = 144; y <= 166; ++y) {
    const Rgb c = canvas.Pixel(165, y);
    blue += c == kBlue;
    white += c == kWhite;
    EXPECT_EQ(canvas.Pixel(166, y), kWhite) << "the leader is one pixel wide";
  }
  EXPECT_GT(blue, 5);
  EXPECT_GT(white, 2);
  EXPECT_EQ(blue + white, 23);
  EXPECT_EQ(canvas.GetPenStyle(), PenStyle::Solid);
  EXPECT_EQ(canvas.PenWidth(), 1);
}

TEST_F(Objects3D, LabelsInThe3DViewFollowStyleAndName) {
  struct Case {
    TPointRec point;
    bool isPoint;
    Rgb ground;
    std::vector<Placed> texts;
  } cases[] = {
      // In the plane: the bare name, no subscript, nothing in space.
      {MakePoint("Ao", 1, 0, 0), true, kRed, {{"Ao", 192, 175, FontRole::Main}}},
      // A rotated point off the plane: A with subscript 0; A in space.
      {MakePoint("Ao", 1, 0, 2),
       true,
       kRed,
       {{"A", 192, 175, FontRole::Main},
        {"0", 198, 181, FontRole::Small},
        {"A", 192, 115, FontRole::Main}}},
      // A construction point has no subscript but is drawn in space.
      {MakePoint("K", 1, 0, 2, kStyleConstruction),
       true,
       kSilver,
       {{"K", 192, 175, FontRole::Main}, {"K", 192, 115, FontRole::Main}}},
      // A folded point keeps its teal after its leader is drawn.
      {MakePoint("(F)", 1, 0, -1),
       true,
       kTeal,
       {{"(F)", 192, 175, FontRole::Main},
        {"1", 210, 181, FontRole::Small},
        {"(F)", 192, 205, FontRole::Main}}},
      {MakePoint("Pp", 1, 0, 0),
       false,
       kBlack,
       {{"P", 192, 175, FontRole::Main}, {"p", 198, 173, FontRole::Small}}},
      {MakePoint(" ", 1, 0, 2), true, kBlack, {}},
      // Names made from plane names read in Greek, on the ground and in
      // space alike.
      {MakePoint("R&a&b", 1, 0, 2),
       true,
       kBlack,
       {{"R", 192, 175, FontRole::Main},
        {"αβ", 198, 175, FontRole::Symbol},
        {"1", 206, 181, FontRole::Small},
        {"R", 192, 115, FontRole::Main},
        {"αβ", 198, 115, FontRole::Symbol}}},
      {MakePoint("Ps&a", 1, 0, 0),
       false,
       kBlack,
       {{"P", 192, 175, FontRole::Main},
        {"s", 198, 173, FontRole::Small},
        {"α", 202, 173, FontRole::Symbol}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.Name.Bytes() + " z " + std::to_string(double(c.point.Z.Value())));
    test::RecordingCanvas fresh(371, 300);
    DrawPoint3D(fresh, scene.doc(), scene.view, scene.view3d, c.point, c.isPoint);
    test::ExpectTexts(fresh, c.texts);
    EXPECT_EQ(fresh.Pixel(195, 170), c.ground);
    EXPECT_EQ(fresh.Pixel(192, 170), c.ground);
    if (!c.texts.empty()) {
      EXPECT_EQ(fresh.texts[0].colour, c.ground);
    }
    const bool inSpace = c.point.Z.Value() != 0;
    EXPECT_EQ(fresh.Count(kBlue) > 0, inSpace);
  }
}

TEST_F(Objects3D, ARowOfCoincidentGroundProjectionsAddsRoomForTheSubscript) {
  doc().Points.Append() = MakePoint("A", 1, 0, 0);
  doc().Points.Append() = MakePoint("B", 1, 0, 3);
  DrawPoint3D(canvas, scene.doc(), scene.view, scene.view3d, MakePoint("C", 1, 0, 0), true);
  // A: 6 + 6, B: 6 + 6, each 4 more because C itself lies in the plane.
  test::ExpectTexts(canvas,
                    {{"=", 192 + 32, 175, FontRole::Main}, {"C", 192 + 38, 175, FontRole::Main}});
  canvas.texts.clear();
  DrawPoint3D(canvas, scene.doc(), scene.view, scene.view3d, MakePoint("D", 1, 0, 5), true);
  EXPECT_EQ(canvas.texts[0].x, 192 + 24);
}

TEST_F(Objects3D, ABoldPointIsBoldOnTheGroundAndInSpaceButItsLeaderIsThin) {
  DrawPoint3D(canvas, scene.doc(), scene.view, scene.view3d, MakePoint("A", 0, 0, 1, kStyleBold),
              true);
  EXPECT_EQ(canvas.Pixel(162, 171), kBlack);  // wide ground cross
  EXPECT_EQ(canvas.Pixel(162, 141), kBlue);   // wide space cross
  for (int y = 148; y <= 164; ++y) EXPECT_NE(canvas.Pixel(166, y), kBlue) << y;
  for (const auto& t : canvas.texts) EXPECT_TRUE(t.bold);
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_FALSE(canvas.FontBold());
}

TEST_F(Objects3D, SegmentsLeavingThePlaneAreDrawnTwice) {
  const struct {
    const char *a, *b;
    long double za, zb;
    bool twice;
  } cases[] = {
      {"A", "B", 0, 0, false},   {"A", "B", 2, 0, true},   {"A", "B", 0, -1, true},
      {"(A)", "B", 2, 2, false}, {"A", "Bo", 2, 2, false},
  };
  for (const auto& c : cases) {
    test::RecordingCanvas fresh(371, 300);
    TSegmentRec s{};
    s.A = MakePoint(c.a, 0, 0, c.za);
    s.B = MakePoint(c.b, 3, 0, c.zb);
    s.Shown = 1;
    DrawSegment3D(fresh, scene.view, scene.view3d, s);
    // The ground line from the origin 90 pixels to the right.
    EXPECT_NE(fresh.Pixel(200, 170), kWhite) << c.a << c.b << double(c.za) << double(c.zb);
    EXPECT_EQ(fresh.Count(kBlue) > 0, c.twice) << c.a << c.b << double(c.za) << double(c.zb);
    EXPECT_TRUE(fresh.texts.empty());
  }
  // The space line runs between the points' own projections.
  TSegmentRec s{};
  s.A = MakePoint("A", 0, 0, 2);
  s.B = MakePoint("B", 3, 0, 2);
  s.Shown = 1;
  DrawSegment3D(canvas, scene.view, scene.view3d, s);
  for (int x = 165; x < 255; ++x) EXPECT_EQ(canvas.Pixel(x, 110), kBlue) << x;
  EXPECT_EQ(canvas.Pixel(255, 110), kWhite);
}

TEST_F(Objects3D, ALineInSpaceHasAGroundPassAndABlueSpacePassWithoutSubscript) {
  doc().Lines.Append() = test::MakeLine("a", MakePoint("A", 0, 0, 0), 1, 0, 1, "+");
  DrawLine3D(canvas, scene.doc(), scene.view, scene.view3d, doc().Lines[1], true);
  // Ground: horizontal through the origin. Space: rising 45 degrees through
  // the origin, entering at the top edge at x = 335.
  test::ExpectTexts(canvas, {{"a", 361, 172, FontRole::Main},
                             {"1", 367, 178, FontRole::Small},
                             {"a", 336, 0, FontRole::Main}});
  EXPECT_EQ(canvas.texts[2].colour, kBlue);
  EXPECT_EQ(canvas.Pixel(100, 170), kBlack);
  EXPECT_EQ(canvas.Pixel(200, 135), kBlue);
  EXPECT_EQ(canvas.Pixel(100, 235), kBlue);
}

TEST_F(Objects3D, LinesInThePlaneAndTraceLinesAreDrawnOnce) {
  doc().Lines.Append() = test::MakeLine("a", MakePoint("A", 0, 1, 0), 1, 2, 0, "+");
  doc().Lines.Append() = test::MakeLine("b", MakePoint("A", 0, 1, 2), 1, 2, 0, "+");
  // A trace line gets one pass by its table, whatever its record holds.
  doc().TraceLines.Append() = test::MakeLine("p&r", MakePoint("A", 2, 0, 1), 1, 1, 1, "+");
  test::RecordingCanvas first(371, 300), second(371, 300), third(371, 300);
  DrawLine3D(first, scene.doc(), scene.view, scene.view3d, doc().Lines[1], true);
  DrawLine3D(second, scene.doc(), scene.view, scene.view3d, doc().Lines[2],
             true);  // parallel to the plane, above it
  DrawLine3D(third, scene.doc(), scene.view, scene.view3d, doc().TraceLines[1], false);
  EXPECT_GT(first.Count(kBlack), 100);
  EXPECT_EQ(first.Count(kBlue), 0);
  EXPECT_GT(second.Count(kBlue), 100);
  EXPECT_GT(third.Count(kBlack), 100);
  EXPECT_EQ(third.Count(kBlue), 0);
  test::ExpectTexts(third, {{"p", third.texts[0].x, third.texts[0].y, FontRole::Main},
                            {"ρ", third.texts[0].x + 7, third.texts[0].y, FontRole::Symbol}});
}

TEST_F(Objects3D, ALineAlongTheViewingDirectionIsDrawnAsAPointWithoutAMessage) {
  const View3DState& v3 = scene.view3d;
  TLineRec& l = doc().Lines.Append();
  l = test::MakeLine("s&a", MakePoint("A", 1, 1, 1), 0, 1, 0, "+");
  l.Dir.X = Real48(-v3.ObliqueX.Value());
  l.Dir.Z = Real48(-v3.ObliqueY.Value());
  test::RecordingCanvas plan(800, 480), view(371, 300);
  // Nothing is wrong with the line: its picture in this view is a point, and
  // the user is told nothing.
  EXPECT_TRUE(DrawView(plan, doc(), scene.view).empty());
  EXPECT_TRUE(DrawView3D(view, doc(), scene.view, scene.view3d, kSilver).empty());
  // In space: the blue dot in a ring at the picture of its base (1, 1, 1),
  // pixel (184, 151), with its name beside it and no subscript. (Its ground
  // plan, in black, runs down x = 184.)
  test::RecordingCanvas once(371, 300);
  DrawLine3D(once, scene.doc(), scene.view, scene.view3d, doc().Lines[1], true);
  EXPECT_EQ(once.Pixel(188, 151), kBlue);
  EXPECT_EQ(once.Pixel(180, 151), kBlue);
  EXPECT_EQ(once.Pixel(184, 147), kBlue);
  EXPECT_EQ(once.Pixel(182, 151), kWhite);
  EXPECT_EQ(once.Pixel(186, 151), kWhite);
  const auto blue = test::PixelsOf(once, kBlue);
  EXPECT_LE(blue.size(), 40u);
  for (const auto& [x, y] : blue) EXPECT_LE(std::abs(x - 184) + std::abs(y - 151), 6);
  ASSERT_EQ(once.texts.size(), 5u);  // the ground plan's label, then this one
  test::ExpectTexts(once, {{"s", 190, 136, FontRole::Main}, {"α", 196, 136, FontRole::Symbol}}, 3);
  EXPECT_EQ(once.texts[3].colour, kBlue);
}

// Un-turns a pixel of a 3D ellipse about (cx, cy) and returns how far it
// lies from the ellipse with semi-axes a and b (1 on it).
double OnEllipse(int x, int y, int cx, int cy, double a, double b) {
  const double phi = 2 * 3.14159265358979 / 50;
  const double dx = x - cx, dy = y - cy;
  const double u = std::cos(phi) * dx - std::sin(phi) * dy;
  const double v = std::sin(phi) * dx + std::cos(phi) * dy;
  return (u / a) * (u / a) + (v / b) * (v / b);
}

TEST_F(Objects3D, ACircleIsATurnedEllipseFromR1AloneWithItsNameAtTheLastPixel) {
  TCircleRec c{};
  c.Name = "ko";
  c.Centre = MakePoint("S", 1, 1, 4);
  c.R1 = c.R2 = Real48(2.0L);
  c.Shown = 1;
  DrawCircle3D(canvas, scene.view, scene.view3d, c);
  // Centre: the ground projection of (1, 1), pixel (184, 181).
  const auto pixels = test::PixelsOf(canvas, kRed);
  ASSERT_GT(pixels.size(), 150u);
  for (const auto& [x, y] : pixels)
    EXPECT_NEAR(OnEllipse(x, y, 184, 181, 64.32, 20.52), 1.0, 0.12) << x << "," << y;
  test::ExpectTexts(canvas, {{"k", 118, 176, FontRole::Main}, {"0", 124, 182, FontRole::Small}});

  test::RecordingCanvas other(371, 300);
  c.R2 = Real48(5.0L);
  DrawCircle3D(other, scene.view, scene.view3d, c);
  EXPECT_EQ(test::PixelsOf(other, kRed), pixels);
}

TEST_F(Objects3D, AnArcLiesOnTheEllipseOfItsCircleAndTakesTheShorterWay) {
  TCircleRec c{};
  c.Centre = MakePoint("S", 0, 0, 0);
  c.R1 = c.R2 = Real48(3.0L);
  c.Shown = 1;
  test::RecordingCanvas circle(371, 300);
  DrawCircle3D(circle, scene.view, scene.view3d, c);
  DrawArc3D(canvas, scene.view, scene.view3d, test::MakeArc(0, 0, 3, 350, 10));
  const auto arc = test::PixelsOf(canvas, kTeal);
  ASSERT_GT(arc.size(), 10u);
  for (const auto& [x, y] : arc) {
    EXPECT_NEAR(OnEllipse(x, y, 165, 170, 96.48, 30.78), 1.0, 0.08) << x << "," << y;
    EXPECT_GT(x, 165) << "on the right-hand side, not the long way round";
  }
  EXPECT_LT(arc.size(), 120u);
}

}  // namespace
}  // namespace tekra
