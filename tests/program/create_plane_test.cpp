/*
 * Tests plane creation through CreatePlane in each of its modes: by intercepts, by three points,
 * by a point and a line, parallel to a line or plane, and perpendicular to a line or plane. Each
 * test builds a Fixture whose Program holds the document and passes a PlaneRequest through Create
 * or Take. It then checks the stored plane record, the principal and trace lines stored with it,
 * the action log, the window changes, the offered default plane letter and the enabled controls.
 * Refused inputs must leave the document, the log and the letter as they were.
 */
#include "program/create_plane.h"

#include <gtest/gtest.h>

#include "geometry/vectors.h"
#include "program/edit_commands.h"
#include "support/fixtures.h"
#include "support/sound.h"

namespace tekra {
namespace {

// What a creation asks of the windows: nothing, or a full repaint.
const WindowChanges kNothing{};
// Accepted plane creations here expect kRepaint and refused ones kNothing, compared by
// WindowChanges equality.
const WindowChanges kRepaint{.repaint = true};

using test::MakePoint;

struct Fixture {
  Program program;
  WindowChanges windows;  // what the last creation asked of the windows
  // Every creation, accepted or refused, leaves the program keeping its
  // rules.
  Refused Take(const Created& created) {
    // Kept before the check and the return, so a test can inspect the window changes even after a
    // refusal.
    windows = created.windows;
    test::ExpectSound(program, "a creation");
    return created.refused;
  }
  // Collects message texts; HorizontalPlane reads them to see the warning given for a plane that
  // has no trace.
  RecordingMessages messages;
  // The pointer is set before any Create call, so the first creation's messages are already
  // recorded.
  Fixture() { program.messages = &messages; }
  Document& doc() { return program.doc(); }

  void AddPoint(const std::string& name, long double x, long double y, long double z) {
    // Appends straight into the points table without logging, so the action logs compared below
    // never list these points.
    doc().Points.Append() = MakePoint(name, x, y, z);
  }
  TLineRec& AddLine(const std::string& name, TPointRec base, long double dx, long double dy,
                    long double dz) {
    // Returns the stored record so a test can attach points to it with AppendOnPoint; "+" is the
    // trace name also used for objects without a trace.
    TLineRec& l = doc().Lines.Append();
    l = test::MakeLine(name, base, dx, dy, dz, "+");
    return l;
  }
  // third stays empty for modes that take two inputs, and bold defaults to off.
  Refused Create(PlaneMode mode, const std::string& name, const std::string& first,
                 const std::string& second, const std::string& third = "", bool bold = false) {
    PlaneRequest s;
    s.mode = mode;
    s.name = name;
    s.first = first;
    s.second = second;
    s.third = third;
    s.bold = bold;
    // CreatePlane returns both the window changes and an optional refusal; Take keeps the first
    // and returns the second, which is std::nullopt when the plane was stored.
    return Take(CreatePlane(program, s));
  }
};

// Formats a vector for exact string comparison: 4.0 prints as "4.000000", loses its zeros to "4."
// and its point to "4", while -0.0 ends as "-0" and is shown as "0". Only six decimals survive, so
// equal strings do not prove equal vectors.
std::string V(const TVector3& v) {
  const auto f = [](long double x) {
    std::string s = std::to_string(static_cast<double>(x));
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
  };
  return "(" + f(v.X) + ", " + f(v.Y) + ", " + f(v.Z) + ")";
}

// Intercepts 4, 3 and 6 put the plane through (4,0,0), (0,3,0) and (0,0,6); the base is the z
// intercept and U = (4,0,0) - (0,0,6) = (4,0,-6), V = (0,3,-6).
TEST(InterceptPlane, StoresPlanePrincipalLineAndTraceInTheirOrder) {
  Fixture f;
  // bold is requested, yet the plane keeps style 0 while its principal line and its trace take
  // style 1.
  ASSERT_EQ(f.Create(PlaneMode::Intercepts, "a", "4", "3", "6", true), std::nullopt);
  Document& doc = f.doc();
  ASSERT_EQ(doc.PlaneCount(), 1);
  const TPlaneRec& pi = doc.Planes[1];
  EXPECT_EQ(pi.Name.Bytes(), "&a");
  EXPECT_EQ(V({pi.Base.X, pi.Base.Y, pi.Base.Z}), "(0, 0, 6)");
  EXPECT_EQ(V(pi.U), "(4, 0, -6)");
  EXPECT_EQ(V(pi.V), "(0, 3, -6)");
  EXPECT_EQ(pi.Style, 0);  // planes are never bold or construction objects
  EXPECT_EQ(pi.Shown, 1);

  ASSERT_EQ(doc.LineCount(), 1);
  const TLineRec& h = doc.Lines[1];
  EXPECT_EQ(h.Name.Bytes(), "h(6)&a");
  // U - V = (4,-3,0): the principal line is horizontal and is listed in the plane.
  EXPECT_EQ(V(h.Dir), "(4, -3, 0)");
  EXPECT_EQ(h.Trace.Name.Bytes(), "+");
  EXPECT_EQ(h.Style, 1);
  ASSERT_EQ(pi.OnLineCount, 1);
  EXPECT_EQ(pi.OnLine(1).Name.Bytes(), "h(6)&a");

  ASSERT_EQ(doc.TraceLineCount(), 1);
  EXPECT_EQ(doc.TraceLines[1].Name.Bytes(), "p&a");
  EXPECT_EQ(doc.TraceLines[1].Style, 1);
  EXPECT_EQ(doc.TraceLines[1].Shown, 1);
  EXPECT_EQ(pi.Trace.Name.Bytes(), "p&a");
  // The trace runs through the intercepts (4, 0) and (0, 3).
  EXPECT_TRUE(PlanParallel(PlanView(pi.Trace.Dir), {Real48(4.0L), Real48(-3.0L)}));

  // The principal line, then the trace, then the plane, each closed by $; the single undo below
  // removes all three.
  EXPECT_EQ(doc.ActionLog.Text(), "$h(6)&a$p&a$&a$");
  EXPECT_EQ(f.windows, kRepaint);
  // The offered letter a was taken, so the offer moves on to b.
  EXPECT_EQ(f.program.names.DefaultPlaneLetter, "b");
  for (Control c :
       {Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazVseBitBtn, Control::SmazVse,
        Control::SklopOtocSpeedBtn, Control::SklopOtoc, Control::PrunikBitBtn, Control::Prunik})
    EXPECT_TRUE(f.program.commands.IsEnabled(c)) << ControlName(c);
  // Nothing stored here is a construction object, so this control stays off.
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::SmazKonstr));

  // One undo takes the plane with its trace line and its principal line.
  UndoLastAction(f.program);
  EXPECT_EQ(doc.PlaneCount(), 0);
  EXPECT_EQ(doc.TraceLineCount(), 0);
  EXPECT_EQ(doc.LineCount(), 0);
  // Only the leading separator remains.
  EXPECT_EQ(doc.ActionLog.Text(), "$");
}

// A lies at z = 0, in the projection plane; B and C are above it.
TEST(ThreePointPlane, DirectionsAreTurnedToPositiveXAndOnlyRaisedPointsListed) {
  Fixture f;
  f.AddPoint("A", 4, 0, 0);
  f.AddPoint("B", 0, 0, 6);
  f.AddPoint("C", 0, 3, 2);
  ASSERT_EQ(f.Create(PlaneMode::ThreePoints, "b", "A", "B", "C"), std::nullopt);
  const TPlaneRec& pi = f.doc().Planes[1];
  EXPECT_EQ(V(pi.U), "(4, 0, -6)");  // B - A = (-4, 0, 6) turned round
  // C - A = (-4, 3, 2) turned round to positive x.
  EXPECT_EQ(V(pi.V), "(4, -3, -2)");
  ASSERT_EQ(pi.OnPointCount, 2);
  EXPECT_EQ(pi.OnPoint(1).Name.Bytes(), "B");
  EXPECT_EQ(pi.OnPoint(2).Name.Bytes(), "C");
  // This mode stores the trace and the plane but no principal line.
  EXPECT_EQ(f.doc().ActionLog.Text(), "$p&b$&b$");
  EXPECT_EQ(f.program.names.DefaultPlaneLetter, "a");  // another name keeps the offer
}

TEST(PointAndLinePlane, ALineOnTheTraceLeavesTheListAndItsPointsJoinThePlane) {
  Fixture f;
  f.AddPoint("P", 0, 0, 6);
  f.AddPoint("K", 0, 3, 0);
  f.AddPoint("L", 8, -3, 0);
  // m lies in the projection plane along the trace of the plane it makes
  // with P; it carries two points.
  TLineRec& m = f.AddLine("m", MakePoint("", 4, 0, 0), 4, -3, 0);
  AppendOnPoint(m, f.doc().Points[2]);
  AppendOnPoint(m, f.doc().Points[3]);
  // P at height 6 and m in z = 0 span a plane whose trace is m itself.
  ASSERT_EQ(f.Create(PlaneMode::PointAndLine, "a", "P", "m"), std::nullopt);
  const TPlaneRec& pi = f.doc().Planes[1];
  // m coincides with the trace, so it is not kept in the line list; its points K and L are listed
  // after P instead.
  EXPECT_EQ(pi.OnLineCount, 0);
  ASSERT_EQ(pi.OnPointCount, 3);
  EXPECT_EQ(pi.OnPoint(1).Name.Bytes(), "P");
  EXPECT_EQ(pi.OnPoint(2).Name.Bytes(), "K");  // without the elevation test
  EXPECT_EQ(pi.OnPoint(3).Name.Bytes(), "L");
}

TEST(ParallelPlanes, ThroughALineAndThroughAPoint) {
  Fixture f;
  // m runs along (1,0,1) and n along (0,1,1); the plane through m parallel to n takes these as U
  // and V.
  f.AddLine("m", MakePoint("", 0, 0, 1), 1, 0, 1);
  f.AddLine("n", MakePoint("", 5, 5, 5), 0, 1, 1);
  ASSERT_EQ(f.Create(PlaneMode::ParallelToLine, "a", "m", "n"), std::nullopt);
  const TPlaneRec& a = f.doc().Planes[1];
  EXPECT_EQ(V(a.U), "(1, 0, 1)");
  EXPECT_EQ(V(a.V), "(0, 1, 1)");
  ASSERT_EQ(a.OnLineCount, 1);
  EXPECT_EQ(a.OnLine(1).Name.Bytes(), "m");

  f.AddPoint("Q", 2, 2, 3);
  // b goes through Q with a's directions, giving the parallel plane based at Q.
  ASSERT_EQ(f.Create(PlaneMode::ParallelToPlane, "b", "Q", "a"), std::nullopt);
  const TPlaneRec& b = f.doc().Planes[2];
  EXPECT_EQ(V(b.U), V(a.U));
  EXPECT_EQ(V(b.V), V(a.V));
  EXPECT_EQ(V({b.Base.X, b.Base.Y, b.Base.Z}), "(2, 2, 3)");
  ASSERT_EQ(b.OnPointCount, 1);
  EXPECT_EQ(b.OnPoint(1).Name.Bytes(), "Q");
}

TEST(PerpendicularPlanes, ToALineEvenThroughAPointOfItAndThroughALineToAPlane) {
  Fixture f;
  f.AddLine("m", MakePoint("", 1, 1, 1), 1, 2, 2);
  // P = (1,1,1) + 2·(1,2,2) = (3,5,5).
  f.AddPoint("P", 3, 5, 5);  // on m
  ASSERT_EQ(f.Create(PlaneMode::PerpendicularToLine, "a", "P", "m"), std::nullopt);
  const TPlaneRec& a = f.doc().Planes[1];
  // Both directions are across m.
  const auto dot = [](const TVector3& u, const TVector3& v) {
    return u.X * v.X + u.Y * v.Y + u.Z * v.Z;
  };
  const TVector3 d = f.doc().Lines[1].Dir;
  // Both directions must be perpendicular to d = (1,2,2) and nonzero, even though P is a point of
  // m.
  EXPECT_EQ(dot(a.U, d), 0.0L);
  EXPECT_EQ(dot(a.V, d), 0.0L);
  EXPECT_GT(dot(a.U, a.U), 0.0L);
  // This plane is tilted, so it has a trace rather than the "+" name.
  EXPECT_NE(a.Trace.Name.Bytes(), "+");

  f.AddLine("k", MakePoint("", 0, 0, 2), 1, 0, 0);
  // b contains k along (1,0,0) and is perpendicular to a, so its second direction is a's normal.
  ASSERT_EQ(f.Create(PlaneMode::PerpendicularToPlane, "b", "k", "a"), std::nullopt);
  const TPlaneRec& b = f.doc().Planes[2];
  EXPECT_EQ(V(b.U), "(1, 0, 0)");
  // V is the normal of a, which runs along m.
  EXPECT_EQ(V(CrossProduct(b.V, d)), "(0, 0, 0)");
  ASSERT_EQ(b.OnLineCount, 1);
  EXPECT_EQ(b.OnLine(1).Name.Bytes(), "k");
}

TEST(HorizontalPlane, IsAcceptedWithoutATraceLine) {
  Fixture f;
  f.AddPoint("A", 0, 0, 2);
  f.AddPoint("B", 1, 0, 2);
  f.AddPoint("C", 0, 1, 2);
  ASSERT_EQ(f.Create(PlaneMode::ThreePoints, "a", "A", "B", "C"), std::nullopt);
  // A horizontal plane is still stored, with a warning, but with no trace line and no trace entry
  // in the log.
  EXPECT_EQ(f.messages.Texts(),
            std::vector<std::string>{"Rovina α je rovnoběžná s rovinou průmětna!"});
  EXPECT_EQ(f.doc().TraceLineCount(), 0);
  EXPECT_EQ(f.doc().Planes[1].Trace.Name.Bytes(), "+");
  EXPECT_EQ(f.doc().ActionLog.Text(), "$&a$");
  // The undo removes the lone plane entry.
  UndoLastAction(f.program);
  EXPECT_EQ(f.doc().PlaneCount(), 0);
}

// One refused request: its mode, its typed inputs, and the message and field the refusal must
// report.
struct RefusedCase {
  const char* label;
  PlaneMode mode;
  const char* name;
  const char* first;
  const char* second;
  const char* third;
  const char* message;
  Field field;
};

class RefusedPlane : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPlane, StoresNothing) {
  const RefusedCase& c = GetParam();
  Fixture f;
  // A, B and C lie on m's direction through the origin, B lies on m, n is parallel to m, and D is
  // off that line.
  f.AddPoint("A", 0, 0, 0);
  f.AddPoint("B", 1, 1, 1);
  f.AddPoint("C", 2, 2, 2);
  f.AddPoint("D", 0, 1, 0);
  f.AddLine("m", MakePoint("", 0, 0, 0), 1, 1, 1);
  f.AddLine("n", MakePoint("", 5, 0, 0), 2, 2, 2);
  f.AddLine("w", MakePoint("", 0, 0, 0), 3, 4, 2);  // along the normal of the plane below
  // Its normal (1/4, 1/3, 1/6) scaled by 12 is w's direction (3, 4, 2), so any plane through w is
  // perpendicular to it and no single one is given. The cases reach this plane as abcdefghi and as
  // abcdefghik, cut to ten.
  ASSERT_EQ(f.Create(PlaneMode::Intercepts, "abcdefghij", "4", "3", "6"), std::nullopt);
  const std::string log = f.doc().ActionLog.Text();
  const int lines = f.doc().LineCount();
  // Cleared so that the refused creation must itself report no window change.
  f.windows = {};

  PlaneRequest s;
  s.mode = c.mode;
  s.name = c.name;
  s.first = c.first;
  s.second = c.second;
  s.third = c.third;
  const Refused r = f.Take(CreatePlane(f.program, s));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, c.message);
  EXPECT_EQ(r->field, c.field);
  EXPECT_EQ(f.doc().PlaneCount(), 1);
  // Only the setup plane and its trace remain.
  EXPECT_EQ(f.doc().TraceLineCount(), 1);
  EXPECT_EQ(f.doc().LineCount(), lines);
  EXPECT_EQ(f.doc().ActionLog.Text(), log);
  // The point_on_the_line case must not have attached B to m before refusing.
  EXPECT_EQ(f.doc().Lines[1].OnPointCount, 0);
  EXPECT_EQ(f.windows, kNothing);
  // The setup plane took another name, so the offer of a was never moved, and a refusal must not
  // move it.
  EXPECT_EQ(f.program.names.DefaultPlaneLetter, "a");
}

// In two_zero_intercepts both intercepts of 0 fall at the origin, leaving only two distinct
// points. The labels name the test instances through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedPlane,
    ::testing::Values(RefusedCase{"collinear_points", PlaneMode::ThreePoints, "a", "A", "B", "C",
                                  "Rovina není jednoznačně zadaná!", Field::Third},
                      RefusedCase{"point_on_the_line", PlaneMode::PointAndLine, "a", "B", "m", "",
                                  "Rovina není jednoznačně zadaná!", Field::Second},
                      RefusedCase{"parallel_lines", PlaneMode::ParallelToLine, "a", "m", "n", "",
                                  "Rovina není jednoznačně zadaná!", Field::Second},
                      RefusedCase{"two_zero_intercepts", PlaneMode::Intercepts, "a", "0", "0", "5",
                                  "Rovina není jednoznačně zadaná!", Field::First},
                      RefusedCase{"line_perpendicular_to_the_plane",
                                  PlaneMode::PerpendicularToPlane, "a", "w", "abcdefghi", "",
                                  "Rovina není jednoznačně zadaná!", Field::First},
                      RefusedCase{"taken_name", PlaneMode::ThreePoints, "abcdefghi", "A", "B", "D",
                                  "Tato rovina již existuje!", Field::Name},
                      RefusedCase{"taken_once_cut_to_ten", PlaneMode::ThreePoints, "abcdefghik",
                                  "A", "B", "D", "Tato rovina již existuje!", Field::Name},
                      // Said as the name edit shows it: A as the Greek capital alpha.
                      RefusedCase{"capital_letter", PlaneMode::ThreePoints, "A", "A", "B", "D",
                                  "\u0391 není vhodný název roviny!", Field::Name},
                      RefusedCase{"unknown_point", PlaneMode::ThreePoints, "a", "A", "X", "D",
                                  "Bod X ještě neexistuje!", Field::Second},
                      RefusedCase{"unknown_line", PlaneMode::PerpendicularToLine, "a", "A", "q", "",
                                  "Přímka nebo úsečka q ještě neexistuje!", Field::Second},
                      RefusedCase{"unknown_plane", PlaneMode::ParallelToPlane, "a", "A", "g", "",
                                  "Rovina γ ještě neexistuje!", Field::Second}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PlanesTable, AFullTableIsRefusedAndNothingIsLeftOfTheTry) {
  Fixture f;
  for (int i = 0; i < 20; ++i) {
    // Each intercept plane adds its principal line and its trace, so 20 planes bring 20 of each.
    ASSERT_EQ(f.Create(PlaneMode::Intercepts, "q" + std::to_string(i), "4", "3", "6"),
              std::nullopt);
  }
  const std::string log = f.doc().ActionLog.Text();
  // The 21st plane is refused with the table's limit in its message, before any part of it is
  // stored.
  const Refused r = f.Create(PlaneMode::Intercepts, "a", "4", "3", "6");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, "Výkres už má největší možný počet rovin (20).");
  EXPECT_EQ(f.doc().PlaneCount(), 20);
  EXPECT_EQ(f.doc().LineCount(), 20);
  EXPECT_EQ(f.doc().TraceLineCount(), 20);
  EXPECT_EQ(f.doc().ActionLog.Text(), log);
}

TEST(PlaneLetter, SkipsLettersOfExistingPlanes) {
  Fixture f;
  // Taking b leaves the offered a in place.
  ASSERT_EQ(f.Create(PlaneMode::Intercepts, "b", "4", "3", "6"), std::nullopt);
  EXPECT_EQ(f.program.names.DefaultPlaneLetter, "a");
  // Taking the offered a moves the offer past b, which exists, to c.
  ASSERT_EQ(f.Create(PlaneMode::Intercepts, "a", "1", "3", "6"), std::nullopt);
  EXPECT_EQ(f.program.names.DefaultPlaneLetter, "c");
}

}  // namespace
}  // namespace tekra
