// Rotation of a plane into the projection plane: what stays in the tables
// and in the log with each pair of flags, the phases the step command shows,
// the geometry of the result and the refusals before anything is stored.
#include "constructions/rotate_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "construction_scene.h"
#include "document/action_log.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Num;
using test::Scene;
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
      // m gets the helper point Rm, h the helper Ps1h; h is copied in phase
      // 3 and no line after it is folded.
      {"principal line", PrincipalLine, false, "Rm, Ps1h, (A), (Rm), (Ps1h), Ao, Rmo, Ps1ho",
       "PsA, Psm, Ps1", "sA, sm, s1, (m), h, mo, ho",
       "A (A), Rm (Rm), Ps1h (Ps1h), PsA (A), Psm (Rm), Ps1 (Ps1h)", 3,
       "PsA$sA$Rm$Psm$sm$Ps1h$Ps1$s1$(A)$A (A)$(Rm)$Rm (Rm)$(Ps1h)$Ps1h (Ps1h)$(m)$h$Ao$"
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

}  // namespace
}  // namespace tekra
