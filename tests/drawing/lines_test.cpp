#include "drawing/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

#include "drawing/draw_support.h"
#include "drawing/drawing_window.h"
#include "geometry/space.h"
#include "geometry/tolerance.h"
#include "object_test_support.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

using test::Placed;

class Lines : public ::testing::Test {
 protected:
  test::Scene scene;
  test::RecordingCanvas canvas{800, 480};
  void SetUp() override { test::SetPlanView(scene.view); }
  TLineRec& Add(const std::string& name, long double bx, long double by, long double dx,
                long double dy, long double dz = 0) {
    TLineRec& l = scene.doc().Lines.Append();
    l = test::MakeLine(name, test::MakePoint("A", bx, by, 0), dx, dy, dz, "+");
    return l;
  }
  TLineRec& AddTrace(const std::string& name, long double bx, long double by, long double dx,
                     long double dy) {
    TLineRec& l = scene.doc().TraceLines.Append();
    l = test::MakeLine(name, test::MakePoint("B", bx, by, 0), dx, dy, 0, "+");
    return l;
  }
};

// Distance of pixel (px, py) from the segment (x0, y0)-(x1, y1).
double DistanceToSegment(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len2 = dx * dx + dy * dy;
  double t = len2 == 0 ? 0 : ((px - x0) * dx + (py - y0) * dy) / len2;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

TEST_F(Lines, TheDiagonalThroughTheOriginRunsFromTheTopEdgeToTheBottomEdge) {
  DrawLine(canvas, scene.doc(), scene.view, Add("a", 0, 0, 1, 1), true);
  // Entry at (160, 0), exit at (640, 480) with that end pixel left out: every
  // row 0..479 holds exactly the pixel x = 160 + y.
  const auto black = test::PixelsOf(canvas, kBlack);
  ASSERT_EQ(black.size(), 480u);
  for (const auto& [x, y] : black) EXPECT_EQ(x, 160 + y);
  test::ExpectTexts(canvas, {{"a", 152, 0, FontRole::Main}, {"1", 158, 6, FontRole::Small}});
  EXPECT_EQ(canvas.texts[0].colour, kBlack);
}

struct ClipCase {
  const char* what;
  long double bx, by, dx, dy;  // base point and direction, world
  int labelX, labelY;
  int x0, y0, x1, y1;  // where the line enters and leaves the window
};

class LineClipping : public Lines, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(LineClipping, EntersAndLeavesWhereTheEdgesAreCrossedWithTheLabelAtTheEntry) {
  const ClipCase& c = GetParam();
  DrawLine(canvas, scene.doc(), scene.view, Add("a", c.bx, c.by, c.dx, c.dy), true);
  ASSERT_FALSE(canvas.texts.empty());
  EXPECT_EQ(canvas.texts[0].text, "a");
  EXPECT_EQ(canvas.texts[0].x, c.labelX);
  EXPECT_EQ(canvas.texts[0].y, c.labelY);
  const auto black = test::PixelsOf(canvas, kBlack);
  ASSERT_GT(black.size(), 100u);
  double nearEntry = 1e9, nearExit = 1e9;
  for (const auto& [x, y] : black) {
    EXPECT_LE(DistanceToSegment(x, y, c.x0, c.y0, c.x1, c.y1), 1.0) << x << "," << y;
    nearEntry = std::fmin(nearEntry, std::hypot(x - c.x0, y - c.y0));
    nearExit = std::fmin(nearExit, std::hypot(x - c.x1, y - c.y1));
  }
  EXPECT_LE(nearEntry, 1.5);
  EXPECT_LE(nearExit, 1.5);
  // The entry pixel itself is drawn when it lies in the canvas; the exit
  // pixel never is.
  if (c.x0 < 800 && c.y0 < 480) {
    EXPECT_EQ(canvas.Pixel(c.x0, c.y0), kBlack);
  }
  if (c.x1 < 800 && c.y1 < 480) {
    EXPECT_EQ(canvas.Pixel(c.x1, c.y1), kWhite);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LineClipping,
    ::testing::Values(
        // Falling lines (down to the right) get the label above the entry.
        ClipCase{"from the left edge, falling", 0, 0, 2, 1, 2, 27, 0, 40, 800, 440},
        ClipCase{"from the left edge, rising", 0, 0, 2, -1, 2, 441, 0, 440, 800, 40},
        ClipCase{"from the top edge, falling", 0, 0, 1, 1, 152, 0, 160, 0, 640, 480},
        ClipCase{"from the top edge, rising", 0, 0, 1, -1, 641, 0, 640, 0, 160, 480},
        ClipCase{"from the bottom edge", 10, 0, 1, -1, 477, 467, 460, 480, 800, 140},
        ClipCase{"leaving through the top edge", 0, -2, -2, 1, 2, 381, 0, 380, 760, 0},
        ClipCase{"horizontal", 0, 2, 1, 0, 790, 302, 0, 300, 800, 300},
        ClipCase{"vertical", 2, 0, 0, 1, 465, 464, 460, 0, 460, 480}),
    [](const auto& info) {
      std::string s = info.param.what;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST_F(Lines, AnotherLabelRoutineIsGivenTheEntryPosition) {
  // The printed page writes labels its own way at the same places.
  const LineLabelRoutine marker = [](Canvas& c, const Coincidences&, int x, int y,
                                     std::string_view name, bool isLine) {
    c.TextOut(x, y, std::string(name) + (isLine ? "|line" : "|trace"));
  };
  ClipAndDrawLine(canvas, scene.doc(), 800, 480, 400, 240, 1, 1, "a", false, marker);
  test::ExpectTexts(canvas, {{"a|trace", 152, 0, FontRole::Main}});
  EXPECT_EQ(canvas.Count(kBlack), 480);
}

TEST_F(Lines, AHorizontalLineCrossesTheWholeWidthWithItsLabelAtTheRight) {
  DrawLine(canvas, scene.doc(), scene.view, Add("a", 0, 2, 3, 0), true);
  for (int x = 0; x < 800; ++x) EXPECT_EQ(canvas.Pixel(x, 300), kBlack) << x;
  EXPECT_EQ(canvas.Count(kBlack), 800);
  test::ExpectTexts(canvas, {{"a", 790, 302, FontRole::Main}, {"1", 796, 308, FontRole::Small}});
}

TEST_F(Lines, AVerticalLineCrossesTheWholeHeightWithItsLabelAtTheBottom) {
  DrawLine(canvas, scene.doc(), scene.view, Add("a", 2, 5, 0, -1), true);
  for (int y = 0; y < 480; ++y) EXPECT_EQ(canvas.Pixel(460, y), kBlack) << y;
  EXPECT_EQ(canvas.Count(kBlack), 480);
  test::ExpectTexts(canvas, {{"a", 465, 464, FontRole::Main}, {"1", 471, 470, FontRole::Small}});
}

TEST_F(Lines, ALineThatMissesTheWindowLeavesNoPixelInItButItsLabelStillGoesOut) {
  DrawLine(canvas, scene.doc(), scene.view, Add("a", -20, 10, 1, 1), true);
  EXPECT_EQ(canvas.Count(kBlack), 0);
  ASSERT_FALSE(canvas.texts.empty());
  EXPECT_EQ(canvas.texts[0].x, -748);  // xT = -200 - 540 = -740, label 8 left of it
  EXPECT_EQ(canvas.texts[0].y, 0);
}

// A canvas that counts every pixel the line routine hands it, seen or not.
class CountingCanvas : public test::RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  void SetPixel(int x, int y, Rgb colour) override {
    ++plotted;
    RecordingCanvas::SetPixel(x, y, colour);
  }
  long long plotted = 0;
};

TEST_F(Lines, ALineFromFarAwayCostsNoMoreThanOneAcrossTheWindow) {
  // Through pixel (100, 480) so flat that it meets the top edge a billion
  // pixels to the left: it is drawn from there to (100, 480).
  CountingCanvas counting(800, 480);
  DrawLine(counting, scene.doc(), scene.view, Add("a", -10, 8, 1, 4.8e-7L), true);
  EXPECT_LT(counting.plotted, 20000);
  ASSERT_FALSE(counting.texts.empty());
  EXPECT_LT(counting.texts[0].x, -500000000);  // far to the left
}

struct ColourCase {
  const char* name;
  std::uint8_t style, shown;
  Rgb colour;
};

TEST_F(Lines, ColourFollowsStyleAndTheFoldedOrRotatedName) {
  const ColourCase cases[] = {
      {"a", kStyleNormal, 1, kBlack},        {"a", kStyleBold, 1, kBlack},
      {"a", kStyleConstruction, 1, kSilver}, {"(a)", kStyleConstruction, 1, kTeal},
      {"(a)", kStyleNormal, 1, kTeal},       {"ao", kStyleNormal, 1, kRed},
      {"ao", kStyleConstruction, 1, kRed},   {"ao", kStyleNormal, 0, kWhite},
  };
  for (const ColourCase& c : cases) {
    test::RecordingCanvas fresh(800, 480);
    fresh.SetPixel(0, 300, kBlue);  // shows that a white line was drawn too
    TLineRec line = test::MakeLine(c.name, test::MakePoint("A", 0, 2, 0), 1, 0, 0, "+");
    line.Style = c.style;
    line.Shown = c.shown;
    DrawLine(fresh, scene.doc(), scene.view, line, true);
    EXPECT_EQ(fresh.Pixel(0, 300), c.colour) << c.name << " " << int(c.style);
    EXPECT_EQ(fresh.Pixel(400, 300), c.colour) << c.name;
    ASSERT_FALSE(fresh.texts.empty());
    EXPECT_EQ(fresh.texts[0].colour, c.colour) << c.name;
  }
}

TEST_F(Lines, ABoldLineIsTwoPixelsWideWithABoldLabelAndTheStyleIsPutBack) {
  TLineRec& line = Add("a", 0, 2, 1, 0);
  line.Style = kStyleBold;
  DrawLine(canvas, scene.doc(), scene.view, line, true);
  EXPECT_EQ(canvas.Pixel(400, 300), kBlack);
  EXPECT_EQ(canvas.Pixel(400, 301), kBlack);
  EXPECT_EQ(canvas.Count(kBlack), 1600);
  ASSERT_FALSE(canvas.texts.empty());
  EXPECT_TRUE(canvas.texts[0].bold);
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_FALSE(canvas.FontBold());
}

TEST_F(Lines, DrawingAgainInWhiteErasesTheLineAndItsLabel) {
  TLineRec& line = Add("a", 0, 0, 1, 1);
  DrawLine(canvas, scene.doc(), scene.view, line, true);
  line.Shown = 0;
  DrawLine(canvas, scene.doc(), scene.view, line, true);
  EXPECT_EQ(canvas.Count(kWhite), 800 * 480);
  for (std::size_t i = canvas.texts.size() / 2; i < canvas.texts.size(); ++i)
    EXPECT_EQ(canvas.texts[i].colour, kWhite);
}

struct LabelCase {
  const char* name;
  bool isLine;
  std::vector<Placed> texts;
};

TEST_F(Lines, LabelsSplitTheNotationOfTheName) {
  const LabelCase cases[] = {
      {"p", true, {{"p", 100, 50, FontRole::Main}, {"1", 106, 56, FontRole::Small}}},
      {"po", true, {{"p", 100, 50, FontRole::Main}, {"0", 106, 56, FontRole::Small}}},
      {"(p)", true, {{"(p)", 100, 50, FontRole::Main}}},
      // A contour line at elevation 3 of plane a: h, subscript 1, a raised
      // Greek alpha, then (3).
      {"h(3)&a",
       true,
       {{"h", 100, 50, FontRole::Main},
        {"1", 106, 56, FontRole::Small},
        {"α", 107, 48, FontRole::Symbol},
        {"(3)", 111, 50, FontRole::Main}}},
      {"hh(-2.5)&ro",
       true,
       {{"hh", 100, 50, FontRole::Main},
        {"0", 112, 56, FontRole::Small},
        {"ρο", 113, 48, FontRole::Symbol},
        {"(-2.5)", 117, 50, FontRole::Main}}},
      // The trace line of plane a: p and the Greek alpha.
      {"p&a", false, {{"p", 100, 50, FontRole::Main}, {"α", 107, 50, FontRole::Symbol}}},
      {"p&be", false, {{"p", 100, 50, FontRole::Main}, {"βε", 107, 50, FontRole::Symbol}}},
      // Lines named after a plane: its name in the Greek font within the
      // head, the subscript after the whole head.
      {"s&a",
       true,
       {{"s", 100, 50, FontRole::Main},
        {"α", 106, 50, FontRole::Symbol},
        {"1", 110, 56, FontRole::Small}}},
      {"s&ao",
       true,
       {{"s", 100, 50, FontRole::Main},
        {"α", 106, 50, FontRole::Symbol},
        {"0", 110, 56, FontRole::Small}}},
      {"(s&a)",
       true,
       {{"(s", 100, 50, FontRole::Main},
        {"α", 112, 50, FontRole::Symbol},
        {")", 116, 50, FontRole::Main}}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.texts.clear();
    canvas.SetFont(FontRole::Small);
    DrawLineLabel(canvas, scene.doc(), 100, 50, c.name, c.isLine);
    test::ExpectTexts(canvas, c.texts);
    EXPECT_EQ(canvas.Font(), FontRole::Main);
  }
}

TEST_F(Lines, ABlueLabelOfALineInSpaceHasNoSubscript) {
  canvas.SetFontColour(kBlue);
  DrawLineLabel(canvas, scene.doc(), 100, 50, "h(3)&a", true);
  test::ExpectTexts(canvas, {{"h", 100, 50, FontRole::Main},
                             {"α", 107, 48, FontRole::Symbol},
                             {"(3)", 111, 50, FontRole::Main}});
  canvas.texts.clear();
  DrawLineLabel(canvas, scene.doc(), 100, 50, "po", true);
  test::ExpectTexts(canvas, {{"p", 100, 50, FontRole::Main}});
}

TEST_F(Lines, ASecondLineWithTheSameGroundPlanIsLabelledAfterTheFirst) {
  DrawLine(canvas, scene.doc(), scene.view, Add("p", 0, 0, 1, 1), true);
  canvas.texts.clear();
  // Through (1, 1) with direction (2, 2, 5): the same ground plan.
  DrawLine(canvas, scene.doc(), scene.view, Add("q", 1, 1, 2, 2, 5), true);
  // q's label starts after the width of p plus 3 pixels, "=", 6 pixels.
  test::ExpectTexts(canvas, {{"=", 161, 0, FontRole::Main},
                             {"q", 167, 0, FontRole::Main},
                             {"1", 173, 6, FontRole::Small}});
}

TEST_F(Lines, TheRowAdvanceDependsOnHowEachEarlierLineIsLabelled) {
  Add("po", 0, 0, 1, 1);
  Add("(qq)", 2, 2, -1, -1);
  Add("r", 0, 1, 1, 1);  // parallel, but beside them
  Add("t", 0, 0, 1, 2);  // through the same point, another direction
  Add("s", -1, -1, 3, 3);
  Add("u", 5, 5, 1, 1);  // after s: not part of s's row
  DrawLineLabel(canvas, scene.doc(), 100, 50, "s", true);
  // po: TW(p) + 4 + 6 = 16; (qq): TW((qq)) + 6 = 30.
  test::ExpectTexts(canvas, {{"=", 116, 50, FontRole::Main},
                             {"=", 152, 50, FontRole::Main},
                             {"s", 158, 50, FontRole::Main},
                             {"1", 164, 56, FontRole::Small}});
}

TEST_F(Lines, CoincidentLinesAreTheEarlierLinesAndEveryTraceLineWithTheSamePlan) {
  const TLineRec& p = Add("p", 0, 0, 1, 1);
  Add("q", 3, 3, -2, -2);
  Add("r", 0, 0.5L, 1, 1);
  AddTrace("p&a", 1, 1, 1, 1);
  AddTrace("p&b", 1, 0, 1, 1);
  const auto forQ = CoincidentLines(scene.doc(), scene.doc().Lines[2]);
  ASSERT_EQ(forQ.size(), 2u);
  EXPECT_EQ(forQ[0]->Name.View(), "p");
  EXPECT_EQ(forQ[1]->Name.View(), "p&a");
  // The first line lists only the trace line; the trace line lists both lines.
  const auto forP = CoincidentLines(scene.doc(), p);
  ASSERT_EQ(forP.size(), 1u);
  EXPECT_EQ(forP[0]->Name.View(), "p&a");
  EXPECT_EQ(CoincidentLines(scene.doc(), scene.doc().TraceLines[1]).size(), 2u);
}

TEST_F(Lines, ATraceLineLabelMovesPastEachCoincidentLineByTheWidthOfP) {
  Add("abc", 1, 1, 1, 1);
  AddTrace("p&a", 0, 0, 2, 2);
  DrawLineLabel(canvas, scene.doc(), 100, 50, "p&a", false);
  test::ExpectTexts(canvas, {{"=", 116, 50, FontRole::Main},
                             {"p", 122, 50, FontRole::Main},
                             {"α", 129, 50, FontRole::Symbol}});
}

TEST_F(Lines, MoreThanFiftyCoincidentLinesAreCutToFifty) {
  for (int i = 0; i < 50; ++i) Add("l" + std::to_string(i), i, i, 1, 1);
  for (int i = 0; i < 50; ++i) AddTrace("p&t" + std::to_string(i), -i, -i, 1, 1);
  const TLineRec& last = scene.doc().TraceLines[50];
  EXPECT_EQ(CoincidentLines(scene.doc(), last).size(), 50u);
  DrawLineLabel(canvas, scene.doc(), 0, 0, last.Name.View(), false);
  EXPECT_EQ(test::TextsOf(canvas, "=").size(), 50u);
}

TEST_F(Lines, TheGroundPlanOfAPerpendicularLineIsADotInARingWithTheLabelAboveRight) {
  // Base (1, 1): pixel (430, 270).
  // The line is handed back: the program tells the user of it.
  EXPECT_TRUE(DrawLine(canvas, scene.doc(), scene.view, Add("k", 1, 1, 0, 0, -2), true));
  const auto black = test::PixelsOf(canvas, kBlack);
  ASSERT_GE(black.size(), 16u);
  EXPECT_LE(black.size(), 32u);
  // A dot in a ring about the point; between them, where the arms of the
  // cross of a point there lie, it stays free.
  EXPECT_EQ(canvas.Pixel(430, 270), kBlack);
  for (const auto& [x, y] : black) {
    const int d = std::max(std::abs(x - 430), std::abs(y - 270));
    EXPECT_TRUE(d == 0 || d == 3 || d == 4) << x << "," << y;
  }
  for (int d = 1; d <= 3; ++d) {
    for (const auto& [x, y] :
         {std::pair{430 + d, 270}, {430 - d, 270}, {430, 270 + d}, {430, 270 - d}})
      EXPECT_EQ(canvas.Pixel(x, y), kWhite) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{434, 270}, {426, 270}, {430, 266}, {430, 274}})
    EXPECT_EQ(canvas.Pixel(x, y), kBlack) << x << "," << y;
  test::ExpectTexts(canvas, {{"k", 436, 255, FontRole::Main}, {"1", 442, 261, FontRole::Small}});
  // A second line through the same point is labelled after the first.
  canvas.texts.clear();
  DrawLine(canvas, scene.doc(), scene.view, Add("m", 1, 1, 0, 0, 1), true);
  test::ExpectTexts(canvas, {{"=", 445, 255, FontRole::Main},
                             {"m", 451, 255, FontRole::Main},
                             {"1", 457, 261, FontRole::Small}});
  // A bold one is drawn with the wide pen.
  test::RecordingCanvas bold(800, 480);
  Add("n", 2, 2, 0, 0, 1).Style = kStyleBold;
  DrawLine(bold, scene.doc(), scene.view, scene.doc().Lines[3], true);
  EXPECT_GT(test::PixelsOf(bold, kBlack).size(), black.size());
}

TEST_F(Lines, APerpendicularLineSharesItsRowOnlyWithPerpendicularLines) {
  Add("k", 1, 1, 0, 0, 1);
  // A sloping line through the same ground point does not coincide with it.
  EXPECT_TRUE(CoincidentLines(scene.doc(), Add("a", 0, 0, 1, 1)).empty());
  const TLineRec& m = Add("m", 1, 1, 0, 0, -1);
  const auto row = CoincidentLines(scene.doc(), m);
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0]->Name.View(), "k");
}

// The row of a line holds exactly the earlier lines that the kernel's
// tolerances give the same ground plan, also for directions at the edge of
// the angle tolerance and of every length.
TEST_F(Lines, CoincidentLinesAreTheKernelsSameGroundPlansAtTheEdgeOfTheTolerance) {
  std::mt19937 random(16);
  std::uniform_real_distribution<double> turn(-2 * kAngleTolerance, 2 * kAngleTolerance);
  std::uniform_real_distribution<double> exponent(-6, 6), along(-5, 5);
  const auto samePlan = [](const TLineRec& line, const TLineRec& q) {
    const Vec3 d{line.Dir.X, line.Dir.Y, 0}, e{q.Dir.X, q.Dir.Y, 0};
    if ((d.x == 0 && d.y == 0) != (e.x == 0 && e.y == 0)) return false;
    return PlanParallelVec(d, e) && WithinTolerance(DistanceToLine(
                                        {q.Base.X, q.Base.Y, 0}, {line.Base.X, line.Base.Y, 0}, d));
  };
  // After the random headings, the directions where the angle of a ground
  // plan wraps round (horizontal) and a vertical one.
  constexpr std::array<long double, 3> kEdges{0, std::numbers::pi_v<long double>,
                                              std::numbers::pi_v<long double> / 2};
  int parallel = 0, apart = 0;
  for (int round = 0; round < 23; ++round) {
    scene.doc().Lines.Clear();
    const long double heading = round < 20 ? along(random) : kEdges[round - 20];
    for (int i = 0; i < 50; ++i) {
      // Base points on one line through the origin, directions turned a
      // little from it and scaled by up to a million either way.
      const long double t = heading + turn(random), scale = std::pow(10.0L, exponent(random));
      const long double s = along(random);
      Add("a" + std::to_string(i), s * std::cos(heading), s * std::sin(heading),
          scale * std::cos(t), scale * std::sin(t));
    }
    const Document& doc = scene.doc();
    for (int i = 1; i <= doc.LineCount(); ++i) {
      std::vector<const TLineRec*> expected;
      for (int j = 1; j < i; ++j)
        if (samePlan(doc.Lines[i], doc.Lines[j])) expected.push_back(&doc.Lines[j]);
      EXPECT_EQ(CoincidentLines(doc, doc.Lines[i]), expected) << "round " << round << " line " << i;
      parallel += static_cast<int>(expected.size());
      apart += i - 1 - static_cast<int>(expected.size());
    }
  }
  // Both outcomes occur often, so the edge is really tried.
  EXPECT_GT(parallel, 1000);
  EXPECT_GT(apart, 1000);
}

}  // namespace
}  // namespace tekra
