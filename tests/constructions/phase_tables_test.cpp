// Every construction of the fold-or-rotate dialog under every pair of flags
// ("Jen výsledek", "Krok po kroku"): what the tables hold after OK and after
// each press of the step command, and when the step command goes away.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "construction_scene.h"

namespace tekra {
namespace {

using test::Scene;
using test::Tables;
using Op = FoldOperation;
using Obj = FoldObject;

// One parameterised case: the scene it builds, the request sent on OK, the expected tables after
// OK and after each press, and what the construction adds to the log.
struct Case {
  const char* label;
  std::function<void(Scene&)> build;
  FoldRotateRequest request;
  // After OK, then after each press; the step command is available after
  // every state but the last.
  std::vector<Tables> states;
  // Log entries each end in '$', so "(A)$A (A)$" is two entries; only entries that survive to the
  // end are listed.
  std::string logAdded;  // the log entries the construction leaves
};

// The tables of the lines drawing with additions.
Tables Lines(const std::string& points, const std::string& segments = "",
             const std::string& lines = "", const std::string& arcs = "") {
  Tables t;
  // The separator is added only for a non-empty addition: Lines("(A)(2 7 0)", "A (A)") gives
  // points "A(2 3 4), B(3 0 4), C(1.5 0 2), (A)(2 7 0)", segments "A (A)" and lines "p, q".
  t.points = "A(2 3 4), B(3 0 4), C(1.5 0 2)" + (points.empty() ? "" : ", " + points);
  t.tracePoints = "Pq(0 0 0)";
  t.segments = segments;
  t.lines = "p, q" + (lines.empty() ? "" : ", " + lines);
  t.arcs = arcs;
  return t;
}

// Same scheme as Lines, but the base holds only the point Ao, and trace points, segments, lines
// and arcs start empty.
Tables Plane(const std::string& points, const std::string& tracePoints = "",
             const std::string& segments = "", const std::string& lines = "",
             const std::string& arcs = "") {
  Tables t;
  t.points = "Ao(-2 2 0)" + (points.empty() ? "" : ", " + points);
  t.tracePoints = tracePoints;
  t.segments = segments;
  t.lines = lines;
  t.arcs = arcs;
  return t;
}

// Each operation and object appears under all four pairs of flags. The length of states sets how
// many presses the case needs: one state means the step command never appears, even with step on.
std::vector<Case> Cases() {
  // fold and rotate only fix the operation, so the cases read as object, operands, result name and
  // the two flags.
  const auto fold = [](Obj o, const char* first, const char* second, const char* name, bool ro,
                       bool step) {
    return test::Request(Op::Fold, o, first, second, name, ro, step);
  };
  const auto rotate = [](Obj o, const char* first, const char* second, const char* name, bool ro,
                         bool step) {
    return test::Request(Op::Rotate, o, first, second, name, ro, step);
  };
  // Always takes Ao of plane a back as A; only the flags vary between its four cases.
  const auto back = [](bool ro, bool step) {
    return test::Request(Op::Rotate, Obj::Point, "Ao", "a", "A", ro, step, true);
  };

  // Folding A on p.
  const Tables A1 = Lines("(A)(2 7 0)", "A (A)");
  // A1 without the fold segment "A (A)".
  const Tables A2 = Lines("(A)(2 7 0)");
  // Folding q with B and C.
  const std::string BC = "(B)(3 4 0), (C)(1.5 2 0)";
  const Tables F1 = Lines(BC, "B (B), C (C)");
  const Tables F2 = Lines(BC, "B (B), C (C)", "(q)");
  // F2 without the segments B (B) and C (C).
  const Tables F3 = Lines(BC, "", "(q)");
  // Rotating B on q.
  const Tables R1 = Lines("(B)(3 4 0)", "B (B)");
  const Tables R2 = Lines("(B)(3 4 0), Bo(5 0 0)", "B (B), Pq (B)", "", "Pq:(B)>Bo r5");
  const Tables R3 = Lines("Bo(5 0 0)");
  // Rotating q with B and C.
  const std::string rotatedArcs = "Pq:(B)>Bo r5, Pq:(C)>Co r2.5";
  const Tables L3 = Lines(BC + ", Bo(5 0 0), Co(2.5 0 0)", "B (B), C (C)", "(q)", rotatedArcs);
  const Tables L4 = Lines(BC + ", Bo(5 0 0), Co(2.5 0 0)", "B (B), C (C)", "(q), qo", rotatedArcs);
  const Tables L5 = Lines("Bo(5 0 0), Co(2.5 0 0)", "", "qo");
  // Taking Ao back into a.
  const Tables P1 = Plane("", "PsA(1 -1 0)", "", "sA");
  const Tables P2 = Plane("", "PsA(1 -1 0)", "", "sA, (sA)");
  const Tables P3 =
      Plane("(A)(2.8284 2.8284 0)", "PsA(1 -1 0)", "", "sA, (sA)", "PsA:Ao>(A) r4.2426");
  const Tables P4 = Plane("(A)(2.8284 2.8284 0), A(0 0 4)", "PsA(1 -1 0)", "A (A)", "sA, (sA)",
                          "PsA:Ao>(A) r4.2426");
  const Tables P5 = Plane("A(0 0 4)");

  // Scene builders: lines draws the points A, B, C with p, q and trace point Pq; plane draws Ao in
  // its plane a.
  const auto lines = test::BuildLines;
  const auto plane = test::BuildPlane;
  return {
      {"fold point", lines, fold(Obj::Point, "A", "p", "(A)", false, false), {A1}, "(A)$A (A)$"},
      {"fold point ro", lines, fold(Obj::Point, "A", "p", "(A)", true, false), {A2}, "(A)$"},
      {"fold point step",
       lines,
       fold(Obj::Point, "A", "p", "(A)", false, true),
       {A1},
       "(A)$A (A)$"},
      {"fold point ro step",
       lines,
       fold(Obj::Point, "A", "p", "(A)", true, true),
       {A1, A2},
       "(A)$"},
      {"fold line",
       lines,
       fold(Obj::Line, "q", "", "(q)", false, false),
       {F2},
       "(B)$B (B)$(C)$C (C)$(q)$"},
      {"fold line ro", lines, fold(Obj::Line, "q", "", "(q)", true, false), {F3}, "(B)$(C)$(q)$"},
      {"fold line step",
       lines,
       fold(Obj::Line, "q", "", "(q)", false, true),
       {F1, F2},
       "(B)$B (B)$(C)$C (C)$(q)$"},
      {"fold line ro step",
       lines,
       fold(Obj::Line, "q", "", "(q)", true, true),
       {F1, F2, F3},
       "(B)$(C)$(q)$"},
      {"rotate point",
       lines,
       rotate(Obj::Point, "B", "q", "Bo", false, false),
       {R2},
       "(B)$B (B)$Bo$Pq (B)$"},
      {"rotate point ro", lines, rotate(Obj::Point, "B", "q", "Bo", true, false), {R3}, "Bo$"},
      {"rotate point step",
       lines,
       rotate(Obj::Point, "B", "q", "Bo", false, true),
       {R1, R2},
       "(B)$B (B)$Bo$Pq (B)$"},
      {"rotate point ro step",
       lines,
       rotate(Obj::Point, "B", "q", "Bo", true, true),
       {R1, R2, R3},
       "Bo$"},
      {"rotate line",
       lines,
       rotate(Obj::Line, "q", "", "qo", false, false),
       {L4},
       "(B)$B (B)$(C)$C (C)$(q)$Bo$Co$qo$"},
      {"rotate line ro", lines, rotate(Obj::Line, "q", "", "qo", true, false), {L5}, "Bo$Co$qo$"},
      {"rotate line step",
       lines,
       rotate(Obj::Line, "q", "", "qo", false, true),
       {F1, F2, L3, L4},
       "(B)$B (B)$(C)$C (C)$(q)$Bo$Co$qo$"},
      {"rotate line ro step",
       lines,
       rotate(Obj::Line, "q", "", "qo", true, true),
       {F1, F2, L3, L4, L5},
       "Bo$Co$qo$"},
      {"back into plane", plane, back(false, false), {P4}, "PsA$sA$(sA)$(A)$A$A (A)$"},
      {"back into plane ro", plane, back(true, false), {P5}, "A$"},
      {"back into plane step",
       plane,
       back(false, true),
       {P1, P2, P3, P4},
       "PsA$sA$(sA)$(A)$A$A (A)$"},
      {"back into plane ro step", plane, back(true, true), {P1, P2, P3, P4, P5}, "A$"},
  };
}

// gtest finds PrintTo by argument-dependent lookup and prints a failing parameter by its label
// instead of as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.label;
}

class PhaseTables : public testing::TestWithParam<Case> {};

// Replays one case: after OK, each further state is reached by exactly one press, then the step
// state and the log are checked.
TEST_P(PhaseTables, RemainAfterOkAndEachStep) {
  const Case& c = GetParam();
  Scene s;
  c.build(s);
  // Taken before Start, so the log can be compared as exactly this prefix plus logAdded.
  const std::string logBefore = s.Log();
  // nullopt means the request was accepted and nothing was refused.
  ASSERT_EQ(s.Start(c.request), std::nullopt);
  EXPECT_EQ(s.messages.Texts(), std::vector<std::string>{});
  for (std::size_t i = 0; i < c.states.size(); ++i) {
    SCOPED_TRACE("state " + std::to_string(i));
    // State 0 is checked right after OK, so presses begin with state 1.
    if (i > 0) s.Press();
    EXPECT_EQ(s.Now(), c.states[i]);
    const bool last = i + 1 == c.states.size();
    // The step command waits after every state but the last; with a single state it never waits.
    EXPECT_EQ(s.Stepping(), !last);
    // The object commands are locked exactly while the step command waits.
    EXPECT_EQ(s.program.commands.IsEnabled(Control::BodBitBtn), last);
    EXPECT_EQ(s.program.commands.IsEnabled(Control::SklopOtoc), last);
  }
  // Once playback ends, the phase is back at 0.
  EXPECT_EQ(s.program.step.phase, 0);
  EXPECT_EQ(s.Log(), logBefore + c.logAdded);
  // A stray call past the last phase changes nothing.
  const Tables done = s.Now();
  // A phase past the last one must leave the tables as they are.
  s.program.step.phase = 6;
  ContinueConstruction(s.doc(), s.program.step);
  EXPECT_EQ(s.Now(), done);
  // Reset so the forced phase does not outlive the check.
  s.program.step.phase = 0;  // the stray phase was the test's own
  // At least one repaint per expected state; more are allowed.
  EXPECT_GE(s.screens.repaints, static_cast<int>(c.states.size()));
}

INSTANTIATE_TEST_SUITE_P(Constructions, PhaseTables, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string n = info.param.label;
                           // Spaces become underscores, so "fold point ro step" is named
                           // fold_point_ro_step.
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace tekra
