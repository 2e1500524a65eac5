// Intersection of two planes with parallel traces: the common point and the
// line lie in both planes whichever plane leads; what stays in the tables,
// the log and the planes' lists with each pair of flags; the phases of the
// playback; undo; styles; and the refusals before anything is stored.
#include "constructions/planes_intersection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "construction_scene.h"
#include "constructions/fold.h"
#include "document/problems.h"
#include "document/shown_names.h"
#include "geometry/vectors.h"
#include "program/edit_commands.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::PointText;
using test::Scene;

TVector3 V(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

TPlaneRec& Plane(Scene& s, const char* typed) {
  return s.doc().Planes[FindPlane(s.doc(), typed)->index];
}

// A point stored and listed in the plane.
void PointIn(Scene& s, const char* plane, const char* name, long double x, long double y,
             long double z) {
  s.Point(name, x, y, z);
  AppendOnPoint(Plane(s, plane), s.doc().Points.Last());
}

// A line stored and listed in the plane, without points.
void LineIn(Scene& s, const char* plane, const char* name, const TPointRec& base, long double dx,
            long double dy, long double dz) {
  s.Line(name, base, dx, dy, dz);
  AppendOnLine(Plane(s, plane), s.doc().Lines.Last());
}

// a: x + y + z = 4, by its intercepts 4, 4, 4, with its principal line at
// elevation 4 (the ground plan x + y = 0). Trace x + y = 4.
void PlaneA(Scene& s) {
  s.Plane("a", MakePoint("", 0, 0, 4), V(4, 0, -4), V(0, 4, -4));
  LineIn(s, "a", "h(4)&a", MakePoint("", 0, 0, 4), 4, -4, 0);
}

// b: z = 2(x + y) - 10, its base point (3, 1, -2) off the line x = y on
// which the guide line through a's base point runs; the line m of b runs
// along x from it. Trace x + y = 5.
void PlaneB(Scene& s) {
  s.Plane("b", MakePoint("", 3, 1, -2), V(1, 0, 2), V(0, 1, 2));
  LineIn(s, "b", "m", MakePoint("", 3, 1, -2), 1, 0, 2);
}

// Case A: both planes have points; the slope line of a runs through A.
void BothWithPoints(Scene& s) {
  PlaneA(s);
  PlaneB(s);
  PointIn(s, "a", "A", 1, 1, 2);
  PointIn(s, "b", "B", 4, 2, 2);
}

// Case A, b without points: R' is taken from b's line m.
void OnlyAWithPoints(Scene& s) {
  PlaneA(s);
  PlaneB(s);
  PointIn(s, "a", "A", 1, 1, 2);
}

// Case B: neither plane has points.
void NeitherWithPoints(Scene& s) {
  PlaneA(s);
  PlaneB(s);
}

// Traces along x, so that the slope lines run along y: c is z = 2y - 2
// with the point C, d is z = 4 - y with the point D. They meet in the line
// y = 2, z = 2.
void TracesAlongX(Scene& s) {
  s.Plane("c", MakePoint("", 0, 2, 2), V(1, 0, 0), V(0, 1, 2));
  // d's normal U x V points down, c's up.
  s.Plane("d", MakePoint("", 0, 1, 3), V(0, 1, -1), V(1, 0, 0));
  PointIn(s, "c", "C", 1, 3, 4);
  PointIn(s, "d", "D", 2, 5, -1);
}

struct Flags {
  bool ro, step;
};

Refused Start(Scene& s, const char* first, const char* second, Flags f, int style = kStyleNormal,
              const char* name = "x") {
  return StartPlanesIntersection(s.program, FindPlane(s.doc(), first)->index,
                                 FindPlane(s.doc(), second)->index, name, style,
                                 DriveModeOf(f.ro, f.step));
}

// Starts the construction and presses the step command until it is done.
void RunAll(Scene& s, const char* first, const char* second, Flags f, int style = kStyleNormal) {
  ASSERT_EQ(Start(s, first, second, f, style), std::nullopt);
  for (int press = 0; press < 10 && s.Stepping(); ++press) s.Press();
  ASSERT_FALSE(s.Stepping());
  EXPECT_EQ(s.program.step.phase, 0);
  EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{});
}

long double Dot(const TVector3& a, const TVector3& b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// The distance of p from plane E.
double DistanceToPlane(const TPointRec& p, const TPlaneRec& E) {
  const TVector3 n = CrossProduct(E.U, E.V);
  return double(std::fabs(Dot(n, Difference(p, E.Base))) / std::sqrt(Dot(n, n)));
}

// The sine of the angle between direction d and plane E.
double SineToPlane(const TVector3& d, const TPlaneRec& E) {
  const TVector3 n = CrossProduct(E.U, E.V);
  return double(std::fabs(Dot(n, d)) / std::sqrt(Dot(n, n) * Dot(d, d)));
}

struct Case {
  const char* label;
  std::function<void(Scene&)> build;
  const char* first;
  const char* second;
};

const Case kCases[] = {
    {"both planes with points", BothWithPoints, "a", "b"},
    {"only the first with points", OnlyAWithPoints, "a", "b"},
    {"neither with points", NeitherWithPoints, "a", "b"},
    // The second plane leads: a is still the plane the construction starts
    // from, and b the other one.
    {"only the second with points", OnlyAWithPoints, "b", "a"},
};

// The common point lies in both planes, in the vertical plane of the slope
// lines (x = y), and the line runs through it within both planes; the
// folded common point is where the common point folds to.
TEST(PlanesIntersection, TheResultLiesInBothPlanes) {
  for (const Case& c : kCases) {
    for (const Flags f : {Flags{false, false}, Flags{true, true}}) {
      SCOPED_TRACE(std::string(c.label) + (f.ro ? ", result" : ", whole construction"));
      Scene s;
      c.build(s);
      RunAll(s, c.first, c.second, f);
      const Document& d = s.doc();
      const TPlaneRec& a = Plane(s, "a");
      const TPlaneRec& b = Plane(s, "b");
      ASSERT_TRUE(FindPoint(d, "R&a&b").has_value());
      const TPointRec Q = *FindPoint(d, "R&a&b");
      // x + y = 14/3, z = -2/3 on x = y.
      EXPECT_EQ(PointText(Q), "R&a&b(2.33 2.33 -0.67)");
      EXPECT_LT(DistanceToPlane(Q, a), 0.01);
      EXPECT_LT(DistanceToPlane(Q, b), 0.01);
      const TLineRec X = FindLine(d, "x")->record;
      EXPECT_EQ(PointText(X.Base), PointText(Q));
      EXPECT_LT(SineToPlane(X.Dir, a), 1e-3);
      EXPECT_LT(SineToPlane(X.Dir, b), 1e-3);
      EXPECT_EQ(X.Trace.Name.Bytes(), "+");
      if (!f.ro) {
        const TLineRec sa = FindLine(d, "s&a")->record;
        const TLineRec sb = FindLine(d, "s&b")->record;
        EXPECT_LT(SineToPlane(sa.Dir, a), 1e-3);
        EXPECT_LT(SineToPlane(sb.Dir, b), 1e-3);
        const Coords folded = FoldPoint(CoordsOf(Q), sa.Dir);
        const TPointRec R = *FindPoint(d, "(R&a&b)");
        EXPECT_NEAR(double(R.X), double(folded.X), 0.02);
        EXPECT_NEAR(double(R.Y), double(folded.Y), 0.02);
      }
    }
  }
}

// Slope lines that run along y have no x to orient them by: both must
// still point the same way, or they would fold to opposite sides and the
// folded lines would meet elsewhere than at the folded common point.
TEST(PlanesIntersection, SlopeLinesAlongYFoldToTheSameSide) {
  Scene s;
  TracesAlongX(s);
  RunAll(s, "c", "d", {false, false});
  const Document& d = s.doc();
  const TPointRec Q = *FindPoint(d, "R&c&d");
  EXPECT_EQ(PointText(Q), "R&c&d(1 2 2)");
  const TLineRec sc = FindLine(d, "s&c")->record;
  const TLineRec sd = FindLine(d, "s&d")->record;
  EXPECT_GT(sc.Dir.Y.Value() * sd.Dir.Y.Value(), 0);
  // Q at elevation 2 folds 2 to the side of the ground plan x = 1.
  const TPointRec R = *FindPoint(d, "(R&c&d)");
  const Coords folded = FoldPoint(CoordsOf(Q), sc.Dir);
  EXPECT_NEAR(double(R.X), double(folded.X), 0.02);
  EXPECT_NEAR(double(R.Y), 2.0, 0.02);
  EXPECT_NEAR(std::fabs(double(R.X) - 1), 2.0, 0.02);
  // The point of the second slope line folds as a point of the first.
  const TPointRec Rp = *FindPoint(d, "Rs&c");
  EXPECT_EQ(PointText(Rp), "Rs&c(1 5 -1)");
  const Coords foldedRp = FoldPoint(CoordsOf(Rp), sc.Dir);
  EXPECT_NEAR(double(FindPoint(d, "(Rs&c)")->X), double(foldedRp.X), 0.02);
  EXPECT_NEAR(double(FindPoint(d, "(Rs&c)")->Y), double(foldedRp.Y), 0.02);
  EXPECT_LT(DistanceToPlane(Q, Plane(s, "c")), 0.01);
  EXPECT_LT(DistanceToPlane(Q, Plane(s, "d")), 0.01);
}

// The names of the records after the first `from` of a table.
template <typename TableT>
std::string NamesAfter(const TableT& table, int from) {
  std::string out;
  for (int i = from + 1; i <= table.Count(); ++i) {
    if (!out.empty()) out += ", ";
    out += table[i].Name.Bytes();
  }
  return out;
}

struct Remains {
  const Case* c;
  // What the construction adds by table and to the log: everything with
  // "Jen výsledek" off, at once or step by step.
  const char* points;
  const char* tracePoints;
  const char* lines;
  const char* segments;
  const char* log;
};

// Every record the construction leaves is logged, and the log names nothing
// it took out again. Step by step with "Jen výsledek" only the common point
// and the line stay; "Jen výsledek" alone stores the line only. The planes
// list the line (and the common point when it is made) in every case.
TEST(PlanesIntersection, WhatRemainsWithEachPairOfFlags) {
  const Remains cases[] = {
      {&kCases[0], "Rs&a, (A), (Rs&a), (R&a&b), R&a&b", "Ps&a, Ps&b",
       "h(2.0)&b, s&a, s&b, (s&a), (s&b), x", "A (A), Rs&a (Rs&a)",
       "h(2.0)&b$Ps&a$s&a$Rs&a$Ps&b$s&b$(A)$A (A)$(Rs&a)$Rs&a (Rs&a)$(s&a)$(s&b)$(R&a&b)$"
       "R&a&b$x$"},
      {&kCases[1], "Rs&a, (A), (Rs&a), (R&a&b), R&a&b", "Ps&a, Ps&b", "s&a, s&b, (s&a), (s&b), x",
       "A (A), Rs&a (Rs&a)",
       "Ps&a$s&a$Rs&a$Ps&b$s&b$(A)$A (A)$(Rs&a)$Rs&a (Rs&a)$(s&a)$(s&b)$(R&a&b)$R&a&b$x$"},
      {&kCases[2], "Rs&a, Rs&b, (Rs&a), (Rs&b), (R&a&b), R&a&b", "Ps&a, Ps&b",
       "s&a, s&b, (s&a), (s&b), x", "Rs&a (Rs&a), Rs&b (Rs&b)",
       "Rs&a$Ps&a$s&a$Rs&b$Ps&b$s&b$(Rs&a)$Rs&a (Rs&a)$(Rs&b)$Rs&b (Rs&b)$(s&a)$(s&b)$"
       "(R&a&b)$R&a&b$x$"},
      {&kCases[3], "Rs&a, (A), (Rs&a), (R&a&b), R&a&b", "Ps&a, Ps&b", "s&a, s&b, (s&a), (s&b), x",
       "A (A), Rs&a (Rs&a)",
       "Ps&a$s&a$Rs&a$Ps&b$s&b$(A)$A (A)$(Rs&a)$Rs&a (Rs&a)$(s&a)$(s&b)$(R&a&b)$R&a&b$x$"},
  };
  struct Run {
    Flags flags;
    bool whole;  // the whole construction stays
  };
  const Run runs[] = {
      {{false, false}, true}, {{false, true}, true}, {{true, true}, false}, {{true, false}, false}};
  for (const Remains& c : cases) {
    for (const Run& run : runs) {
      const Flags f = run.flags;
      SCOPED_TRACE(std::string(c.c->label) + (f.ro ? ", result" : "") +
                   (f.step ? ", step by step" : ", at once"));
      Scene s;
      c.c->build(s);
      const Document& d = s.doc();
      const int points = d.PointCount(), tracePoints = d.TracePointCount(), lines = d.LineCount(),
                segments = d.SegmentCount();
      const int aPoints = Plane(s, "a").OnPointCount, bPoints = Plane(s, "b").OnPointCount;
      const int aLines = Plane(s, "a").OnLineCount, bLines = Plane(s, "b").OnLineCount;
      const std::string log = s.Log();
      RunAll(s, c.c->first, c.c->second, f);
      const bool common = !(f.ro && !f.step);  // the dialog's "Jen výsledek" alone makes none
      EXPECT_EQ(NamesAfter(d.Points, points), run.whole ? c.points : common ? "R&a&b" : "");
      EXPECT_EQ(NamesAfter(d.TracePoints, tracePoints), run.whole ? c.tracePoints : "");
      EXPECT_EQ(NamesAfter(d.Lines, lines), run.whole ? c.lines : "x");
      EXPECT_EQ(NamesAfter(d.Segments, segments), run.whole ? c.segments : "");
      ASSERT_EQ(s.Log().substr(0, log.size()), log);
      EXPECT_EQ(s.Log().substr(log.size()), run.whole ? c.log : common ? "R&a&b$x$" : "x$");
      for (const char* name : {"a", "b"}) {
        SCOPED_TRACE(name);
        const TPlaneRec& E = Plane(s, name);
        EXPECT_EQ(E.OnLineCount, (name[0] == 'a' ? aLines : bLines) + 1);
        EXPECT_EQ(E.OnLine(E.OnLineCount).Name.Bytes(), "x");
        EXPECT_EQ(E.OnPointCount, (name[0] == 'a' ? aPoints : bPoints) + (common ? 1 : 0));
        if (common) {
          EXPECT_EQ(E.OnPoint(E.OnPointCount).Name.Bytes(), "R&a&b");
        }
      }
      // The planes' own copies of the line and the table's agree.
      EXPECT_EQ(PointText(Plane(s, "a").OnLine(Plane(s, "a").OnLineCount).Base),
                PointText(FindLine(d, "x")->record.Base));
    }
  }
}

// "Jen výsledek" alone stores the line the kernel computes. Traces that are
// parallel only within the kernel's tolerance give a line horizontal within
// it: the line lies in both planes, has no trace point, is logged and
// listed in both planes, and goes on undo; nothing else is registered.
TEST(PlanesIntersection, TheResultAloneIsTheLineOfBothPlanes) {
  Scene s;
  // f: z = x, trace x = 0; k: z = 2x - 0.0016y - 1, trace x = 0.5 + 0.0008y,
  // parallel to f's within the tolerance of the traces' test (0.05°).
  s.Plane("f", MakePoint("", 1, 0, 1), V(0, 1, 0), V(1, 0, 1));
  s.Plane("k", MakePoint("", 0.5L, 0, 0), V(0.0008L, 1, 0), V(1, 0, 2));
  ASSERT_TRUE(PlanParallel(PlanView(Plane(s, "f").Trace.Dir), PlanView(Plane(s, "k").Trace.Dir)));
  const test::Tables before = s.Now();
  const std::string log = s.Log();
  ASSERT_EQ(Start(s, "f", "k", {true, false}, kStyleBold), std::nullopt);
  const Document& d = s.doc();
  EXPECT_EQ(d.TracePointCount(), 0);
  const TLineRec& x = d.Lines.Last();
  EXPECT_EQ(x.Trace.Name.Bytes(), "+");
  EXPECT_EQ(x.Style, kStyleBold);
  // x = 1 + 0.0016y, z = x: ten units either way of the base it keeps to
  // both planes.
  for (const long double t : {-10.0L, 10.0L}) {
    const long double n = std::sqrt(x.Dir.X * x.Dir.X + x.Dir.Y * x.Dir.Y + x.Dir.Z * x.Dir.Z);
    const long double px = x.Base.X + t * x.Dir.X / n, py = x.Base.Y + t * x.Dir.Y / n,
                      pz = x.Base.Z + t * x.Dir.Z / n;
    EXPECT_NEAR(pz, px, 0.01L);
    EXPECT_NEAR(pz, 2 * px - 0.0016L * py - 1, 0.01L);
  }
  EXPECT_EQ(s.Log().substr(log.size()), "x$");
  EXPECT_EQ(Plane(s, "f").OnLine(Plane(s, "f").OnLineCount).Name.Bytes(), "x");
  EXPECT_EQ(Plane(s, "k").OnLine(Plane(s, "k").OnLineCount).Name.Bytes(), "x");
  UndoLastAction(s.program);
  EXPECT_EQ(s.Now(), before);
  EXPECT_EQ(s.Log(), log);
}

// Step by step the user sees each phase; with "Jen výsledek" a fifth press
// takes the construction out again.
TEST(PlanesIntersection, PhasesOfThePlayback) {
  struct Press {
    int stepNumber;
    int points, tracePoints, lines, segments;
    bool stepping;
  };
  struct Playback {
    const Case* c;
    bool ro;
    std::vector<Press> presses;  // after the start, then after each press
  };
  // Both start with the lines h(4)&a and m, m's trace point, and 2 or no
  // points.
  const Playback cases[] = {
      {&kCases[0],
       false,
       {{1, 3, 3, 5, 0, true},
        {2, 5, 3, 5, 2, true},
        {3, 6, 3, 7, 2, true},
        {0, 7, 3, 8, 2, false}}},
      {&kCases[2],
       true,
       {{1, 2, 3, 4, 0, true},
        {2, 4, 3, 4, 2, true},
        {3, 5, 3, 6, 2, true},
        {4, 6, 3, 7, 2, true},
        {0, 1, 1, 3, 0, false}}},
  };
  for (const Playback& c : cases) {
    SCOPED_TRACE(c.c->label);
    Scene s;
    c.c->build(s);
    ASSERT_EQ(Start(s, c.c->first, c.c->second, {c.ro, true}), std::nullopt);
    EXPECT_EQ(s.program.step.kind, kStepPlanesIntersection);
    for (std::size_t k = 0; k < c.presses.size(); ++k) {
      SCOPED_TRACE("press " + std::to_string(k));
      if (k > 0) s.Press();
      const Press& e = c.presses[k];
      const Document& d = s.doc();
      EXPECT_EQ(s.program.step.phase, e.stepNumber);
      EXPECT_EQ(d.PointCount(), e.points);
      EXPECT_EQ(d.TracePointCount(), e.tracePoints);
      EXPECT_EQ(d.LineCount(), e.lines);
      EXPECT_EQ(d.SegmentCount(), e.segments);
      EXPECT_EQ(s.Stepping(), e.stepping);
      // While the playback waits, nothing may change the drawing.
      EXPECT_EQ(s.program.commands.IsEnabled(Control::SmazPoslSpeedBtn), !e.stepping);
    }
  }
}

// Undo takes back exactly what the construction left, and nothing else.
TEST(PlanesIntersection, UndoRemovesWhatItLeft) {
  for (const Case& c : kCases) {
    for (const Flags f :
         {Flags{false, false}, Flags{true, false}, Flags{false, true}, Flags{true, true}}) {
      SCOPED_TRACE(std::string(c.label) + (f.ro ? ", result" : "") +
                   (f.step ? ", step by step" : ""));
      Scene s;
      c.build(s);
      const test::Tables before = s.Now();
      const std::string log = s.Log();
      RunAll(s, c.first, c.second, f);
      for (int undo = 0; undo < 40 && s.Log() != log; ++undo) UndoLastAction(s.program);
      EXPECT_EQ(s.Log(), log);
      EXPECT_EQ(s.Now(), before);
    }
  }
}

TEST(PlanesIntersection, StylesAndCommands) {
  {
    SCOPED_TRACE("bold, whole construction");
    Scene s;
    BothWithPoints(s);
    RunAll(s, "a", "b", {false, false}, kStyleBold);
    const Document& d = s.doc();
    for (const char* name : {"R&a&b"}) EXPECT_EQ(FindPoint(d, name)->Style, kStyleBold);
    EXPECT_EQ(FindLine(d, "x")->record.Style, kStyleBold);
    for (const char* name : {"Rs&a", "Ps&a", "Ps&b"})
      EXPECT_EQ(FindPoint(d, name)->Style, kStyleConstruction) << name;
    for (const char* name : {"h(2.0)&b", "s&a", "s&b"})
      EXPECT_EQ(FindLine(d, name)->record.Style, kStyleConstruction) << name;
    for (const char* name : {"(A)", "(Rs&a)", "(R&a&b)"})
      EXPECT_EQ(FindPoint(d, name)->Style, kStyleNormal) << name;
    for (const char* name : {"(s&a)", "(s&b)"})
      EXPECT_EQ(FindLine(d, name)->record.Style, kStyleNormal) << name;
    // The principal line of b runs through B along b's trace, at B's
    // elevation; R' lies on it above the ground plan x = y of s.
    const TLineRec H = FindLine(d, "h(2.0)&b")->record;
    EXPECT_EQ(PointText(H.Base), "B(4 2 2)");
    EXPECT_EQ(H.Dir.Z.Value(), 0);
    EXPECT_EQ(H.Trace.Name.Bytes(), "+");
    EXPECT_EQ(PointText(*FindPoint(d, "Rs&a")), "Rs&a(3 3 2)");
    EXPECT_TRUE(s.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn));
    EXPECT_TRUE(s.program.commands.IsEnabled(Control::SmazPoslSpeedBtn));
  }
  // With the result only nothing of style 2 stays, unless the result
  // itself was made in construction mode.
  for (const int style : {kStyleNormal, kStyleConstruction}) {
    SCOPED_TRACE(style);
    Scene s;
    NeitherWithPoints(s);
    RunAll(s, "a", "b", {true, true}, style);
    EXPECT_EQ(FindPoint(s.doc(), "R&a&b")->Style, style);
    EXPECT_EQ(FindLine(s.doc(), "x")->record.Style, style);
    EXPECT_EQ(s.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn),
              style == kStyleConstruction);
    EXPECT_TRUE(s.program.commands.IsEnabled(Control::SmazPoslSpeedBtn));
  }
}

// Case B: the points of the slope lines come from the first line of each
// plane that crosses their ground plan, and the slope lines stand on their
// feet on the trace lines below the guide line x = y.
TEST(PlanesIntersection, SlopeLinesWithoutPointsOfThePlanes) {
  Scene s;
  NeitherWithPoints(s);
  RunAll(s, "a", "b", {false, false});
  const Document& d = s.doc();
  // h(4)&a crosses x = y at (0, 0); m at (1, 1).
  EXPECT_EQ(PointText(*FindPoint(d, "Rs&a")), "Rs&a(0 0 4)");
  EXPECT_EQ(PointText(*FindPoint(d, "Rs&b")), "Rs&b(1 1 -6)");
  EXPECT_EQ(PointText(*FindPoint(d, "Ps&a")), "Ps&a(2 2 0)");
  EXPECT_EQ(PointText(*FindPoint(d, "Ps&b")), "Ps&b(2.5 2.5 0)");
  EXPECT_EQ(PointText(FindLine(d, "s&b")->record.Base), "Rs&b(1 1 -6)");
  EXPECT_EQ(PointText(FindLine(d, "s&b")->record.OnPoint(1)), "Rs&b(1 1 -6)");
}

struct Refusing {
  const char* label;
  std::function<void(Scene&)> build;
  const char* first;
  const char* second;
  const char* message;
  Field field;
};

// Before anything is stored, with every pair of flags that runs the
// construction.
TEST(PlanesIntersection, RefusedBeforeAnythingIsStored) {
  const auto fillPoints = [](Scene& s, int n) {
    while (s.doc().PointCount() < n) s.Point("N" + std::to_string(s.doc().PointCount()), 9, 9, 0);
  };
  const Refusing cases[] = {
      {"a plane perpendicular to the projection plane",
       [](Scene& s) {
         BothWithPoints(s);
         s.Plane("v", MakePoint("", 5, 0, 0), V(-1, 1, 0), V(0, 0, 1));
       },
       "a", "v", "Rovina ϖ je kolmá k průmětně, průnik rovin nelze sestrojit!", Field::Second},
      {"a plane without a trace line",
       [](Scene& s) {
         BothWithPoints(s);
         s.Plane("z", MakePoint("", 0, 0, 3), V(1, 0, 0), V(0, 1, 0));
       },
       "z", "a", "Rovina ζ nemá stopu, průnik rovin nelze sestrojit!", Field::First},
      {"traces that cross",
       [](Scene& s) {
         BothWithPoints(s);
         s.Plane("e", MakePoint("", 2, 0, 0), V(0, 1, 0), V(1, 0, 1));
       },
       "a", "e", "Stopy rovin α a ε nejsou rovnoběžné, průnik nelze sestrojit přes spádové přímky!",
       Field::Second},
      {"neither with points, the second without lines",
       [](Scene& s) {
         PlaneA(s);
         s.Plane("b", MakePoint("", 3, 1, -2), V(1, 0, 2), V(0, 1, 2));
       },
       "a", "b", "Rovina β nemá žádný bod ani vhodnou přímku, průnik rovin nelze sestrojit!",
       Field::Second},
      // b's only line is its own slope line, in the ground plan of s.
      {"the other plane without a line crossing the slope line",
       [](Scene& s) {
         PlaneA(s);
         PointIn(s, "a", "A", 1, 1, 2);
         s.Plane("b", MakePoint("", 3, 1, -2), V(1, 0, 2), V(0, 1, 2));
         LineIn(s, "b", "w", MakePoint("", 2.5L, 2.5L, 0), 1, 1, 4);
       },
       "b", "a", "Rovina β nemá žádný bod ani vhodnou přímku, průnik rovin nelze sestrojit!",
       Field::First},
      {"the result's name taken",
       [](Scene& s) {
         BothWithPoints(s);
         s.Line("x", MakePoint("", 0, 0, 1), 1, 0, 0);
       },
       "a", "b", "x již existuje!", Field::Third},
      {"no room for the points",
       [&](Scene& s) {
         BothWithPoints(s);
         fillPoints(s, 46);
       },
       "a", "b",
       "Průnik rovin α a β nelze sestrojit: tabulka bodů by přetekla (nových záznamů: 5, "
       "volných: 4).",
       Field::None},
      {"no room for the points, neither with points",
       [&](Scene& s) {
         NeitherWithPoints(s);
         fillPoints(s, 45);
       },
       "a", "b",
       "Průnik rovin α a β nelze sestrojit: tabulka bodů by přetekla (nových záznamů: 6, "
       "volných: 5).",
       Field::None},
      {"no room for the lines",
       [](Scene& s) {
         BothWithPoints(s);
         while (s.doc().LineCount() < 45)
           s.Line("L" + std::to_string(s.doc().LineCount()), MakePoint("", 0, 0, 1), 1, 0, 0);
       },
       "a", "b",
       "Průnik rovin α a β nelze sestrojit: tabulka přímek by přetekla (nových záznamů: 6, "
       "volných: 5).",
       Field::None},
      {"no room for the fold segments",
       [](Scene& s) {
         BothWithPoints(s);
         while (s.doc().SegmentCount() < 24) test::AddSegment(s.doc(), "A", "B");
       },
       "a", "b",
       "Průnik rovin α a β nelze sestrojit: tabulka úseček by přetekla (nových záznamů: 2, "
       "volných: 1).",
       Field::None},
      {"a plane's list of lines full",
       [](Scene& s) {
         BothWithPoints(s);
         while (Plane(s, "b").OnLineCount < kOnLinesCapacity)
           AppendOnLine(Plane(s, "b"), s.doc().Lines[1]);
       },
       "a", "b", "Průnik rovin α a β nelze sestrojit: seznam přímek roviny β je plný.",
       Field::None},
  };
  for (const Refusing& c : cases) {
    for (const Flags f : {Flags{false, false}, Flags{false, true}, Flags{true, true}}) {
      SCOPED_TRACE(std::string(c.label) + (f.ro ? ", result" : "") +
                   (f.step ? ", step by step" : ""));
      Scene s;
      c.build(s);
      const test::Tables before = s.Now();
      const std::string log = s.Log();
      std::vector<int> lists;
      for (int i = 1; i <= s.doc().PlaneCount(); ++i) {
        lists.push_back(s.doc().Planes[i].OnPointCount);
        lists.push_back(s.doc().Planes[i].OnLineCount);
      }
      const Refused r = Start(s, c.first, c.second, f);
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(r->message, c.message);
      EXPECT_EQ(r->field, c.field);
      EXPECT_EQ(s.Now(), before);
      EXPECT_EQ(s.Log(), log);
      std::vector<int> after;
      for (int i = 1; i <= s.doc().PlaneCount(); ++i) {
        after.push_back(s.doc().Planes[i].OnPointCount);
        after.push_back(s.doc().Planes[i].OnLineCount);
      }
      EXPECT_EQ(after, lists);
      EXPECT_FALSE(s.Stepping());
      EXPECT_EQ(s.program.step.phase, 0);
      EXPECT_EQ(PlanesIntersectionRefusal(s.doc(), Plane(s, c.first), Plane(s, c.second), "x"),
                std::optional<std::string>(c.message));
    }
  }
}

// Planes that are parallel, not only their traces, have no intersection:
// said as the kernel says it, with nothing stored, whatever the flags.
TEST(PlanesIntersection, ParallelPlanesMeetNowhere) {
  for (const Flags f :
       {Flags{false, false}, Flags{true, false}, Flags{false, true}, Flags{true, true}}) {
    Scene s;
    BothWithPoints(s);
    s.Plane("p", MakePoint("", 0, 0, 6), V(6, 0, -6), V(0, 6, -6));  // x + y + z = 6
    const test::Tables before = s.Now();
    const std::string log = s.Log();
    EXPECT_EQ(Start(s, "a", "p", f), std::nullopt);
    EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{"Rovina α je rovnoběžná s rovinou π!"});
    EXPECT_EQ(s.Now(), before);
    EXPECT_EQ(s.Log(), log);
    EXPECT_EQ(Plane(s, "a").OnLineCount, 1);
    EXPECT_FALSE(s.Stepping());
  }
}

// The names the construction derives (the slope lines, their points and
// folds, the common point) never stop it: a taken one is stored in its
// first free primed form and the user is told; only the line's own name is
// refused when taken. Afterwards every name is held once and the drawing
// keeps its rules.
TEST(PlanesIntersection, TakenDerivedNamesArePrimedAndTold) {
  const struct {
    const char* label;
    std::function<void(Scene&)> build;
    std::vector<std::string> given;
  } cases[] = {
      {"a folded point's name taken",
       [](Scene& s) {
         BothWithPoints(s);
         s.Point("(A)", 7, 7, 0);
       },
       {"(A')"}},
      {"a slope line's name taken",
       [](Scene& s) {
         NeitherWithPoints(s);
         s.Line("s&b", MakePoint("", 0, 0, 1), 1, 0, 0);
       },
       {"s&b'"}},
      {"the common point taken",
       [](Scene& s) {
         BothWithPoints(s);
         s.Point("R&a&b", 7, 7, 0);
       },
       {"R&a&b'"}},
  };
  for (const auto& c : cases) {
    for (const Flags f : {Flags{false, false}, Flags{false, true}}) {
      SCOPED_TRACE(std::string(c.label) + (f.step ? ", step by step" : ""));
      Scene s;
      c.build(s);
      ASSERT_EQ(Start(s, "a", "b", f), std::nullopt);
      for (int press = 0; press < 10 && s.Stepping(); ++press) s.Press();
      ASSERT_FALSE(s.Stepping());
      const Document& d = s.doc();
      std::string told;
      for (const std::string& text : s.messages.Texts()) told += text;
      for (const std::string& given : c.given) {
        EXPECT_NE(told.find(ShownName(given)), std::string::npos) << given << " in " << told;
        EXPECT_TRUE(FindPoint(d, given) || FindLine(d, given)) << given;
      }
      EXPECT_TRUE(FindLine(d, "x").has_value());
      EXPECT_EQ(test::DuplicateNames(d), "");
      EXPECT_EQ(ProblemsText(DocumentProblems(d)), "");
    }
  }
}

}  // namespace
}  // namespace tekra
