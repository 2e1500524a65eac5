/*
 * Checks the intersection command in each IntersectionMode: two lines, a line and a circle, two
 * circles, a line and a plane, and two planes. Fixture builds a fixed drawing straight into the
 * document, so the log starts as "$". It routes shown messages into a RecordingMessages and passes
 * every creation through Take. The tests check three outcomes. A result is stored, logged and
 * listed in the lines or planes it lies on. If nothing meets, no refusal is returned, but one
 * message is shown and the windows repaint. Refused input stores nothing and asks nothing of the
 * windows. Name decoration, the name checks and the table limits are tested separately.
 */
#include "program/create_intersection.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "program/edit_commands.h"
#include "support/fixtures.h"
#include "support/sound.h"

namespace tekra {
namespace {

// What a creation asks of the windows: nothing, or a full repaint.
const WindowChanges kNothing{};
const WindowChanges kRepaint{.repaint = true};

using test::MakePoint;

// Lines: p (x, 0, x + 2) and q (0, y, 2) meet at (0, 0, 2); r (0, y, 5)
// crosses p in the ground plan only; s (x, 3, x + 2) is parallel to p;
// u (x, 3, 5) has a ground plan parallel to p's and misses p; h (x, 1, 5)
// is parallel to plane b; t (x, 10, 0) misses circle k1. Segments "A B"
// on p and "C D" on q.
// Circles k1 (0, 0) and k2 (0, 6) of radius 5, k3 (20, 0) of radius 1.
// Planes: a z = 6 - 3x - 2y; b z = y; c z = 2y - 4 (trace parallel to b's);
// d z = y + 3 (parallel to b); e z = 3 (horizontal, no trace line);
// f z = 2y - 4 - 0.01x, whose trace counts as parallel to b's although the
// two planes meet in a line that rises a little.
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
  RecordingMessages messages;
  Document& doc() { return program.doc(); }

  Fixture() {
    // Shown messages go to the recorder, so a test reads what was shown in place of a dialog.
    program.messages = &messages;
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", -2.0L, 0.0L, 0.0L}, std::tuple{"B", 2.0L, 0.0L, 4.0L},
          std::tuple{"C", 0.0L, -3.0L, 2.0L}, std::tuple{"D", 0.0L, 3.0L, 2.0L}})
      doc().Points.Append() = MakePoint(n, x, y, z);
    // AddLine takes a base point and a direction; p is (-2, 0, 0) + t(1, 0, 1), so its height at x
    // = 0 is 2.
    AddLine("p", -2, 0, 0, 1, 0, 1);
    AddLine("q", 0, -3, 2, 0, 1, 0);
    AddLine("r", 0, -3, 5, 0, 1, 0);
    AddLine("s", -2, 3, 0, 1, 0, 1);
    AddLine("u", 0, 3, 5, 1, 0, 0);
    AddLine("h", 0, 1, 5, 1, 0, 0);
    AddLine("t", 0, 10, 0, 1, 0, 0);
    // Segments are named by their two end points, so "A B" lies on p and "C D" on q.
    for (const auto& [a, b] : {std::pair{"A", "B"}, std::pair{"C", "D"}}) {
      TSegmentRec& seg = doc().Segments.Append();
      seg.A = *FindPoint(doc(), a);
      seg.B = *FindPoint(doc(), b);
      SetSegmentNames(seg, a, b);
    }
    // Every circle centre is made at height 0.
    AddCircle("k1", 0, 0, 5);
    AddCircle("k2", 0, 6, 5);
    AddCircle("k3", 20, 0, 1);
    // Each plane gets a base, two spanning vectors and its trace. For a, the base (0, 0, 6) with u
    // (2, 0, -6) and v (0, 3, -6) spans z = 6 - 3x - 2y, whose trace passes (2, 0) along (2, -3).
    AddPlane("a", {0, 0, 6}, {2, 0, -6}, {0, 3, -6}, {2, 0, 2, -3});
    AddPlane("b", {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1, 0});
    AddPlane("c", {0, 2, 0}, {1, 0, 0}, {0, 1, 2}, {0, 2, 1, 0});
    AddPlane("d", {0, 0, 3}, {1, 0, 0}, {0, 1, 1}, {0, -3, 1, 0});
    // e is horizontal, so it gets the placeholder trace named "+", which the plane tests read as
    // having no trace point.
    AddPlane("e", {0, 0, 3}, {1, 0, 0}, {0, 1, 0}, {});
    AddPlane("f", {0, 2, 0}, {1, 0.0005L, 0}, {0, 1, 2}, {0, 2, 1, 0.0005L});
  }
  void AddLine(const char* name, long double x, long double y, long double z, long double dx,
               long double dy, long double dz) {
    doc().Lines.Append() = test::MakeLine(name, MakePoint("", x, y, z), dx, dy, dz, "+");
  }
  void AddCircle(const char* name, long double x, long double y, long double radius) {
    TCircleRec& k = doc().Circles.Append();
    k.Name = name;
    k.Centre = MakePoint("S", x, y, 0);
    k.R1 = Real48(radius);
    k.R2 = Real48(radius);
    k.Shown = 1;
  }
  // A plane through base spanned by u and v; its trace line through
  // (trace[0], trace[1]) along (trace[2], trace[3]), or none when that is
  // empty.
  void AddPlane(const char* name, std::array<long double, 3> base, std::array<long double, 3> u,
                std::array<long double, 3> v, std::vector<long double> trace) {
    TPlaneRec& e = doc().Planes.Append();
    // Plane names are stored with a leading &, and trace lines as p& plus the name; lookups by the
    // bare name, such as "b", still find them.
    e.Name = std::string("&") + name;
    e.Base = MakePoint("", base[0], base[1], base[2]);
    e.U = {Real48(u[0]), Real48(u[1]), Real48(u[2])};
    e.V = {Real48(v[0]), Real48(v[1]), Real48(v[2])};
    e.Trace = trace.empty()
                  ? test::MakeLine("+", MakePoint("", 0, 0, 0), 0, 0, 0, "+")
                  : test::MakeLine(std::string("p&") + name, MakePoint("", trace[0], trace[1], 0),
                                   trace[2], trace[3], 0, "+");
    e.Shown = 1;
  }

  Refused Create(IntersectionMode mode, const std::string& first, const std::string& second,
                 const std::string& name, bool bold = false) {
    IntersectionRequest r;
    r.mode = mode;
    r.first = first;
    r.second = second;
    r.name = name;
    r.bold = bold;
    return Take(CreateIntersection(program, r));
  }
  // These helpers dereference the lookup, so the name must exist.
  const TPointRec& LastPoint() { return doc().Points.Last(); }
  const TLineRec& Line(const char* name) { return doc().Lines[FindLine(doc(), name)->index]; }
  const TPlaneRec& Plane(const char* name) { return doc().Planes[FindPlane(doc(), name)->index]; }
};

// Compares exactly; the expected coordinates in these tests are small whole numbers.
void ExpectAt(const TPointRec& P, const char* name, long double x, long double y, long double z) {
  EXPECT_EQ(P.Name.Bytes(), name);
  EXPECT_EQ(P.X.Value(), x) << name;
  EXPECT_EQ(P.Y.Value(), y) << name;
  EXPECT_EQ(P.Z.Value(), z) << name;
}

TEST(ResultPointName, PutsTheDigitBeforeAClosingParenthesisOrTheRotationMark) {
  // The digit goes before a trailing ) or o, and otherwise at the end. A 15-character name has no
  // room left, so the digit is cut off.
  EXPECT_EQ(ResultPointName("X", 1), "X1");
  EXPECT_EQ(ResultPointName("X", 2), "X2");
  EXPECT_EQ(ResultPointName("Xo", 1), "X1o");
  EXPECT_EQ(ResultPointName("(X)", 2), "(X2)");
  EXPECT_EQ(ResultPointName("ABCDEFGHIJKLMN", 2), "ABCDEFGHIJKLMN2");
  // Cut to 15 characters as a point stores its name.
  EXPECT_EQ(ResultPointName("ABCDEFGHIJKLMNO", 1), "ABCDEFGHIJKLMNO");
}

struct NameCase {
  const char* label;
  DrawingMode drawing;
  IntersectionMode mode;
  const char* typed;
  const char* after;    // the name as the check leaves it
  const char* refusal;  // nullptr when accepted
};

class ResultName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResultName, IsDecoratedByTheModeAndRefusedWhenItCannotBeStored) {
  const NameCase& c = GetParam();
  Fixture f;
  // Q2 exists so that a two-point mode named Q collides through its second derived name, while a
  // one-point mode does not.
  f.doc().Points.Append() = MakePoint("Q2", 1, 1, 0);
  std::string name = c.typed;
  const Refused r = CheckResultName(f.doc(), c.drawing, c.mode, name);
  EXPECT_EQ(name, c.after);
  if (!c.refusal) {
    EXPECT_EQ(r, std::nullopt);
    return;
  }
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, c.refusal);
  // Every name refusal points at the third field, the name.
  EXPECT_EQ(r->field, Field::Third);
}

using DM = DrawingMode;
using IM = IntersectionMode;
// Fold wraps a name in parentheses and rotation appends o, each only once; A is taken, but (A) is
// free in fold mode. Circles and LineCircle derive two names, so Q fails on the existing Q2 and a
// 15-character name has no room for a digit, while LinePlane accepts Q. Planes make a line, so the
// name must be a line name and must not match an existing line or circle.
INSTANTIATE_TEST_SUITE_P(
    Names, ResultName,
    ::testing::Values(
        NameCase{"point", DM::Normal, IM::Lines, "X", "X", nullptr},
        NameCase{"fold_wraps", DM::Fold, IM::Lines, "X", "(X)", nullptr},
        NameCase{"fold_keeps_a_wrapped_name", DM::Fold, IM::Circles, "(X)", "(X)", nullptr},
        NameCase{"rotation_appends_o", DM::Rotation, IM::Circles, "X", "Xo", nullptr},
        NameCase{"rotation_keeps_o", DM::Rotation, IM::Lines, "Xo", "Xo", nullptr},
        NameCase{"empty", DM::Normal, IM::Lines, "", "", "Nejdříve něco zadej!"},
        NameCase{"blank", DM::Normal, IM::Lines, "X Y", "X Y", "X Y není vhodný název bodu!"},
        NameCase{"parentheses_outside_fold", DM::Normal, IM::Circles, "(X)", "(X)",
                 "(X) není vhodný název bodu!"},
        NameCase{"point_exists", DM::Normal, IM::Lines, "A", "A", "A již existuje!"},
        NameCase{"folded_point_exists", DM::Fold, IM::Lines, "A", "(A)", nullptr},
        NameCase{"second_derived_point_exists", DM::Normal, IM::Circles, "Q", "Q",
                 "Q2 již existuje!"},
        NameCase{"derived_names_only_for_two_points", DM::Normal, IM::LinePlane, "Q", "Q", nullptr},
        NameCase{"too_long_for_two_digits", DM::Normal, IM::LineCircle, "ABCDEFGHIJKLMNO",
                 "ABCDEFGHIJKLMNO", "Název ABCDEFGHIJKLMNO je pro dva body příliš dlouhý!"},
        NameCase{"line", DM::Normal, IM::Planes, "m", "m", nullptr},
        NameCase{"line_upper_case", DM::Normal, IM::Planes, "M", "M",
                 "M není vhodný název přímky."},
        NameCase{"line_exists", DM::Normal, IM::Planes, "p", "p", "p již existuje!"},
        NameCase{"circle_of_the_name", DM::Normal, IM::Planes, "k1", "k1", "k1 již existuje!"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TracesParallel, OnlyWhenBothPlanesHaveParallelTracesAndDoNotLieParallel) {
  Fixture f;
  // b's trace y = 0 and c's trace y = 2 both run along x, while a's runs along (2, -3). d is
  // parallel to b, e has no trace, and x names no plane.
  EXPECT_TRUE(TracesParallel(f.doc(), "b", "c"));
  EXPECT_FALSE(TracesParallel(f.doc(), "a", "b"));
  EXPECT_FALSE(TracesParallel(f.doc(), "b", "d"));  // parallel planes meet nowhere
  EXPECT_FALSE(TracesParallel(f.doc(), "b", "e"));  // e has no trace line
  EXPECT_FALSE(TracesParallel(f.doc(), "b", "x"));
}

TEST(IntersectionOfCircles, GivesTwoPointsLoggedInOrder) {
  Fixture f;
  // k1 and k2, each of radius 5 at (0, 0) and (0, 6), meet where y = 3 and x = ±4, since 3² + 4² =
  // 25. The fixture holds 4 points, so the results are points 5 and 6, with positive x first.
  ASSERT_EQ(f.Create(IM::Circles, "k1", "k2", "X"), std::nullopt);
  ASSERT_EQ(f.doc().PointCount(), 6);
  ExpectAt(f.doc().Points[5], "X1", 4, 3, 0);
  ExpectAt(f.doc().Points[6], "X2", -4, 3, 0);
  EXPECT_EQ(f.doc().Points[6].Shown, 1);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$X1$X2$");
  EXPECT_EQ(f.windows, kRepaint);
  EXPECT_TRUE(f.messages.shown.empty());
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazPosl));
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::SmazKonstr));
  // One undo takes both points back.
  UndoLastAction(f.program);
  EXPECT_EQ(f.doc().PointCount(), 4);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
}

TEST(IntersectionOfCircles, FoldAndRotationNamesAndTheConstructionStyle) {
  Fixture f;
  // The name is passed already decorated, as CheckResultName would leave it; the digit then goes
  // before the o and inside the parentheses.
  f.program.commands.SetModeButton(DM::Rotation);
  ASSERT_EQ(f.Create(IM::Circles, "k1", "k2", "Xo", true), std::nullopt);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$X1o$X2o$");
  // Bold gives kStyleBold outside construction mode; in construction mode the same request gives
  // kStyleConstruction.
  EXPECT_EQ(f.LastPoint().Style, kStyleBold);
  f.program.commands.SetModeButton(DM::Fold);
  ASSERT_EQ(f.Create(IM::LineCircle, "p", "k1", "(Y)"), std::nullopt);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$X1o$X2o$(Y1)$(Y2)$");
  f.program.commands.SetModeButton(DM::Construction);
  ASSERT_EQ(f.Create(IM::Circles, "k1", "k2", "Z", true), std::nullopt);
  EXPECT_EQ(f.LastPoint().Style, kStyleConstruction);
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn));
}

TEST(IntersectionOfLineAndCircle, GivesTheTwoPointsInTheProjectionPlane) {
  Fixture f;
  // p runs through (-2, 0) along x; a segment stands for its line as well.
  ASSERT_EQ(f.Create(IM::LineCircle, "A B", "k1", "Y"), std::nullopt);
  // p's ground plan is y = 0, which meets k1 at x = ±5. The points lie at height 0, and nothing is
  // listed in p.
  ExpectAt(f.doc().Points[5], "Y1", 5, 0, 0);
  ExpectAt(f.doc().Points[6], "Y2", -5, 0, 0);
  EXPECT_EQ(f.Line("p").OnPointCount, 0);
}

TEST(IntersectionOfLines, StoresThePointAndListsItInBothLines) {
  Fixture f;
  ASSERT_EQ(f.Create(IM::Lines, "p", "q", "X", true), std::nullopt);
  // p has height 2 at x = 0, and q is (0, y, 2), so they meet at (0, 0, 2). The point is listed in
  // both lines, and an undo takes it back.
  ExpectAt(f.LastPoint(), "X", 0, 0, 2);
  EXPECT_EQ(f.LastPoint().Style, kStyleBold);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$X$");
  for (const char* line : {"p", "q"}) {
    ASSERT_EQ(f.Line(line).OnPointCount, 1) << line;
    EXPECT_EQ(f.Line(line).OnPoint(1).Name.Bytes(), "X");
  }
  UndoLastAction(f.program);
  EXPECT_EQ(f.doc().PointCount(), 4);
}

TEST(IntersectionOfLines, InConstructionModeInTheProjectionPlaneAndListedNowhere) {
  Fixture f;
  f.program.commands.SetModeButton(DM::Construction);
  ASSERT_EQ(f.Create(IM::Lines, "p", "q", "X"), std::nullopt);
  // In construction mode the meeting is found in the ground plan, so the point has height 0 and is
  // listed in neither line.
  ExpectAt(f.LastPoint(), "X", 0, 0, 0);
  EXPECT_EQ(f.LastPoint().Style, kStyleConstruction);
  EXPECT_EQ(f.Line("p").OnPointCount, 0);
  EXPECT_EQ(f.Line("q").OnPointCount, 0);
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazKonstr));
}

TEST(IntersectionOfLines, SegmentsStandForTheirLinesAndListNothing) {
  Fixture f;
  // "D C" names the segment C D with its ends reversed; the two segments meet at (0, 0, 2) like
  // their lines.
  ASSERT_EQ(f.Create(IM::Lines, "A B", "D C", "X"), std::nullopt);
  ExpectAt(f.LastPoint(), "X", 0, 0, 2);
  // A segment and a line: only the line lists the point.
  ASSERT_EQ(f.Create(IM::Lines, "A B", "q", "Y"), std::nullopt);
  EXPECT_EQ(f.Line("p").OnPointCount, 0);
  ASSERT_EQ(f.Line("q").OnPointCount, 1);
  EXPECT_EQ(f.Line("q").OnPoint(1).Name.Bytes(), "Y");
}

// Outside normal mode lines whose ground plans cross meet above the
// crossing; with parallel ground plans they must share a plane in every mode.
struct SkewCase {
  const char* label;
  DrawingMode drawing;
  const char* second;
  bool skew;
};

class LinesByMode : public ::testing::TestWithParam<SkewCase> {};

TEST_P(LinesByMode, SkewLinesAreReportedWhereTheyMatter) {
  const SkewCase& c = GetParam();
  Fixture f;
  f.program.commands.SetModeButton(c.drawing);
  std::string name = "X";
  // The name is checked in the test's mode first, which turns X into (X) or Xo, so Create receives
  // the name as that mode's check leaves it.
  ASSERT_EQ(CheckResultName(f.doc(), c.drawing, IM::Lines, name), std::nullopt);
  ASSERT_EQ(f.Create(IM::Lines, "p", c.second, name), std::nullopt);
  // p and r cross in plan at (0, 0), where p is at height 2 and r at 5: they are skew in normal
  // mode, while the other modes place the point at the plan crossing (0, 0). u's plan y = 3 is
  // parallel to p's y = 0, so fold and construction also report those lines as skew.
  if (c.skew) {
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].kind, RecordingMessages::Shown::Error);
    EXPECT_EQ(f.messages.shown[0].text, "Přímky jsou mimoběžné");
    EXPECT_EQ(f.doc().PointCount(), 4);
  } else {
    EXPECT_TRUE(f.messages.shown.empty());
    ASSERT_EQ(f.doc().PointCount(), 5);
    EXPECT_EQ(f.LastPoint().X.Value(), 0.0L);
    EXPECT_EQ(f.LastPoint().Y.Value(), 0.0L);
  }
  // The windows are repainted whether the lines are skew or not.
  EXPECT_EQ(f.windows, kRepaint);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LinesByMode,
    ::testing::Values(SkewCase{"normal_crossing_ground_plans", DM::Normal, "r", true},
                      SkewCase{"fold_crossing_ground_plans", DM::Fold, "r", false},
                      SkewCase{"rotation_crossing_ground_plans", DM::Rotation, "r", false},
                      SkewCase{"construction_crossing_ground_plans", DM::Construction, "r", false},
                      SkewCase{"fold_parallel_ground_plans", DM::Fold, "u", true},
                      SkewCase{"construction_parallel_ground_plans", DM::Construction, "u", true}),
    [](const auto& info) { return std::string(info.param.label); });

// Where nothing meets: one message, nothing stored, and the windows are
// repainted as the dialog closes.
struct NothingCase {
  const char* label;
  IntersectionMode mode;
  const char* first;
  const char* second;
  const char* message;
  bool error;
};

class NothingMeets : public ::testing::TestWithParam<NothingCase> {};

TEST_P(NothingMeets, SaysSoAndStoresNothing) {
  const NothingCase& c = GetParam();
  Fixture f;
  // Create returns no refusal here; the outcome reaches the user only through the shown message.
  ASSERT_EQ(f.Create(c.mode, c.first, c.second, "m"), std::nullopt);
  ASSERT_EQ(f.messages.shown.size(), 1u);
  EXPECT_EQ(f.messages.shown[0].text, c.message);
  // Only skew lines are shown as an error; every other case here is information.
  EXPECT_EQ(f.messages.shown[0].kind,
            c.error ? RecordingMessages::Shown::Error : RecordingMessages::Shown::Information);
  EXPECT_EQ(f.doc().PointCount(), 4);
  EXPECT_EQ(f.doc().LineCount(), 7);
  EXPECT_EQ(f.doc().TracePointCount(), 0);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  for (const char* plane : {"b", "d"}) {
    EXPECT_EQ(f.Plane(plane).OnLineCount, 0);
    EXPECT_EQ(f.Plane(plane).OnPointCount, 0);
  }
  EXPECT_EQ(f.Line("p").OnPointCount, 0);
  EXPECT_EQ(f.windows, kRepaint);
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::SmazPosl));
}

// s runs parallel to p, three units away, and "A B" lies on p itself, so both count as parallel.
// t's plan y = 10 stays outside k1's radius 5. h runs along x at height 5, parallel to b's z = y.
// k3 is 20 from k1's centre, more than 5 + 1. Messages show b as β and d as δ.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, NothingMeets,
    ::testing::Values(
        NothingCase{"skew_lines", IM::Lines, "p", "r", "Přímky jsou mimoběžné", true},
        NothingCase{"parallel_lines", IM::Lines, "p", "s", "Přímky jsou rovnoběžné!", false},
        NothingCase{"one_line_twice", IM::Lines, "p", "A B", "Přímky jsou rovnoběžné!", false},
        NothingCase{"line_misses_circle", IM::LineCircle, "t", "k1", "Přímka kružnici neprotíná!",
                    false},
        NothingCase{"line_parallel_to_plane", IM::LinePlane, "h", "b",
                    "Přímka je s rovinou rovnoběžná!", false},
        NothingCase{"circles_apart", IM::Circles, "k1", "k3", "Kružnice se neprotínají!", false},
        NothingCase{"one_circle_twice", IM::Circles, "k1", "k1", "Kružnice se neprotínají!", false},
        NothingCase{"parallel_planes", IM::Planes, "b", "d", "Rovina β je rovnoběžná s rovinou δ!",
                    false},
        NothingCase{"one_plane_twice", IM::Planes, "d", "d", "Rovina δ je rovnoběžná s rovinou δ!",
                    false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(IntersectionOfLineAndPlane, StoresThePiercingPointListedInThePlaneOnly) {
  Fixture f;
  ASSERT_EQ(f.Create(IM::LinePlane, "p", "b", "X"), std::nullopt);
  // p is (t - 2, 0, t) and b is z = y; with y = 0 the height must be 0, so t = 0 gives (-2, 0, 0).
  // The point is listed in the plane, not in the line.
  ExpectAt(f.LastPoint(), "X", -2, 0, 0);
  EXPECT_EQ(f.LastPoint().Shown, 1);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$X$");
  ASSERT_EQ(f.Plane("b").OnPointCount, 1);
  EXPECT_EQ(f.Plane("b").OnPoint(1).Name.Bytes(), "X");
  EXPECT_EQ(f.Line("p").OnPointCount, 0);
}

TEST(IntersectionOfPlanes, StoresTheLineWithItsTracePointLoggedBeforeIt) {
  Fixture f;
  // a is z = 6 - 3x - 2y and b is z = y; equating them gives y = z = 2 - x, which reaches height 0
  // at (2, 0, 0), the trace point Pm.
  ASSERT_EQ(f.Create(IM::Planes, "a", "b", "m", true), std::nullopt);
  EXPECT_TRUE(f.messages.shown.empty());
  // The trace point is logged before its line, named P plus the line's name, and it takes the
  // line's bold style.
  EXPECT_EQ(f.doc().ActionLog.Text(), "$Pm$m$");
  ASSERT_EQ(f.doc().TracePointCount(), 1);
  const TPointRec& P = f.doc().TracePoints[1];
  ExpectAt(P, "Pm", 2, 0, 0);
  EXPECT_EQ(P.Shown, 1);
  EXPECT_EQ(P.Style, kStyleBold);
  ASSERT_EQ(f.doc().LineCount(), 8);
  const TLineRec& m = f.doc().Lines[8];
  EXPECT_EQ(m.Name.Bytes(), "m");
  EXPECT_EQ(m.Style, kStyleBold);
  EXPECT_EQ(m.Trace.Name.Bytes(), "Pm");
  EXPECT_EQ(m.OnPointCount, 0);
  // The line (x, 2 - x, 2 - x).
  EXPECT_NE(m.Dir.X.Value(), 0.0L);
  EXPECT_EQ(m.Dir.Y.Value(), -m.Dir.X.Value());
  EXPECT_EQ(m.Dir.Z.Value(), -m.Dir.X.Value());
  // The base point may lie anywhere on the line, so only its fit to y = z = 2 - x is checked,
  // within a tolerance.
  EXPECT_NEAR(m.Base.Y.Value(), 2 - m.Base.X.Value(), 1e-9);
  EXPECT_NEAR(m.Base.Z.Value(), m.Base.Y.Value(), 1e-9);
  // The new line is listed in both planes, while the line itself lists no points.
  for (const char* plane : {"a", "b"}) {
    ASSERT_EQ(f.Plane(plane).OnLineCount, 1) << plane;
    EXPECT_EQ(f.Plane(plane).OnLine(1).Name.Bytes(), "m");
  }
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazPosl));
  // One undo removes the line with its trace point.
  UndoLastAction(f.program);
  EXPECT_EQ(f.doc().LineCount(), 7);
  EXPECT_EQ(f.doc().TracePointCount(), 0);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
}

TEST(IntersectionOfPlanes, AHorizontalLineHasNoTracePoint) {
  Fixture f;
  // b (z = y) and e (z = 3) meet in the level line y = z = 3 along x. That line has no trace
  // point, so only m is logged and its trace keeps the name "+".
  ASSERT_EQ(f.Create(IM::Planes, "b", "e", "m"), std::nullopt);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$m$");
  EXPECT_EQ(f.doc().TracePointCount(), 0);
  const TLineRec& m = f.doc().Lines[8];
  EXPECT_EQ(m.Trace.Name.Bytes(), "+");
  EXPECT_EQ(m.Base.Y.Value(), 3.0L);
  EXPECT_EQ(m.Base.Z.Value(), 3.0L);
  EXPECT_EQ(m.Dir.Y.Value(), 0.0L);
  EXPECT_EQ(m.Dir.Z.Value(), 0.0L);
}

// With parallel traces the construction computes and stores the line; the
// dialog's own part registers nothing before it, so no trace point is left
// that nothing names.
TEST(IntersectionOfPlanes, ParallelTracesAreLeftToTheConstruction) {
  Fixture f;
  IntersectionRequest r;
  r.mode = IM::Planes;
  r.first = "b";
  r.second = "f";
  r.name = "m";
  r.resultOnly = true;
  // The traces of b and f must count as parallel for this case to reach the construction path.
  ASSERT_TRUE(TracesParallel(f.doc(), "b", "f"));
  ASSERT_EQ(f.Take(CreateIntersection(f.program, r)), std::nullopt);
  EXPECT_TRUE(f.messages.shown.empty());
  // The planes meet in a line horizontal within a tenth of a degree: it has
  // no trace point, and nothing else is registered.
  EXPECT_EQ(f.doc().ActionLog.Text(), "$m$");
  EXPECT_EQ(f.doc().TracePointCount(), 0);
  EXPECT_EQ(f.doc().LineCount(), 8);
  EXPECT_EQ(f.doc().Lines[8].Trace.Name.Bytes(), "+");
  EXPECT_EQ(f.Plane("b").OnLineCount, 1);
  EXPECT_EQ(f.Plane("f").OnLineCount, 1);
  EXPECT_EQ(f.windows, kRepaint);
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazPosl));
  UndoLastAction(f.program);
  EXPECT_EQ(f.doc().TracePointCount(), 0);
  EXPECT_EQ(f.doc().LineCount(), 7);
}

struct RefusedCase {
  const char* label;
  IntersectionMode mode;
  const char* first;
  const char* second;
  const char* name;
  const char* message;
  Field field;
};

class RefusedIntersection : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedIntersection, StoresNothing) {
  const RefusedCase& c = GetParam();
  Fixture f;
  // Refused input asks nothing of the windows, unlike the cases where nothing meets, which
  // repaint.
  const Refused r = f.Create(c.mode, c.first, c.second, c.name);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, c.message);
  EXPECT_EQ(r->field, c.field);
  EXPECT_EQ(f.doc().PointCount(), 4);
  EXPECT_EQ(f.doc().LineCount(), 7);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  EXPECT_EQ(f.windows, kNothing);
}

// Unknown lines and circles are named in the message as typed, while a plane appears by its Greek
// letter, x as ξ; each refusal points at the field that held the bad input.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedIntersection,
    ::testing::Values(
        RefusedCase{"unknown_first_line", IM::Lines, "x", "q", "X",
                    "Přímka nebo úsečka x ještě neexistuje!", Field::First},
        RefusedCase{"unknown_second_line", IM::Lines, "p", "x", "X",
                    "Přímka nebo úsečka x ještě neexistuje!", Field::Second},
        RefusedCase{"unknown_circle", IM::LineCircle, "p", "k9", "X",
                    "Kružnice k9 ještě neexistuje!", Field::Second},
        RefusedCase{"unknown_first_circle", IM::Circles, "k9", "k1", "X",
                    "Kružnice k9 ještě neexistuje!", Field::First},
        RefusedCase{"unknown_plane", IM::LinePlane, "p", "x", "X", "Rovina ξ ještě neexistuje!",
                    Field::Second},
        RefusedCase{"unknown_first_plane", IM::Planes, "x", "b", "m", "Rovina ξ ještě neexistuje!",
                    Field::First},
        RefusedCase{"name_taken", IM::Lines, "p", "q", "A", "A již existuje!", Field::Third},
        RefusedCase{"line_name_taken", IM::Planes, "a", "b", "q", "q již existuje!", Field::Third}),
    [](const auto& info) { return std::string(info.param.label); });

// Full tables and lists: the Czech message of the limit, and nothing of the
// intersection is left behind.
struct FullCase {
  const char* label;
  std::function<void(Fixture&)> fill;
  IntersectionMode mode;
  const char* first;
  const char* second;
  const char* message;
};

class FullDocument : public ::testing::TestWithParam<FullCase> {};

TEST_P(FullDocument, RefusesAndTakesEverythingBack) {
  const FullCase& c = GetParam();
  Fixture f;
  c.fill(f);
  // The document is copied before the attempt so that counts and the lists of p, q, a and b can be
  // compared afterwards.
  const auto saved = std::make_unique<Document>(f.doc());
  const Document& before = *saved;
  const Refused r = f.Create(c.mode, c.first, c.second, "m");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, c.message);
  // A full table or list is refused with Field::None rather than pointing at an input field.
  EXPECT_EQ(r->field, Field::None);
  EXPECT_EQ(f.doc().PointCount(), before.PointCount());
  EXPECT_EQ(f.doc().TracePointCount(), before.TracePointCount());
  EXPECT_EQ(f.doc().LineCount(), before.LineCount());
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  for (const char* line : {"p", "q"})
    EXPECT_EQ(f.Line(line).OnPointCount, before.Lines[FindLine(before, line)->index].OnPointCount);
  for (const char* plane : {"a", "b"}) {
    const TPlaneRec& was = before.Planes[FindPlane(before, plane)->index];
    EXPECT_EQ(f.Plane(plane).OnLineCount, was.OnLineCount);
    EXPECT_EQ(f.Plane(plane).OnPointCount, was.OnPointCount);
  }
}

// Appends points named F plus the current count, each name different, until only `leave` places
// remain in the point table.
void FillPoints(Fixture& f, int leave) {
  while (f.doc().PointCount() < Table<TPointRec, 50>::kCapacity - leave)
    f.doc().Points.Append() = MakePoint("F" + std::to_string(f.doc().PointCount()), 9, 9, 0);
}

// room_for_one_of_two_points leaves one place while two circles give two points, so the whole
// result is refused and no first point is kept. Lines[2] is q and Planes[2] is b, the second of
// each added; setting a count to its capacity fills that list without adding records.
INSTANTIATE_TEST_SUITE_P(
    Limits, FullDocument,
    ::testing::Values(
        FullCase{"points", [](Fixture& f) { FillPoints(f, 0); }, IM::Lines, "p", "q",
                 "Výkres už má největší možný počet bodů (50)."},
        FullCase{"room_for_one_of_two_points", [](Fixture& f) { FillPoints(f, 1); }, IM::Circles,
                 "k1", "k2", "Výkres už má největší možný počet bodů (50)."},
        FullCase{"points_of_the_second_line",
                 [](Fixture& f) { f.doc().Lines[2].OnPointCount = kOnPointsCapacity; }, IM::Lines,
                 "p", "q", "Přímka q už má největší možný počet bodů (50)."},
        FullCase{"points_of_the_plane",
                 [](Fixture& f) { f.doc().Planes[2].OnPointCount = kOnPointsCapacity; },
                 IM::LinePlane, "p", "b", "Rovina β už má největší možný počet bodů (50)."},
        FullCase{"lines_of_the_second_plane",
                 [](Fixture& f) { f.doc().Planes[2].OnLineCount = kOnLinesCapacity; }, IM::Planes,
                 "a", "b", "Rovina β už má největší možný počet přímek (50)."},
        FullCase{"trace_points",
                 [](Fixture& f) {
                   // Planes a and b meet in a line with a trace point, so a full trace-point table
                   // or a full lines table each refuses it.
                   while (!f.doc().TracePoints.Full())
                     f.doc().TracePoints.Append() = MakePoint("T", 0, 0, 0);
                 },
                 IM::Planes, "a", "b", "Výkres už má největší možný počet stopníků přímek (50)."},
        FullCase{"lines",
                 [](Fixture& f) {
                   while (!f.doc().Lines.Full())
                     f.doc().Lines.Append() =
                         test::MakeLine("w", MakePoint("", 0, 0, 0), 1, 0, 0, "+");
                 },
                 IM::Planes, "a", "b", "Výkres už má největší možný počet přímek (50)."}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tekra
