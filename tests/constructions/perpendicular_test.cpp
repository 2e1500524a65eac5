// The perpendicular from a point to a plane: the geometry of the result and
// of the folded construction, what stays in the tables and in the log with
// each pair of flags, the phases the step command shows, undo, and the
// refusals before anything is stored.
#include "constructions/perpendicular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "construction_scene.h"
#include "constructions/fold.h"
#include "document/problems.h"
#include "program/edit_commands.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Num;
using test::Scene;

TVector3 V(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

// The plane a with the intercepts 4, 3 and 6 on the axes:
// 3x + 4y + 2z = 12, its normal along (3, 4, 2).
void PlaneA(Scene& s) {
  s.Plane("a", MakePoint("", 0, 0, 6), V(4, 0, -6), V(0, 3, -6));
}

// A point stored and listed in the first plane.
void PlanePoint(Scene& s, const char* name, long double x, long double y, long double z) {
  s.Point(name, x, y, z);
  AppendOnPoint(s.doc().Planes[1], s.doc().Points.Last());
}

// Plane a with its point B (1, 1, 2.5), and the point A (2, 3, 5) off it.
void WorkedExample(Scene& s) {
  PlaneA(s);
  PlanePoint(s, "B", 1, 1, 2.5L);
  s.Point("A", 2, 3, 5);
}

// The perpendicular from `point` to the first plane, as the line dialog
// asks for it.
Refused Perpendicular(Scene& s, const char* point, const std::string& name, bool ro, bool step,
                      int style = kStyleNormal) {
  const TPointRec A = *FindPoint(s.doc(), point);
  const auto rho = std::make_unique<TPlaneRec>(s.doc().Planes[1]);
  return StartPerpendicularToPlane(s.program, A, *rho, name, style, DriveModeOf(ro, step));
}

// Starts the construction and presses the step command until it is done.
void ConstructAll(Scene& s, const std::string& name, bool ro, bool step, int style = kStyleNormal) {
  ASSERT_EQ(Perpendicular(s, "A", name, ro, step, style), std::nullopt);
  for (int press = 0; press < 10 && s.Stepping(); ++press) s.Press();
  ASSERT_FALSE(s.Stepping());
  EXPECT_EQ(s.program.step.phase, 0);
  EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{});
}

// Names of a table's records, in order.
template <typename TableT>
std::string Names(const TableT& table) {
  return test::Join(table, [](const auto& r) { return r.Name.Bytes(); });
}

// What the tables hold, by name: points; trace points; segments; lines.
std::string Contents(const Document& d) {
  return Names(d.Points) + "; " + Names(d.TracePoints) + "; " + Names(d.Segments) + "; " +
         Names(d.Lines);
}

// Every record of the scene is in the log exactly once, in its table: the
// tests' drawings log everything they store.
void ExpectEverythingLogged(const Document& d) {
  int points = 0, tracePoints = 0, segments = 0, lines = 0, traceLines = 0;
  for (const LogEntry& e : d.ActionLog.Entries()) {
    points += e.table == TableId::Points;
    tracePoints += e.table == TableId::TracePoints;
    segments += e.table == TableId::Segments;
    lines += e.table == TableId::Lines;
    traceLines += e.table == TableId::TraceLines;
  }
  EXPECT_EQ(points, d.PointCount());
  EXPECT_EQ(tracePoints, d.TracePointCount());
  EXPECT_EQ(segments, d.SegmentCount());
  EXPECT_EQ(lines, d.LineCount());
  EXPECT_EQ(traceLines, d.TraceLineCount());
}

const TPointRec& PointNamed(const Document& d, const std::string& name) {
  for (int i = 1; i <= d.PointCount(); ++i) {
    if (d.Points[i].Name == name) return d.Points[i];
  }
  ADD_FAILURE() << "no point " << name;
  return d.Points[1];
}

const TLineRec& LineNamed(const Document& d, const std::string& name) {
  for (int i = 1; i <= d.LineCount(); ++i) {
    if (d.Lines[i].Name == name) return d.Lines[i];
  }
  ADD_FAILURE() << "no line " << name;
  return d.Lines[1];
}

void ExpectNear(const TPointRec& p, Coords c, double tolerance) {
  SCOPED_TRACE(test::PointText(p));
  EXPECT_NEAR(double(p.X.Value()), double(c.X), tolerance);
  EXPECT_NEAR(double(p.Y.Value()), double(c.Y), tolerance);
  EXPECT_NEAR(double(p.Z.Value()), double(c.Z), tolerance);
}

// A plane as the equation n · x = c.
struct PlaneEquation {
  Coords n;
  long double c;
};

// Plane a: 3x + 4y + 2z = 12.
constexpr PlaneEquation kPlaneA{{3, 4, 2}, 12};

Coords Cross(const Coords& a, const Coords& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

long double Length(const Coords& v) {
  return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

// The foot lies in the plane and on the perpendicular through A, which runs
// along the plane's normal; the folded foot of the drawn construction is
// where the foot folds to about the slope line. Distances within the
// hundredths the coordinates are rounded to.
void ExpectTrueGeometry(const Document& d, const TPointRec& A, const PlaneEquation& e) {
  const TLineRec& k = LineNamed(d, "k");
  const TPointRec& foot = PointNamed(d, "Rsk");
  const long double nl = Length(e.n);
  const Coords n{e.n.X / nl, e.n.Y / nl, e.n.Z / nl};
  const Coords dir{k.Dir.X.Value(), k.Dir.Y.Value(), k.Dir.Z.Value()};
  EXPECT_NEAR(double(Length(Cross(dir, n)) / Length(dir)), 0, 1e-6);
  const Coords f = CoordsOf(foot);
  EXPECT_NEAR(double(n.X * f.X + n.Y * f.Y + n.Z * f.Z), double(e.c / nl), 0.01);
  EXPECT_NEAR(double(Length(Cross({f.X - A.X, f.Y - A.Y, f.Z - A.Z}, n))), 0, 0.01);
  EXPECT_EQ(k.OnPointCount, 2);
  EXPECT_EQ(test::PointText(k.OnPoint(1)), test::PointText(A));
  EXPECT_EQ(test::PointText(k.OnPoint(2)), test::PointText(foot));
  const TLineRec& s = LineNamed(d, "sk");
  ExpectNear(PointNamed(d, "(Rsk)"), FoldPoint(f, s.Dir), 0.03);
}

TEST(PerpendicularToPlane, TheWorkedExample) {
  Scene s;
  WorkedExample(s);
  ConstructAll(s, "k", false, false);
  const Document& d = s.doc();
  // The principal line at B's elevation meets the ground plan of s, the
  // line through A's ground plan along (3, 4), at (0.68, 1.24).
  EXPECT_EQ(test::PointText(PointNamed(d, "P1")), "P1(0.68 1.24 2.5)");
  const TPointRec A = *FindPoint(d, "A");
  ExpectTrueGeometry(d, A, kPlaneA);
  // A - 16/29 (3, 4, 2) and A - 5/2 (3, 4, 2).
  ExpectNear(PointNamed(d, "Rsk"), {2 - 48 / 29.0L, 3 - 64 / 29.0L, 5 - 32 / 29.0L}, 0.006);
  EXPECT_EQ(Names(d.TracePoints), "Pk");
  EXPECT_EQ(test::PointText(d.TracePoints[1]), "Pk(-5.5 -7 0)");
  EXPECT_EQ(test::PointText(LineNamed(d, "k").Trace), "Pk(-5.5 -7 0)");
}

struct ModeCase {
  const char* label;
  bool ro, step;
  const char* contents;  // what the tables hold in the end
  const char* log;       // what the construction logged
};

// Every record left is logged once and one undo takes the whole
// construction back, leaving the drawing as it was before.
TEST(PerpendicularToPlane, WhatRemainsWithEachPairOfFlagsAndItsUndo) {
  const char* const all =
      "B, A, P1, (P1), (A), (Rsk), Rsk; Pk; P1 (P1), A (A), (Rsk) Rsk; sk, h(2.5)&a, (sk), (k), k";
  const char* const allLog =
      "sk$h(2.5)&a$P1$(P1)$P1 (P1)$(sk)$(A)$A (A)$(k)$(Rsk)$Pk$k$Rsk$(Rsk) Rsk$";
  const char* const result = "B, A, Rsk; Pk; ; k";
  const ModeCase cases[] = {
      {"at once", false, false, all, allLog},
      {"step by step", false, true, all, allLog},
      {"result only", true, false, result, "Pk$k$Rsk$"},
      {"result only, step by step", true, true, result, "Pk$k$Rsk$"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scene s;
    WorkedExample(s);
    const test::Tables before = s.Now();
    const std::string log = s.Log();
    ConstructAll(s, "k", c.ro, c.step);
    const Document& d = s.doc();
    EXPECT_EQ(Contents(d), c.contents);
    ASSERT_EQ(s.Log().substr(0, log.size()), log);
    EXPECT_EQ(s.Log().substr(log.size()), c.log);
    ExpectEverythingLogged(d);
    // The same perpendicular whichever way it was made.
    const TLineRec& k = LineNamed(d, "k");
    EXPECT_EQ(test::PointText(k.Trace), "Pk(-5.5 -7 0)");
    ExpectNear(PointNamed(d, "Rsk"), {2 - 48 / 29.0L, 3 - 64 / 29.0L, 5 - 32 / 29.0L}, 0.006);
    EXPECT_EQ(k.OnPointCount, 2);

    UndoLastAction(s.program);
    ExpectEverythingLogged(d);
    EXPECT_EQ(s.Log(), log);
    EXPECT_EQ(s.Now(), before);
    // The next undo takes the user's own point A.
    UndoLastAction(s.program);
    EXPECT_EQ(Names(d.Points), "B");
  }
}

// The phases as the step command shows them: the tables after each.
TEST(PerpendicularToPlane, ThePhasesStepByStep) {
  const std::vector<std::string> phases = {
      "B, A; ; ; sk",
      "B, A, P1; ; ; sk, h(2.5)&a",
      "B, A, P1, (P1); ; P1 (P1); sk, h(2.5)&a",
      "B, A, P1, (P1); ; P1 (P1); sk, h(2.5)&a, (sk)",
      "B, A, P1, (P1), (A); ; P1 (P1), A (A); sk, h(2.5)&a, (sk)",
      "B, A, P1, (P1), (A), (Rsk); ; P1 (P1), A (A); sk, h(2.5)&a, (sk), (k)",
      "B, A, P1, (P1), (A), (Rsk), Rsk; Pk; P1 (P1), A (A), (Rsk) Rsk; sk, h(2.5)&a, (sk), (k), k",
      "B, A, Rsk; Pk; ; k",
  };
  for (const bool ro : {false, true}) {
    SCOPED_TRACE(ro ? "result only" : "with the construction");
    Scene s;
    WorkedExample(s);
    ASSERT_EQ(Perpendicular(s, "A", "k", ro, true), std::nullopt);
    EXPECT_EQ(s.program.step.kind, kStepPerpendicularToPlane);
    const std::size_t last = ro ? 8 : 7;
    for (std::size_t phase = 1; phase <= last; ++phase) {
      SCOPED_TRACE("phase " + std::to_string(phase));
      EXPECT_EQ(Contents(s.doc()), phases[phase - 1]);
      EXPECT_EQ(s.Stepping(), phase < last);
      // The object commands stay locked while the step command waits.
      EXPECT_EQ(s.program.commands.IsEnabled(Control::PrimkaBitBtn), phase == last);
      ExpectEverythingLogged(s.doc());
      s.Press();
    }
    // The press after the last phase changes nothing.
    EXPECT_EQ(Contents(s.doc()), phases[last - 1]);
    EXPECT_FALSE(s.Stepping());
  }
}

struct PrincipalCase {
  Coords B;          // the plane's first point
  const char* name;  // of the principal line through it
};

// The principal line is named after the elevation of the plane's first
// point, whole numbers without decimals; P1 lies on it at that elevation,
// and the construction meets the true foot whatever the elevation, also
// when the point lies on the trace line and (P1) on the slope line's trace.
TEST(PerpendicularToPlane, ThePrincipalLineThroughThePlanesFirstPoint) {
  const PrincipalCase cases[] = {
      {{2, 0, 3}, "h(3)&a"},
      {{1, 1, 2.5L}, "h(2.5)&a"},
      {{4, 0, 0}, "h(0)&a"},
      {{5, 0, -1.5L}, "h(-1.5)&a"},
  };
  for (const PrincipalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    PlaneA(s);
    PlanePoint(s, "B", c.B.X, c.B.Y, c.B.Z);
    s.Point("A", 2, 3, 5);
    ConstructAll(s, "k", false, false);
    const Document& d = s.doc();
    const TLineRec& h = d.Lines[2];
    EXPECT_EQ(h.Name.Bytes(), c.name);
    EXPECT_EQ(h.Style, kStyleConstruction);
    EXPECT_EQ(Num(PointNamed(d, "P1").Z), Num(c.B.Z));
    ExpectTrueGeometry(d, *FindPoint(d, "A"), kPlaneA);
  }
}

struct PlaneAndPoint {
  Coords intercepts;  // where the plane meets the axes
  Coords A;
};

// Planes falling every way and points above, below and in them: the drawn
// construction always meets the true foot.
TEST(PerpendicularToPlane, PlanesAndPointsOfEveryKind) {
  const PlaneAndPoint cases[] = {
      {{4, 3, 6}, {0, -1, -2}},    {{4, 3, 6}, {-3, -2, 1}},  {{4, 3, 6}, {1, 0.75L, 3}},
      {{-3, 2, 3}, {1, 1, 4}},     {{-3, 2, 3}, {-2, 3, -1}}, {{2, -2, 4}, {0, 0, 0}},
      {{2, -2, 4}, {5, -4, 2.5L}}, {{-5, -1, 2}, {1, -3, 6}},
  };
  for (const PlaneAndPoint& c : cases) {
    const Coords& p = c.intercepts;
    SCOPED_TRACE(Num(p.X) + " " + Num(p.Y) + " " + Num(p.Z) + " / " + Num(c.A.X) + " " +
                 Num(c.A.Y) + " " + Num(c.A.Z));
    Scene s;
    s.Plane("a", MakePoint("", 0, 0, p.Z), V(p.X, 0, -p.Z), V(0, p.Y, -p.Z));
    PlanePoint(s, "B", p.X / 4, p.Y / 4, p.Z / 2);
    s.Point("A", c.A.X, c.A.Y, c.A.Z);
    ConstructAll(s, "k", false, false);
    // x/p + y/q + z/r = 1.
    ExpectTrueGeometry(s.doc(), *FindPoint(s.doc(), "A"),
                       {{p.Y * p.Z, p.X * p.Z, p.X * p.Y}, p.X * p.Y * p.Z});
  }
}

// Without points, the plane's first line stands in for the principal line:
// a copy of it when it crosses the ground plan of s (under a primed name,
// of which the user is told), or the principal line through its base point
// when it runs along s.
TEST(PerpendicularToPlane, APlaneWithoutPoints) {
  {
    SCOPED_TRACE("a principal line of the plane");
    Scene s;
    PlaneA(s);
    s.Line("q", MakePoint("", 2, 0, 3), 4, -3, 0);
    AppendOnLine(s.doc().Planes[1], s.doc().Lines[1]);
    s.Point("A", 2, 3, 5);
    ASSERT_EQ(Perpendicular(s, "A", "k", false, false), std::nullopt);
    EXPECT_EQ(s.messages.Texts(),
              std::vector<std::string>{"Jméno q již existuje, konstrukce použila q'."});
    const Document& d = s.doc();
    EXPECT_EQ(Names(d.Lines), "q, sk, q', (sk), (k), k");
    const TLineRec& q = d.Lines[1];
    const TLineRec& h = d.Lines[3];
    EXPECT_EQ(h.Style, kStyleNormal);
    EXPECT_EQ(test::PointText(h.Base), test::PointText(q.Base));
    EXPECT_EQ(Num(h.Dir.X) + " " + Num(h.Dir.Y) + " " + Num(h.Dir.Z),
              Num(q.Dir.X) + " " + Num(q.Dir.Y) + " " + Num(q.Dir.Z));
    EXPECT_EQ(Num(PointNamed(d, "P1").Z), "3");
    ExpectTrueGeometry(d, *FindPoint(d, "A"), kPlaneA);
    ExpectEverythingLogged(d);
    // Undo takes the copy, not the user's line.
    while (d.LineCount() > 1) UndoLastAction(s.program);
    EXPECT_EQ(Names(d.Lines), "q");
    EXPECT_EQ(Names(d.Points), "A");
  }
  {
    SCOPED_TRACE("a steepest line of the plane");
    Scene s;
    PlaneA(s);
    s.Line("m", MakePoint("", 3.4L, -0.8L, 2.5L), 6, 8, -25);
    AppendOnLine(s.doc().Planes[1], s.doc().Lines[1]);
    s.Point("A", 2, 3, 5);
    ConstructAll(s, "k", false, false);
    const Document& d = s.doc();
    EXPECT_EQ(Names(d.Lines), "m, sk, h(2.5)&a, (sk), (k), k");
    EXPECT_EQ(Num(PointNamed(d, "P1").Z), "2.5");
    ExpectTrueGeometry(d, *FindPoint(d, "A"), kPlaneA);
  }
}

TEST(PerpendicularToPlane, StylesOfTheResultAndOfTheConstruction) {
  for (const int style : {int(kStyleNormal), int(kStyleBold), int(kStyleConstruction)}) {
    SCOPED_TRACE(style);
    Scene s;
    WorkedExample(s);
    ConstructAll(s, "k", false, false, style);
    const Document& d = s.doc();
    EXPECT_EQ(LineNamed(d, "k").Style, style);
    EXPECT_EQ(LineNamed(d, "k").Trace.Style, style);
    EXPECT_EQ(PointNamed(d, "Rsk").Style, style);
    EXPECT_EQ(d.TracePoints[1].Style, style);
    EXPECT_EQ(LineNamed(d, "sk").Style, kStyleConstruction);
    EXPECT_EQ(LineNamed(d, "h(2.5)&a").Style, kStyleConstruction);
    EXPECT_EQ(LineNamed(d, "(sk)").Style, kStyleNormal);
    EXPECT_EQ(LineNamed(d, "(k)").Style, kStyleNormal);
    EXPECT_EQ(PointNamed(d, "(A)").Style, kStyleNormal);
    EXPECT_EQ(PointNamed(d, "(Rsk)").Style, kStyleNormal);
    EXPECT_TRUE(s.program.commands.IsEnabled(Control::SmazKonstr));
  }
  // With only the result, the delete-construction command is there only
  // when the result is a construction object.
  for (const int style : {int(kStyleNormal), int(kStyleConstruction)}) {
    SCOPED_TRACE(style);
    Scene s;
    WorkedExample(s);
    ConstructAll(s, "k", true, true, style);
    EXPECT_EQ(s.program.commands.IsEnabled(Control::SmazKonstr), style == kStyleConstruction);
    EXPECT_EQ(s.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn),
              style == kStyleConstruction);
  }
}

// From a point at elevation 0 the perpendicular's trace point is the point
// itself: its base moves one direction along, as on any line through such
// a point, while the point stays listed on it.
TEST(PerpendicularToPlane, FromAPointOfTheProjectionPlane) {
  Scene s;
  PlaneA(s);
  PlanePoint(s, "B", 1, 1, 2.5L);
  s.Point("A", 2, 3, 0);
  ConstructAll(s, "k", true, false);
  const TLineRec& k = LineNamed(s.doc(), "k");
  EXPECT_EQ(test::PointText(k.Trace), "Pk(2 3 0)");
  // Along the normal (18, 24, 12) of the plane's directions.
  EXPECT_EQ(test::PointText(k.Base), "A(20 27 12)");
  EXPECT_EQ(test::PointText(k.OnPoint(1)), "A(2 3 0)");
  ExpectNear(PointNamed(s.doc(), "Rsk"), {2 - 18 / 29.0L, 3 - 24 / 29.0L, -12 / 29.0L}, 0.006);
}

struct RefusalCase {
  const char* label;
  std::function<void(Scene&)> build;  // on top of the worked example
  bool ro, step;
  const char* message;  // empty: accepted
  Field field;
};

void AddLines(Scene& s, int n) {
  for (int i = 0; i < n; ++i) {
    TLineRec& L = s.doc().Lines.Append();
    L.Name = "x" + std::to_string(i);
    L.Trace.Name = kNoTrace;
    s.doc().ActionLog.Append(L.Name.View(), TableId::Lines);
  }
}

void AddPoints(Scene& s, int n) {
  for (int i = 0; i < n; ++i) s.Point("x" + std::to_string(i), i, 0, 1);
}

void AddSegments(Scene& s, int n) {
  for (int i = 0; i < n; ++i) {
    TSegmentRec& S = s.doc().Segments.Append();
    SetSegmentNames(S, "x", std::to_string(i));
    s.doc().ActionLog.Append(S.Name.View(), TableId::Segments);
  }
}

void AddTracePoints(Scene& s, int n) {
  for (int i = 0; i < n; ++i) {
    TPointRec& p = s.doc().TracePoints.Append();
    p.Name = "Tx" + std::to_string(i);
    s.doc().ActionLog.Append(p.Name.View(), TableId::TracePoints);
  }
}

// The plane of the worked example replaced by another one under its name.
void ReplacePlane(Scene& s, Coords base, TVector3 u, TVector3 v) {
  Document& d = s.doc();
  d.Planes.DropLast();
  d.TraceLines.Clear();
  d.ActionLog.Clear();
  s.Plane("a", MakePoint("", base.X, base.Y, base.Z), u, v);
}

// A refused construction stores nothing and changes nothing else; with the
// fewer records of the result only, some are accepted.
TEST(PerpendicularToPlane, RefusalsLeaveTheDrawingAsItWas) {
  const RefusalCase cases[] = {
      {"horizontal plane",
       [](Scene& s) {
         ReplacePlane(s, {0, 0, 3}, V(1, 0, 0), V(0, 1, 0));
       },
       false, false,
       "Rovina α nemá stopu (je rovnoběžná s průmětnou), kolmici k ní nelze sestrojit!",
       Field::Second},
      {"vertical plane",
       [](Scene& s) {
         ReplacePlane(s, {0, 0, 0}, V(1, 0, 0), V(0, 0, 1));
       },
       true, false, "Rovina α je kolmá k průmětně, kolmice k ní nemá stopník!", Field::Second},
      {"oblique vertical plane",
       [](Scene& s) {
         ReplacePlane(s, {2, 0, 0}, V(2, -3, 0), V(0, 0, 1));
       },
       false, true, "Rovina α je kolmá k průmětně, kolmice k ní nemá stopník!", Field::Second},
      {"empty plane", [](Scene& s) { s.doc().Planes[1].OnPointCount = 0; }, true, true,
       "Rovina α nemá žádné body ani přímky, kolmici k ní nelze sestrojit!", Field::Second},
      {"folded point exists, result only", [](Scene& s) { s.Point("(A)", 0, 0, 0); }, true, false,
       "", Field::None},
      {"the name exists", [](Scene& s) { s.Line("k", s.doc().Points[1], 1, 0, 0); }, true, false,
       "k již existuje!", Field::Name},
      {"lines: no room for the construction", [](Scene& s) { AddLines(s, 46); }, false, false,
       "Výkres už má největší možný počet přímek (50).", Field::None},
      {"lines: no room for the construction step by step", [](Scene& s) { AddLines(s, 46); }, true,
       true, "Výkres už má největší možný počet přímek (50).", Field::None},
      {"lines: room for the result", [](Scene& s) { AddLines(s, 49); }, true, false, "",
       Field::None},
      {"points: no room", [](Scene& s) { AddPoints(s, 44); }, false, true,
       "Výkres už má největší možný počet bodů (50).", Field::None},
      {"segments: no room", [](Scene& s) { AddSegments(s, 23); }, true, true,
       "Výkres už má největší možný počet úseček (25).", Field::None},
      {"segments: none needed", [](Scene& s) { AddSegments(s, 25); }, true, false, "", Field::None},
      {"trace points: no room", [](Scene& s) { AddTracePoints(s, 50); }, true, false,
       "Výkres už má největší možný počet stopníků přímek (50).", Field::None},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scene s;
    WorkedExample(s);
    c.build(s);
    const test::Tables before = s.Now();
    const std::string log = s.Log();
    const StepArgs args = *s.program.step.args;
    const Refused refused = Perpendicular(s, "A", "k", c.ro, c.step);
    if (std::string(c.message).empty()) {
      EXPECT_EQ(refused, std::nullopt) << refused->message;
      continue;
    }
    ASSERT_NE(refused, std::nullopt);
    EXPECT_EQ(refused->message, c.message);
    EXPECT_EQ(refused->field, c.field);
    // The same reason when asked for it alone.
    EXPECT_EQ(PerpendicularRefusal(s.doc(), *FindPoint(s.doc(), "A"), s.doc().Planes[1], "k",
                                   DriveModeOf(c.ro, c.step)),
              c.message);
    EXPECT_EQ(s.Now(), before);
    EXPECT_EQ(s.Log(), log);
    EXPECT_EQ(s.program.step.phase, 0);
    EXPECT_FALSE(s.Stepping());
    EXPECT_TRUE(s.program.commands.IsEnabled(Control::PrimkaBitBtn));
    EXPECT_EQ(s.program.step.args->SavedName, args.SavedName);
  }
}

// The names the perpendicular k derives (its slope line sk, the folds, its
// foot Rsk, its trace point Pk, the helpers P1, (P1) and the principal
// line) never stop it: a taken one is stored in its first free primed form
// and the user is told; only k itself is refused when taken. Afterwards
// every name is held once and the drawing keeps its rules.
TEST(PerpendicularToPlane, TakenDerivedNamesArePrimedAndTold) {
  const struct {
    const char* label;
    std::function<void(Scene&)> build;
    bool ro, step;
    std::vector<std::string> given;
  } cases[] = {
      {"folded point exists", [](Scene& s) { s.Point("(A)", 0, 0, 0); }, false, false, {"(A')"}},
      {"foot exists", [](Scene& s) { s.Point("Rsk", 0, 0, 0); }, true, true, {"Rsk'"}},
      {"trace point name taken", [](Scene& s) { s.Point("Pk", 0, 0, 0); }, true, false, {"Pk'"}},
      {"slope line exists",
       [](Scene& s) { s.Line("sk", s.doc().Points[1], 1, 0, 0); },
       false,
       true,
       {"sk'"}},
      {"a second perpendicular from A",
       [](Scene& s) { ConstructAll(s, "m", false, false); },
       false,
       false,
       {"P1'", "(P1')", "(A')"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Scene s;
    WorkedExample(s);
    c.build(s);
    const std::size_t before = s.messages.Texts().size();
    ASSERT_EQ(Perpendicular(s, "A", "k", c.ro, c.step), std::nullopt);
    for (int press = 0; press < 10 && s.Stepping(); ++press) s.Press();
    ASSERT_FALSE(s.Stepping());
    const Document& d = s.doc();
    std::string told;
    for (std::size_t k = before; k < s.messages.Texts().size(); ++k) told += s.messages.Texts()[k];
    for (const std::string& given : c.given) {
      EXPECT_NE(told.find(given), std::string::npos) << given << " in " << told;
      EXPECT_TRUE(FindPoint(d, given) || FindLine(d, given)) << given;
    }
    EXPECT_TRUE(FindLine(d, "k").has_value());
    EXPECT_EQ(test::DuplicateNames(d), "");
    EXPECT_EQ(ProblemsText(DocumentProblems(d)), "");
  }
}

}  // namespace
}  // namespace tekra
