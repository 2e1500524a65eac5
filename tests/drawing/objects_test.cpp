/*
 * Tests for the plan-view drawing of points, segments, circles, arcs and the full redraw, on an
 * 800 x 480 recording canvas whose origin is at pixel (400, 240) with 30 pixels per unit and y
 * growing downwards. Each test builds records with the support helpers, calls one Draw function
 * and checks pixels, per-colour pixel counts and the recorded texts with their positions, fonts
 * and colours. Cases that count pixels draw into a fresh canvas each time, because clearing only
 * the texts leaves earlier pixels behind. Point labels depend on the points already stored in the
 * document, so the order of the Append calls matters.
 */
#include "drawing/objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "drawing/drawing_window.h"
#include "drawing/raster.h"
#include "object_test_support.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Placed;

// Every test here draws into the plan view set up by SetPlanView, so a point (x, y) lands on pixel
// (400 + 30x, 240 + 30y).
class Objects : public ::testing::Test {
 protected:
  test::Scene scene;
  test::RecordingCanvas canvas{800, 480};

  void SetUp() override { test::SetPlanView(scene.view); }
  Document& doc() { return scene.doc(); }
};

// ---- points ----

TEST_F(Objects, APointIsACrossWithItsNameBelowLeft) {
  // (2, 3) in the plane maps to pixel (460, 330). Its label starts 3 left and 5 below, at (457,
  // 335), and has no subscript because z is 0.
  DrawPoint(canvas, scene.doc(), scene.view, MakePoint("A", 2, 3, 0), true);
  // Cross at (400 + 60, 240 + 90): 7 pixels each way, end pixels left out.
  for (int d = -3; d <= 3; ++d) {
    EXPECT_EQ(canvas.Pixel(460 + d, 330), kBlack) << d;
    EXPECT_EQ(canvas.Pixel(460, 330 + d), kBlack) << d;
  }
  // Two 7-pixel strokes share the centre pixel: 7 + 7 - 1 = 13.
  EXPECT_EQ(canvas.Count(kBlack), 13);
  test::ExpectTexts(canvas, {{"A", 457, 335, FontRole::Main}});
  EXPECT_EQ(canvas.texts[0].colour, kBlack);
}

struct ElevationCase {
  long double z;
  const char* text;
};

TEST_F(Objects, APointAboveOrBelowThePlaneShowsSubscriptOneAndItsElevation) {
  // 2.04 is not whole, so it keeps one decimal and reads "(2.0)", not "(2)".
  const ElevationCase cases[] = {{4, "(4)"}, {2.5L, "(2.5)"}, {-1, "(-1)"}, {2.04L, "(2.0)"}};
  for (const ElevationCase& c : cases) {
    canvas.texts.clear();
    DrawPoint(canvas, scene.doc(), scene.view, MakePoint("A", 2, 3, c.z), true);
    // The subscript sits 6 right of the name and 6 lower, in the small font. The elevation follows
    // 10 after the name start, on the name's baseline.
    test::ExpectTexts(canvas, {{"A", 457, 335, FontRole::Main},
                               {"1", 463, 341, FontRole::Small},
                               {c.text, 467, 335, FontRole::Main}});
  }
}

TEST(ElevationText, WholeNumbersHaveNoDecimalsOthersOne) {
  // The cases fix the rounding. Halves go away from zero (1.25 gives 1.3, -1.25 gives -1.3), a
  // value that rounds to zero loses its sign, and 12.96 gives "13.0" because the whole-number
  // check looks at the unrounded value.
  const ElevationCase cases[] = {
      {3, "3"},         {2.5L, "2.5"},  {-1, "-1"},           {2.04L, "2.0"}, {-0.5L, "-0.5"},
      {1.25L, "1.3"},   {1.15L, "1.2"}, {-1.25L, "-1.3"},     {0.04L, "0.0"}, {-0.04L, "0.0"},
      {12.96L, "13.0"}, {1000, "1000"}, {-250.75L, "-250.8"},
  };
  // Each value goes through ToReal48 first, so the text is formed from the stored 48-bit real, not
  // from the long double.
  for (const ElevationCase& c : cases)
    EXPECT_EQ(ElevationText(ToReal48(c.z)), c.text) << static_cast<double>(c.z);
}

TEST(ElevationText, InARowTheWholeNumberTestLooksAtOneDecimal) {
  // Here the value is rounded to one decimal before the whole-number check. So 2.04 becomes 2.0
  // and reads "2", and -2.96 becomes -3.0 and reads "-3".
  const ElevationCase cases[] = {{2.04L, "2"}, {2.5L, "2.5"}, {-2.96L, "-3"}, {7, "7"}};
  for (const ElevationCase& c : cases)
    EXPECT_EQ(RowElevationText(ToReal48(c.z)), c.text) << static_cast<double>(c.z);
}

TEST_F(Objects, ASecondPointAtTheSamePlaceIsLabelledAfterTheFirst) {
  doc().Points.Append() = MakePoint("A", 1, 1, 2);
  doc().Points.Append() = MakePoint("B", 1, 1, 5);
  // Document tables are indexed from 1: Points[1] is the first point appended.
  DrawPoint(canvas, scene.doc(), scene.view, doc().Points[1], true);
  // B's texts are checked from this index, after the texts A wrote.
  const std::size_t before = canvas.texts.size();
  DrawPoint(canvas, scene.doc(), scene.view, doc().Points[2], true);
  // Label start 427; "=" after the width of A(2) plus 10, B 6 further.
  test::ExpectTexts(canvas,
                    {{"=", 427 + 24 + 10, 275, FontRole::Main},
                     {"B", 467, 275, FontRole::Main},
                     {"1", 473, 281, FontRole::Small},
                     {"(5)", 477, 275, FontRole::Main}},
                    before);
}

TEST_F(Objects, TheRowAdvanceDependsOnHowEachEarlierPointIsLabelled) {
  // Each case gives the points already stored at (1, 1), whether the new label is for a point or a
  // trace point, and the expected x of its "=".
  struct Case {
    std::vector<TPointRec> earlier;
    bool isPoint;
    int equalsX;
  } cases[] = {
      // Two plain points: each name and 6.
      {{MakePoint("A", 1, 1, 0), MakePoint("B", 1, 1, 0)}, true, 427 + 12 + 12},
      // A rotated point: its name without the o, its subscript and 6.
      {{MakePoint("Ao", 1, 1, 0)}, true, 427 + 6 + 10},
      // Under a trace point every earlier label counts as P with its index.
      {{MakePoint("Abc", 1, 1, 0)}, false, 427 + 6 + 10},
      // An elevation measured as the earlier label shows it: 2.04 as "2.0".
      {{MakePoint("A", 1, 1, 2.04L)}, true, 427 + 36 + 10},
      {{MakePoint("A", 1, 1, -0.5L)}, true, 427 + 42 + 10},
  };
  for (const Case& c : cases) {
    // The document is emptied per case so earlier cases' points do not join the row.
    ResetDocument(doc());
    for (const TPointRec& p : c.earlier) doc().Points.Append() = p;
    canvas.texts.clear();
    // A trace point is named with a leading P so its label takes the trace form.
    DrawPoint(canvas, scene.doc(), scene.view, MakePoint(c.isPoint ? "Z" : "Pz", 1, 1, 0),
              c.isPoint);
    ASSERT_FALSE(canvas.texts.empty());
    EXPECT_EQ(canvas.texts[0].text, "=");
    EXPECT_EQ(canvas.texts[0].x, c.equalsX) << c.earlier[0].Name.View();
    // The new name always follows the "=" by 6 pixels.
    EXPECT_EQ(canvas.texts[1].x, c.equalsX + 6);
  }
}

// The expected lists show the matching rules. A point finds earlier points that agree in
// hundredths: B finds A, but A does not find the later B. A point finds trace points only when
// they are exactly equal: A finds Pp but not Pq. A trace point finds both points in hundredths. C,
// whose 1.006 rounds to 1.01, finds nothing.
TEST_F(Objects, PointsCoincideInHundredthsTracePointsOnlyExactly) {
  doc().Points.Append() = MakePoint("A", 1, 1.004L, 0);
  doc().Points.Append() = MakePoint("B", 1, 1.001L, 3);
  doc().Points.Append() = MakePoint("C", 1, 1.006L, 0);  // 1.01
  doc().TracePoints.Append() = MakePoint("Pp", 1, 1.004L, 0);
  doc().TracePoints.Append() = MakePoint("Pq", 1, 1.001L, 0);

  const auto names = [&](const TPointRec& p) {
    std::string s;
    // Names are joined with a trailing space, in the order CoincidentPoints returns them.
    for (const TPointRec* q : CoincidentPoints(doc(), p)) s += q->Name.Bytes() + " ";
    return s;
  };
  EXPECT_EQ(names(doc().Points[1]), "Pp ");
  EXPECT_EQ(names(doc().Points[2]), "A Pq ");
  EXPECT_EQ(names(doc().Points[3]), "");
  EXPECT_EQ(names(doc().TracePoints[1]), "A B ");
  EXPECT_EQ(names(doc().TracePoints[2]), "A B ");
}

TEST_F(Objects, MoreThanFiftyCoincidentPointsAreCutToFifty) {
  // 50 points and 50 trace points all at (1, 1), so the last trace point has 99 earlier matches.
  for (int i = 0; i < 50; ++i) doc().Points.Append() = MakePoint("A" + std::to_string(i), 1, 1, 0);
  for (int i = 0; i < 50; ++i)
    doc().TracePoints.Append() = MakePoint("P" + std::to_string(i), 1, 1, 0);
  const TPointRec& last = doc().TracePoints[50];
  EXPECT_EQ(CoincidentPoints(doc(), last).size(), 50u);
  DrawPoint(canvas, scene.doc(), scene.view, last, false);
  // Both draw functions are asked for the same trace point. Each writes exactly one "=" despite
  // the long row.
  DrawConstructionPoint(canvas, scene.doc(), scene.view, last, false);
  EXPECT_EQ(test::TextsOf(canvas, "=").size(), 2u);
}

// Each case gives a point, whether it is drawn as a point, the colour expected for cross and
// texts, and the exact texts.
TEST_F(Objects, RotatedFoldedAndTracePointsHaveTheirOwnLabelsAndColours) {
  struct Case {
    TPointRec point;
    bool isPoint;
    Rgb colour;
    std::vector<Placed> texts;
  } cases[] = {
      {MakePoint("Ao", 2, 3, 0),
       true,
       kRed,
       {{"0", 463, 341, FontRole::Small}, {"A", 457, 335, FontRole::Main}}},
      // A rotated point off the plane keeps its 0 and shows its elevation.
      {MakePoint("Ao", 2, 3, 2),
       true,
       kRed,
       {{"0", 463, 341, FontRole::Small},
        {"A", 457, 335, FontRole::Main},
        {"(2)", 467, 335, FontRole::Main}}},
      {MakePoint("(A)", 2, 3, 0), true, kTeal, {{"(A)", 457, 335, FontRole::Main}}},
      {MakePoint("Pp", 2, 3, 0),
       false,
       kBlack,
       {{"P", 457, 335, FontRole::Main}, {"p", 463, 333, FontRole::Small}}},
      // The trace point of a folded line begins with P, so it stays black.
      {MakePoint("P(p)", 2, 3, 0),
       false,
       kBlack,
       {{"P", 457, 335, FontRole::Main}, {"(p)", 463, 333, FontRole::Small}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.point.Name.Bytes());
    test::RecordingCanvas fresh(800, 480);
    DrawPoint(fresh, scene.doc(), scene.view, c.point, c.isPoint);
    // A trace point's index is raised 2 pixels in the small font, at y 333 instead of 341.
    test::ExpectTexts(fresh, c.texts);
    for (const auto& t : fresh.texts) EXPECT_EQ(t.colour, c.colour);
    // The count covers the cross alone, so the label texts add no pixels to the canvas.
    EXPECT_EQ(fresh.Count(c.colour), 13);
    // Drawing the label must leave the main font selected.
    EXPECT_EQ(fresh.Font(), FontRole::Main);
  }
}

TEST_F(Objects, NamesMadeFromPlaneNamesAreLabelledInGreek) {
  // The point where planes a and b meet: R, then alpha beta in the Greek
  // font, the subscript after both.
  DrawPoint(canvas, scene.doc(), scene.view, MakePoint("R&a&b", 2, 3, 4), true);
  // Each Greek glyph is 4 pixels wide, so after "αβ" at 463 the subscript comes at 463 + 8 = 471.
  test::ExpectTexts(canvas, {{"R", 457, 335, FontRole::Main},
                             {"αβ", 463, 335, FontRole::Symbol},
                             {"1", 471, 341, FontRole::Small},
                             {"(4)", 475, 335, FontRole::Main}});
  // The trace point of the slope line s&a: P with s alpha raised.
  canvas.texts.clear();
  DrawPoint(canvas, scene.doc(), scene.view, MakePoint("Ps&a", 2, 3, 0), false);
  test::ExpectTexts(canvas, {{"P", 457, 335, FontRole::Main},
                             {"s", 463, 333, FontRole::Small},
                             {"α", 467, 333, FontRole::Symbol}});
  // A construction point, after an earlier point there whose name is
  // measured as it reads (R alpha: 6 + 4, then 6).
  doc().Points.Append() = MakePoint("R&a", 2, 3, 0);
  canvas.texts.clear();
  DrawConstructionPoint(canvas, scene.doc(), scene.view,
                        MakePoint("Rs&a", 2, 3, 0, kStyleConstruction), true);
  // The "=" at 473 is 457 + 10 + 6. The construction name "Rs" spans 12 pixels, so its α starts at
  // 479 + 12 = 491.
  test::ExpectTexts(canvas, {{"=", 473, 335, FontRole::Main},
                             {"Rs", 479, 335, FontRole::Main},
                             {"α", 491, 335, FontRole::Symbol}});
  EXPECT_EQ(canvas.Font(), FontRole::Main);
  // No raw '&' from a stored name may reach the canvas.
  for (const auto& t : canvas.texts) EXPECT_EQ(t.text.find('&'), std::string::npos) << t.text;
}

// A point whose screen x or y is 0 or less is skipped entirely. The case at x = -14 maps to screen
// x -20. A point past the right edge is still drawn.
TEST_F(Objects, APointAtOrLeftOfTheWindowEdgeIsLeftOut) {
  const struct {
    long double x, y;
    bool drawn;
  } cases[] = {
      {-400 / 30.0L, 1, false},                                  // screen x = 0
      {1, -8, false},                                            // screen y = 0
      {-14, 1, false},          {(799 - 400) / 30.0L, 1, true},  // screen x = 799
      {13.5L, 1, true},  // screen x = 805, outside but drawn
  };
  for (const auto& c : cases) {
    test::RecordingCanvas fresh(800, 480);
    TPointRec p = MakePoint("A", c.x, c.y, 4);
    p.X = Real48(c.x);
    DrawPoint(fresh, scene.doc(), scene.view, p, true);
    DrawConstructionPoint(fresh, scene.doc(), scene.view, p, true);
    EXPECT_EQ(fresh.texts.empty(), !c.drawn) << static_cast<double>(c.x);
    if (!c.drawn) {
      // A fully white canvas shows that neither the cross nor any label was drawn.
      EXPECT_EQ(fresh.Count(kWhite), 800 * 480);
    }
  }
}

TEST_F(Objects, ABoldPointHasAWideCrossAndABoldLabelAndPutsTheStyleBack) {
  DrawPoint(canvas, scene.doc(), scene.view, MakePoint("A", 2, 3, 4, kStyleBold), true);
  // A bold cross is two pixels thick. The centre is (460, 330), so the extra row lies at y 331 and
  // the extra column at x 461.
  EXPECT_EQ(canvas.Pixel(457, 331), kBlack);  // the row under the stroke
  EXPECT_EQ(canvas.Pixel(461, 327), kBlack);  // the column beside it
  for (const auto& t : canvas.texts) EXPECT_TRUE(t.bold) << t.text;
  // After a bold point, the pen width and the font weight must be back to normal.
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_FALSE(canvas.FontBold());
}

TEST_F(Objects, AConstructionPointIsSilverWithItsBareName) {
  doc().Points.Append() = MakePoint("A", 2, 3, 0);
  DrawConstructionPoint(canvas, scene.doc(), scene.view,
                        MakePoint("Ko", 2, 3, 4, kStyleConstruction), true);
  // After A (its width and 6), "=", then the name as stored.
  test::ExpectTexts(canvas, {{"=", 469, 335, FontRole::Main}, {"Ko", 475, 335, FontRole::Main}});
  for (const auto& t : canvas.texts) EXPECT_EQ(t.colour, kSilver);
  EXPECT_EQ(canvas.Count(kSilver), 13);

  canvas.texts.clear();
  DrawConstructionPoint(canvas, scene.doc(), scene.view,
                        MakePoint("Pq", -2, 3, 0, kStyleConstruction), false);
  // A construction trace point still raises its index like any trace point: P at 337 = 400 - 60 -
  // 3.
  test::ExpectTexts(canvas, {{"P", 337, 335, FontRole::Main}, {"q", 343, 333, FontRole::Small}});

  canvas.texts.clear();
  TPointRec blank = MakePoint(" ", -2, -3, 0, kStyleConstruction);
  blank.Shown = 0;
  // A blank construction point that is not shown writes no text.
  DrawConstructionPoint(canvas, scene.doc(), scene.view, blank, true);
  EXPECT_TRUE(canvas.texts.empty());
}

// ---- segments ----

TEST_F(Objects, ASegmentIsTheLineBetweenItsEndsInTheColourOfTheirNames) {
  // Each case gives both end names, the style and Shown flag, and the colour expected at the
  // origin. Teal for a folded end wins over red for a rotated end, as the "(A)" and "Bo" case
  // shows. A segment that is not shown is painted white.
  struct Case {
    const char *a, *b;
    std::uint8_t style, shown;
    Rgb colour;
  } cases[] = {
      {"A", "B", kStyleNormal, 1, kBlack},        {"(A)", "B", kStyleNormal, 1, kTeal},
      {"A", "(B)", kStyleNormal, 1, kTeal},       {"A", "Bo", kStyleNormal, 1, kRed},
      {"(A)", "Bo", kStyleNormal, 1, kTeal},      {"Ao", "B", kStyleBold, 1, kRed},
      {"A", "B", kStyleConstruction, 1, kSilver}, {"A", "B", kStyleNormal, 0, kWhite},
  };
  for (const Case& c : cases) {
    test::RecordingCanvas fresh(800, 480);
    // A blue pixel at the start shows that a hidden segment paints white over it instead of
    // skipping it.
    fresh.SetPixel(400, 240, kBlue);
    TSegmentRec s{};
    s.A = MakePoint(c.a, 0, 0, 0);
    s.B = MakePoint(c.b, 3, 4, 0);
    s.Style = c.style;
    s.Shown = c.shown;
    DrawSegment(fresh, scene.view, s);
    EXPECT_EQ(fresh.Pixel(400, 240), c.colour) << c.a << " " << c.b;
    EXPECT_EQ(fresh.Pixel(490, 360), kWhite);  // the end pixel is left out
    const int width = c.style == kStyleBold ? 2 : 1;
    if (c.colour != kWhite) {
      // (0, 0) to (3, 4) spans 90 by 120 pixels. The line steps 120 times along y with the end
      // pixel left out, and a bold line doubles that to 240.
      EXPECT_EQ(fresh.Count(c.colour), 120 * width) << c.a << " " << c.b;
    }
    EXPECT_TRUE(fresh.texts.empty());
    EXPECT_EQ(fresh.PenWidth(), 1);
  }
}

TEST_F(Objects, AConstructionSegmentIsSilverOrWhite) {
  TSegmentRec s{};
  s.A = MakePoint("Ao", 0, 0, 0);
  s.B = MakePoint("B", 3, 4, 0);
  s.Style = kStyleConstruction;
  s.Shown = 1;
  // Even with the rotated end Ao, a construction segment is silver: 120 pixels.
  DrawConstructionSegment(canvas, scene.view, s);
  EXPECT_EQ(canvas.Count(kSilver), 120);
  s.Shown = 0;
  DrawConstructionSegment(canvas, scene.view, s);
  // Drawing it again hidden whitens exactly those pixels, leaving the whole canvas white.
  EXPECT_EQ(canvas.Count(kWhite), 800 * 480);
}

TEST_F(Objects, ASegmentToAFarPointHasTheSamePixelsAsIfDrawnWhole) {
  TSegmentRec s{};
  s.A = MakePoint("A", 0, 0, 0);
  // The far end maps to screen (3000400, 1000240): a 3 : 1 slope far outside the window.
  s.B = MakePoint("B", 100000, 100000 / 3.0L, 0);
  s.Shown = 1;
  DrawSegment(canvas, scene.view, s);
  // The whole line, three million pixels, drawn the slow way.
  test::RecordingCanvas whole(800, 480);
  // The reference line is rasterised over its full length, every pixel offered to the canvas.
  LineRasterizer raster;
  raster.Draw(400, 240, 400 + 3000000, 240 + 1000000, 1, PenStyle::Solid,
              [&](int x, int y) { whole.SetPixel(x, y, kBlack); });
  EXPECT_EQ(test::PixelsOf(canvas, kBlack), test::PixelsOf(whole, kBlack));
  // The line goes from x 400 to the right edge at 799, one pixel per column: 400 pixels.
  EXPECT_EQ(canvas.Count(kBlack), 400);
}

// ---- circles and ellipses ----

// Angle of every coloured pixel around (cx, cy), in degrees 0 ... 360, and
// its distance.
struct Polar {
  double degrees, distance;
};
// Angles come from atan2 in screen coordinates with y downwards, so they grow clockwise on screen.
std::vector<Polar> PolarPixels(const test::RecordingCanvas& canvas, Rgb colour, int cx, int cy) {
  std::vector<Polar> out;
  for (const auto& [x, y] : test::PixelsOf(canvas, colour)) {
    double a = std::atan2(y - cy, x - cx) * 180 / 3.14159265358979;
    // atan2 gives -180 ... 180 degrees; negative angles are moved up into 0 ... 360.
    if (a < 0) a += 360;
    out.push_back({a, std::hypot(x - cx, y - cy)});
  }
  return out;
}

TEST_F(Objects, ACircleIsAClosedRingOfSinglePixelsWithItsNameBelow) {
  TCircleRec c{};
  c.Name = "k";
  c.Centre = MakePoint("S", 1, 1, 0);
  c.R1 = c.R2 = Real48(2.0L);
  c.Shown = 1;
  DrawCircle(canvas, scene.view, c);
  // Centre (430, 270), radius 60 pixels.
  for (auto [x, y] : {std::pair{490, 270}, {370, 270}, {430, 330}, {430, 210}})
    EXPECT_EQ(canvas.Pixel(x, y), kBlack) << x << "," << y;
  const auto ring = PolarPixels(canvas, kBlack, 430, 270);
  for (const Polar& p : ring) {
    // Each coordinate is rounded on its own.
    EXPECT_NEAR(p.distance, 60, 0.71);
  }
  // No gap: every degree of the ring has a pixel within one pixel of it.
  const auto pixels = test::PixelsOf(canvas, kBlack);
  for (int deg = 0; deg < 360; ++deg) {
    const double ix = 430 + 60 * std::cos(deg * 3.14159265358979 / 180);
    const double iy = 270 + 60 * std::sin(deg * 3.14159265358979 / 180);
    bool near = false;
    for (const auto& [x, y] : pixels) near = near || std::hypot(x - ix, y - iy) <= 1.0;
    EXPECT_TRUE(near) << deg;
  }
  // The label sits 3 left of the centre and 13 above the lowest point of the ring: 270 + 60 - 13 =
  // 317.
  test::ExpectTexts(canvas, {{"k", 427, 317, FontRole::Main}});
  // Circle drawing leaves the small font selected.
  EXPECT_EQ(canvas.Font(), FontRole::Small);
}

TEST_F(Objects, AnEllipseHasItsSemiAxesAlongXAndY) {
  TCircleRec c{};
  c.Name = "e";
  c.Centre = MakePoint("S", 1, 1, 0);
  c.R1 = Real48(3.0L);
  c.R2 = Real48(1.0L);
  c.Shown = 1;
  DrawCircle(canvas, scene.view, c);
  // R1 = 3 gives 90 pixels along x and R2 = 1 gives 30 along y, so the extremes are at x 340 and
  // 520 and y 240 and 300.
  for (auto [x, y] : {std::pair{520, 270}, {340, 270}, {430, 300}, {430, 240}})
    EXPECT_EQ(canvas.Pixel(x, y), kBlack) << x << "," << y;
  for (const auto& [x, y] : test::PixelsOf(canvas, kBlack)) {
    const double u = (x - 430) / 90.0, v = (y - 270) / 30.0;
    EXPECT_NEAR(u * u + v * v, 1.0, 0.07) << x << "," << y;
  }
  // The label is measured from the bottom of the ellipse, 13 above y 300, so it uses R2.
  EXPECT_EQ(canvas.texts[0].y, 300 - 13);
}

TEST_F(Objects, CircleColoursAndTheRotatedSubscript) {
  struct Case {
    const char* name;
    std::uint8_t style, shown;
    Rgb colour;
    std::vector<Placed> texts;
  } cases[] = {
      {"ko",
       kStyleNormal,
       1,
       kRed,
       {{"k", 427, 317, FontRole::Main}, {"0", 433, 323, FontRole::Small}}},
      {"ko",
       kStyleConstruction,
       1,
       kRed,
       {{"k", 427, 317, FontRole::Main}, {"0", 433, 323, FontRole::Small}}},
      {"k", kStyleConstruction, 1, kSilver, {{"k", 427, 317, FontRole::Main}}},
      {"(k)", kStyleBold, 1, kBlack, {{"(k)", 427, 317, FontRole::Main}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RecordingCanvas fresh(800, 480);
    TCircleRec circle{};
    circle.Name = c.name;
    circle.Centre = MakePoint("S", 1, 1, 0);
    circle.R1 = circle.R2 = Real48(2.0L);
    circle.Style = c.style;
    circle.Shown = c.shown;
    DrawCircle(fresh, scene.view, circle);
    // (490, 270) is the rightmost point of the ring, 60 pixels right of the centre.
    EXPECT_EQ(fresh.Pixel(490, 270), c.colour);
    test::ExpectTexts(fresh, c.texts);
    for (const auto& t : fresh.texts) {
      EXPECT_EQ(t.colour, c.colour);
      EXPECT_FALSE(t.bold);
    }
  }
}

// ---- arcs ----

TEST_F(Objects, AnArcFrom350To10DegreesRunsThroughZero) {
  // Both orders give the same 20-degree arc through 0, not the 340-degree one.
  for (const auto& [from, to] : {std::pair{350.0L, 10.0L}, {10.0L, 350.0L}}) {
    test::RecordingCanvas fresh(800, 480);
    DrawArc(fresh, scene.view, test::MakeArc(0, 0, 2, from, to));
    const auto arc = PolarPixels(fresh, kTeal, 400, 240);
    ASSERT_GE(arc.size(), 15u);
    for (const Polar& p : arc) {
      // One degree of slack is allowed at each end for rounding.
      EXPECT_TRUE(p.degrees <= 11 || p.degrees >= 349) << p.degrees;
      EXPECT_NEAR(p.distance, 60, 0.75);
    }
    EXPECT_EQ(fresh.Pixel(460, 240), kTeal);
    EXPECT_TRUE(fresh.texts.empty());
  }
}

// The angle from a to b, -180 ... 180 degrees.
double Turn(double a, double b) {
  // std::remainder maps any difference to -180 ... 180 degrees, which picks the shorter way round.
  return std::remainder(b - a, 360.0);
}

TEST_F(Objects, AnArcTakesTheShorterWayInEveryQuarter) {
  const struct {
    double from, to;
  } cases[] = {{30, 150}, {150, 30}, {100, 260}, {250, 290}, {200, 120}, {80, 280}, {300, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    test::RecordingCanvas fresh(800, 480);
    DrawArc(fresh, scene.view, test::MakeArc(0, 0, 3, c.from, c.to));
    // The shorter arc is centred on mid and spans twice half.
    const double half = std::fabs(Turn(c.from, c.to)) / 2;
    // For 80 to 280 the turn is remainder(200, 360) = -160, so mid is 0 and half is 80. The arc
    // must pass through 0 degrees, not 180.
    const double mid = c.from + Turn(c.from, c.to) / 2;
    bool reachesFrom = false, reachesTo = false;
    for (const Polar& p : PolarPixels(fresh, kTeal, 400, 240)) {
      // 1.5 degrees of slack covers pixel rounding at 90 pixels radius.
      EXPECT_LE(std::fabs(Turn(mid, p.degrees)), half + 1.5) << p.degrees;
      reachesFrom = reachesFrom || std::fabs(Turn(c.from, p.degrees)) <= 1.5;
      reachesTo = reachesTo || std::fabs(Turn(c.to, p.degrees)) <= 1.5;
    }
    EXPECT_TRUE(reachesFrom);
    EXPECT_TRUE(reachesTo);
  }
}

TEST_F(Objects, AnArcWhoseEndLiesJustOutsideItsRadiusIsStillDrawn) {
  TArcRec arc{};
  arc.Centre = MakePoint("S", 0, 0, 0);
  arc.Start = MakePoint("X", 2.0L, 0, 0);  // 2.0 / 1.99 is above 1
  // Both ends lie about 2.0 from the centre, slightly outside the 1.99 radius. The arc still spans
  // roughly half the circle.
  arc.End = MakePoint("Y", -2.0L, 0.01L, 0);
  arc.Radius = Real48(1.99L);
  arc.Shown = 1;
  DrawArc(canvas, scene.view, arc);
  const auto pixels = PolarPixels(canvas, kTeal, 400, 240);
  ASSERT_GE(pixels.size(), 100u);
  // The pixels keep to the stored radius, 1.99 * 30 = 59.7, not to the distance of the ends.
  for (const Polar& p : pixels) EXPECT_NEAR(p.distance, 59.7, 0.75);
  EXPECT_EQ(canvas.Pixel(460, 240), kTeal);
  EXPECT_EQ(canvas.Pixel(400, 300), kTeal);  // through 90 degrees, downwards
}

TEST_F(Objects, AnArcNotShownIsDrawnInWhite) {
  TArcRec arc = test::MakeArc(0, 0, 2, 20, 80);
  DrawArc(canvas, scene.view, arc);
  EXPECT_GT(canvas.Count(kTeal), 0);
  arc.Shown = 0;
  // The hidden arc repaints the same pixels white, leaving the whole canvas white.
  DrawArc(canvas, scene.view, arc);
  EXPECT_EQ(canvas.Count(kWhite), 800 * 480);
}

// ---- the whole window ----

TEST_F(Objects, TheRedrawDrawsLinesThenCurvesThenSegmentsThenPoints) {
  test::AddEveryKind(doc());
  // The redraw returns an empty list: nothing in this drawing needs to be reported.
  EXPECT_TRUE(DrawView(canvas, doc(), scene.view).empty());
  const auto indexOf = [&](const std::string& text) {
    for (std::size_t i = 0; i < canvas.texts.size(); ++i)
      if (canvas.texts[i].text == text) return static_cast<int>(i);
    return -1;
  };
  // Each index is that of the first text with that content. "P" first appears from the trace point
  // Pp.
  const int line = indexOf("a"), circle = indexOf("k"), point = indexOf("(E)"),
            trace = indexOf("P");
  ASSERT_GE(line, 0);
  EXPECT_LT(line, circle);
  EXPECT_LT(circle, point);
  EXPECT_LT(point, trace);
  // The construction point F (elevation -1) is labelled with its bare name.
  ASSERT_EQ(test::TextsOf(canvas, "F").size(), 1u);
  EXPECT_EQ(test::TextsOf(canvas, "F")[0].colour, kSilver);
  // Though F lies at z = -1, a construction point shows no elevation.
  EXPECT_TRUE(test::TextsOf(canvas, "(-1)").empty());
  // B lies on A, so its label continues A's row.
  ASSERT_EQ(test::TextsOf(canvas, "B").size(), 1u);
  // A plain one-letter name advances the row by 12, so "=" comes at 457 + 12 and B 6 after it.
  EXPECT_EQ(test::TextsOf(canvas, "B")[0].x, 457 + 12 + 6);
}

}  // namespace
}  // namespace tekra
