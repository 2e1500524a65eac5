// "Zobrazit vše" and the view the mouse moves: every object brought into the
// drawing window, the world point under the cursor kept by the wheel, the
// limits of the unit.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "drawing/extent.h"
#include "program/create_circle.h"
#include "program/create_line.h"
#include "program/create_plane.h"
#include "program/create_point.h"
#include "program/create_segment.h"
#include "program/main_commands.h"
#include "support/fixtures.h"
#include "support/screens.h"

namespace tekra {
namespace {

using test::MakePoint;

void Point(Program& program, const std::string& name, long double x, long double y, long double z) {
  PointRequest r;
  r.name = name;
  r.x = x;
  r.y = y;
  r.z = z;
  ASSERT_EQ(CreatePoint(program, r).refused, std::nullopt) << name;
}

// An arc of the given radius around (cx, cy) from the angle a to the angle
// b (radians, y downwards as on the screen), as a rotation stores it.
TArcRec MakeArc(long double cx, long double cy, long double r, long double a, long double b) {
  TArcRec arc{};
  arc.Centre = MakePoint("S", cx, cy, 0);
  arc.Start = MakePoint("", cx + r * std::cos(a), cy + r * std::sin(a), 0);
  arc.End = MakePoint("", cx + r * std::cos(b), cy + r * std::sin(b), 0);
  arc.Radius = Real48(r);
  arc.Shown = 1;
  return arc;
}

// The pixels that show where each object is, computed from the records:
// points, trace points, segment ends, the base and trace points of lines
// and plane traces, the planes' base points, the four ends of the axes of
// circles and ellipses, and points along each arc's shorter way.
std::vector<std::pair<std::string, std::pair<int, int>>> ObjectPixels(const Program& program) {
  const Document& doc = *program.document;
  const ViewState& v = program.view;
  std::vector<std::pair<std::string, std::pair<int, int>>> out;
  const auto add = [&](const std::string& what, long double x, long double y) {
    out.emplace_back(what, WorldToScreen(v, x, y));
  };
  const auto addPoint = [&](const std::string& what, const TPointRec& p) { add(what, p.X, p.Y); };
  for (int i = 1; i <= doc.PointCount(); ++i) addPoint("point", doc.Points[i]);
  for (int i = 1; i <= doc.TracePointCount(); ++i) addPoint("trace point", doc.TracePoints[i]);
  for (int i = 1; i <= doc.SegmentCount(); ++i) {
    addPoint("segment end", doc.Segments[i].A);
    addPoint("segment end", doc.Segments[i].B);
  }
  for (int i = 1; i <= doc.LineCount(); ++i) {
    addPoint("line base", doc.Lines[i].Base);
    if (doc.Lines[i].Trace.Name != kNoTrace) addPoint("line trace", doc.Lines[i].Trace);
  }
  for (int i = 1; i <= doc.TraceLineCount(); ++i) addPoint("plane trace", doc.TraceLines[i].Base);
  for (int i = 1; i <= doc.PlaneCount(); ++i) addPoint("plane base", doc.Planes[i].Base);
  for (int i = 1; i <= doc.CircleCount(); ++i) {
    const TCircleRec& c = doc.Circles[i];
    for (const int sign : {-1, 1}) {
      add("circle", c.Centre.X + sign * c.R1.Value(), c.Centre.Y);
      add("circle", c.Centre.X, c.Centre.Y + sign * c.R2.Value());
    }
  }
  for (int i = 1; i <= doc.ArcCount(); ++i) {
    const TArcRec& a = doc.Arcs[i];
    const long double a0 = std::atan2(a.Start.Y - a.Centre.Y, a.Start.X - a.Centre.X);
    long double d = std::atan2(a.End.Y - a.Centre.Y, a.End.X - a.Centre.X) - a0;
    if (d > std::numbers::pi_v<long double>) d -= 2 * std::numbers::pi_v<long double>;
    if (d < -std::numbers::pi_v<long double>) d += 2 * std::numbers::pi_v<long double>;
    for (int k = 0; k <= 40; ++k) {
      const long double t = a0 + d * k / 40;
      add("arc", a.Centre.X + a.Radius * std::cos(t), a.Centre.Y + a.Radius * std::sin(t));
    }
  }
  return out;
}

bool Inside(const ViewState& v, std::pair<int, int> p) {
  return p.first >= 0 && p.second >= 0 && p.first < v.ViewWidth && p.second < v.ViewHeight;
}

int CountOutside(const Program& program) {
  int n = 0;
  for (const auto& [what, pixel] : ObjectPixels(program)) n += !Inside(program.view, pixel);
  return n;
}

// Drawings whose objects lie far outside the window at the base view, made
// through the creations as the dialogs make them.
struct FarDrawing {
  const char* name;
  void (*build)(Program&);
};

const FarDrawing kFarDrawings[] = {
    {"points far apart",
     [](Program& p) {
       Point(p, "A", -25, 15, 0);
       Point(p, "B", 30, -15, 2);
     }},
    // Labels hang below and to the right of their points: these two reach
    // the bottom and the right edge.
    {"a column of points",
     [](Program& p) {
       Point(p, "A", -3, -10, 0);
       Point(p, "B", 3, 10, 1.25L);
     }},
    {"a row of points",
     [](Program& p) {
       Point(p, "A", -20, 0, 0);
       Point(p, "B", 25, 0, 1.25L);
     }},
    {"a line whose trace point lies far away",
     [](Program& p) {
       Point(p, "A", 4, 3, 2);
       Point(p, "B", 5, 4, 1.9L);
       LineRequest r;
       r.first = "A";
       r.second = "B";
       r.name = "p";
       ASSERT_EQ(CreateLine(p, r).refused, std::nullopt);
     }},
    {"a plane of large intercepts",
     [](Program& p) {
       PlaneRequest r;
       r.mode = PlaneMode::Intercepts;
       r.name = "a";
       r.first = "60";
       r.second = "40";
       r.third = "50";
       ASSERT_EQ(CreatePlane(p, r).refused, std::nullopt);
     }},
    {"a segment and a large circle",
     [](Program& p) {
       Point(p, "A", 20, 10, 0);
       Point(p, "B", 28, -12, 3);
       SegmentRequest s;
       s.first = "A";
       s.second = "B";
       ASSERT_EQ(CreateSegment(p, s).refused, std::nullopt);
       CircleRequest c;
       c.mode = CircleMode::CentreAndRadius;
       c.name = "k";
       c.first = "A";
       c.second = "12";
       ASSERT_EQ(CreateCircle(p, c).refused, std::nullopt);
     }},
    {"an ellipse and an arc",
     [](Program& p) {
       Point(p, "S", -25, -10, 0);
       CircleRequest c;
       c.mode = CircleMode::Ellipse;
       c.name = "e";
       c.first = "S";
       c.second = "12";
       c.third = "5";
       ASSERT_EQ(CreateCircle(p, c).refused, std::nullopt);
       p.doc().Arcs.Append() = MakeArc(20, 12, 8, -0.8L, 0.8L);
     }},
};

TEST(ShowEverything, BringsEveryObjectOfAFarDrawingIntoTheWindow) {
  for (const FarDrawing& d : kFarDrawings) {
    SCOPED_TRACE(d.name);
    Program program;
    test::Screens screens(program);
    d.build(program);
    ASSERT_GT(CountOutside(program), 0) << "the drawing lies in the window already";

    const ViewState old = program.view;
    const ScreenWork work = ShowEverything(program);
    screens.Show(work);
    for (const auto& [what, pixel] : ObjectPixels(program))
      EXPECT_TRUE(Inside(program.view, pixel))
          << what << " at " << pixel.first << ", " << pixel.second << " (unit " << program.view.Unit
          << ")";
    EXPECT_GE(program.view.Unit, kSmallestUnit);
    EXPECT_LE(program.view.Unit, kLargestUnit);
    // The old picture erased in both windows, the new view drawn over it:
    // the unit changes the 3D view too.
    ASSERT_TRUE(work.eraseAt.has_value());
    EXPECT_EQ(work.eraseAt->Unit, old.Unit);
    EXPECT_EQ(work.eraseAt->CentreX, old.CentreX);
    EXPECT_TRUE(work.eraseSpace);
    ASSERT_TRUE(work.over.has_value());
    EXPECT_TRUE(work.over->space);
    // The labels of the points and curves are written inside the window too
    // (the axes' and lines' labels follow the axes and lines).
    screens.Repaint();
    const Document& doc = program.doc();
    for (const auto& t : screens.drawing.texts) {
      bool lineLabel = t.text == "x" || t.text == "y";
      for (int i = 1; i <= doc.LineCount(); ++i) lineLabel |= doc.Lines[i].Name.Utf8() == t.text;
      for (int i = 1; i <= doc.TraceLineCount(); ++i)
        lineLabel |= doc.TraceLines[i].Name.Utf8().ends_with(t.text);
      if (lineLabel) continue;
      EXPECT_GE(t.x, 0) << t.text;
      EXPECT_GE(t.y, 0) << t.text;
      EXPECT_LE(t.x + screens.drawing.TextWidth(t.text), 799) << t.text;
      EXPECT_LE(t.y + 13, 481) << t.text;
    }
  }
}

// Fitted tightly: one unit more would push an object out of what the
// margins leave, so the drawing fills the window.
TEST(ShowEverything, ChoosesTheLargestUnitThatFits) {
  Program program;
  test::Screens screens(program);
  Point(program, "A", -10, -5, 0);
  Point(program, "B", 10, 5, 0);
  screens.Show(ShowEverything(program));
  // 799 - 16 - 72 pixels across 20 units, 481 - 16 - 32 across 10.
  EXPECT_EQ(program.view.Unit, 35);
  const auto a = WorldToScreen(program.view, -10, -5);
  const auto b = WorldToScreen(program.view, 10, 5);
  EXPECT_EQ(b.first - a.first, 700);
  EXPECT_GE(a.first, 16);
  EXPECT_LE(b.first, 799 - 72);
  EXPECT_GE(a.second, 16);
  EXPECT_LE(b.second, 481 - 32);
}

// The middle of what the margins leave free: 16 + 711 / 2, 16 + 433 / 2.
void ExpectAtTheMiddle(std::pair<int, int> pixel) {
  EXPECT_NEAR(pixel.first, 371.5, 0.5);
  EXPECT_NEAR(pixel.second, 232.5, 0.5);
}

TEST(ShowEverything, AHugeDrawingStopsAtTheSmallestUnit) {
  Program program;
  test::Screens screens(program);
  Point(program, "A", -100000, 3, 0);
  Point(program, "B", 100000, -3, 0);
  program.view.Unit = 70;
  screens.Show(ShowEverything(program));
  EXPECT_EQ(program.view.Unit, kSmallestUnit);
  EXPECT_FALSE(program.commands.IsEnabled(Control::Zmensit));
  // The middle of the drawing at the middle of the window's free part.
  ExpectAtTheMiddle(WorldToScreen(program.view, 0, 0));
}

TEST(ShowEverything, ASinglePointGetsTheLargestUnit) {
  Program program;
  test::Screens screens(program);
  Point(program, "A", 500, -300, 4);
  screens.Show(ShowEverything(program));
  EXPECT_EQ(program.view.Unit, kLargestUnit);
  ExpectAtTheMiddle(WorldToScreen(program.view, 500, -300));
  EXPECT_TRUE(program.commands.IsEnabled(Control::Zmensit));
}

TEST(ShowEverything, AnEmptyDrawingGetsTheBaseCentreAndUnit) {
  Program program;
  test::Screens screens(program);
  screens.Show(ZoomAtCursor(program, 100, 50, 4));
  screens.Show(MoveCentreBy(program, 37, -12));
  ASSERT_NE(program.view.Unit, kBaseUnit);
  screens.Show(ShowEverything(program));
  EXPECT_EQ(program.view.Unit, kBaseUnit);
  EXPECT_EQ(program.view.CentreX, 799 / 2);
  EXPECT_EQ(program.view.CentreY, 481 / 2);
}

// The box of an arc holds the quadrant points it passes, not only its ends.
TEST(DrawingBox, AnArcReachesThePointsItPassesOnTheShorterWay) {
  struct Case {
    long double from, to;
    WorldBox box;
  };
  const long double s = std::sqrt(0.5L);
  const Case cases[] = {
      // From -45 to 45 degrees through the rightmost point.
      {-std::numbers::pi_v<long double> / 4,
       std::numbers::pi_v<long double> / 4,
       {10 * s, -10 * s, 10, 10 * s}},
      // From 45 to -45 degrees: the same shorter way, drawn backwards.
      {std::numbers::pi_v<long double> / 4,
       -std::numbers::pi_v<long double> / 4,
       {10 * s, -10 * s, 10, 10 * s}},
      // From 135 to 225 degrees through the leftmost point.
      {3 * std::numbers::pi_v<long double> / 4,
       5 * std::numbers::pi_v<long double> / 4,
       {-10, -10 * s, -10 * s, 10 * s}},
      // From 10 to 80 degrees: no quadrant point between the ends.
      {0.1745329L,
       1.3962634L,
       {10 * std::cos(1.3962634L), 10 * std::sin(0.1745329L), 10 * std::cos(0.1745329L),
        10 * std::sin(1.3962634L)}},
  };
  for (const Case& c : cases) {
    auto doc = NewDocument();
    doc->Arcs.Append() = MakeArc(0, 0, 10, c.from, c.to);
    const auto box = DrawingBox(*doc);
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->left, c.box.left, 1e-4) << c.from;
    EXPECT_NEAR(box->top, c.box.top, 1e-4) << c.from;
    EXPECT_NEAR(box->right, c.box.right, 1e-4) << c.from;
    EXPECT_NEAR(box->bottom, c.box.bottom, 1e-4) << c.from;
  }
  EXPECT_FALSE(DrawingBox(*NewDocument()).has_value());
}

// The wheel at a pixel: the unit steps by the zoom step within its limits,
// and the world point under the cursor stays at that pixel.
TEST(ZoomAtCursor, KeepsTheWorldPointUnderTheCursor) {
  struct Case {
    int unit, centreX, centreY;
    int px, py, notches;
    int unitAfter;  // the same unit: nothing to do
  };
  const Case cases[] = {
      {30, 399, 240, 100, 100, 1, 40},   {30, 399, 240, 700, 50, -1, 20},
      {30, 399, 240, 399, 240, 3, 60},   {30, 123, -45, 17, 463, 2, 50},
      {30, 399, 240, 0, 480, -5, 10},    {40, 399, 240, 798, 0, -7, 10},
      {295, -900, 88, 650, 400, 2, 300}, {300, 399, 240, 10, 10, 1, 300},
      {10, 399, 240, 200, 300, -1, 10},  {500, 399, 240, 250, 260, -1, 490},
      {500, 399, 240, 250, 260, 1, 500}, {37, 2000, -3000, 333, 111, 1, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "unit " << c.unit << " at " << c.px << ", " << c.py << " by " << c.notches);
    Program program;
    program.view.Unit = c.unit;
    program.view.CentreX = c.centreX;
    program.view.CentreY = c.centreY;
    const long double wx = static_cast<long double>(c.px - c.centreX) / c.unit;
    const long double wy = static_cast<long double>(c.py - c.centreY) / c.unit;
    const ScreenWork work = ZoomAtCursor(program, c.px, c.py, c.notches);
    EXPECT_EQ(program.view.Unit, c.unitAfter);
    EXPECT_EQ(WorldToScreen(program.view, wx, wy), std::make_pair(c.px, c.py));
    if (c.unitAfter == c.unit) {
      EXPECT_FALSE(PaintsOver(work));
      EXPECT_EQ(program.view.CentreX, c.centreX);
      continue;
    }
    ASSERT_TRUE(work.eraseAt.has_value());
    EXPECT_EQ(work.eraseAt->Unit, c.unit);
    EXPECT_TRUE(work.over.has_value() && work.over->space);
    // The picture is scaled about the cursor: a point three units to its
    // right lies three new units to the right of it.
    EXPECT_NEAR(WorldToScreen(program.view, wx + 3, wy).first, c.px + 3 * c.unitAfter, 1);
    EXPECT_EQ(program.commands.IsEnabled(Control::Zmensit), c.unitAfter > kSmallestUnit);
  }
}

TEST(ZoomAtCursor, WheelingInAndOutDrawsWithTheProgramKeepingItsRules) {
  Program program;
  test::Screens screens(program);
  test::FillWithDrawableObjects(program.doc());
  for (const int notches : {1, 1, 2, -1, -3, -2, 5, -30, 40})
    screens.Show(ZoomAtCursor(program, 250, 170, notches));
  EXPECT_EQ(program.view.Unit, kLargestUnit);
}

TEST(MoveCentreBy, MovesTheDrawingOnlyByTheDraggedPixels) {
  Program program;
  test::Screens screens(program);
  Point(program, "A", 2, 1, 0);
  const auto before = WorldToScreen(program.view, 2, 1);
  const ScreenWork work = MoveCentreBy(program, -45, 17);
  screens.Show(work);
  EXPECT_EQ(WorldToScreen(program.view, 2, 1),
            std::make_pair(before.first - 45, before.second + 17));
  EXPECT_EQ(program.view.Unit, kBaseUnit);
  // The 3D view does not depend on the centre.
  EXPECT_FALSE(work.eraseSpace);
  ASSERT_TRUE(work.over.has_value());
  EXPECT_FALSE(work.over->space);
  EXPECT_FALSE(PaintsOver(MoveCentreBy(program, 0, 0)));
}

}  // namespace
}  // namespace tekra
