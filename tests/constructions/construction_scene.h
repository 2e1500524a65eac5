// A running program without windows for the construction tests: a drawing
// built as the object dialogs would store it, the fold-or-rotate request as
// the dialog would make it, the step command, and the tables written out as
// short texts to compare with what must remain.
#pragma once

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "constructions/continue_construction.h"
#include "constructions/fold_rotate.h"
#include "constructions/new_records.h"
#include "document/names.h"
#include "geometry/traces.h"
#include "program/construction_commands.h"
#include "program/step_command.h"
#include "support/fixtures.h"
#include "support/screens.h"

namespace tekra::test {

// A number with at most four decimals, without trailing zeros.
inline std::string Num(long double v) {
  long double r = std::round(v * 10000.0L) / 10000.0L;
  if (r == 0) r = 0;  // no "-0"
  char text[64];
  std::snprintf(text, sizeof text, "%.4Lf", r);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

inline std::string PointText(const TPointRec& p) {
  return p.Name.Bytes() + "(" + Num(p.X) + " " + Num(p.Y) + " " + Num(p.Z) + ")";
}

template <typename TableT, typename Describe>
std::string Join(const TableT& table, Describe describe) {
  std::string out;
  for (int i = 1; i <= table.Count(); ++i) {
    if (i > 1) out += ", ";
    out += describe(table[i]);
  }
  return out;
}

// What the tables hold, one text per table.
struct Tables {
  std::string points, tracePoints, segments, lines, arcs;

  static Tables Of(const Document& doc) {
    Tables t;
    t.points = Join(doc.Points, PointText);
    t.tracePoints = Join(doc.TracePoints, PointText);
    t.segments = Join(doc.Segments, [](const TSegmentRec& s) { return s.Name.Bytes(); });
    t.lines = Join(doc.Lines, [](const TLineRec& l) { return l.Name.Bytes(); });
    t.arcs = Join(doc.Arcs, [](const TArcRec& a) {
      return a.Centre.Name.Bytes() + ":" + a.Start.Name.Bytes() + ">" + a.End.Name.Bytes() + " r" +
             Num(a.Radius);
    });
    return t;
  }
  bool operator==(const Tables&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Tables& t) {
  return out << "\n  points: " << t.points << "\n  trace points: " << t.tracePoints
             << "\n  segments: " << t.segments << "\n  lines: " << t.lines
             << "\n  arcs: " << t.arcs;
}

// The names held by more than one record where names are looked up
// together: points with trace points, lines with trace lines and circles.
inline std::string DuplicateNames(const Document& doc) {
  std::vector<std::string> points, lines;
  for (int i = 1; i <= doc.PointCount(); ++i) points.push_back(doc.Points[i].Name.Bytes());
  for (int i = 1; i <= doc.TracePointCount(); ++i)
    points.push_back(doc.TracePoints[i].Name.Bytes());
  for (int i = 1; i <= doc.LineCount(); ++i) lines.push_back(doc.Lines[i].Name.Bytes());
  for (int i = 1; i <= doc.TraceLineCount(); ++i) lines.push_back(doc.TraceLines[i].Name.Bytes());
  for (int i = 1; i <= doc.CircleCount(); ++i) lines.push_back(doc.Circles[i].Name.Bytes());
  std::string out;
  for (const auto* names : {&points, &lines}) {
    for (std::size_t i = 0; i < names->size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if ((*names)[i] == (*names)[j]) {
          out += (*names)[i] + " ";
          break;
        }
      }
    }
  }
  return out;
}

struct Scene {
  Program program;
  Screens screens{program};
  RecordingMessages messages;

  Scene() { program.messages = &messages; }
  Document& doc() { return program.doc(); }

  // A point stored and logged as the point dialog stores it.
  void Point(const std::string& name, long double x, long double y, long double z) {
    doc().Points.Append() = MakePoint(name, x, y, z);
    doc().ActionLog.Append(name, TableId::Points);
    ExpectSound(program, "storing the point " + name);
  }

  // A line through base with direction d, with its trace point stored and
  // logged before it (unless it has none), listing the named points.
  void Line(const std::string& name, const TPointRec& base, long double dx, long double dy,
            long double dz, std::initializer_list<const char*> onPoints = {}) {
    TLineRec L = MakeLine(name, base, dx, dy, dz, "+");
    L.Base.Name = "";
    TPointRec* trace = RegisterTracePoint(doc(), L);
    const bool hasTrace = trace != nullptr;
    if (hasTrace) {
      trace->Shown = 1;
      L.Trace = *trace;
      doc().ActionLog.Append(L.Trace.Name.View(), TableId::TracePoints);
    }
    for (const char* p : onPoints) AppendOnPoint(L, *FindPoint(doc(), p));
    doc().Lines.Append() = L;
    doc().ActionLog.Append(name, TableId::Lines, hasTrace);
    program.offers.foldRotate = true;
    UpdateCommands(program);
    ExpectSound(program, "storing the line " + name);
  }

  // A plane through base spanned by u and v, with its trace line, logged.
  void Plane(const std::string& typed, const TPointRec& base, TVector3 u, TVector3 v) {
    auto E = std::make_unique<TPlaneRec>();
    E->Name = StoredPlaneName(typed);
    E->Base = base;
    E->U = u;
    E->V = v;
    E->Shown = 1;
    const bool hasTrace = RegisterTraceLine(doc(), *E) != nullptr;
    doc().Planes.Append() = *E;
    doc().ActionLog.Append(E->Name.View(), TableId::Planes, hasTrace);
    program.offers.foldRotate = true;
    UpdateCommands(program);
    ExpectSound(program, "storing the plane " + typed);
  }

  Tables Now() { return Tables::Of(doc()); }
  std::string Log() { return doc().ActionLog.Text(); }
  // Whether the step command is there; it is exactly while a construction
  // waits for it.
  bool Stepping() {
    const bool shown = program.commands.IsEnabled(Control::KrokSpeedBtn);
    EXPECT_EQ(program.step.waiting, shown);
    return shown;
  }

  Refused Start(const FoldRotateRequest& r) {
    const Refused refused = StartFoldOrRotation(program, r);
    ExpectSound(program, "starting the construction");
    if (!refused) screens.Repaint();
    return refused;
  }
  void Press() {
    screens.Show(StepCommand(program));
    ExpectSound(program, "the step command");
  }
};

inline FoldRotateRequest Request(FoldOperation op, FoldObject object, const std::string& first,
                                 const std::string& second, const std::string& name, bool ro,
                                 bool step, bool intoPlane = false) {
  FoldRotateRequest r;
  r.operation = op;
  r.object = object;
  r.first = first;
  r.second = second;
  r.name = name;
  r.drive = DriveModeOf(ro, step);
  r.intoPlane = intoPlane;
  return r;
}

// The drawing most tests start from: A (2, 3, 4) on the horizontal line p
// along x; B (3, 0, 4) and C (1.5, 0, 2) on the line q through the origin
// and B, whose trace point Pq is the origin.
inline void BuildLines(Scene& s) {
  s.Point("A", 2, 3, 4);
  s.Point("B", 3, 0, 4);
  s.Point("C", 1.5L, 0, 2);
  s.Line("p", MakePoint("", 0, 3, 4), 1, 0, 0, {"A"});
  s.Line("q", MakePoint("", 3, 0, 4), 3, 0, 4, {"B", "C"});
}

// The plane a with the intercepts 2, -2 and 4 on the axes, and the point
// Ao (-2, 2, 0) where its point (0, 0, 4) lands when the plane is rotated
// about its trace line into the projection plane.
inline void BuildPlane(Scene& s) {
  s.Plane("a", MakePoint("", 0, 0, 4), {Real48(2.0L), Real48(0.0L), Real48(-4.0L)},
          {Real48(0.0L), Real48(-2.0L), Real48(-4.0L)});
  s.Point("Ao", -2, 2, 0);
}

}  // namespace tekra::test
