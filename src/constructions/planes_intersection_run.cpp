// The checks of the intersection of planes with parallel traces and the
// start of its construction as the intersection dialog drives it.
#include "constructions/planes_intersection.h"

#include <memory>
#include <utility>
#include <vector>

#include "constructions/continue_construction.h"
#include "constructions/new_records.h"
#include "constructions/planes_intersection_roles.h"
#include "document/cp1250.h"
#include "document/names.h"
#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

using intersection::GeometricProblem;
using intersection::PlaneIndex;
using intersection::Roles;
using intersection::RolesOf;

// Whether the lists of plane E (as stored in Planes) can take one more point
// and one more line.
std::optional<std::string> ListRoom(const TPlaneRec& E) {
  if (E.OnPointCount >= kOnPointsCapacity)
    return "seznam bodů roviny " + ShownName(E.Name.View()) + " je plný";
  if (E.OnLineCount >= kOnLinesCapacity)
    return "seznam přímek roviny " + ShownName(E.Name.View()) + " je plný";
  return std::nullopt;
}
// The phases as the intersection dialog drives them: all at once, or the
// first one with the step command made available.
void Dispatch(Document& doc, StepState& state, const TPlaneRec& p1, const TPlaneRec& p2,
              const std::string& n, int style, DriveMode drive) {
  if (Stepwise(drive)) {
    state.kind = kStepPlanesIntersection;
    BeginWaiting(state);
    state.phase = 1;
    PlanesIntersection(doc, state, p1, p2, n, style, drive);
    return;
  }
  for (int phase = 1; phase <= 4; ++phase) {
    state.phase = phase;
    PlanesIntersection(doc, state, p1, p2, n, style, drive);
  }
  state.phase = 0;
}

// The kernel's message when p1 and p2 are parallel, or nothing.
std::optional<std::string> ParallelPlanes(const TPlaneRec& p1, const TPlaneRec& p2) {
  if (!PlanesParallel(p1, p2)) return std::nullopt;
  return ParallelPlanesMessage(p1, p2);
}

// Refuses the result's name, as the dialog's third edit, when a line or a
// circle holds it. The names the construction derives itself (slope lines,
// their points and folds, the common point) are made free as they are
// stored.
Refused RefuseTakenNamesOf(const Document& doc, const std::string& n) {
  const std::string result = Cut15(n);
  if (FindLine(doc, result) || FindCircle(doc, result))
    return NameTaken(ShownName(result), Field::Third);
  return std::nullopt;
}

// Refuses when a table or a plane's list has no room for what the
// construction makes. Everything it makes exists at once after its fourth
// phase; the clean-up only takes records out.
Refused RefuseNoRoom(const Document& doc, const TPlaneRec& p1, const TPlaneRec& p2,
                     const Roles& r) {
  const std::string both = ShownName(p1.Name.View()) + " a " + ShownName(p2.Name.View());
  const int newPoints = r.caseA ? 5 : 6;
  const int newLines = r.caseA && r.beta->OnPointCount > 0 ? 6 : 5;
  const std::string cannot = "Průnik rovin " + both + " nelze sestrojit";
  if (auto why = NoRoom(cannot, doc.Points, newPoints)) return Refusal{*why, Field::None};
  if (auto why = NoRoom(cannot, doc.TracePoints, 2)) return Refusal{*why, Field::None};
  if (auto why = NoRoom(cannot, doc.Segments, 2)) return Refusal{*why, Field::None};
  if (auto why = NoRoom(cannot, doc.Lines, newLines)) return Refusal{*why, Field::None};
  for (const TPlaneRec* E : {r.alpha, r.beta}) {
    const int i = PlaneIndex(doc, *E);
    if (i == 0) continue;
    if (auto why = ListRoom(doc.Planes[i]))
      return Refusal{"Průnik rovin " + both + " nelze sestrojit: " + *why + ".", Field::None};
  }
  return std::nullopt;
}

// The checks of the construction, with the field a refusal concerns.
Refused Check(const Document& doc, const TPlaneRec& p1, const TPlaneRec& p2, const std::string& n) {
  if (auto why = ParallelPlanes(p1, p2)) return Refusal{*why, Field::Second};
  if (auto refused = GeometricProblem(p1, p2)) return refused;
  const Roles r = RolesOf(p1, p2);
  if (auto refused = RefuseTakenNamesOf(doc, n)) return refused;
  if (auto refused = RefuseNoRoom(doc, p1, p2, r)) return refused;
  // The whole construction on a copy, step by step with the clean-up, so
  // that every phase runs: lines that fail to meet show here, before the
  // document is touched.
  return PlayOnCopy(doc, StepState{}, [&](Document& d, StepState& s) {
    Dispatch(d, s, p1, p2, n, kStyleNormal, DriveMode::StepByStepToResult);
  });
}

// "Jen výsledek" alone: no construction, the line itself, stored like the
// intersection line of planes whose traces meet: with its trace point when
// it has one, logged, and listed in both planes.
Refused StoreResultOnly(Document& doc, int i1, int i2, const std::string& n, int style) {
  const std::string name = Cut15(n);
  if (FindLine(doc, name) || FindCircle(doc, name)) return NameTaken(ShownName(name), Field::Third);
  return AllOrNothing(doc, [&]() -> Refused {
    // Parallel planes were reported before.
    TLineRec L = Required(PlaneIntersection(doc.Planes[i1], doc.Planes[i2]));
    L.Name = name;
    L.OnPointCount = 0;
    L.SegmentSlotCount = 0;
    L.Style = static_cast<std::uint8_t>(style);
    L.Shown = 1;
    L = StoreLineWithTrace(doc, L);
    AppendOnLine(doc, doc.Planes[i1], L);
    AppendOnLine(doc, doc.Planes[i2], L);
    return std::nullopt;
  });
}
}  // namespace

std::optional<std::string> PlanesIntersectionRefusal(const Document& doc, const TPlaneRec& p1,
                                                     const TPlaneRec& p2, const std::string& n) {
  if (auto refused = Check(doc, p1, p2, n)) return refused->message;
  return std::nullopt;
}
IntersectionRun RunPlanesIntersection(Document& doc, StepState& state, int i1, int i2,
                                      const std::string& n, int style, DriveMode drive) {
  if (i1 < 1 || i1 > doc.PlaneCount()) return {NoSuchObject(NamedKind::AnyPlane, "", Field::First)};
  if (i2 < 1 || i2 > doc.PlaneCount())
    return {NoSuchObject(NamedKind::AnyPlane, "", Field::Second)};
  // The name as the dialog keeps it for the construction.
  const std::string name = ShortString<25>(n).Bytes();
  const auto p1 = std::make_unique<TPlaneRec>(doc.Planes[i1]);
  const auto p2 = std::make_unique<TPlaneRec>(doc.Planes[i2]);
  // Parallel planes meet nowhere: said like every intersection that does
  // not exist, and nothing is stored.
  if (auto why = ParallelPlanes(*p1, *p2)) return {std::nullopt, *why};
  if (drive == DriveMode::ResultOnly) return {StoreResultOnly(doc, i1, i2, name, style)};
  if (auto refused = Check(doc, *p1, *p2, name)) return {refused};
  Refused refused = AllOrNothing(doc, state, [&] {
    state.topic = StepTopic{};
    state.topic.plane = ShownName(p1->Name.View());
    state.topic.plane2 = ShownName(p2->Name.View());
    state.topic.result = ShownName(name);
    state.topic.drive = drive;
    Dispatch(doc, state, *p1, *p2, name, style, drive);
    return Refused{};
  });
  if (refused) {
    EndWaiting(state);
    state.phase = 0;
  }
  return {refused};
}
}  // namespace tekra
