// Rotation of a plane into the projection plane: what stays in the tables
// and in the log with each pair of flags, the phases the step command shows,
// the geometry of the result and the refusals before anything is stored.
#include "constructions/rotate_plane.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "construction_scene.h"
#include "document/problems.h"
#include "geometry/vectors.h"
#include "program/edit_commands.h"
#include "support/oracle_vectors.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Num;
using test::Scene;
namespace oracle = test::oracle;
using Op = FoldOperation;
using Obj = FoldObject;

TVector3 V(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

// The plane a through (2, 0, 0), (0, -2, 0) and (0, 0, 4): z = 4 - 2x + 2y.
// Its trace line is y = x - 2.
void PlaneA(Scene& s) {
  s.Plane("a", MakePoint("", 0, 0, 4), V(2, 0, -4), V(0, -2, -4));
}

TPlaneRec& StoredPlane(Scene& s) {
  return s.doc().Planes[1];
}

// Points of plane a stored and listed in the plane.
void PlanePoints(Scene& s, std::initializer_list<const char*> names) {
  const std::vector<std::pair<const char*, Coords>> known = {
      {"A", {0, 0, 4}}, {"B", {1, 0, 2}}, {"C", {1, 1, 4}}, {"D", {2, 0, 0}}, {"E", {3, 0, -2}}};
  for (const char* name : names) {
    for (const auto& [n, c] : known) {
      if (std::string(n) != name) continue;
      s.Point(name, c.X, c.Y, c.Z);
      AppendOnPoint(StoredPlane(s), s.doc().Points.Last());
    }
  }
}

void ListLine(Scene& s, const char* name) {
  AppendOnLine(StoredPlane(s), FindLine(s.doc(), name)->record);
}

// A segment as the segment dialog stores it, from the first point to the
// second.
void Segment(Scene& s, const char* from, const char* to) {
  TSegmentRec& S = s.doc().Segments.Append();
  S.A = *FindPoint(s.doc(), from);
  S.B = *FindPoint(s.doc(), to);
  SetSegmentNames(S, from, to);
  S.Shown = 1;
  s.doc().ActionLog.Append(S.Name.View(), TableId::Segments);
}

// Points only, one of them on the trace line (elevation 0).
void PointsOnly(Scene& s) {
  PlaneA(s);
  PlanePoints(s, {"A", "B", "D"});
}

// The line p through A and B (its trace point is D's place) and the point C.
void LinesAndPoints(Scene& s) {
  PlaneA(s);
  s.Point("A", 0, 0, 4);
  s.Point("B", 1, 0, 2);
  s.Line("p", MakePoint("", 0, 0, 4), 1, 0, -2, {"A", "B"});
  PlanePoints(s, {"C"});
  AppendOnPoint(StoredPlane(s), *FindPoint(s.doc(), "A"));
  AppendOnPoint(StoredPlane(s), *FindPoint(s.doc(), "B"));
  ListLine(s, "p");
}

// The principal line h at elevation 2 without points, the line m without
// points, and the point A.
void PrincipalLine(Scene& s) {
  PlaneA(s);
  PlanePoints(s, {"A"});
  s.Line("h", MakePoint("", 0, -1, 2), 1, 1, 0);
  s.Line("m", MakePoint("", 0, 1, 6), 1, 0, -2);
  ListLine(s, "m");
  ListLine(s, "h");
}

// Segments between points of the plane, one named in each order, and one
// to a point outside the plane.
void Segments(Scene& s) {
  PlaneA(s);
  PlanePoints(s, {"A", "B", "C"});
  s.Point("X", 5, 5, 5);
  Segment(s, "A", "B");
  Segment(s, "C", "A");
  Segment(s, "B", "X");
}

struct Flags {
  bool ro, step;
};

// Starts the rotation of a and presses the step command until it is done.
void RotateAll(Scene& s, Flags f, int style = kStyleNormal) {
  auto r = test::Request(Op::Rotate, Obj::Plane, "a", "", "", f.ro, f.step);
  r.style = style;
  ASSERT_EQ(s.Start(r), std::nullopt);
  for (int press = 0; press < 10 && s.Stepping(); ++press) s.Press();
  ASSERT_FALSE(s.Stepping());
  EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{});
}

struct Remains {
  const char* label;
  std::function<void(Scene&)> build;
  bool ro;
  // What the construction adds, by table, and to the log.
  const char* points;
  const char* tracePoints;
  const char* lines;
  const char* segments;
  int arcs;
  const char* log;
};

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

// Every record the construction left is in the log, and the log names
// nothing it took out again; at once and step by step alike.
TEST(RotatePlane, WhatRemainsWithEachPairOfFlags) {
  const Remains cases[] = {
      {"points only", PointsOnly, false, "(A), (B), (D), Ao, Bo, Do", "PsA, PsB, PsD", "sA, sB, sD",
       "A (A), B (B), D (D), PsA (A), PsB (B), PsD (D)", 3,
       "PsA$sA$PsB$sB$PsD$sD$(A)$A (A)$(B)$B (B)$(D)$D (D)$Ao$PsA (A)$Bo$PsB (B)$Do$PsD (D)$"},
      {"points only, result", PointsOnly, true, "Ao, Bo, Do", "", "", "", 0, "Ao$Bo$Do$"},
      {"line and points", LinesAndPoints, false, "(C), (A), (B), Co, Ao, Bo", "PsC, PsA, PsB",
       "sC, sA, sB, (p), po", "C (C), A (A), B (B), PsC (C), PsA (A), PsB (B)", 3,
       "PsC$sC$PsA$sA$PsB$sB$(C)$C (C)$(A)$A (A)$(B)$B (B)$(p)$Co$PsC (C)$Ao$PsA (A)$Bo$"
       "PsB (B)$po$"},
      {"line and points, result", LinesAndPoints, true, "Co, Ao, Bo", "", "po", "", 0,
       "Co$Ao$Bo$po$"},
      // m gets the helper point Rm, h the helper Ps1h; h folds into no line
      // (the drawing holds it once), and no line after it is folded.
      {"principal line", PrincipalLine, false, "Rm, Ps1h, (A), (Rm), (Ps1h), Ao, Rmo, Ps1ho",
       "PsA, Psm, Ps1", "sA, sm, s1, (m), mo, ho",
       "A (A), Rm (Rm), Ps1h (Ps1h), PsA (A), Psm (Rm), Ps1 (Ps1h)", 3,
       "PsA$sA$Rm$Psm$sm$Ps1h$Ps1$s1$(A)$A (A)$(Rm)$Rm (Rm)$(Ps1h)$Ps1h (Ps1h)$(m)$Ao$"
       "PsA (A)$Rmo$Psm (Rm)$Ps1ho$Ps1 (Ps1h)$mo$ho$"},
      {"principal line, result", PrincipalLine, true, "Rm, Ao, Rmo", "", "mo, ho", "", 0,
       "Rm$Ao$Rmo$mo$ho$"},
      {"segments", Segments, false, "(A), (B), (C), Ao, Bo, Co", "PsA, PsB, PsC", "sA, sB, sC",
       "A (A), B (B), C (C), PsA (A), PsB (B), PsC (C), Ao Bo, Ao Co", 3,
       "PsA$sA$PsB$sB$PsC$sC$(A)$A (A)$(B)$B (B)$(C)$C (C)$Ao$PsA (A)$Bo$PsB (B)$Co$"
       "PsC (C)$Ao Bo$Ao Co$"},
      {"segments, result", Segments, true, "Ao, Bo, Co", "", "", "Ao Bo, Ao Co", 0,
       "Ao$Bo$Co$Ao Bo$Ao Co$"},
  };
  for (const Remains& c : cases) {
    for (const bool step : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (step ? ", step by step" : ", at once"));
      Scene s;
      c.build(s);
      const Document& d = s.doc();
      const int points = d.PointCount(), tracePoints = d.TracePointCount(), lines = d.LineCount(),
                segments = d.SegmentCount();
      const std::string log = s.Log();
      RotateAll(s, {c.ro, step});
      EXPECT_EQ(NamesAfter(d.Points, points), c.points);
      EXPECT_EQ(NamesAfter(d.TracePoints, tracePoints), c.tracePoints);
      EXPECT_EQ(NamesAfter(d.Lines, lines), c.lines);
      EXPECT_EQ(NamesAfter(d.Segments, segments), c.segments);
      EXPECT_EQ(d.ArcCount(), c.arcs);
      ASSERT_EQ(s.Log().substr(0, log.size()), log);
      EXPECT_EQ(s.Log().substr(log.size()), c.log);
    }
  }
}

// A principal line the user drew through a point of the plane folds into
// no line: the drawing keeps it once, beside its rotated image.
TEST(RotatePlane, TheUsersPrincipalLineStaysOneRecord) {
  for (const Flags f : {Flags{false, false}, Flags{true, false}, Flags{false, true}}) {
    SCOPED_TRACE(std::to_string(f.ro) + std::to_string(f.step));
    Scene s;
    PlaneA(s);
    PlanePoints(s, {"A", "B", "C"});
    s.Line("h(4)&a", MakePoint("", 0, 0, 4), 1, 1, 0, {"A"});
    ListLine(s, "h(4)&a");
    RotateAll(s, f);
    const Document& d = s.doc();
    EXPECT_EQ(test::DuplicateNames(d), "");
    EXPECT_EQ(FindLine(d, "h(4)&a")->record.Style, kStyleNormal);
    EXPECT_TRUE(FindLine(d, "h(4)&ao").has_value());
    EXPECT_EQ(ProblemsText(DocumentProblems(d)), "");
  }
}

// The plane a with its points K, L, M and the line p through K and L.
void PlaneKLM(Scene& s) {
  PlaneA(s);
  for (const auto& [name, c] :
       {std::pair<const char*, Coords>{"K", {0, 0, 4}}, {"L", {1, 0, 2}}, {"M", {1, 1, 4}}}) {
    s.Point(name, c.X, c.Y, c.Z);
    AppendOnPoint(StoredPlane(s), s.doc().Points.Last());
  }
  s.Line("p", MakePoint("", 0, 0, 4), 1, 0, -2, {"K", "L"});
}

// Presses the step command until the construction is done; what the user
// was told on the way.
std::string Finish(Scene& s) {
  for (int press = 0; press < 10 && s.Stepping(); ++press) s.Press();
  EXPECT_FALSE(s.Stepping());
  std::string told;
  for (const std::string& text : s.messages.Texts()) told += text;
  return told;
}

// The rotation of a plane made (K) and (L): folding the line p through K
// and L afterwards folds them to (K') and (L'), tells the user, and the
// folded line runs through them.
TEST(RotatePlane, ALineThroughItsPointsCanBeFoldedAfterwards) {
  for (const bool step : {false, true}) {
    SCOPED_TRACE(step ? "step by step" : "at once");
    Scene s;
    PlaneKLM(s);
    RotateAll(s, {false, false});
    ASSERT_TRUE(FindPoint(s.doc(), "(K)").has_value());
    ASSERT_EQ(s.Start(test::Request(Op::Fold, Obj::Line, "p", "", "(p)", false, step)),
              std::nullopt);
    EXPECT_EQ(Finish(s), "Jména již existují, konstrukce použila jiná: (K) → (K'), (L) → (L').");
    const Document& d = s.doc();
    const TLineRec folded = FindLine(d, "(p)")->record;
    ASSERT_EQ(folded.OnPointCount, 2);
    EXPECT_EQ(folded.OnPoint(1).Name.Bytes(), "(K')");
    EXPECT_EQ(folded.OnPoint(2).Name.Bytes(), "(L')");
    // K lies √20 from p's trace point (2, 0, 0); folded, it keeps that
    // distance in the projection plane.
    const TPointRec K = *FindPoint(d, "(K')");
    EXPECT_EQ(K.Z.Value(), 0);
    EXPECT_NEAR(std::hypot(double(K.X) - 2, double(K.Y)), std::sqrt(20.0), 0.01);
    EXPECT_EQ(test::DuplicateNames(d), "");
    EXPECT_EQ(ProblemsText(DocumentProblems(d)), "");
  }
}

// Rotating the same plane again finds every name the first rotation made
// taken: all of them are primed, and undo takes the second rotation back
// whole.
TEST(RotatePlane, ASecondRotationPrimesWhatTheFirstMade) {
  for (const Flags f : {Flags{false, false}, Flags{true, false}, Flags{false, true}}) {
    SCOPED_TRACE(std::to_string(f.ro) + std::to_string(f.step));
    Scene s;
    PrincipalLine(s);
    RotateAll(s, {false, false});
    const test::Tables before = s.Now();
    const std::string log = s.Log();
    ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Plane, "a", "", "", f.ro, f.step)),
              std::nullopt);
    const std::string told = Finish(s);
    const Document& d = s.doc();
    for (const char* given : {"A'o", "m'o", "h'o", "Rm'"})
      EXPECT_NE(told.find(given), std::string::npos) << given << " in " << told;
    for (const char* given : {"A'o", "Rm'o", "m'o", "h'o", "Rm'"})
      EXPECT_TRUE(FindPoint(d, given) || FindLine(d, given)) << given;
    EXPECT_EQ(test::DuplicateNames(d), "");
    EXPECT_EQ(ProblemsText(DocumentProblems(d)), "");
    for (int undo = 0; undo < 60 && s.Log() != log; ++undo) UndoLastAction(s.program);
    // Arcs are never logged: undo takes all of them.
    test::Tables after = s.Now();
    after.arcs = before.arcs;
    EXPECT_EQ(after, before);
  }
}

// A triangle A B C of the plane through its corners, stored as the dialogs
// store it: the plane lists the corners off the projection plane only, and
// the three sides are segments.
void Triangle(Scene& s, const std::array<oracle::V, 3>& corners) {
  const char* names[] = {"A", "B", "C"};
  for (int k = 0; k < 3; ++k) s.Point(names[k], corners[k].x, corners[k].y, corners[k].z);
  const oracle::V u = corners[1] - corners[0], v = corners[2] - corners[0];
  s.Plane("a", MakePoint("", corners[0].x, corners[0].y, corners[0].z), V(u.x, u.y, u.z),
          V(v.x, v.y, v.z));
  for (int k = 0; k < 3; ++k) {
    if (corners[k].z != 0) AppendOnPoint(StoredPlane(s), *FindPoint(s.doc(), names[k]));
  }
  Segment(s, "A", "B");
  Segment(s, "B", "C");
  Segment(s, "A", "C");
}

// The rotated triangle: the segments after the user's three, by name, with
// the length of each in the projection plane.
std::map<std::string, double> RotatedSides(const Document& d) {
  std::map<std::string, double> sides;
  for (int i = 4; i <= d.SegmentCount(); ++i) {
    const TSegmentRec& S = d.Segments[i];
    if (S.A.Z.Value() != 0 || S.B.Z.Value() != 0) continue;
    if (S.A.Name.Bytes().find('(') != std::string::npos ||
        S.B.Name.Bytes().find('(') != std::string::npos)
      continue;  // fold segments and radii
    if (S.A.Name.Bytes().rfind("Ps", 0) == 0) continue;
    sides[S.Name.Bytes()] = std::hypot(double(S.A.X - S.B.X), double(S.A.Y - S.B.Y));
  }
  return sides;
}

// The true length of a side, by the test's own algebra.
double TrueLength(oracle::V a, oracle::V b) {
  return double(oracle::Len(a - b));
}

// A corner on the trace line is its own rotated image: the rotated sides
// to it end at the corner itself, and each rotated side is as long as the
// side in space. Checked on the textbook triangle A(10, 6, 5), B(5, 3, 3),
// C(7, 11, 0) and on seeded triangles with one or two corners on the trace,
// at once, with the result only and step by step.
TEST(RotatePlane, ATriangleWithACornerOnTheTraceIsRotatedWhole) {
  std::vector<std::array<oracle::V, 3>> triangles = {{{{10, 6, 5}, {5, 3, 3}, {7, 11, 0}}}};
  std::mt19937 random(20261217);
  const auto hundredths = [&](double lo, double hi) {
    return std::round(std::uniform_real_distribution<double>(lo, hi)(random) * 100) / 100;
  };
  while (triangles.size() < 41) {
    const bool twoOnTrace = triangles.size() % 2 == 0;
    const oracle::V A{hundredths(-8, 8), hundredths(-8, 8), hundredths(1, 8)};
    const oracle::V B{hundredths(-8, 8), hundredths(-8, 8), twoOnTrace ? 0 : hundredths(-6, 8)};
    const oracle::V C{hundredths(-8, 8), hundredths(-8, 8), 0};
    // Planes far from level or upright, corners well apart.
    const oracle::V n = oracle::Cross(B - A, C - A);
    if (oracle::Len(n) < 1 || std::fabs(n.z) < 0.3L * oracle::Len(n) ||
        std::fabs(n.z) > 0.95L * oracle::Len(n))
      continue;
    if (oracle::Len(B - A) < 1 || oracle::Len(C - A) < 1 || oracle::Len(C - B) < 1) continue;
    triangles.push_back({A, B, C});
  }
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const auto& [A, B, C] = triangles[t];
    for (const Flags f : {Flags{false, false}, Flags{true, false}, Flags{false, true}}) {
      SCOPED_TRACE("triangle " + std::to_string(t) + (f.ro ? ", result" : "") +
                   (f.step ? ", step by step" : ""));
      Scene s;
      Triangle(s, triangles[t]);
      RotateAll(s, f);
      const Document& d = s.doc();
      const std::string b = B.z == 0 ? "B" : "Bo";
      std::map<std::string, double> expected = {{"Ao " + b, TrueLength(A, B)},
                                                {"Ao C", TrueLength(A, C)}};
      if (B.z != 0) expected["Bo C"] = TrueLength(B, C);
      const std::map<std::string, double> sides = RotatedSides(d);
      ASSERT_EQ(sides.size(), expected.size());
      for (const auto& [name, length] : expected) {
        ASSERT_EQ(sides.count(name), 1u) << name;
        EXPECT_NEAR(sides.at(name), length, 0.02) << name;
      }
      EXPECT_FALSE(FindPoint(d, "Co").has_value());
      EXPECT_EQ(test::DuplicateNames(d), "");
      EXPECT_EQ(ProblemsText(DocumentProblems(d)), "");
    }
  }
}

struct PlaneCase {
  const char* label;
  Coords base;
  TVector3 u, v;
  std::vector<std::pair<long double, long double>> plans;  // ground plans of its points
};

// The rotated points lie in the projection plane, at the true distances of
// the points they come from; a point on the trace line stays where it is.
TEST(RotatePlane, KeepsTrueDistancesInTheProjectionPlane) {
  const PlaneCase cases[] = {
      {"steep, a point on the trace",
       {0, 0, 4},
       V(2, 0, -4),
       V(0, -2, -4),
       {{0, 0}, {1, 0}, {2, 0}, {0.5L, 2}, {3, -1}}},
      {"shallow", {0, 0, 1.5L}, V(6, 0, -1.5L), V(0, 4, -1.5L), {{0, 0}, {1, 1}, {-2, 3}, {4, -1}}},
      // z = 2x - 2: the trace line x = 1 runs along y.
      {"trace along y", {0, 0, -2}, V(0, 1, 0), V(1, 0, 2), {{0, 0}, {2, 1}, {3, -2}, {1, 4}}},
      {"points below the projection plane",
       {0, 0, 3},
       V(-3, 0, -3),
       V(0, 2, -3),
       {{-6, 1}, {1, 1}, {-1, 0.5L}, {2, -2}}},
  };
  for (const PlaneCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scene s;
    s.Plane("a", MakePoint("", c.base.X, c.base.Y, c.base.Z), c.u, c.v);
    const auto& plans = c.plans;
    const TPlaneRec& E = StoredPlane(s);
    // The elevation of the plane above (x, y).
    const TVector3 n = CrossProduct(E.U, E.V);
    const auto z = [&](long double x, long double y) {
      return E.Base.Z - (n.X * (x - E.Base.X) + n.Y * (y - E.Base.Y)) / n.Z;
    };
    std::vector<Coords> original;
    for (std::size_t k = 0; k < plans.size(); ++k) {
      const auto [x, y] = plans[k];
      original.push_back({x, y, ToReal48(std::round(z(x, y) * 100) / 100)});
      s.Point("P" + std::to_string(k + 1), x, y, original.back().Z);
      AppendOnPoint(StoredPlane(s), s.doc().Points.Last());
    }
    RotateAll(s, {true, false});
    const int m = int(original.size());
    ASSERT_EQ(s.doc().PointCount(), 2 * m);
    for (int i = 0; i < m; ++i) {
      const TPointRec& Ri = s.doc().Points[m + 1 + i];
      EXPECT_EQ(Ri.Name.Bytes(), "P" + std::to_string(i + 1) + "o");
      EXPECT_EQ(Ri.Z.Value(), 0);
      const Coords& Oi = original[i];
      if (std::fabs(Oi.Z) < 1e-9) {
        EXPECT_NEAR(double(Ri.X), double(Oi.X), 0.01);
        EXPECT_NEAR(double(Ri.Y), double(Oi.Y), 0.01);
      }
      for (int j = i + 1; j < m; ++j) {
        const TPointRec& Rj = s.doc().Points[m + 1 + j];
        const Coords& Oj = original[j];
        const double trueDistance =
            std::sqrt(double((Oi.X - Oj.X) * (Oi.X - Oj.X) + (Oi.Y - Oj.Y) * (Oi.Y - Oj.Y) +
                             (Oi.Z - Oj.Z) * (Oi.Z - Oj.Z)));
        EXPECT_NEAR(std::hypot(double(Ri.X - Rj.X), double(Ri.Y - Rj.Y)), trueDistance, 0.01)
            << i + 1 << "-" << j + 1;
      }
    }
  }
}

// A point at elevation 0 lies on the trace line: its slope line still has
// the plane's steepest direction and a trace point, which is the point
// itself, and it folds and rotates onto itself.
TEST(RotatePlane, APointOnTheTraceRotatesOntoItself) {
  Scene s;
  PointsOnly(s);
  RotateAll(s, {false, false});
  const Document& d = s.doc();
  ASSERT_TRUE(FindLine(d, "sD").has_value());
  const TLineRec sD = FindLine(d, "sD")->record;
  EXPECT_NE(sD.Dir.Z.Value(), 0);
  EXPECT_EQ(test::PointText(sD.Trace), "PsD(2 0 0)");
  EXPECT_EQ(test::PointText(d.TracePoints.Last()), "PsD(2 0 0)");
  EXPECT_EQ(test::PointText(*FindPoint(d, "(D)")), "(D)(2 0 0)");
  EXPECT_EQ(test::PointText(*FindPoint(d, "Do")), "Do(2 0 0)");
  // The other trace points are the feet of the slope lines on y = x - 2.
  EXPECT_EQ(test::PointText(*FindPoint(d, "PsA")), "PsA(1 -1 0)");
  EXPECT_EQ(test::PointText(*FindPoint(d, "PsB")), "PsB(1.5 -0.5 0)");
}

// Records of the same names made before (an older rotation of the same
// points) and names cut to 15 characters when stored do not mislead the
// construction: its own points get primed names, and the lines it builds
// pass through them.
TEST(RotatePlane, TakesItsOwnPointsNotOlderOnesOfTheSameName) {
  for (const bool ro : {false, true}) {
    SCOPED_TRACE(ro ? "result" : "whole construction");
    Scene s;
    PlaneA(s);
    const std::string longName = "ABCDEFGHIJKLMNO";  // its rotation's name is cut back to it
    s.Point("(B)", 9, 9, 0);
    s.Point("Bo", 9, 9, 0);
    s.Point(longName, 0, 0, 4);
    s.Point("B", 1, 0, 2);
    s.Line("p", MakePoint("", 0, 0, 4), 1, 0, -2, {longName.c_str(), "B"});
    AppendOnPoint(StoredPlane(s), *FindPoint(s.doc(), longName));
    AppendOnPoint(StoredPlane(s), *FindPoint(s.doc(), "B"));
    ListLine(s, "p");
    ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Plane, "a", "", "", ro, false)), std::nullopt);
    const std::string told = ro ? "Jména již existují, konstrukce použila jiná: ABCDEFGHIJKLMNO → "
                                  "ABCDEFGHIJKLMN', Bo → B'o."
                                : "Jména již existují, konstrukce použila jiná: (B) → (B'), "
                                  "ABCDEFGHIJKLMNO → ABCDEFGHIJKLMN', Bo → B'o.";
    EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{told});
    const Document& d = s.doc();
    const TLineRec po = d.Lines.Last();
    ASSERT_EQ(po.Name.Bytes(), "po");
    ASSERT_EQ(po.OnPointCount, 2);
    // A (0, 0, 4) lands at (-2, 2), B (1, 0, 2) at (0, 1); p's trace point
    // (2, 0) stays.
    EXPECT_EQ(test::PointText(po.OnPoint(1)), "ABCDEFGHIJKLMN'(-2 2 0)");
    EXPECT_EQ(test::PointText(po.OnPoint(2)), "B'o(0 1 0)");
    EXPECT_EQ(test::PointText(po.Trace), "Pp(2 0 0)");
    EXPECT_EQ(Num(po.Dir.X) + " " + Num(po.Dir.Y) + " " + Num(po.Dir.Z), "4 -2 0");
    if (!ro) {
      ASSERT_TRUE(FindLine(d, "(p)").has_value());
      const TLineRec folded = FindLine(d, "(p)")->record;
      ASSERT_EQ(folded.OnPointCount, 2);
      EXPECT_EQ(folded.OnPoint(2).Name.Bytes(), "(B')");
      EXPECT_NE(Num(folded.OnPoint(2).X), "9");
    }
    // The older points are untouched and still first.
    EXPECT_EQ(test::PointText(d.Points[1]), "(B)(9 9 0)");
    EXPECT_EQ(test::PointText(d.Points[2]), "Bo(9 9 0)");
  }
}

// Step by step the user sees each phase; where a phase has nothing to
// show, the next one follows within the same press.
TEST(RotatePlane, PhasesOfThePlayback) {
  struct Press {
    int stepNumber;
    int points, lines, segments, arcs;
    bool stepping;
  };
  struct Playback {
    const char* label;
    std::function<void(Scene&)> build;
    bool ro;
    std::vector<Press> presses;  // after the start, then after each press
  };
  const Playback cases[] = {
      // 3 points, no lines: phase 3 runs 4, phase 5 runs 6 and ends.
      {"points only",
       PointsOnly,
       false,
       {{1, 3, 3, 0, 0, true},
        {2, 6, 3, 3, 0, true},
        {4, 9, 3, 6, 3, true},
        {6, 9, 3, 6, 3, false}}},
      // ... and with the result only phase 6 runs 7 as well, no segment
      // being made.
      {"points only, result",
       PointsOnly,
       true,
       {{1, 3, 3, 0, 0, true},
        {2, 6, 3, 3, 0, true},
        {4, 9, 3, 6, 3, true},
        {7, 6, 0, 0, 0, false}}},
      // The line p folded in phase 3, rotated in 5; segments in 6, clean-up
      // on the next press.
      {"segments and a line, result",
       [](Scene& s) {
         LinesAndPoints(s);
         Segment(s, "A", "B");
       },
       true,
       {{1, 3, 4, 1, 0, true},
        {2, 6, 4, 4, 0, true},
        {3, 6, 5, 4, 0, true},
        {4, 9, 5, 7, 3, true},
        {5, 9, 6, 7, 3, true},
        {6, 9, 6, 8, 3, true},
        {7, 6, 2, 2, 0, false}}},
  };
  for (const Playback& c : cases) {
    SCOPED_TRACE(c.label);
    Scene s;
    c.build(s);
    ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Plane, "a", "", "", c.ro, true)),
              std::nullopt);
    for (std::size_t k = 0; k < c.presses.size(); ++k) {
      SCOPED_TRACE("press " + std::to_string(k));
      if (k > 0) s.Press();
      const Press& e = c.presses[k];
      const Document& d = s.doc();
      EXPECT_EQ(s.program.step.phase, e.stepNumber);
      EXPECT_EQ(d.PointCount(), e.points);
      EXPECT_EQ(d.LineCount(), e.lines);
      EXPECT_EQ(d.SegmentCount(), e.segments);
      EXPECT_EQ(d.ArcCount(), e.arcs);
      EXPECT_EQ(s.Stepping(), e.stepping);
    }
  }
}

// Undo takes back exactly what the construction left, and nothing else.
TEST(RotatePlane, UndoRemovesWhatItLeft) {
  for (const bool ro : {false, true}) {
    for (const auto& build :
         {std::function<void(Scene&)>(PrincipalLine), std::function<void(Scene&)>(Segments)}) {
      Scene s;
      build(s);
      const test::Tables before = s.Now();
      const std::string log = s.Log();
      RotateAll(s, {ro, true});
      for (int undo = 0; undo < 60 && s.Log() != log; ++undo) UndoLastAction(s.program);
      EXPECT_EQ(s.Log(), log);
      EXPECT_EQ(s.Now(), before);
    }
  }
}

TEST(RotatePlane, StylesOfTheResultAndOfTheConstruction) {
  Scene s;
  PrincipalLine(s);
  RotateAll(s, {false, false}, kStyleBold);
  const Document& d = s.doc();
  for (const char* name : {"Ao", "Rmo", "Ps1ho"}) EXPECT_EQ(FindPoint(d, name)->Style, kStyleBold);
  for (const char* name : {"Rm", "Ps1h", "PsA"})
    EXPECT_EQ(FindPoint(d, name)->Style, kStyleConstruction);
  for (const char* name : {"sA", "sm", "s1"})
    EXPECT_EQ(FindLine(d, name)->record.Style, kStyleConstruction);
  for (const char* name : {"mo", "ho", "(m)"})
    EXPECT_EQ(FindLine(d, name)->record.Style, kStyleBold);
  EXPECT_EQ(FindPoint(d, "(A)")->Style, kStyleNormal);
  // The rotated principal line runs along the trace and has no trace point.
  const TLineRec ho = FindLine(d, "ho")->record;
  EXPECT_EQ(ho.Trace.Name.Bytes(), "+");
  EXPECT_EQ(Num(ho.Dir.X) + " " + Num(ho.Dir.Y),
            Num(d.Planes[1].Trace.Dir.X) + " " + Num(d.Planes[1].Trace.Dir.Y));
  // Its helper point is a point of h, h's base point (0, -1, 2), not the
  // plane's base point (0, 0, 4), which lies on another principal line.
  EXPECT_EQ(test::PointText(*FindPoint(d, "Ps1h")), "Ps1h(0 -1 2)");
  // h lies at 2 / (2√2) · 3 = 3/√2 from the trace y = x - 2 in the plane,
  // so ho is the parallel y = x + 1 on the other side of the trace.
  const TPointRec H = *FindPoint(d, "Ps1ho");
  EXPECT_NEAR(double(H.Y - H.X), 1.0, 0.01);
}

struct RoomCase {
  const char* label;
  int points, segments, arcs;  // filled up to these counts
  const char* message;
};

// Before anything is stored: the room of every table the construction
// needs, and points of a line the plane does not list.
TEST(RotatePlane, RefusedBeforeAnythingIsStored) {
  const RoomCase cases[] = {
      // Segments: 3 points need 2 × 3 + 2 segments.
      {"segments", 0, 18, 0,
       "Rovinu α nelze otočit: tabulka úseček by přetekla (nových záznamů: 8, volných: 7)."},
      {"points", 45, 0, 0,
       "Rovinu α nelze otočit: tabulka bodů by přetekla (nových záznamů: 6, volných: 5)."},
      {"arcs", 0, 0, 18,
       "Rovinu α nelze otočit: tabulka oblouků by přetekla (nových záznamů: 3, volných: 2)."},
  };
  for (const RoomCase& c : cases) {
    for (const bool step : {false, true}) {
      SCOPED_TRACE(c.label);
      Scene s;
      Segments(s);
      while (s.doc().PointCount() < c.points)
        s.Point("N" + std::to_string(s.doc().PointCount()), 9, 9, 0);
      while (s.doc().SegmentCount() < c.segments) Segment(s, "X", "X");
      for (int k = 0; k < c.arcs; ++k) s.doc().Arcs.Append();
      const test::Tables before = s.Now();
      const std::string log = s.Log();
      const Refused r = s.Start(test::Request(Op::Rotate, Obj::Plane, "a", "", "", true, step));
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(r->message, c.message);
      EXPECT_EQ(s.Now(), before);
      EXPECT_EQ(s.Log(), log);
      EXPECT_FALSE(s.Stepping());
    }
  }
  // A line whose point the plane does not list.
  Scene s;
  PlaneA(s);
  s.Point("A", 0, 0, 4);
  s.Point("B", 1, 0, 2);
  s.Line("p", MakePoint("", 0, 0, 4), 1, 0, -2, {"A", "B"});
  AppendOnPoint(StoredPlane(s), *FindPoint(s.doc(), "A"));
  ListLine(s, "p");
  const test::Tables before = s.Now();
  const Refused r = s.Start(test::Request(Op::Rotate, Obj::Plane, "a", "", "", false, false));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->message, "Bod B přímky p není zapsán mezi body roviny α, rovinu nelze otočit!");
  EXPECT_EQ(s.Now(), before);
}

}  // namespace
}  // namespace tekra
