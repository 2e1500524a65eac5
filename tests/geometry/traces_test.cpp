/*
 * Tests where lines and planes meet: where a line pierces a plane (LineTracePoint, and
 * RegisterTracePoint, which stores it), where the ground plans of two lines cross
 * (LineIntersection), and where two planes meet (PlaneIntersection, PlaneTraceLine, and
 * RegisterTraceLine, which stores it). The fixture gives each test a new document, and that
 * document's ProjectionPlane is the plane that traces are taken on. Expected values are rounded to
 * Real48 and compared exactly, so point coordinates must come out rounded to hundredths. The
 * register tests also check the document's trace tables and its action log, and they check that a
 * full table throws CapacityError and changes nothing.
 */
#include "geometry/traces.h"

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "constructions/new_records.h"
#include "geometry/geometry_builders.h"

namespace tekra {
namespace {

using test::Line;
using test::Plane;
using test::Pt;
using test::Vec;

// A point or a vector.
template <typename Xyz>
void ExpectPoint(const Xyz& p, long double x, long double y, long double z) {
  // Real48(x) rounds the expected decimal the way the stored coordinate was rounded; the streamed
  // value shows the actual number when a check fails.
  EXPECT_EQ(p.X, Real48(x)) << p.X.Value();
  EXPECT_EQ(p.Y, Real48(y)) << p.Y.Value();
  EXPECT_EQ(p.Z, Real48(z)) << p.Z.Value();
}

// Compares every byte of the record, so the name and the Shown flag must match as well as the
// coordinates.
bool SameBytes(const TPointRec& a, const TPointRec& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Signed distance of q from the plane through base spanned by u and v,
// times the length of the normal.
long double Off(const TPlaneRec& plane, long double x, long double y, long double z) {
  const long double ux = plane.U.X, uy = plane.U.Y, uz = plane.U.Z;
  const long double vx = plane.V.X, vy = plane.V.Y, vz = plane.V.Z;
  // The normal is u × v, taken component by component; for u = (1,0,1) and v = (0,1,0) this gives
  // n = (-1, 0, 1).
  const long double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  const long double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  // Dividing n·(q − base) by |n| gives a true distance, so the 1e-9 tolerances in the tests do not
  // depend on how long u and v are.
  return (nx * (x - plane.Base.X) + ny * (y - plane.Base.Y) + nz * (z - plane.Base.Z)) / length;
}

class Traces : public ::testing::Test {
 protected:
  // A fresh document per test: its trace tables start empty and its action log text is "$", which
  // the tests take as the untouched state.
  std::unique_ptr<Document> doc = NewDocument();
};

// --- LineTracePoint ---

struct TraceCase {
  TPointRec base;
  TVector3 dir;
  // When found is false, the expected coordinates are not read.
  bool found;
  long double x, y, z;
};

class TracePoints : public Traces, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(TracePoints, PierceTheProjectionPlane) {
  const auto& c = GetParam();
  // The result is empty for a line parallel to the plane, for a horizontal line, and for a line
  // without direction.
  const auto t = LineTracePoint(Line(c.base, c.dir), doc->ProjectionPlane);
  if (!c.found) {
    EXPECT_FALSE(t.has_value());
    return;
  }
  ASSERT_TRUE(t.has_value());
  // A bare trace point has no name and is not shown; the name is given only by RegisterTracePoint.
  EXPECT_EQ(t->Name.Bytes(), "");
  ExpectPoint(*t, c.x, c.y, c.z);
  EXPECT_EQ(t->Shown, 0);
}

// Worked cases: from (1,2,3) along (1,1,1), the line reaches z = 0 at t = -3, which gives
// (-2,-1,0); from (0.3,0.1,0.5) along (1,2,-2), t = 0.25 gives (0.55, 0.6, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, TracePoints,
    ::testing::Values(TraceCase{Pt(1, 2, 3), Vec(1, 1, 1), true, -2, -1, 0},
                      TraceCase{Pt(3, 4, 5), Vec(0, 0, 1), true, 3, 4, 0},
                      TraceCase{Pt(0.3L, 0.1L, 0.5L), Vec(1, 2, -2), true, 0.55L, 0.6L, 0},
                      // Coordinates are rounded to hundredths: y = -0.2333...
                      TraceCase{Pt(0, 0, 1), Vec(0.3L, 0.7L, 3), true, -0.1L, -0.23L, 0},
                      TraceCase{Pt(0, 0, 6), Vec(1, 0, 0), false, 0, 0, 0},
                      TraceCase{Pt(1, 2, 3), Vec(0, 0, 0), false, 0, 0, 0},
                      TraceCase{Pt(1, 2, 0), Vec(2, 3, 0), false, 0, 0, 0}));

TEST_F(Traces, LineTracePointFindsWhereALinePiercesAPlaneOfTheDocument) {
  // The plane z = x through the origin, a vertical line above (3, 4).
  const auto plane = Plane("&a", Pt(0, 0, 0), Vec(1, 0, 1), Vec(0, 1, 0));
  // The vertical line meets z = x at z = 3; the second line's direction (1,0,1) is a direction of
  // the plane itself, so it never pierces it.
  const auto t = LineTracePoint(Line(Pt(3, 4, -7), Vec(0, 0, 1)), *plane);
  ASSERT_TRUE(t.has_value());
  ExpectPoint(*t, 3, 4, 3);
  EXPECT_FALSE(LineTracePoint(Line(Pt(3, 4, -7), Vec(1, 0, 1)), *plane).has_value());
}

TEST_F(Traces, RegisterTracePointAppendsTheNamedTracePoint) {
  TLineRec L = Line(Pt(1, 2, 3), Vec(1, 1, 1), "a");
  // RegisterTracePoint stores the trace in L.Trace, appends a copy to the document's table and
  // returns a pointer to the point.
  const TPointRec* t = RegisterTracePoint(*doc, L);
  ASSERT_NE(t, nullptr);
  // The trace's name is "P" followed by the line's name.
  EXPECT_EQ(t->Name.Bytes(), "Pa");
  ExpectPoint(*t, -2, -1, 0);
  EXPECT_EQ(t->Shown, 0);
  ASSERT_EQ(doc->TracePointCount(), 1);
  // The table is indexed from 1, so a single entry sits at index 1.
  EXPECT_TRUE(SameBytes(doc->TracePoints[1], L.Trace));
  // Logging is the caller's part: the trace point is logged before its line.
  EXPECT_EQ(doc->ActionLog.Text(), "$");
}

TEST_F(Traces, RegisterTracePointCutsTheTraceNameTo15Characters) {
  TLineRec L = Line(Pt(1, 2, 3), Vec(1, 1, 1), "abcdefghijklmno");
  ASSERT_NE(RegisterTracePoint(*doc, L), nullptr);
  // "P" plus a 15-character name would make 16 characters, so the last character of the line name
  // is dropped.
  EXPECT_EQ(L.Trace.Name.Bytes(), "Pabcdefghijklmn");
}

TEST_F(Traces, RegisterTracePointStoresNothingForAParallelLine) {
  // Whatever the table held before stays as it was: nothing named "+" is
  // ever written over it.
  doc->TracePoints.Append() = Pt(9, 9, 0, "Q");
  TLineRec L = Line(Pt(1, 2, 3), Vec(1, 0, 0), "a");
  // A line parallel to the plane gets its Trace named "+" and a null result; the table keeps its
  // earlier entry.
  EXPECT_EQ(RegisterTracePoint(*doc, L), nullptr);
  EXPECT_EQ(L.Trace.Name.Bytes(), "+");
  ASSERT_EQ(doc->TracePointCount(), 1);
  EXPECT_EQ(doc->TracePoints[1].Name.Bytes(), "Q");
}

TEST_F(Traces, RegisterTracePointWithAFullTableLeavesTheDocumentUnchanged) {
  while (!doc->TracePoints.Full()) doc->TracePoints.Append() = Pt(9, 9, 0, "Q");
  const TPointRec last = doc->TracePoints[50];
  TLineRec L = Line(Pt(1, 2, 3), Vec(1, 1, 1), "a");
  // The throw comes before any write, so the count and the last entry stay as they were.
  EXPECT_THROW(RegisterTracePoint(*doc, L), CapacityError);
  EXPECT_EQ(doc->TracePointCount(), 50);
  EXPECT_TRUE(SameBytes(doc->TracePoints[50], last));
}

// --- LineIntersection ---

struct CrossingCase {
  TPointRec base1;
  TVector3 dir1;
  TPointRec base2;
  TVector3 dir2;
  bool found;
  long double x, y, z;
};

class Crossings : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(Crossings, GiveThePointOfTheFirstLine) {
  const auto& c = GetParam();
  const TLineRec l1 = Line(c.base1, c.dir1), l2 = Line(c.base2, c.dir2);
  // The third argument selects the ground-plan form: the check below shows that true gives the
  // same x and y with z set to 0.
  const auto p = LineIntersection(l1, l2, false);
  if (!c.found) {
    EXPECT_FALSE(p.has_value());
    return;
  }
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->Name.Bytes(), "");
  ExpectPoint(*p, c.x, c.y, c.z);
  ExpectPoint(*LineIntersection(l1, l2, true), c.x, c.y, 0);
}

// First case: the ground plans y = 0 and x = 2 cross at (2,0), and the first line (t,0,t) is at
// height 2 there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Crossings,
    ::testing::Values(
        CrossingCase{Pt(0, 0, 0), Vec(1, 0, 1), Pt(2, -1, 5), Vec(0, 1, 0), true, 2, 0, 2},
        // Rounded to hundredths: z = 1/3.
        CrossingCase{Pt(0, 0, 0), Vec(3, 0, 1), Pt(1, -1, 0), Vec(0, 1, 0), true, 1, 0, 0.33L},
        // Skew lines: the point of the first line above the crossing.
        CrossingCase{Pt(0, 0, 0), Vec(1, 0, 0), Pt(0, 0, 5), Vec(0, 1, 0), true, 0, 0, 0},
        // Both lines in one vertical plane: the ground plans coincide.
        CrossingCase{Pt(0, 0, 0), Vec(1, 0, 1), Pt(0, 0, 4), Vec(1, 0, -1), true, 2, 0, 2},
        CrossingCase{Pt(0, 0, 0), Vec(0, 1, 1), Pt(0, 0, 4), Vec(0, 1, -1), true, 0, 2, 2},
        CrossingCase{Pt(1, 1, 0), Vec(1, 1, 1), Pt(1, 1, 4), Vec(-1, -1, 1), true, 3, 3, 2},
        // Parallel lines, vertical lines, lines without direction: no point.
        CrossingCase{Pt(0, 0, 0), Vec(1, 0, 1), Pt(0, 0, 4), Vec(2, 0, 2), false, 0, 0, 0},
        CrossingCase{Pt(0, 0, 0), Vec(0, 0, 1), Pt(1, 0, 0), Vec(0, 0, 2), false, 0, 0, 0},
        CrossingCase{Pt(0, 0, 0), Vec(0, 0, 0), Pt(1, 0, 0), Vec(0, 1, 0), false, 0, 0, 0}));

// --- PlaneIntersection ---

TEST_F(Traces, TraceLineOfAPlane) {
  // The plane through (0,0,6) reaches z = 0 at base + u = (2,0,0) and base + v = (0,3,0), so its
  // trace runs along (-2,3,0), which is scaled to (2/3, -1, 0).
  const auto plane = Plane("&a", Pt(0, 0, 6), Vec(2, 0, -6), Vec(0, 3, -6));
  // Writes the trace into the plane's Trace, appends it to TraceLines and logs its name against
  // the TraceLines table.
  const TLineRec r = *RegisterTraceLine(*doc, *plane);
  // A trace line's name is "p" followed by the plane's name.
  EXPECT_EQ(r.Name.Bytes(), "p&a");
  ExpectPoint(r.Base, 2, 0, 0);
  // 2/3 at full precision: a direction is no point to round.
  EXPECT_EQ(r.Dir.X, Real48(2.0L / 3));
  EXPECT_EQ(r.Dir.Y, Real48(-1.0L));
  EXPECT_EQ(r.Dir.Z, Real48(0.0L));
  EXPECT_EQ(r.Trace.Name.Bytes(), "+");
  EXPECT_EQ(r.Shown, 0);
  // The plane's Trace, the returned line and the table entry are the same record byte for byte.
  EXPECT_EQ(std::memcmp(&plane->Trace, &r, sizeof r), 0);
  ASSERT_EQ(doc->TraceLineCount(), 1);
  EXPECT_EQ(std::memcmp(&doc->TraceLines[1], &r, sizeof r), 0);
  EXPECT_EQ(doc->ActionLog.Text(), "$p&a$");
  EXPECT_EQ(doc->ActionLog.Entries().back().table, TableId::TraceLines);
  // Registering a trace line adds no trace point.
  EXPECT_EQ(doc->TracePointCount(), 0);
}

TEST_F(Traces, TraceLineDirectionIsOrientedAndHorizontal) {
  // The direction comes out as (-2/3, -1, 0) and is turned round.
  const auto plane = Plane("&b", Pt(0, 0, 6), Vec(-2, 0, -6), Vec(0, 3, -6));
  const TLineRec r = *PlaneTraceLine(*plane, doc->ProjectionPlane);
  EXPECT_EQ(r.Dir.X, Real48(2.0L / 3));
  EXPECT_EQ(r.Dir.Y, Real48(1.0L));
  EXPECT_EQ(r.Dir.Z.Value(), 0.0L);
  // The base is base + u = (-2,0,0), checked within 1e-12 rather than exactly.
  EXPECT_NEAR(r.Base.X.Value(), -2, 1e-12);
}

struct TraceParallelToXCase {
  TPointRec base;
  TVector3 u, v;
  long double y;
};

class TraceLinesParallelToX : public Traces,
                              public ::testing::WithParamInterface<TraceParallelToXCase> {};

// A trace parallel to x gets the direction (1,0,0) exactly; its base must lie on z = 0 at the
// expected y and also in the plane itself.
TEST_P(TraceLinesParallelToX, RunAlongX) {
  const auto& c = GetParam();
  const auto plane = Plane("&a", c.base, c.u, c.v);
  const auto trace = PlaneTraceLine(*plane, doc->ProjectionPlane);
  ASSERT_TRUE(trace.has_value());
  const TLineRec& r = *trace;
  EXPECT_EQ(r.Name.Bytes(), "p&a");
  EXPECT_EQ(r.Dir.X, Real48(1.0L));
  EXPECT_EQ(r.Dir.Y, Real48(0.0L));
  EXPECT_EQ(r.Dir.Z, Real48(0.0L));
  EXPECT_NEAR(r.Base.Y.Value(), c.y, 1e-9);
  EXPECT_NEAR(r.Base.Z.Value(), 0, 1e-9);
  EXPECT_NEAR(Off(*plane, r.Base.X, r.Base.Y, r.Base.Z), 0, 1e-9);
}

// Last case: z = 0 needs a + b = 5 steps along u and v, so y = 1 + 0.1·5 = 1.5; u − v = (0.2, 0,
// 0) makes the trace run along x.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraceLinesParallelToX,
    ::testing::Values(
        // The trace is y = 2: an exact zero pivot.
        TraceParallelToXCase{Pt(0, 0, 6), Vec(1, 0, 0), Vec(0, 2, -6), 2},
        // The trace is y = 15: elimination leaves a residue for a zero pivot.
        TraceParallelToXCase{Pt(0, 0, 5), Vec(7, 3, -1), Vec(2, 3, -1), 15},
        // A short direction along x does not shorten the trace direction.
        TraceParallelToXCase{Pt(0, 0, 6), Vec(0.0001L, 0, 0), Vec(0, 2, -6), 2},
        TraceParallelToXCase{Pt(1, 1, 1), Vec(0.3L, 0.1L, -0.2L), Vec(0.1L, 0.1L, -0.2L), 1.5L}));

TEST_F(Traces, HorizontalPlaneHasNoTraceLine) {
  // The plane z = 3 never meets z = 0, so there is no trace and the plane's Trace is named "+".
  const auto plane = Plane("&h", Pt(0, 0, 3), Vec(1, 0, 0), Vec(0, 1, 0));
  EXPECT_EQ(RegisterTraceLine(*doc, *plane), nullptr);
  EXPECT_EQ(plane->Trace.Name.Bytes(), "+");
  // The message names each plane by a Greek letter: η for "&h" here, and α and β for "&a" and "&b"
  // further on.
  EXPECT_EQ(ParallelPlanesMessage(*plane, doc->ProjectionPlane),
            "Rovina η je rovnoběžná s rovinou průmětna!");
  EXPECT_EQ(doc->TraceLineCount(), 0);
  // Nothing is logged when there is no trace.
  EXPECT_EQ(doc->ActionLog.Text(), "$");
}

TEST_F(Traces, PlaneWithoutProperDirectionsHasNoTraceLine) {
  // Both directions along one line: no plane to intersect with.
  const auto plane = Plane("&d", Pt(0, 0, 3), Vec(1, 0, -1), Vec(2, 0, -2));
  EXPECT_FALSE(PlaneTraceLine(*plane, doc->ProjectionPlane).has_value());
  EXPECT_EQ(RegisterTraceLine(*doc, *plane), nullptr);
  EXPECT_EQ(doc->TraceLineCount(), 0);
}

TEST_F(Traces, TraceLineWithAFullTableLeavesTheDocumentUnchanged) {
  while (!doc->TraceLines.Full()) doc->TraceLines.Append().Name = "q";
  // One log entry stands for the filled table, so "$q$" is the log's state before the failing
  // call.
  doc->ActionLog.Append("q", TableId::TraceLines);
  const auto plane = Plane("&a", Pt(0, 0, 6), Vec(2, 0, -6), Vec(0, 3, -6));
  // The throw leaves the table and the log as they were: still 50 entries, the last named "q", and
  // the log unchanged.
  EXPECT_THROW(RegisterTraceLine(*doc, *plane), CapacityError);
  EXPECT_EQ(doc->TraceLineCount(), 50);
  EXPECT_EQ(doc->TraceLines[50].Name.Bytes(), "q");
  EXPECT_EQ(doc->ActionLog.Text(), "$q$");
}

TEST_F(Traces, IntersectionOfTwoPlanesStoresNothing) {
  // z = x meets the vertical plane y = 1 in the line (t, 1, t).
  const auto e1 = Plane("&a", Pt(0, 0, 0), Vec(1, 0, 1), Vec(0, 1, 0));
  const auto e2 = Plane("&b", Pt(0, 1, 0), Vec(1, 0, 0), Vec(0, 0, 1));
  // PlaneIntersection only computes: the line has no name, its trace is marked "+", and the
  // document's tables and log stay untouched.
  const auto meeting = PlaneIntersection(*e1, *e2);
  ASSERT_TRUE(meeting.has_value());
  const TLineRec& r = *meeting;
  EXPECT_EQ(r.Name.Bytes(), "");
  ExpectPoint(r.Dir, -1, 0, -1);
  EXPECT_EQ(r.Trace.Name.Bytes(), "+");
  ExpectPoint(r.Base, 0, 1, 0);
  EXPECT_EQ(doc->TracePointCount(), 0);
  EXPECT_EQ(doc->TraceLineCount(), 0);
  EXPECT_EQ(doc->ActionLog.Text(), "$");
}

TEST_F(Traces, HorizontalIntersectionLineHasNoTracePoint) {
  // z = x meets z = 4 - x in the horizontal line x = 2, z = 2.
  const auto e1 = Plane("&a", Pt(0, 0, 0), Vec(1, 0, 1), Vec(0, 1, 0));
  const auto e2 = Plane("&b", Pt(4, 0, 0), Vec(1, 0, -1), Vec(0, 1, 0));
  // The meeting line x = 2, z = 2 runs along y and never reaches z = 0, so it has no trace point.
  const TLineRec r = *PlaneIntersection(*e1, *e2);
  EXPECT_FALSE(LineTracePoint(r, doc->ProjectionPlane).has_value());
  EXPECT_EQ(r.Dir.X, Real48(0.0L));
  EXPECT_EQ(r.Dir.Z, Real48(0.0L));
  EXPECT_NE(r.Dir.Y.Value(), 0.0L);
  EXPECT_NEAR(r.Base.X.Value(), 2, 1e-12);
  EXPECT_NEAR(r.Base.Z.Value(), 2, 1e-12);
}

TEST_F(Traces, ParallelPlanesAreReportedByTheirNamesInGreek) {
  const auto e1 = Plane("&a", Pt(0, 0, 0), Vec(1, 0, 1), Vec(0, 1, 0));
  // The directions (2,0,2) and (1,1,1) = (1,0,1) + (0,1,0) span the same plane as those of the
  // first plane, moved up 5.
  const auto e2 = Plane("&b", Pt(0, 0, 5), Vec(2, 0, 2), Vec(1, 1, 1));
  EXPECT_FALSE(PlaneIntersection(*e1, *e2).has_value());
  EXPECT_TRUE(PlanesParallel(*e1, *e2));
  EXPECT_EQ(ParallelPlanesMessage(*e1, *e2), "Rovina α je rovnoběžná s rovinou β!");
}

// Every pair of non-parallel planes gives a line that lies in both.
struct PlanePairCase {
  TPointRec base1;
  TVector3 u1, v1;
  TPointRec base2;
  TVector3 u2, v2;
};

class PlanePairs : public Traces, public ::testing::WithParamInterface<PlanePairCase> {};

TEST_P(PlanePairs, MeetInALineOfBoth) {
  const auto& c = GetParam();
  const auto e1 = Plane("&a", c.base1, c.u1, c.v1);
  const auto e2 = Plane("&b", c.base2, c.u2, c.v2);
  const auto meeting = PlaneIntersection(*e1, *e2);
  ASSERT_TRUE(meeting.has_value());
  const TLineRec& r = *meeting;
  const long double bx = r.Base.X, by = r.Base.Y, bz = r.Base.Z;
  const long double dx = r.Dir.X, dy = r.Dir.Y, dz = r.Dir.Z;
  // Dividing by the length makes t a distance, so each point is ten units out whatever the
  // direction's length; an error in the direction grows with t and would show there.
  const long double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  for (const TPlaneRec* e : {e1.get(), e2.get()}) {
    EXPECT_NEAR(Off(*e, bx, by, bz), 0, 1e-9);
    // Ten units along the line either way: the direction is kept whole.
    for (const long double t : {-10.0L, 10.0L})
      EXPECT_NEAR(Off(*e, bx + t * dx / length, by + t * dy / length, bz + t * dz / length), 0,
                  1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanePairs,
    ::testing::Values(PlanePairCase{Pt(0, 0, 0), Vec(1, 0, 1), Vec(0, 1, 0), Pt(0, 1, 0),
                                    Vec(1, 0, 0), Vec(0, 0, 1)},
                      PlanePairCase{Pt(0, 0, 6), Vec(2, 0, -6), Vec(0, 3, -6), Pt(1, 1, 1),
                                    Vec(1, 2, 3), Vec(-1, 0, 2)},
                      // The line runs along the second plane's first direction.
                      PlanePairCase{Pt(0, 0, 5), Vec(7, 3, -1), Vec(2, 3, -1), Pt(0, 0, 0),
                                    Vec(1, 0, 0), Vec(0, 1, 0)},
                      PlanePairCase{Pt(0, 0, 6), Vec(1, 0, 0), Vec(0, 2, -6), Pt(0, 0, 1),
                                    Vec(1, 0, 0), Vec(0, 1, 1)},
                      // Short directions: the line's direction is stretched from (0.2, 0.2, 0.4).
                      PlanePairCase{Pt(0.5L, 0, 0), Vec(0.5L, 0, 1), Vec(0, 0.5L, 0),
                                    Pt(0, 0.2L, 0), Vec(0.5L, 0, 0), Vec(0, 0.2L, 0.4L)},
                      PlanePairCase{Pt(3, -2, 1), Vec(0.3L, 0.7L, -1.1L), Vec(2.5L, -0.4L, 0.9L),
                                    Pt(-1, 4, 2), Vec(1.3L, 0.2L, 0.6L), Vec(-0.8L, 1.9L, 0.1L)}));

}  // namespace
}  // namespace tekra
