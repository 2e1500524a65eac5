#include "constructions/fold_rotate.h"

#include <memory>
#include <utility>
#include <vector>

#include "constructions/continue_construction.h"
#include "constructions/fold.h"
#include "constructions/rotate.h"
#include "constructions/rotate_into_plane.h"
#include "constructions/rotate_plane.h"
#include "document/cp1250.h"
#include "document/names.h"
#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "geometry/traces.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

// The records the request names, looked up once.
struct Arguments {
  TPointRec P{};
  TLineRec L{};
  std::unique_ptr<TPlaneRec> plane;  // the plane is large: kept on the heap
  std::string name;                  // as stored
};

bool Vertical(const TLineRec& L) {
  return GroundPlanZero(L.Dir);
}

bool SameGroundPlan(const TPointRec& a, const TPointRec& b) {
  return a.X.Value() == b.X.Value() && a.Y.Value() == b.Y.Value();
}

// "Přímka p" or "Úsečka A B", for messages.
std::string LineWord(const FoldRotateNames& names, const std::string& typed) {
  return (names.secondIsSegment ? "Úsečka " : "Přímka ") + typed;
}

// The name typed for the result, by kind of record (trace points count as
// points, since points are looked up among them too). The names the
// construction derives itself (folded and rotated points carried along,
// the folded line, the steepest line and its points) are made free as they
// are stored.
struct NamesToStore {
  NamesToCheck points, lines;
};

NamesToStore NamesOf(const FoldRotateRequest& r, const Arguments& x) {
  NamesToStore n;
  if (r.object == FoldObject::Point) n.points.push_back({Cut15(x.name), Field::Name});
  if (r.object == FoldObject::Line) n.lines.push_back({Cut15(x.name), Field::Name});
  return n;
}

// The plane to rotate (folding a plane is refused).
Refused ResolvePlane(const Document& doc, const FoldRotateRequest& r, const FoldRotateNames& names,
                     Arguments& x) {
  if (r.operation == FoldOperation::Fold) return Refusal{"Rovinu lze jen otočit!", Field::None};
  const int plane = PlaneIndex(doc, names.first);
  if (plane == 0) return NoSuchObject(NamedKind::Plane, r.first, Field::First);
  x.plane = std::make_unique<TPlaneRec>(doc.Planes[plane]);
  if (auto why = RotatePlaneRefusal(doc, *x.plane)) return Refusal{*why, Field::First};
  return std::nullopt;
}

// The line to fold or rotate with its points.
Refused ResolveLine(const Document& doc, const FoldRotateRequest& r, const FoldRotateNames& names,
                    Arguments& x) {
  const std::string first = ShownText(r.first);
  const bool fold = r.operation == FoldOperation::Fold;
  const auto found = FindLine(doc, names.first);
  if (!found) {
    if (FindSegment(doc, names.first))
      return Refusal{"Sklopit nebo otočit lze jen přímku, " + first + " je úsečka!", Field::First};
    return NoSuchObject(NamedKind::Line, r.first, Field::First);
  }
  x.L = found->record;
  const char* const cannot = fold ? ", nelze ji sklopit!" : ", nelze ji otočit!";
  if (Vertical(x.L))
    return Refusal{"Přímka " + first + " je kolmá k průmětně" + cannot, Field::First};
  if (fold) return std::nullopt;
  if (x.L.Trace.Name == kNoTrace)
    return Refusal{"Přímka " + first + " nemá stopník" + cannot, Field::First};
  for (int k = 1; k <= x.L.OnPointCount; ++k) {
    if (SameGroundPlan(x.L.OnPoint(k), x.L.Trace))
      return Refusal{"Půdorys bodu " + ShownName(x.L.OnPoint(k).Name.View()) +
                         " splývá se stopníkem přímky " + first + ", bod nelze otočit!",
                     Field::First};
  }
  return std::nullopt;
}

// The plane a rotated point is taken back into.
Refused ResolveIntoPlane(const Document& doc, const FoldRotateRequest& r,
                         const FoldRotateNames& names, Arguments& x) {
  const std::string plane = ShownPlaneName(r.second);
  const int found = PlaneIndex(doc, names.second);
  if (found == 0) return NoSuchObject(NamedKind::Plane, r.second, Field::Second);
  x.plane = std::make_unique<TPlaneRec>(doc.Planes[found]);
  const auto S = SteepestLineOver(x.P, *x.plane);
  if (!S) {
    const char* why = x.plane->Trace.Name == kNoTrace ? " nemá stopu" : " je kolmá k průmětně";
    return Refusal{"Rovina " + plane + why + ", bod do ní nelze otočit!", Field::Second};
  }
  const auto T = LineTracePoint(*S, doc.ProjectionPlane);
  if (!T)
    return Refusal{"Rovina " + plane + " je kolmá k průmětně, bod do ní nelze otočit!",
                   Field::Second};
  if (SameGroundPlan(*T, x.P))
    return Refusal{
        "Bod " + ShownText(r.first) + " leží na stopě roviny " + plane + ", otáčet ho není třeba!",
        Field::First};
  return std::nullopt;
}

// The line or segment a point is folded or rotated about.
Refused ResolvePointOnLine(const FoldRotateRequest& r, const FoldRotateNames& names, Arguments& x) {
  const std::string first = ShownText(r.first), second = ShownText(r.second);
  const bool fold = r.operation == FoldOperation::Fold;
  if (!names.secondLine) return NoSuchObject(NamedKind::LineOrSegment, r.second, Field::Second);
  x.L = *names.secondLine;
  const std::string line = LineWord(names, second);
  if (Vertical(x.L))
    return Refusal{
        line + " je kolmá k průmětně" + (fold ? ", bod nelze sklopit!" : ", bod nelze otočit!"),
        Field::Second};
  if (fold) return std::nullopt;
  if (x.L.Trace.Name == kNoTrace)
    return Refusal{line + " nemá stopník, bod nelze otočit!", Field::Second};
  if (SameGroundPlan(x.P, x.L.Trace))
    return Refusal{
        "Půdorys bodu " + first + " splývá se stopníkem přímky " + second + ", bod nelze otočit!",
        Field::First};
  return std::nullopt;
}

// Looks the records up and refuses what no construction can be made of.
// The typed names are shown as messages write them (planes in Greek).
Refused Resolve(const Document& doc, const FoldRotateRequest& r, const FoldRotateNames& names,
                Arguments& x) {
  if (r.first.empty()) return EmptyField(Field::First);
  if (r.object == FoldObject::Plane) return ResolvePlane(doc, r, names, x);
  if (r.name.empty()) return EmptyField(Field::Name);
  x.name = names.name;
  if (r.object == FoldObject::Line) return ResolveLine(doc, r, names, x);
  const auto P = FindPoint(doc, names.first);
  if (!P) return NoSuchObject(NamedKind::Point, r.first, Field::First);
  x.P = *P;
  if (r.second.empty()) return EmptyField(Field::Second);
  if (r.operation == FoldOperation::Rotate && r.intoPlane)
    return ResolveIntoPlane(doc, r, names, x);
  return ResolvePointOnLine(r, names, x);
}

// The construction's calls, as the dialog makes them for each operation,
// object and drive. Each starts in phase 1.

// A plane: the first phase waiting for the step command, or the phases in
// turn (a phase may run the next one itself); the clean-up phase runs only
// when the result alone is wanted.
void DispatchRotatePlane(Document& doc, StepState& state, const FoldRotateRequest& r,
                         const Arguments& x) {
  state.kind = kStepRotatePlane;
  if (Stepwise(r.drive)) {
    BeginWaiting(state);
    RotatePlane(doc, state, *x.plane, r.style, r.drive);
    return;
  }
  const bool resultOnly = r.drive == DriveMode::ResultOnly;
  const int last = resultOnly ? 7 : 6;
  state.phase = 0;
  while (state.phase < last) {
    ++state.phase;
    RotatePlane(doc, state, *x.plane, r.style, r.drive);
  }
  if (!resultOnly) {
    state.phase = 0;
    EndWaiting(state);
  }
}

// Folding a point is one phase, and a clean-up when the result alone is
// wanted step by step; only then does it wait.
void DispatchFoldPoint(Document& doc, StepState& state, const FoldRotateRequest& r,
                       const Arguments& x) {
  if (r.drive == DriveMode::StepByStepToResult) BeginWaiting(state);
  state.kind = kStepFoldPointOnLine;
  FoldPointOnLine(doc, state, x.P, x.L, x.name, r.style, r.drive);
}

void DispatchRotateIntoPlane(Document& doc, StepState& state, const FoldRotateRequest& r,
                             const Arguments& x) {
  state.kind = kStepRotatePointIntoPlane;
  if (Stepwise(r.drive)) {
    BeginWaiting(state);
    RotatePointIntoPlane(doc, state, x.P, *x.plane, x.name, r.style, r.drive);
    return;
  }
  // Phase 5 ends stepping itself.
  const bool resultOnly = r.drive == DriveMode::ResultOnly;
  const int last = resultOnly ? 5 : 4;
  for (int phase = 1; phase <= last; ++phase) {
    state.phase = phase;
    RotatePointIntoPlane(doc, state, x.P, *x.plane, x.name, r.style, r.drive);
  }
  if (!resultOnly) EndWaiting(state);
}

void DispatchRotatePoint(Document& doc, StepState& state, const FoldRotateRequest& r,
                         const Arguments& x) {
  switch (r.drive) {
    case DriveMode::AtOnce:
      RotatePointOnLine(doc, state, x.P, x.L, x.name, kStyleNormal, r.drive);
      state.phase = 2;
      RotatePointOnLine(doc, state, x.P, x.L, x.name, r.style, r.drive);
      state.phase = 0;
      break;
    case DriveMode::ResultOnly:
      state.phase = 2;
      state.kind = kStepRotatePointOnLine;
      RotatePointOnLine(doc, state, x.P, x.L, x.name, r.style, r.drive);
      break;
    case DriveMode::StepByStep:
    case DriveMode::StepByStepToResult:
      BeginWaiting(state);
      state.kind = kStepRotatePointOnLine;
      RotatePointOnLine(doc, state, x.P, x.L, x.name, r.style, r.drive);
      break;
  }
}

void DispatchFoldLine(Document& doc, StepState& state, const FoldRotateRequest& r,
                      const Arguments& x) {
  switch (r.drive) {
    case DriveMode::AtOnce:
      FoldLine(doc, state, x.L, x.name, kStyleNormal, r.drive);
      state.phase = 2;
      FoldLine(doc, state, x.L, x.name, r.style, r.drive);
      state.phase = 0;
      break;
    case DriveMode::ResultOnly:
      // The points are folded with their segments, which go at once.
      FoldLine(doc, state, x.L, x.name, r.style, DriveMode::StepByStep);
      DropLastSegments(doc, FoldedPointCount(x.L));
      state.phase = 2;
      state.kind = kStepFoldLine;
      FoldLine(doc, state, x.L, x.name, r.style, r.drive);
      break;
    case DriveMode::StepByStep:
    case DriveMode::StepByStepToResult:
      BeginWaiting(state);
      state.kind = kStepFoldLine;
      FoldLine(doc, state, x.L, x.name, r.style, r.drive);
      break;
  }
}

void DispatchRotateLine(Document& doc, StepState& state, const FoldRotateRequest& r,
                        const Arguments& x) {
  switch (r.drive) {
    case DriveMode::AtOnce:
      for (int phase = 1; phase <= 3; ++phase) {
        state.phase = phase;
        RotateLine(doc, state, x.L, x.name, kStyleNormal, r.drive);
      }
      state.phase = 4;
      RotateLine(doc, state, x.L, x.name, r.style, r.drive);
      state.phase = 0;
      EndWaiting(state);
      break;
    case DriveMode::ResultOnly:
      state.phase = 3;
      RotateLine(doc, state, x.L, x.name, r.style, r.drive);
      state.phase = 4;
      state.kind = kStepRotateLine;
      RotateLine(doc, state, x.L, x.name, r.style, r.drive);
      EndWaiting(state);
      break;
    case DriveMode::StepByStep:
    case DriveMode::StepByStepToResult:
      BeginWaiting(state);
      state.kind = kStepRotateLine;
      RotateLine(doc, state, x.L, x.name, r.style, r.drive);
      break;
  }
}

void Dispatch(Document& doc, StepState& state, const FoldRotateRequest& r, const Arguments& x) {
  state.phase = 1;
  const bool fold = r.operation == FoldOperation::Fold;
  switch (r.object) {
    case FoldObject::Plane:
      DispatchRotatePlane(doc, state, r, x);
      break;
    case FoldObject::Point:
      if (fold) {
        DispatchFoldPoint(doc, state, r, x);
      } else if (r.intoPlane) {
        DispatchRotateIntoPlane(doc, state, r, x);
      } else {
        DispatchRotatePoint(doc, state, r, x);
      }
      break;
    case FoldObject::Line:
      if (fold) {
        DispatchFoldLine(doc, state, r, x);
      } else {
        DispatchRotateLine(doc, state, r, x);
      }
      break;
  }
}

// What the playback works on, named as the dialog's edits show the names.
StepTopic TopicOf(const FoldRotateRequest& r) {
  StepTopic topic;
  topic.drive = r.drive;
  topic.result = ShownText(r.name);
  switch (r.object) {
    case FoldObject::Point:
      topic.point = ShownText(r.first);
      if (r.operation == FoldOperation::Rotate && r.intoPlane)
        topic.plane = ShownPlaneName(r.second);
      else
        topic.line = ShownText(r.second);
      break;
    case FoldObject::Line:
      topic.line = ShownText(r.first);
      break;
    case FoldObject::Plane:
      topic.plane = ShownPlaneName(r.first);
      break;
  }
  return topic;
}

}  // namespace

Refused CheckFoldOrRotation(const Document& doc, const StepState& state,
                            const FoldRotateRequest& request, const FoldRotateNames& names) {
  Arguments x;
  if (auto refused = Resolve(doc, request, names, x)) return refused;
  const NamesToStore taken = NamesOf(request, x);
  if (auto refused = RefuseTakenNames(
          taken.points, [&](const std::string& n) { return FindPoint(doc, n).has_value(); }))
    return refused;
  if (auto refused = RefuseTakenNames(
          taken.lines, [&](const std::string& n) { return FindLine(doc, n).has_value(); }))
    return refused;
  // The whole construction, every phase the step command would run
  // included, on a copy: a table that would overflow in any phase shows
  // here, before the real document is touched.
  return PlayOnCopy(doc, state, [&](Document& d, StepState& s) { Dispatch(d, s, request, x); });
}

Refused RunFoldOrRotation(Document& doc, StepState& state, const FoldRotateRequest& request,
                          const FoldRotateNames& names) {
  if (auto refused = CheckFoldOrRotation(doc, state, request, names)) return refused;
  Arguments x;
  Resolve(doc, request, names, x);
  Refused refused = AllOrNothing(doc, state, [&] {
    state.topic = TopicOf(request);
    Dispatch(doc, state, request, x);
    return Refused{};
  });
  if (refused) {
    EndWaiting(state);
  } else if (!state.waiting) {
    state.phase = 0;
  }
  return refused;
}

}  // namespace tekra
