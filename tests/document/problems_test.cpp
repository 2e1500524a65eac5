/*
 * Tests DocumentProblems, which lists each broken rule of a document as one message. Build makes a
 * sound drawing. Each parameterised case breaks it in one way and expects exactly one message,
 * naming log entries, records and lists by their names and coordinates. The last test shows a line
 * that lists its own base and a drawing whose log is empty, and both pass.
 */
#include "document/problems.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/fixtures.h"

namespace tekra {
namespace {

// A sound drawing: the point A, the line a with its trace point listing A,
// the plane b with its trace line listing A and a, and a segment.
void Build(Document& doc) {
  // Build leaves six log entries, as the expected messages show, so the first entry a case appends
  // is reported as entry 7.
  test::AddPoint(doc, "A");
  test::AddLine(doc, "a", true);
  test::AddPlane(doc, "b", true);
  test::AddSegment(doc, "A", "B");
  AppendOnPoint(doc.Lines[1], doc.Points[1]);
  AppendOnPoint(doc.Planes[1], doc.Points[1]);
  AppendOnLine(doc.Planes[1], doc.Lines[1]);
}

TEST(DocumentProblems, ASoundDrawingHasNone) {
  auto doc = NewDocument();
  // An empty document gives an empty list, and so does the built one.
  EXPECT_EQ(DocumentProblems(*doc), std::vector<std::string>{});
  Build(*doc);
  EXPECT_EQ(DocumentProblems(*doc), std::vector<std::string>{});
}

struct Broken {
  const char* label;
  std::function<void(Document&)> breakIt;
  std::string problem;  // the one problem expected
};

class BrokenDocument : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenDocument, NamesTheProblem) {
  auto doc = NewDocument();
  Build(*doc);
  GetParam().breakIt(*doc);
  EXPECT_EQ(DocumentProblems(*doc), std::vector<std::string>{GetParam().problem});
}

std::vector<Broken> Cases() {
  return {
      {"point_removed_without_its_entry",
       [](Document& d) {
         // a second point, taken out again behind the log's back
         test::AddPoint(d, "C");
         // The record goes but its log entry stays, and that entry is what gets reported.
         d.Points.DropLast();
       },
       "log entry 7 \"C\" names a record of Points that is not there"},
      {"entry_in_the_wrong_table", [](Document& d) { d.ActionLog.Append("A", TableId::Circles); },
       "log entry 7 \"A\" names a record of Circles that is not there"},
      {"arc_logged",
       [](Document& d) {
         d.Arcs.Append();
         d.ActionLog.Append("", TableId::Arcs);
       },
       "log entry 7 \"\" names an arc; arcs are never logged"},
      {"trace_point_gone",
       [](Document& d) {
         // The log is rebuilt with the line's entry flagged by the third argument as owning a
         // trace object, so its missing trace point is reported under entry 2.
         d.TracePoints.Clear();
         d.ActionLog.Clear();
         d.ActionLog.Append("A", TableId::Points);
         d.ActionLog.Append("a", TableId::Lines, true);
       },
       "log entry 2 \"a\" owns the trace point \"Pa\" (-2.000000, -1.000000, 0.000000), which is "
       "not in TracePoints"},
      {"trace_line_gone",
       [](Document& d) {
         d.TraceLines.Clear();
         d.ActionLog.Clear();
         d.ActionLog.Append("&b", TableId::Planes, true);
       },
       "log entry 1 \"&b\" owns the trace line \"p&b\", which is not in TraceLines"},
      {"point_left_on_a_line",
       [](Document& d) { AppendOnPoint(d.Lines[1], test::MakePoint("Q", 1, 1, 2)); },
       "line \"a\" lists the point \"Q\" (1.000000, 1.000000, 2.000000), which is in neither "
       "Points nor TracePoints"},
      {"point_left_in_a_plane",
       [](Document& d) { AppendOnPoint(d.Planes[1], test::MakePoint("Q", 1, 1, 1)); },
       "plane \"&b\" lists the point \"Q\" (1.000000, 1.000000, 1.000000), which is in neither "
       "Points nor TracePoints"},
      {"line_left_in_a_plane", [](Document& d) { d.Lines[1].Dir.X = Real48(5.0L); },
       "plane \"&b\" lists the line \"a\", which is in neither Lines nor TraceLines"},
      {"point_left_on_a_line_in_a_plane",
       [](Document& d) { AppendOnPoint(d.Planes[1].OnLine(1), test::MakePoint("Q", 0, 0, 1)); },
       "line \"a\" in plane \"&b\" lists the point \"Q\" (0.000000, 0.000000, 1.000000), which "
       "is in neither Points nor TracePoints"},
      {"counter_above_capacity",
       [](Document& d) {
         // Twenty-one is above the table's capacity of 20. With the log cleared, the count is the
         // one problem the case expects.
         d.Circles.SetCount(21);
         d.ActionLog.Clear();
       },
       "Circles counts 21 records; it holds 0 to 20"},
      {"negative_counter",
       [](Document& d) {
         // A negative count is reported in the same way as an overlarge one.
         d.Segments.SetCount(-1);
         d.ActionLog.Clear();
       },
       "Segments counts -1 records; it holds 0 to 25"},
      {"list_above_capacity", [](Document& d) { d.Lines[1].OnPointCount = 51; },
       "line \"a\" lists 51 points; it holds at most 50"},
      {"plane_lines_above_capacity",
       [](Document& d) {
         d.Planes[1].OnLineCount = 60;
         d.ActionLog.Clear();
       },
       "plane \"&b\" lists 60 lines; it holds at most 50"},
      {"reserved_count_above_capacity", [](Document& d) { d.Planes[1].CircleSlotCount = 21; },
       "plane \"&b\" lists 21 reserved circles; it holds at most 20"},
  };
}

// Each case's label becomes its test name.
INSTANTIATE_TEST_SUITE_P(Checker, BrokenDocument, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Broken>& info) {
                           return std::string(info.param.label);
                         });

// A line through a point that is no record lists its own base; the lists of
// records that no log entry names (an opened drawing's) are the file's.
TEST(DocumentProblems, OwnBasesAndTheListsOfAnOpenedDrawingPass) {
  auto doc = NewDocument();
  Build(*doc);
  TLineRec& s = doc->Lines.Append();
  s = test::MakeLine("s", test::MakePoint("X", 4, 4, 4), 1, 0, 1, "+");
  // The line lists its own base, a point held in no table, and this passes.
  AppendOnPoint(s, s.Base);
  doc->ActionLog.Append("s", TableId::Lines);
  EXPECT_EQ(DocumentProblems(*doc), std::vector<std::string>{});

  AppendOnPoint(doc->Lines[1], test::MakePoint("Gone", 1, 1, 1));
  EXPECT_EQ(DocumentProblems(*doc).size(), 1u);
  // Once no log entry names a record, its lists are not checked, so the stray point no longer
  // counts.
  doc->ActionLog.Clear();  // as after opening the drawing
  EXPECT_EQ(DocumentProblems(*doc), std::vector<std::string>{});
}

}  // namespace
}  // namespace tekra
