#include "program/redraw.h"

#include <gtest/gtest.h>

#include "../drawing/object_test_support.h"
#include "drawing/view3d.h"
#include "program/main_commands.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"
#include "support/screens.h"

namespace tekra {
namespace {

class DrawingWindow : public ::testing::Test {
 protected:
  Program program;
  test::RecordingCanvas canvas{799, 481};

  void SetUp() override {
    program.view.ViewWidth = 799;
    program.view.ViewHeight = 481;
    ResetView(canvas, program, true, true);
  }
  bool Silver(int x, int y) const { return canvas.Pixel(x, y) == kSilver; }
};

TEST_F(DrawingWindow, StartsWithTheOriginAtTheCentreAndTicksEvery30Pixels) {
  const ViewState& v = program.view;
  EXPECT_EQ(v.CentreX, 399);
  EXPECT_EQ(v.CentreY, 240);
  EXPECT_EQ(v.Unit, 30);
  // The axes span the window; their end pixels (at the far edges) are left out.
  EXPECT_TRUE(Silver(0, 240));
  EXPECT_TRUE(Silver(798, 240));
  EXPECT_TRUE(Silver(399, 0));
  EXPECT_TRUE(Silver(399, 480));
  // A vertical tick reaches from 2 above the axis to 2 below it (the end
  // pixel at +3 excluded); none lies between two ticks.
  for (int k = -13; k <= 13; ++k) {
    const int x = 399 + 30 * k;
    if (k == 0) continue;
    EXPECT_TRUE(Silver(x, 238) && Silver(x, 242)) << x;
    EXPECT_FALSE(Silver(x, 237) || Silver(x, 243)) << x;
    EXPECT_FALSE(Silver(x + 15, 238)) << x;
  }
  for (int k = -8; k <= 8; ++k) {
    const int y = 240 + 30 * k;
    if (k == 0) continue;
    EXPECT_TRUE(Silver(397, y) && Silver(401, y)) << y;
    EXPECT_FALSE(Silver(396, y) || Silver(402, y)) << y;
  }
  // Labels 10 pixels from the right and 16 from the bottom.
  ASSERT_GE(canvas.texts.size(), 2u);
  const auto& x = canvas.texts[canvas.texts.size() - 2];
  const auto& y = canvas.texts.back();
  EXPECT_EQ(x.text, "x");
  EXPECT_EQ(x.x, 789);
  EXPECT_EQ(x.y, 241);
  EXPECT_EQ(y.text, "y");
  EXPECT_EQ(y.x, 403);
  EXPECT_EQ(y.y, 465);
  EXPECT_EQ(x.colour, kSilver);
}

TEST_F(DrawingWindow, RedrawsRecordWhetherObjectsWereDrawnInColour) {
  test::AddPoint(program.doc(), "A");
  test::AddLine(program.doc(), "a", true);
  RedrawAll(canvas, program, kWhite, true);
  EXPECT_EQ(program.doc().Points[1].Shown, 0);
  EXPECT_EQ(program.doc().Lines[1].Shown, 0);
  EXPECT_EQ(program.view.AxisColour, kWhite);
  RedrawAll(canvas, program, kWhite, false);  // axes hidden, objects in colour
  EXPECT_EQ(program.doc().Points[1].Shown, 1);
  EXPECT_EQ(program.doc().TracePoints[1].Shown, 1);
}

TEST_F(DrawingWindow, ANewCentreMovesTheCross) {
  program.view.clickMode = ClickMode::NewCentre;
  EXPECT_EQ(ClickInDrawing(canvas, program, 100, 50), ClickResult::Redrawn);
  EXPECT_EQ(program.view.CentreX, 100);
  EXPECT_EQ(program.view.CentreY, 50);
  EXPECT_EQ(program.view.clickMode, ClickMode::None);
  EXPECT_TRUE(Silver(130, 48));   // a tick right of the new centre
  EXPECT_FALSE(Silver(399, 10));  // the old vertical axis is gone
}

TEST_F(DrawingWindow, AClickPlacesThePreparedPointWithFourDecimals) {
  Document& doc = program.doc();
  test::AddPoint(doc, "A");
  program.placement = Placement{test::MakePoint("B", 0, 0, 2), std::nullopt, "B"};
  SetCursorPoint(program.view, program.placement->point, Real48(), Real48(), Real48(), Real48());
  program.view.clickMode = ClickMode::PlacePoint;
  program.view.Unit = 7;  // so that the world position has many decimals
  EXPECT_EQ(ClickInDrawing(canvas, program, 399 + 10, 240 - 1), ClickResult::PointPlaced);
  ASSERT_EQ(doc.PointCount(), 2);
  EXPECT_EQ(doc.Points[2].X.Value(), ToReal48(Round(ToReal48(10.0L / 7) * 10000) * 0.0001L));
  EXPECT_NEAR(static_cast<double>(doc.Points[2].X.Value()), 1.4286, 1e-9);
  EXPECT_NEAR(static_cast<double>(doc.Points[2].Y.Value()), -0.1429, 1e-9);
  EXPECT_EQ(doc.Points[2].Z.Value(), 2.0L);
  EXPECT_EQ(doc.Points[2].Name.View(), "B");
  EXPECT_EQ(doc.Points[1].Name.View(), "A");
}

// The click stores the point the dialog prepared, after what was added
// since, and leaves those alone.
TEST_F(DrawingWindow, AClickStoresThePreparedPointAfterThoseAddedSince) {
  Document& doc = program.doc();
  program.placement = Placement{test::MakePoint("B", 0, 0, 0), std::nullopt, "B"};
  SetCursorPoint(program.view, program.placement->point, Real48(), Real48(), Real48(), Real48());
  program.view.clickMode = ClickMode::PlacePoint;
  doc.Points.Append() = test::MakePoint("C", 5, 5, 5);
  ClickInDrawing(canvas, program, 399, 240);
  ASSERT_EQ(doc.PointCount(), 2);
  EXPECT_EQ(doc.Points[1].Name.View(), "C");
  EXPECT_EQ(doc.Points[1].X.Value(), 5.0L);
  EXPECT_EQ(doc.Points[2].Name.View(), "B");
  EXPECT_EQ(doc.Points[2].X.Value(), 0.0L);
}

TEST_F(DrawingWindow, ChoosingASideTakesThePlusSideOnThePerpendicular) {
  Document& doc = program.doc();
  TSegmentRec s{};
  s.A = test::MakePoint("A", 1, 1, 0);
  s.B = test::MakePoint("B", 0, 0, 0);
  SetSegmentNames(s, "A", "B");

  struct Row {
    int px, py;
    long double x;
  } rows[] = {
      {399 + 30, 240 + 200, 3.0L},  // on the perpendicular through A: plus side
      {399 + 60, 240, 3.0L},        // beyond A along the direction
      {399, 240, -1.0L},            // before A
  };
  for (const Row& r : rows) {
    ClearTables(doc);
    program.placement = Placement{s.B, s, "B"};
    SetCursorPoint(program.view, s.B, Real48(1.0L), Real48(0.0L), Real48(2.0L), Real48(0.0L));
    program.view.clickMode = ClickMode::ChooseSide;
    ASSERT_EQ(ClickInDrawing(canvas, program, r.px, r.py), ClickResult::PointPlaced) << r.px;
    ASSERT_EQ(doc.PointCount(), 1);
    ASSERT_EQ(doc.SegmentCount(), 1);
    EXPECT_EQ(doc.Points[1].X.Value(), r.x) << r.px;
    EXPECT_EQ(doc.Points[1].Y.Value(), 1.0L) << r.px;
    EXPECT_EQ(doc.Segments[1].B.X.Value(), r.x) << r.px;
    EXPECT_EQ(doc.ActionLog.Text(), "$A B$B$");
  }
}

TEST_F(DrawingWindow, AClickWithNoModeDoesNothingButResetsTheMode) {
  program.view.clickMode = ClickMode::None;
  EXPECT_EQ(ClickInDrawing(canvas, program, 10, 10), ClickResult::Nothing);
  program.view.clickMode = ClickMode::PlacePoint;  // nothing prepared
  EXPECT_EQ(ClickInDrawing(canvas, program, 10, 10), ClickResult::Nothing);
  EXPECT_EQ(program.view.clickMode, ClickMode::None);
}

TEST(View3D, AxesLeaveFromTheOrigin) {
  Program program;
  test::RecordingCanvas canvas(371, 300);
  program.view3d.ClientWidth = 371;
  program.view3d.ClientHeight = 300;
  Redraw3D(canvas, program, true);
  const View3DState& v3 = program.view3d;
  EXPECT_EQ(v3.Origin3DX, 165);
  EXPECT_EQ(v3.Origin3DY, 170);
  EXPECT_NEAR(static_cast<double>(v3.ObliqueX.Value()), -0.35355339, 1e-8);
  EXPECT_EQ(canvas.Pixel(370, 170), kSilver);  // x axis to the right edge
  EXPECT_EQ(canvas.Pixel(165, 0), kWhite);     // z axis: end pixel left out
  EXPECT_EQ(canvas.Pixel(165, 1), kSilver);
  EXPECT_EQ(canvas.Pixel(165 - 129, 170 + 129), kSilver);  // y axis to the bottom edge
  EXPECT_EQ(SpaceToScreen(v3, 30, 1, 0, 0), std::make_pair(195, 170));
  EXPECT_EQ(SpaceToScreen(v3, 30, 0, 0, 1), std::make_pair(165, 140));
}

// The full redraws of a drawing window of 800 x 480 pixels (origin at
// (400, 240), unit 30) and of the 3D view, with the messages they give.
class Redraw : public ::testing::Test {
 protected:
  Program program;
  test::RecordingCanvas canvas{800, 480};
  RecordingMessages messages;

  void SetUp() override {
    ViewState& v = program.view;
    v.ViewWidth = 800;
    v.ViewHeight = 480;
    v.CentreX = 400;
    v.CentreY = 240;
    program.messages = &messages;
    program.view3d.ClientWidth = 371;
    program.view3d.ClientHeight = 300;
  }
  Document& doc() { return program.doc(); }
  TLineRec& Add(const std::string& name, long double bx, long double by, long double dx,
                long double dy, long double dz = 0) {
    TLineRec& l = program.doc().Lines.Append();
    l = test::MakeLine(name, test::MakePoint("A", bx, by, 0), dx, dy, dz, "+");
    return l;
  }
};

TEST_F(Redraw, APerpendicularLineIsToldOnceAndItsGroundPlanIsAPoint) {
  Add("s&a", 1, 1, 0, 0, 1);
  RedrawAll(canvas, program, kSilver, true);
  RedrawAll(canvas, program, kWhite, false);  // the paint after the box closed
  RedrawAll(canvas, program, kSilver, true);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, RecordingMessages::Shown::Information);
  EXPECT_EQ(messages.shown[0].text, "Přímka sα je kolmá k průmětně, její průmět je bod.");
  // The 3D view shows the same ground plan; no second message for it.
  Redraw3D(canvas, program, true);
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(Redraw, AZeroDirectionIsReportedAgainOnlyForAnotherOrAChangedLine) {
  Add("k", 1, 1, 0, 0, 1);
  RedrawAll(canvas, program, kSilver, true);
  Add("m", 2, 2, 0, 0, -1);
  RedrawAll(canvas, program, kSilver, true);
  EXPECT_EQ(messages.Texts().size(), 2u);
  // k removed and the same line made again: it is a new line to the user.
  program.doc().Lines.RemoveAt(1);
  RedrawAll(canvas, program, kSilver, true);
  EXPECT_EQ(messages.Texts().size(), 2u);
  Add("k", 1, 1, 0, 0, 1);
  RedrawAll(canvas, program, kSilver, true);
  EXPECT_EQ(messages.Texts().size(), 3u);
  // m moved elsewhere, still perpendicular to the plane.
  program.doc().Lines[1].Base.X = Real48(3.0L);
  RedrawAll(canvas, program, kSilver, true);
  EXPECT_EQ(messages.Texts().size(), 4u);
  RedrawAll(canvas, program, kSilver, true);
  EXPECT_EQ(messages.Texts().size(), 4u);
}

// A box that runs a paint while it is open, as a real message box may.
class PaintingMessages : public RecordingMessages {
 public:
  Program* program = nullptr;
  test::RecordingCanvas* canvas = nullptr;
  void Information(const std::string& text) override {
    RecordingMessages::Information(text);
    if (shown.size() < 5) RedrawAll(*canvas, *program, kSilver, true);
  }
};

TEST_F(Redraw, APaintWhileTheBoxIsOpenDoesNotShowItAgain) {
  PaintingMessages painting;
  painting.program = &program;
  painting.canvas = &canvas;
  program.messages = &painting;
  Add("k", 1, 1, 0, 0, 1);
  RedrawAll(canvas, program, kSilver, true);
  EXPECT_EQ(painting.shown.size(), 1u);
}

TEST_F(Redraw, AWhiteEraseRemovesEverythingAndMarksEveryRecordNotShown) {
  test::AddEveryKind(doc());
  RedrawAll(canvas, program, kSilver, true);
  EXPECT_GT(canvas.Count(kBlack), 1000);
  EXPECT_GT(canvas.Count(kTeal), 20);
  EXPECT_GT(canvas.Count(kRed), 20);
  const std::size_t before = canvas.texts.size();
  RedrawAll(canvas, program, kWhite, true);
  EXPECT_EQ(canvas.Count(kWhite), 800 * 480);
  for (std::size_t i = before; i < canvas.texts.size(); ++i)
    EXPECT_EQ(canvas.texts[i].colour, kWhite) << canvas.texts[i].text;
  EXPECT_EQ(canvas.texts.size() - before, before);  // the same labels again
  const Document& d = doc();
  for (int i = 1; i <= d.LineCount(); ++i) EXPECT_EQ(d.Lines[i].Shown, 0);
  for (int i = 1; i <= d.TraceLineCount(); ++i) EXPECT_EQ(d.TraceLines[i].Shown, 0);
  for (int i = 1; i <= d.CircleCount(); ++i) EXPECT_EQ(d.Circles[i].Shown, 0);
  for (int i = 1; i <= d.ArcCount(); ++i) EXPECT_EQ(d.Arcs[i].Shown, 0);
  for (int i = 1; i <= d.SegmentCount(); ++i) EXPECT_EQ(d.Segments[i].Shown, 0);
  for (int i = 1; i <= d.PointCount(); ++i) EXPECT_EQ(d.Points[i].Shown, 0);
  for (int i = 1; i <= d.TracePointCount(); ++i) EXPECT_EQ(d.TracePoints[i].Shown, 0);

  RedrawAll(canvas, program, kWhite, false);   // axes hidden, objects in colour
  EXPECT_EQ(canvas.Count(kSilver) > 0, true);  // the construction objects
  for (int i = 1; i <= d.PointCount(); ++i) EXPECT_EQ(d.Points[i].Shown, 1);
  for (int i = 1; i <= d.ArcCount(); ++i) EXPECT_EQ(d.Arcs[i].Shown, 1);
}

TEST_F(Redraw, ErasingAfterTheDrawingWindowTurnsTheWholeViewWhite) {
  test::AddEveryKind(doc());
  RedrawAll(canvas, program, kSilver, true);
  test::RecordingCanvas view(371, 300);
  Redraw3D(view, program, true);
  EXPECT_GT(view.Count(kBlue), 100);
  EXPECT_GT(view.Count(kBlack), 100);
  EXPECT_GT(view.Count(kTeal), 10);
  const std::size_t before = view.texts.size();

  RedrawAll(canvas, program, kWhite, true);
  Redraw3D(view, program, true);
  EXPECT_EQ(view.Count(kWhite), 371 * 300);
  for (std::size_t i = before; i < view.texts.size(); ++i)
    EXPECT_EQ(view.texts[i].colour, kWhite) << view.texts[i].text;
  for (int i = 1; i <= doc().PointCount(); ++i) EXPECT_EQ(doc().Points[i].Shown, 0);
  for (int i = 1; i <= doc().LineCount(); ++i) EXPECT_EQ(doc().Lines[i].Shown, 0);

  // Without erase (axes switched off) the objects come back in colour.
  Redraw3D(view, program, false);
  EXPECT_GT(view.Count(kBlue), 100);
  for (int i = 1; i <= doc().SegmentCount(); ++i) EXPECT_EQ(doc().Segments[i].Shown, 1);
}

TEST_F(Redraw, PrintingDrawsTheAxesWithoutLabelsEvenWhenHiddenOnScreen) {
  program.commands.SetAxesShown(false);
  doc().Points.Append() = test::MakePoint(" ", 1, 1, 0);
  doc().Points[1].Shown = 0;  // last erased
  PrintAll(canvas, program, kSilver, true);
  EXPECT_EQ(doc().Points[1].Shown, 1);
  EXPECT_EQ(canvas.Pixel(400 + 30, 238), kSilver);
  EXPECT_EQ(canvas.Pixel(10, 240), kSilver);
  EXPECT_TRUE(canvas.texts.empty());  // no "x", no "y" (and the point is nameless)
  EXPECT_EQ(program.view.AxisColour, kSilver);
}

// Every line is remembered before the first box: a paint that a box lets run
// tells nothing again, and the boxes come one after the other.
TEST_F(Redraw, TwoPerpendicularLinesAreEachToldOnceWhileTheBoxesLetPaintsRun) {
  PaintingMessages painting;
  painting.program = &program;
  painting.canvas = &canvas;
  program.messages = &painting;
  Add("k", 1, 1, 0, 0, 1);
  Add("m", 2, 2, 0, 0, -1);
  RedrawAll(canvas, program, kSilver, true);
  Redraw3D(canvas, program, true);
  EXPECT_EQ(painting.Texts(),
            (std::vector<std::string>{"Přímka k je kolmá k průmětně, její průmět je bod.",
                                      "Přímka m je kolmá k průmětně, její průmět je bod."}));
}

TEST_F(Redraw, ThePrintedPageTellsOfAPerpendicularLineOnlyOnce) {
  Add("k", 1, 1, 0, 0, 1);
  PrintAll(canvas, program, kSilver, true);
  RedrawAll(canvas, program, kSilver, true);
  PrintAll(canvas, program, kSilver, true);
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>{"Přímka k je kolmá k průmětně, její průmět je bod."});
}

// The zoom commands change the unit; the page is printed at the unit they
// left, and a redraw leaves no change of the unit pending.
TEST_F(Redraw, ThePageIsPrintedAtTheUnitTheZoomCommandsSet) {
  test::Screens screens{program};
  screens.Show(EnlargeUnit(program));
  EXPECT_EQ(program.view.Unit, 40);
  EXPECT_EQ(program.view.ZoomStep, 0);
  test::RecordingCanvas page(800, 480);
  PrintAll(page, program, kSilver, true);
  EXPECT_EQ(program.view.Unit, 40);
  EXPECT_EQ(program.view.ZoomStep, 0);
  EXPECT_EQ(page.Pixel(400 + 40, 238), kSilver);
  EXPECT_EQ(page.Pixel(400 + 30, 238), kWhite);
}

}  // namespace
}  // namespace tekra
