// What the step command says while a construction waits for it: for every
// construction, the description of each phase with its number, the number
// of phases of the playback and the names of the objects, and what the
// press that ends the playback ran.
#include "constructions/step_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "construction_scene.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Scene;
using Op = FoldOperation;
using Obj = FoldObject;

// Builds a kernel vector from long doubles, converting each coordinate through Real48.
TVector3 V(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

// Looks the plane up by the stored form of its typed name and returns a reference into the
// document's plane table, so edits through it change the stored plane.
TPlaneRec& PlaneNamed(Scene& s, const char* typed) {
  return s.doc().Planes[FindPlane(s.doc(), StoredPlaneName(typed))->index];
}

// Stores a point and lists it among the points of the named plane.
void PointIn(Scene& s, const char* plane, const char* name, long double x, long double y,
             long double z) {
  s.Point(name, x, y, z);
  // Points.Last() is the point stored just above, so the two steps must stay in this order.
  AppendOnPoint(PlaneNamed(s, plane), s.doc().Points.Last());
}

// z = 4 - 2x + 2y with its line p through A and B, the point C and the
// segment A C.
void PlaneWithLineAndPoint(Scene& s) {
  // The base (0, 0, 4) plus U gives (2, 0, 0) and plus V gives (0, -2, 0); both satisfy 4 - 2x +
  // 2y = 0, so U and V reach the trace.
  s.Plane("a", MakePoint("", 0, 0, 4), V(2, 0, -4), V(0, -2, -4));
  s.Point("A", 0, 0, 4);
  s.Point("B", 1, 0, 2);
  // Direction (1, 0, -2) from (0, 0, 4) reaches B = (1, 0, 2) at t = 1, and every point of it
  // keeps y = 0 and z = 4 - 2x, so p lies in the plane.
  s.Line("p", MakePoint("", 0, 0, 4), 1, 0, -2, {"A", "B"});
  AppendOnLine(PlaneNamed(s, "a"), FindLine(s.doc(), "p")->record);
  AppendOnPoint(PlaneNamed(s, "a"), *FindPoint(s.doc(), "A"));
  AppendOnPoint(PlaneNamed(s, "a"), *FindPoint(s.doc(), "B"));
  // C = (1, 1, 4) gives 4 - 2 + 2 = 4, a point of the plane off p.
  PointIn(s, "a", "C", 1, 1, 4);
  // The segment is assembled by hand: both ends, names, visibility and an action-log entry under
  // the segment table.
  TSegmentRec& AC = s.doc().Segments.Append();
  AC.A = *FindPoint(s.doc(), "A");
  AC.B = *FindPoint(s.doc(), "C");
  SetSegmentNames(AC, "A", "C");
  AC.Shown = 1;
  s.doc().ActionLog.Append(AC.Name.View(), TableId::Segments);
}

// 3x + 4y + 2z = 12 with its point B, and the point A off it.
void PlaneAndPointOff(Scene& s) {
  // Base (0, 0, 6) and its ends (4, 0, 0) and (0, 3, 0) each give 12 in 3x + 4y + 2z, as does B =
  // (1, 1, 2.5).
  s.Plane("a", MakePoint("", 0, 0, 6), V(4, 0, -6), V(0, 3, -6));
  PointIn(s, "a", "B", 1, 1, 2.5L);
  // A gives 6 + 12 + 10 = 28, not 12, so A is off the plane and the perpendicular has a length to
  // construct.
  s.Point("A", 2, 3, 5);
}

// Two planes whose traces run along x, each with a point.
void ParallelTraces(Scene& s) {
  // Normal U×V = (0, -2, 1) makes c the plane z = 2y - 2, with trace y = 1; C = (1, 3, 4)
  // satisfies it.
  s.Plane("c", MakePoint("", 0, 2, 2), V(1, 0, 0), V(0, 1, 2));
  // Normal (0, -1, -1) makes d the plane y + z = 4, with trace y = 4, parallel to c's; D = (2, 5,
  // -1) satisfies it.
  s.Plane("d", MakePoint("", 0, 1, 3), V(0, 1, -1), V(1, 0, 0));
  PointIn(s, "c", "C", 1, 3, 4);
  PointIn(s, "d", "D", 2, 5, -1);
}

// Starts the perpendicular from the stored A to the first plane of the table, which
// PlaneAndPointOff stores as a, and returns the refusal, or nullopt if accepted.
Refused Perpendicular(Scene& s, const std::string& name, DriveMode drive) {
  const TPointRec A = *FindPoint(s.doc(), "A");
  // The plane record is copied to the heap and the copy is passed to the start.
  const auto rho = std::make_unique<TPlaneRec>(s.doc().Planes[1]);
  const Refused refused = StartPerpendicularToPlane(s.program, A, *rho, name, kStyleNormal, drive);
  test::ExpectSound(s.program, "starting the perpendicular");
  return refused;
}

// Starts the intersection of c and d, both found through their stored names, and returns its
// refusal.
Refused Intersection(Scene& s, const std::string& name, DriveMode drive) {
  const Refused refused = StartPlanesIntersection(
      s.program, FindPlane(s.doc(), StoredPlaneName("c"))->index,
      FindPlane(s.doc(), StoredPlaneName("d"))->index, name, kStyleNormal, drive);
  test::ExpectSound(s.program, "starting the intersection");
  return refused;
}

// The text of the last phase in every result-only playback below, appended to its step number.
constexpr const char* kCleanUp = "odstranění pomocné konstrukce, zůstává jen výsledek";

// One playback: a label for the trace, the drawing, the start, and the texts expected while it is
// stepped.
struct Playback {
  const char* what;
  std::function<void(Scene&)> build;
  std::function<Refused(Scene&)> start;
  // The text shown after the start and after every press that leaves the
  // construction waiting, then what the press that ended it ran.
  std::vector<std::string> waiting;
  // The description of the final phase; it is read only after a press leaves nothing waiting.
  std::string last;
};

// The table of playbacks; every "Krok i z N" count agrees with PhaseCount in
// PhaseCountsFollowTheBoxes, and each waiting list holds N - 1 texts, for phases 1 to N - 1.
std::vector<Playback> Playbacks() {
  const auto request = [](Op op, Obj object, const char* first, const char* second,
                          const char* name, bool ro, bool intoPlane = false) {
    // Captures by value because the returned callback runs after request has returned and its
    // parameters are gone.
    return [=](Scene& s) {
      return s.Start(test::Request(op, object, first, second, name, ro, true, intoPlane));
    };
  };
  return {
      {"fold of a point, the result only",
       test::BuildLines,
       request(Op::Fold, Obj::Point, "A", "p", "(A)", true),
       {"Krok 1 z 2: sklopení bodu A kolem půdorysu přímky p do polohy (A)"},
       std::string("Krok 2 z 2: ") + kCleanUp},
      {"rotation of a point",
       test::BuildLines,
       request(Op::Rotate, Obj::Point, "B", "q", "Bo", false),
       {"Krok 1 z 2: sklopení bodu B kolem půdorysu přímky q do polohy (B)"},
       "Krok 2 z 2: otočení bodu (B) kolem stopníku přímky q na její půdorys do polohy Bo"},
      {"rotation of a point, the result only",
       test::BuildLines,
       request(Op::Rotate, Obj::Point, "C", "q", "Co", true),
       {"Krok 1 z 3: sklopení bodu C kolem půdorysu přímky q do polohy (C)",
        "Krok 2 z 3: otočení bodu (C) kolem stopníku přímky q na její půdorys do polohy Co"},
       std::string("Krok 3 z 3: ") + kCleanUp},
      {"fold of a line, the result only",
       test::BuildLines,
       request(Op::Fold, Obj::Line, "q", "", "(q)", true),
       {"Krok 1 z 3: sklopení bodů přímky q kolem jejího půdorysu",
        "Krok 2 z 3: sklopená přímka (q) procházející sklopenými body"},
       std::string("Krok 3 z 3: ") + kCleanUp},
      {"rotation of a line",
       test::BuildLines,
       request(Op::Rotate, Obj::Line, "q", "", "qo", false),
       {"Krok 1 z 4: sklopení bodů přímky q kolem jejího půdorysu",
        "Krok 2 z 4: sklopení přímky q do polohy (q)",
        "Krok 3 z 4: otočení sklopených bodů kolem stopníku přímky q na její půdorys"},
       "Krok 4 z 4: otočená přímka qo procházející otočenými body"},
      {"rotation of a plane",
       PlaneWithLineAndPoint,
       request(Op::Rotate, Obj::Plane, "a", "", "", false),
       {"Krok 1 z 6: spádové přímky roviny α jejími body, se stopníky",
        "Krok 2 z 6: sklopení bodů roviny α kolem půdorysů jejich spádových přímek",
        "Krok 3 z 6: sklopení přímek roviny α",
        "Krok 4 z 6: otočení sklopených bodů roviny α kolem stopníků spádových přímek do "
        "průmětny",
        "Krok 5 z 6: otočené přímky roviny α"},
       "Krok 6 z 6: otočené úsečky roviny α"},
      {"rotation of a point back into a plane, the result only",
       test::BuildPlane,
       request(Op::Rotate, Obj::Point, "Ao", "a", "A", true, true),
       {"Krok 1 z 5: spádová přímka sA roviny α nad bodem Ao",
        "Krok 2 z 5: sklopení přímky sA do polohy (sA)",
        "Krok 3 z 5: otočení bodu Ao zpět na sklopenou přímku (sA) do polohy (A)",
        "Krok 4 z 5: bod A roviny α na přímce sA nad bodem (A)"},
       std::string("Krok 5 z 5: ") + kCleanUp},
      {"perpendicular to a plane",
       PlaneAndPointOff,
       [](Scene& s) { return Perpendicular(s, "k", DriveMode::StepByStep); },
       {"Krok 1 z 7: spádová přímka sk roviny α bodem A",
        "Krok 2 z 7: hlavní přímka roviny α a na ní bod P1 nad půdorysem přímky sk",
        "Krok 3 z 7: sklopení bodu P1 kolem půdorysu přímky sk do polohy (P1)",
        "Krok 4 z 7: sklopená spádová přímka (sk)",
        "Krok 5 z 7: sklopení bodu A kolem půdorysu přímky sk do polohy (A)",
        "Krok 6 z 7: sklopená kolmice (k) a sklopená pata (Rsk)"},
       "Krok 7 z 7: kolmice k z bodu A k rovině α, její pata Rsk a stopník Pk"},
      {"intersection of two planes, the result only",
       ParallelTraces,
       [](Scene& s) { return Intersection(s, "x", DriveMode::StepByStepToResult); },
       {"Krok 1 z 5: spádové přímky rovin χ a δ ve společné svislé rovině",
        "Krok 2 z 5: sklopení bodů spádových přímek kolem jejich společného půdorysu",
        "Krok 3 z 5: sklopené spádové přímky a jejich průsečík",
        "Krok 4 z 5: společný bod rovin χ a δ a jejich průsečnice x"},
       std::string("Krok 5 z 5: ") + kCleanUp},
  };
}

TEST(StepTexts, EveryPhaseOfEveryConstructionIsDescribedWhileItWaits) {
  for (const Playback& p : Playbacks()) {
    SCOPED_TRACE(p.what);
    Scene s;
    p.build(s);
    // ASSERT returns from the whole test, so a refused start skips the playbacks after it.
    ASSERT_EQ(p.start(s), std::nullopt);
    std::vector<std::string> shown;
    std::string last;
    // At most ten presses, so a construction that never stops waiting ends the loop; the longest
    // playback needs seven.
    for (int press = 0; press < 10 && s.Stepping(); ++press) {
      // The text is read before the press, so shown holds one entry per phase left waiting.
      shown.push_back(WaitingStepText(s.program.step));
      s.Press();
      // Only the press that ends the playback sets last; earlier presses leave waiting set.
      if (!s.program.step.waiting) last = PerformedStepText(s.program.step);
    }
    EXPECT_EQ(shown, p.waiting);
    EXPECT_EQ(last, p.last);
    // Nothing waits any more: nothing is described.
    EXPECT_EQ(WaitingStepText(s.program.step), "");
  }
}

// A press that leaves the construction waiting ran the phase it now waits
// after; one that runs no phase (the playback belonged to a drawing that
// is gone) ran none.
TEST(StepTexts, APressTellsThePhaseItRan) {
  Scene s;
  test::BuildLines(s);
  // A result-only rotation of a line has five phases; the start runs the first.
  ASSERT_EQ(s.Start(test::Request(Op::Rotate, Obj::Line, "q", "", "qo", true, true)), std::nullopt);
  s.Press();
  EXPECT_EQ(PerformedStepText(s.program.step), "Krok 2 z 5: sklopení přímky q do polohy (q)");
  // While waiting, the text describes the phase just run, not the next one.
  EXPECT_EQ(WaitingStepText(s.program.step), PerformedStepText(s.program.step));

  // Clears the drawing the playback belonged to, so the next press runs no phase.
  ResetDocument(s.doc());
  s.Press();
  EXPECT_EQ(PerformedStepText(s.program.step), "");
  EXPECT_EQ(WaitingStepText(s.program.step), "");
}

// PhaseCount by construction kind and drive mode; every listed construction has one more phase
// with the result only, the cleanup phase.
TEST(StepTexts, PhaseCountsFollowTheBoxes) {
  struct Count {
    std::int32_t kind;
    int stepByStep, toResult;
  };
  const Count counts[] = {
      {kStepFoldPointOnLine, 1, 2},
      {kStepRotatePointOnLine, 2, 3},
      {kStepFoldLine, 2, 3},
      {kStepRotateLine, 4, 5},
      {kStepRotatePlane, 6, 7},
      {kStepPerpendicularToPlane, 7, 8},
      {kStepPlanesIntersection, 4, 5},
      {kStepRotatePointIntoPlane, 4, 5},
      {kStepNone, 0, 0},
      {9, 0, 0},
  };
  for (const Count& c : counts) {
    // Streaming c.kind names the failing kind in the message.
    EXPECT_EQ(PhaseCount(c.kind, DriveMode::StepByStep), c.stepByStep) << c.kind;
    EXPECT_EQ(PhaseCount(c.kind, DriveMode::StepByStepToResult), c.toResult) << c.kind;
  }
}

}  // namespace
}  // namespace tekra
