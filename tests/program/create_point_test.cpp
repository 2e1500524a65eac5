/*
 * Tests point creation through CreatePoint in each PointMode: by coordinates, on a line or
 * segment, in a plane, as a segment midpoint and by a cursor click. A Fixture holds the Program
 * and stores lines, segments and planes directly. It passes every result through Take, which
 * records the window changes and runs the sound check. Accepted points are checked for
 * coordinates, style, log, redraw request, offered letter and enabled controls, and refused ones
 * must leave all of these as they were. Cursor mode stores nothing at first: it sets a click mode,
 * and a later ClickInDrawing stores the point unless CancelPendingPlacement gives it up.
 */
#include "program/create_point.h"

#include <gtest/gtest.h>

#include "program/placement.h"
#include "program/redraw.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"
#include "support/sound.h"

namespace tekra {
namespace {

// What a creation asks of the windows: nothing, or a full repaint.
const WindowChanges kNothing{};
const WindowChanges kRepaint{.repaint = true};

using test::MakePoint;
using test::RecordingCanvas;

struct Fixture {
  Program program;
  WindowChanges windows;  // what the last creation asked of the windows
  // Every creation, accepted or refused, leaves the program keeping its
  // rules.
  Refused Take(const Created& created) {
    windows = created.windows;
    test::ExpectSound(program, "a creation");
    return created.refused;
  }
  // The drawing window's canvas, for its clicks.
  RecordingCanvas drawing{799, 481};
  Document& doc() { return program.doc(); }

  // Whether some text written on a canvas is exactly this.
  static bool Wrote(const RecordingCanvas& canvas, const std::string& text) {
    for (const auto& t : canvas.texts)
      if (t.text == text) return true;
    return false;
  }

  // A line through base with direction d, stored as the line dialog would.
  void AddLine(const std::string& name, TPointRec base, long double dx, long double dy,
               long double dz) {
    // Lines are logged here, so the expected logs include them, as in "$p$q$A$".
    doc().Lines.Append() = test::MakeLine(name, base, dx, dy, dz, "+");
    doc().ActionLog.Append(name, TableId::Lines);
  }
  // The endpoints get the names a and b before SetSegmentNames builds the segment's name, which is
  // then what the log records.
  void AddSegment(const std::string& a, TPointRec pa, const std::string& b, TPointRec pb) {
    TSegmentRec& s = doc().Segments.Append();
    pa.Name = a;
    pb.Name = b;
    s.A = pa;
    s.B = pb;
    SetSegmentNames(s, a, b);
    doc().ActionLog.Append(s.Name.View(), TableId::Segments);
  }
  // A plane by base and two directions.
  void AddPlane(const std::string& typed, TPointRec base, TVector3 u, TVector3 v) {
    // Planes are not logged; the "+" trace name marks a plane without a stored trace line.
    TPlaneRec& p = doc().Planes.Append();
    p.Name = StoredPlaneName(typed);
    p.Base = base;
    p.U = u;
    p.V = v;
    p.Trace.Name = "+";
  }
};

// Converts each component to the Real48 that TVector3 holds.
TVector3 Vec(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

// Which numbers count depends on the mode. Coordinates use x, y and z, OnLine and Cursor only z,
// and InPlane only x and y; the midpoint tests pass zeros.
PointRequest Request(PointMode mode, const std::string& name, long double x, long double y,
                     long double z, const std::string& object = "") {
  PointRequest s;
  s.mode = mode;
  s.name = name;
  s.x = x;
  s.y = y;
  s.z = z;
  s.object = object;
  return s;
}

// Mode of the main window, what is typed, and what must be stored.
struct CoordinateCase {
  const char* label;
  DrawingMode mode;
  bool bold;
  const char* name;
  const char* written;  // what the drawing window writes for it
  long double z;        // typed
  // The z kept; outside normal mode it is 0 whatever was typed.
  long double storedZ;
  // 0 plain, 1 bold, 2 construction, as the cases below show.
  std::uint8_t style;
  bool deleteConstructionEnabled;
};

class CoordinatePoint : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinatePoint, StoresLogsDrawsAndEnables) {
  const CoordinateCase& c = GetParam();
  Fixture f;
  // The 3D view as its window sets it up when created.
  RecordingCanvas space{371, 300};
  Paint3D(space, f.program);
  // Cleared so the later check sees only what drawing the new point writes.
  space.texts.clear();
  // Set before creation, since the mode decides the stored elevation and the style.
  f.program.commands.SetModeButton(c.mode);
  PointRequest request = Request(PointMode::Coordinates, c.name, 2.5, -1, c.z);
  request.bold = c.bold;
  ASSERT_EQ(f.Take(CreatePoint(f.program, request)), std::nullopt);
  ASSERT_EQ(f.doc().PointCount(), 1);
  const TPointRec& p = f.doc().Points[1];
  EXPECT_EQ(p.Name.Bytes(), c.name);
  EXPECT_EQ(p.X.Value(), 2.5L);
  EXPECT_EQ(p.Y.Value(), -1.0L);
  EXPECT_EQ(p.Z.Value(), c.storedZ);
  EXPECT_EQ(p.Style, c.style);
  EXPECT_EQ(p.Shown, 1);
  EXPECT_EQ(f.doc().ActionLog.Text(), std::string("$") + c.name + "$");
  // Only the new point is drawn, onto both windows as they are.
  EXPECT_EQ(f.windows, (WindowChanges{.newPoint = 1}));
  // newPoint is the one-based index of the stored point, drawn on its own instead of a full
  // repaint.
  DrawNewPoint(f.drawing, space, f.program, f.windows.newPoint);
  EXPECT_TRUE(Fixture::Wrote(f.drawing, c.written));
  EXPECT_FALSE(space.texts.empty());  // drawn in the 3D view too
  for (Control k :
       {Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazVseBitBtn, Control::SmazVse})
    EXPECT_TRUE(f.program.commands.IsEnabled(k)) << ControlName(k);
  EXPECT_EQ(f.program.commands.IsEnabled(Control::SmazKonstr), c.deleteConstructionEnabled);
  EXPECT_EQ(f.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn), c.deleteConstructionEnabled);
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::PrunikBitBtn));
}

// Fold mode stores and writes the bracketed name, and rotation mode stores Ao but writes A.
// Construction mode gives style 2 even with bold asked for and turns the SmazKonstr controls on.
INSTANTIATE_TEST_SUITE_P(
    Modes, CoordinatePoint,
    ::testing::Values(
        CoordinateCase{"normal", DrawingMode::Normal, false, "A", "A", 3, 3, 0, false},
        CoordinateCase{"normal_bold", DrawingMode::Normal, true, "A", "A", -2, -2, 1, false},
        CoordinateCase{"fold_no_elevation", DrawingMode::Fold, false, "(A)", "(A)", 3, 0, 0, false},
        CoordinateCase{"rotation_no_elevation", DrawingMode::Rotation, true, "Ao", "A", 3, 0, 1,
                       false},
        CoordinateCase{"construction_ignores_bold", DrawingMode::Construction, true, "A", "A", 3, 0,
                       2, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PointOnLine, LiesAtTheElevationAndIsListedInTheLine) {
  Fixture f;
  f.AddLine("p", MakePoint("K", 0, 0, 0), 1, 2, 2);
  f.AddLine("q", MakePoint("L", 0, 0, 1), 1, 0, 1);
  // p runs from the origin along (1,2,2), so z = 4 is reached at t = 2, giving (2, 4, 4); the
  // typed x and y are not used.
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::OnLine, "A", 0, 0, 4, "p"))),
            std::nullopt);
  const TPointRec& p = f.doc().Points[1];
  EXPECT_EQ(p.X.Value(), 2.0L);
  EXPECT_EQ(p.Y.Value(), 4.0L);
  EXPECT_EQ(p.Z.Value(), 4.0L);
  const TLineRec& line = f.doc().Lines[1];
  ASSERT_EQ(line.OnPointCount, 1);
  EXPECT_EQ(line.OnPoint(1).Name.Bytes(), "A");
  EXPECT_EQ(line.OnPoint(1).X.Value(), 2.0L);
  // Only the named line lists the point.
  EXPECT_EQ(f.doc().Lines[2].OnPointCount, 0);
  // A point on a line asks for a full repaint rather than the single new-point draw.
  EXPECT_EQ(f.windows, kRepaint);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$p$q$A$");
}

TEST(PointOnLine, OutsideNormalModeTheElevationIsZeroAndThePointIsTheTrace) {
  Fixture f;
  f.program.commands.SetModeButton(DrawingMode::Fold);
  f.AddLine("p", MakePoint("K", 1, 1, 2), 1, 2, 2);
  // The typed 4 is replaced by 0; from K = (1,1,2) along (1,2,2) that needs t = -1, giving (0, -1,
  // 0).
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::OnLine, "(A)", 0, 0, 4, "p"))),
            std::nullopt);
  const TPointRec& p = f.doc().Points[1];
  EXPECT_EQ(p.X.Value(), 0.0L);
  EXPECT_EQ(p.Y.Value(), -1.0L);
  EXPECT_EQ(p.Z.Value(), 0.0L);
}

TEST(PointOnLine, ASegmentNameMeansTheLineThroughTheSegment) {
  Fixture f;
  f.AddSegment("K", MakePoint("", 0, 0, 0), "L", MakePoint("", 2, 4, 4));
  // "L K" names the segment with its ends reversed and still finds it; along (2,4,4) from the
  // origin z = 6 is reached at t = 1.5, giving (3, 6, 6).
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::OnLine, "A", 0, 0, 6, "L K"))),
            std::nullopt);
  const TPointRec& p = f.doc().Points[1];
  EXPECT_EQ(p.X.Value(), 3.0L);
  EXPECT_EQ(p.Y.Value(), 6.0L);
  EXPECT_EQ(p.Z.Value(), 6.0L);
}

// A line tilted less than 0.1° from the horizontal is parallel to the
// projection plane by the kernel's rule: it has no point at another
// elevation. Just beyond the tolerance it has one, far out along it.
TEST(PointOnLine, ALineWithinATenthOfADegreeOfTheHorizontalHasNoPointAtAnElevation) {
  Fixture f;
  // tan 0.09° = 0.00157, tan 0.11° = 0.00192.
  f.AddLine("h", MakePoint("K", 0, 0, 2), 1, 0, 0.00157L);
  f.AddLine("k", MakePoint("K", 0, 0, 2), 1, 0, 0.00192L);
  const Refused r = f.Take(CreatePoint(f.program, Request(PointMode::OnLine, "A", 0, 0, 3, "h")));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->message, "Přímka je rovnoběžná s průmětnou!");
  EXPECT_EQ(r->field, Field::First);
  EXPECT_EQ(f.doc().PointCount(), 0);
  // CheckLineForElevation alone gives the same refusal for h and none for k.
  EXPECT_TRUE(CheckLineForElevation(f.doc(), "h").has_value());
  EXPECT_FALSE(CheckLineForElevation(f.doc(), "k").has_value());

  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::OnLine, "B", 0, 0, 3, "k"))),
            std::nullopt);
  const TPointRec& p = f.doc().Points[1];
  // From (0,0,2) along (1, 0, dz), one unit up needs t = 1/dz, about 521; the stored Real48
  // component is used so the comparison is exact.
  const long double t = 1 / f.doc().Lines[2].Dir.Z.Value();
  EXPECT_EQ(p.X, Real48(t));
  EXPECT_EQ(p.Y.Value(), 0.0L);
  EXPECT_EQ(p.Z.Value(), 3.0L);
}

// Inputs that must be refused before anything is stored.
struct RefusedCase {
  const char* label;
  PointRequest request;
  const char* message;
  Field field;
};

class RefusedPoint : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPoint, LeavesNoTrace) {
  const RefusedCase& c = GetParam();
  Fixture f;
  // B is put straight into the table and the log, so its name is taken but no creation has turned
  // the undo controls on.
  f.doc().Points.Append() = MakePoint("B", 0, 0, 0);
  f.doc().ActionLog.Append("B", TableId::Points);
  // h is horizontal at z = 2, segment K L is horizontal at z = 0, p rises along (1,2,2), and plane
  // b is vertical.
  f.AddLine("h", MakePoint("K", 0, 0, 2), 1, 1, 0);
  f.AddLine("p", MakePoint("K", 0, 0, 0), 1, 2, 2);
  f.AddSegment("K", MakePoint("", 0, 0, 0), "L", MakePoint("", 2, 2, 0));
  // The vertical plane y = 0.
  f.AddPlane("b", MakePoint("", 0, 0, 0), Vec(1, 0, 0), Vec(0, 0, 1));
  const std::string before = f.doc().ActionLog.Text();

  const Refused r = f.Take(CreatePoint(f.program, c.request));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->message, c.message);
  EXPECT_EQ(r->field, c.field);
  EXPECT_EQ(f.doc().PointCount(), 1);
  EXPECT_EQ(f.doc().ActionLog.Text(), before);
  // Lines[2] is p; a refused point must not be attached to it.
  EXPECT_EQ(f.doc().Lines[2].OnPointCount, 0);
  EXPECT_EQ(f.doc().Planes[1].OnPointCount, 0);
  EXPECT_EQ(f.program.names.DefaultPointLetter, "A");
  // The setup went round CreatePoint, so this control was off and a refusal must not turn it on.
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::SmazPosl));
  EXPECT_EQ(f.windows, kNothing);
  // A refused request must not leave a click waiting.
  EXPECT_EQ(f.program.view.clickMode, ClickMode::None);
}

// midpoint_of_a_line refuses p because only segments have midpoints. vertical_plane refuses b
// because a vertical plane gives no single elevation above a ground point.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedPoint,
    ::testing::Values(RefusedCase{"taken_name", Request(PointMode::Coordinates, "B", 1, 1, 1),
                                  "B již existuje!", Field::Name},
                      RefusedCase{"horizontal_line", Request(PointMode::OnLine, "A", 0, 0, 4, "h"),
                                  "Přímka je rovnoběžná s průmětnou!", Field::First},
                      RefusedCase{"horizontal_segment",
                                  Request(PointMode::OnLine, "A", 0, 0, 4, "K L"),
                                  "Přímka je rovnoběžná s průmětnou!", Field::First},
                      RefusedCase{"unknown_line", Request(PointMode::OnLine, "A", 0, 0, 4, "x"),
                                  "Přímka nebo úsečka x ještě neexistuje!", Field::First},
                      RefusedCase{"midpoint_of_a_line",
                                  Request(PointMode::Midpoint, "A", 0, 0, 0, "p"),
                                  "Střed má jen úsečka, p je přímka!", Field::First},
                      RefusedCase{"vertical_plane", Request(PointMode::InPlane, "A", 1, 1, 0, "b"),
                                  "Rovina β je kolmá k průmětně!", Field::Third},
                      RefusedCase{"unknown_plane", Request(PointMode::InPlane, "A", 1, 1, 0, "c"),
                                  "Rovina χ ještě neexistuje!", Field::Third}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PointInPlane, TakesThePlanesElevationInHundredthsAndIsListed) {
  Fixture f;
  // Intercepts 4, 3, 6: z = 6 - 1.5 x - 2 y.
  f.AddPlane("a", MakePoint("", 0, 0, 6), Vec(4, 0, -6), Vec(0, 3, -6));
  // x = 0.333 and y = 0 give z = 6 - 0.4995 = 5.5005, which is kept to hundredths as 5.5, the same
  // value held in the plane's point list.
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::InPlane, "A", 0.333L, 0, 0, "a"))),
            std::nullopt);
  const TPointRec& p = f.doc().Points[1];
  // ToReal48 gives the value after the Real48 round trip, so the comparison is exact.
  EXPECT_EQ(p.X.Value(), ToReal48(0.333L));
  EXPECT_EQ(p.Y.Value(), 0.0L);
  EXPECT_EQ(p.Z.Value(), ToReal48(5.5L));  // 5.5005 in hundredths
  ASSERT_EQ(f.doc().Planes[1].OnPointCount, 1);
  EXPECT_EQ(f.doc().Planes[1].OnPoint(1).Z.Value(), ToReal48(5.5L));
  EXPECT_EQ(f.windows, kRepaint);
}

TEST(Midpoint, HalvesTheSegmentInSpace) {
  Fixture f;
  f.AddSegment("K", MakePoint("", 0, 0, 0), "L", MakePoint("", 2, 4, 6));
  // The average of (0,0,0) and (2,4,6) is (1,2,3); the segment is named with its ends reversed.
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Midpoint, "A", 0, 0, 0, "L K"))),
            std::nullopt);
  const TPointRec& p = f.doc().Points[1];
  EXPECT_EQ(p.X.Value(), 1.0L);
  EXPECT_EQ(p.Y.Value(), 2.0L);
  EXPECT_EQ(p.Z.Value(), 3.0L);
}

TEST(DefaultLetter, MovesPastTakenLettersAndOnlyWhenTheOfferWasTaken) {
  Fixture f;
  auto create = [&](const std::string& name) {
    return f.Take(CreatePoint(f.program, Request(PointMode::Coordinates, name, 1, 1, 1)));
  };
  ASSERT_EQ(create("A"), std::nullopt);
  EXPECT_EQ(f.program.names.DefaultPointLetter, "B");
  ASSERT_EQ(create("C"), std::nullopt);  // another name: the offer stays
  EXPECT_EQ(f.program.names.DefaultPointLetter, "B");
  ASSERT_EQ(create("B"), std::nullopt);  // B taken: C exists, so D
  EXPECT_EQ(f.program.names.DefaultPointLetter, "D");
  f.program.commands.SetModeButton(DrawingMode::Fold);
  ASSERT_EQ(create("(D)"), std::nullopt);  // a folded name is not the letter
  EXPECT_EQ(f.program.names.DefaultPointLetter, "D");
  // Set directly to Z to see the step past it: taking Z moves the offer to the next character
  // code, [.
  f.program.names.DefaultPointLetter = "Z";
  f.program.commands.SetModeButton(DrawingMode::Normal);
  ASSERT_EQ(create("Z"), std::nullopt);
  EXPECT_EQ(f.program.names.DefaultPointLetter, "[");
}

TEST(PointsTable, AFullTableRefusesWithItsMessageAndChangesNothing) {
  Fixture f;
  // Filled directly, without logging, up to the 50-point limit.
  for (int i = 0; i < 50; ++i)
    f.doc().Points.Append() = MakePoint("P" + std::to_string(i), 0, 0, 0);
  const Refused r = f.Take(CreatePoint(f.program, Request(PointMode::Coordinates, "A", 1, 1, 1)));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, "Výkres už má největší možný počet bodů (50).");
  EXPECT_EQ(f.doc().PointCount(), 50);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  EXPECT_EQ(f.program.names.DefaultPointLetter, "A");
}

TEST(PointByCursor, NothingIsStoredUntilTheClickStoresThePoint) {
  Fixture f;
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Cursor, "A", 0, 0, 2))), std::nullopt);
  EXPECT_EQ(f.doc().PointCount(), 0);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  EXPECT_FALSE(f.program.unsaved);
  // Undo is there only to give the waiting point up.
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazPosl));
  EXPECT_EQ(f.program.view.clickMode, ClickMode::PlacePoint);
  // The cursor follows the click mode; the windows are not repainted.
  EXPECT_EQ(f.windows, (WindowChanges{.clickMode = true}));
  EXPECT_TRUE(PlacementPending(f.program));
  // The letter stays offered until the point exists.
  EXPECT_EQ(f.program.names.DefaultPointLetter, "A");

  // Another point is created before the click (a construction step, say).
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Coordinates, "B", 5, 5, 5))),
            std::nullopt);
  // Centre (399, 240), unit 30: pixel (459, 180) is the world point (2, -2).
  const ViewState& v = f.program.view;
  // The elevation 2 comes from the cursor request.
  ASSERT_EQ(ClickInDrawing(f.drawing, f.program, v.CentreX + 60, v.CentreY - 60),
            ClickResult::PointPlaced);
  ASSERT_EQ(f.doc().PointCount(), 2);
  // B was stored first, so the clicked A comes after it in the table and in the log.
  const TPointRec& b = f.doc().Points[1];
  EXPECT_EQ(b.Name.Bytes(), "B");
  EXPECT_EQ(b.X.Value(), 5.0L);
  const TPointRec& a = f.doc().Points[2];
  EXPECT_EQ(a.Name.Bytes(), "A");
  EXPECT_EQ(a.X.Value(), 2.0L);
  EXPECT_EQ(a.Y.Value(), -2.0L);
  EXPECT_EQ(a.Z.Value(), 2.0L);
  EXPECT_EQ(a.Shown, 1);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$B$A$");
  // A now exists and B is taken, so the offer moves on to C.
  EXPECT_EQ(f.program.names.DefaultPointLetter, "C");
  EXPECT_TRUE(f.program.unsaved);
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazPosl));
  EXPECT_FALSE(PlacementPending(f.program));
}

TEST(PointByCursor, AnAbandonedPlacementLeavesNothingBehind) {
  Fixture f;
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Cursor, "A", 0, 0, 2))), std::nullopt);
  // Returns true only when a placement was waiting; the second call below returns false.
  EXPECT_TRUE(CancelPendingPlacement(f.program));
  EXPECT_EQ(f.doc().PointCount(), 0);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  EXPECT_EQ(f.program.view.clickMode, ClickMode::None);
  EXPECT_EQ(f.program.names.DefaultPointLetter, "A");
  EXPECT_FALSE(f.program.unsaved);
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::SmazPosl));
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::SmazVseBitBtn));
  // A later click does nothing.
  EXPECT_EQ(ClickInDrawing(f.drawing, f.program, 10, 10), ClickResult::Nothing);
  EXPECT_EQ(f.doc().PointCount(), 0);
  EXPECT_FALSE(CancelPendingPlacement(f.program));
}

TEST(PointByCursor, ASecondCursorPointTakesOverTheClick) {
  Fixture f;
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Coordinates, "K", 1, 1, 1))),
            std::nullopt);
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Cursor, "A", 0, 0, 0))), std::nullopt);
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Cursor, "B", 0, 0, 0))), std::nullopt);
  // Giving A up asks for a repaint, and B's waiting sets the click mode.
  EXPECT_EQ(f.windows, (WindowChanges{.repaint = true, .clickMode = true}));
  // A was abandoned; B waits; K stays.
  EXPECT_EQ(f.doc().PointCount(), 1);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$K$");
  // A click at the canvas centre stores only B.
  ASSERT_EQ(ClickInDrawing(f.drawing, f.program, 399, 240), ClickResult::PointPlaced);
  ASSERT_EQ(f.doc().PointCount(), 2);
  EXPECT_EQ(f.doc().Points[2].Name.Bytes(), "B");
  EXPECT_EQ(f.doc().ActionLog.Text(), "$K$B$");
}

TEST(PointByCursor, ARefusedCursorPointHasStillGivenUpTheWaitingOne) {
  Fixture f;
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Coordinates, "K", 1, 1, 1))),
            std::nullopt);
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Cursor, "A", 0, 0, 0))), std::nullopt);
  // The new cursor request first gives up the waiting A and is then refused for the taken name K,
  // so nothing is left waiting and the windows repaint.
  const Refused r = f.Take(CreatePoint(f.program, Request(PointMode::Cursor, "K", 0, 0, 0)));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, "K již existuje!");
  EXPECT_EQ(f.doc().ActionLog.Text(), "$K$");
  EXPECT_EQ(f.program.view.clickMode, ClickMode::None);
  EXPECT_EQ(f.windows, kRepaint);
}

TEST(PointByCursor, ANameTakenBeforeTheClickIsNotStoredTwice) {
  Fixture f;
  ASSERT_EQ(f.Take(CreatePoint(f.program, Request(PointMode::Cursor, "A", 0, 0, 0))), std::nullopt);
  // A point of the same name comes in by other means before the click.
  f.doc().Points.Append() = MakePoint("A", 3, 3, 0);
  f.doc().ActionLog.Append("A", TableId::Points);
  // The name is checked again at click time; A already exists, so the click stores nothing and
  // ends the placement.
  EXPECT_EQ(ClickInDrawing(f.drawing, f.program, 399, 240), ClickResult::Nothing);
  EXPECT_EQ(f.doc().PointCount(), 1);
  EXPECT_EQ(f.doc().Points[1].X.Value(), 3.0L);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$A$");
  EXPECT_FALSE(PlacementPending(f.program));
}

}  // namespace
}  // namespace tekra
