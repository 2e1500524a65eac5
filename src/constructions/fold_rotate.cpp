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

// The names the construction leaves in the tables, by kind of record; the
// trace points count as points, since points are looked up among them too.
struct NamesToStore {
  NamesToCheck points, lines;
};

NamesToStore NamesOf(const FoldRotateRequest& r, const Arguments& x) {
  NamesToStore n;
  const bool ro = r.resultOnly;
  const auto folded = [&](const TPointRec& p) { return FoldedName(p.Name.Bytes()); };
  if (r.object == FoldObject::Point) {
    n.points.push_back({Cut15(x.name), Field::Name});
    if (r.operation == FoldOperation::Rotate && !r.intoPlane && !ro)
      n.points.push_back({folded(x.P), Field::First});
    if (r.intoPlane && !ro) {
      n.points.push_back({FoldedName(x.name), Field::Name});
      n.points.push_back({Cut15("Ps" + x.name), Field::Name});
      n.lines.push_back({Cut15("s" + x.name), Field::Name});
      n.lines.push_back({Cut15("(s" + x.name + ")"), Field::Name});
    }
  } else if (r.object == FoldObject::Line) {
    n.lines.push_back({Cut15(x.name), Field::Name});
    const bool fold = r.operation == FoldOperation::Fold;
    for (int k = 1; k <= x.L.OnPointCount; ++k) {
      const TPointRec& p = x.L.OnPoint(k);
      if (fold || !ro) n.points.push_back({folded(p), Field::First});
      if (!fold) n.points.push_back({RotatedName(p.Name.Bytes()), Field::First});
    }
    if (!fold && !ro) n.lines.push_back({FoldedName(x.L.Name.Bytes()), Field::First});
  }
  return n;
}

// Looks the records up and refuses what no construction can be made of.
Refused Resolve(const Document& doc, const FoldRotateRequest& r, const FoldRotateNames& names,
                Arguments& x) {
  // The typed names as messages write them (planes in Greek).
  const std::string first = ShownText(r.first), second = ShownText(r.second);
  if (r.first.empty()) return Refusal{"Nejdříve něco zadej!", Field::First};
  if (r.object == FoldObject::Plane) {
    if (r.operation == FoldOperation::Fold) return Refusal{"Rovinu lze jen otočit!", Field::None};
    const auto plane = FindPlane(doc, names.first);
    if (!plane)
      return Refusal{"Rovina " + ShownPlaneName(r.first) + " ještě neexistuje!", Field::First};
    x.plane = std::make_unique<TPlaneRec>(plane->record);
    if (auto why = RotatePlaneRefusal(doc, *x.plane)) return Refusal{*why, Field::First};
    return std::nullopt;
  }
  if (r.name.empty()) return Refusal{"Nejdříve něco zadej!", Field::Name};
  x.name = names.name;
  const bool fold = r.operation == FoldOperation::Fold;
  const char* const cannot = fold ? ", nelze ji sklopit!" : ", nelze ji otočit!";

  if (r.object == FoldObject::Line) {
    const auto found = FindLine(doc, names.first);
    if (!found) {
      if (FindSegment(doc, names.first))
        return Refusal{"Sklopit nebo otočit lze jen přímku, " + first + " je úsečka!",
                       Field::First};
      return Refusal{"Přímka " + first + " ještě neexistuje!", Field::First};
    }
    x.L = found->record;
    if (Vertical(x.L))
      return Refusal{"Přímka " + first + " je kolmá k průmětně" + cannot, Field::First};
    if (!fold) {
      if (x.L.Trace.Name == kNoTrace)
        return Refusal{"Přímka " + first + " nemá stopník" + cannot, Field::First};
      for (int k = 1; k <= x.L.OnPointCount; ++k) {
        if (SameGroundPlan(x.L.OnPoint(k), x.L.Trace))
          return Refusal{"Půdorys bodu " + ShownName(x.L.OnPoint(k).Name.View()) +
                             " splývá se stopníkem přímky " + first + ", bod nelze otočit!",
                         Field::First};
      }
    }
    return std::nullopt;
  }

  const auto P = FindPoint(doc, names.first);
  if (!P) return Refusal{"Bod " + first + " ještě neexistuje!", Field::First};
  x.P = *P;
  if (r.second.empty()) return Refusal{"Nejdříve něco zadej!", Field::Second};

  if (!fold && r.intoPlane) {
    const auto plane = FindPlane(doc, names.second);
    if (!plane)
      return Refusal{"Rovina " + ShownPlaneName(r.second) + " ještě neexistuje!", Field::Second};
    x.plane = std::make_unique<TPlaneRec>(plane->record);
    const auto S = SteepestLineOver(x.P, *x.plane);
    if (!S) {
      const char* why = x.plane->Trace.Name == kNoTrace ? " nemá stopu" : " je kolmá k průmětně";
      return Refusal{"Rovina " + ShownPlaneName(r.second) + why + ", bod do ní nelze otočit!",
                     Field::Second};
    }
    const auto T = LineTracePoint(*S, doc.ProjectionPlane);
    if (!T)
      return Refusal{
          "Rovina " + ShownPlaneName(r.second) + " je kolmá k průmětně, bod do ní nelze otočit!",
          Field::Second};
    if (SameGroundPlan(*T, x.P))
      return Refusal{"Bod " + first + " leží na stopě roviny " + ShownPlaneName(r.second) +
                         ", otáčet ho není třeba!",
                     Field::First};
    return std::nullopt;
  }

  if (!names.secondLine)
    return Refusal{"Přímka nebo úsečka " + second + " ještě neexistuje!", Field::Second};
  x.L = *names.secondLine;
  const std::string line = LineWord(names, second);
  if (Vertical(x.L))
    return Refusal{
        line + " je kolmá k průmětně" + (fold ? ", bod nelze sklopit!" : ", bod nelze otočit!"),
        Field::Second};
  if (!fold) {
    if (x.L.Trace.Name == kNoTrace)
      return Refusal{line + " nemá stopník, bod nelze otočit!", Field::Second};
    if (SameGroundPlan(x.P, x.L.Trace))
      return Refusal{
          "Půdorys bodu " + first + " splývá se stopníkem přímky " + second + ", bod nelze otočit!",
          Field::First};
  }
  return std::nullopt;
}

// The construction's calls, as the dialog makes them for each operation,
// object and pair of flags.
void Dispatch(Document& doc, StepState& state, const FoldRotateRequest& r, const Arguments& x) {
  const bool ro = r.resultOnly;
  const bool step = r.stepByStep;
  const int style = r.style;
  const std::string& name = x.name;
  const bool fold = r.operation == FoldOperation::Fold;
  state.phase = 1;

  if (r.object == FoldObject::Plane) {
    state.kind = kStepRotatePlane;
    if (step) {
      BeginWaiting(state);
      RotatePlane(doc, state, *x.plane, style, ro, step);
      return;
    }
    // The phases in turn; a phase may run the next one itself.
    const int last = ro ? 7 : 6;
    state.phase = 0;
    while (state.phase < last) {
      ++state.phase;
      RotatePlane(doc, state, *x.plane, style, ro, step);
    }
    if (!ro) {
      state.phase = 0;
      EndWaiting(state);
    }
    return;
  }

  if (r.object == FoldObject::Point) {
    if (fold) {
      if (ro && step) BeginWaiting(state);
      state.kind = kStepFoldPointOnLine;
      FoldPointOnLine(doc, state, x.P, x.L, name, style, ro, step);
    } else if (r.intoPlane) {
      state.kind = kStepRotatePointIntoPlane;
      if (step) {
        BeginWaiting(state);
        RotatePointIntoPlane(doc, state, x.P, *x.plane, name, style, ro, step);
      } else {
        // Phase 5 ends stepping itself.
        const int last = ro ? 5 : 4;
        for (int phase = 1; phase <= last; ++phase) {
          state.phase = phase;
          RotatePointIntoPlane(doc, state, x.P, *x.plane, name, style, ro, step);
        }
        if (!ro) EndWaiting(state);
      }
    } else if (!ro && !step) {
      RotatePointOnLine(doc, state, x.P, x.L, name, kStyleNormal, ro, step);
      state.phase = 2;
      RotatePointOnLine(doc, state, x.P, x.L, name, style, ro, step);
      state.phase = 0;
    } else if (!step) {
      state.phase = 2;
      state.kind = kStepRotatePointOnLine;
      RotatePointOnLine(doc, state, x.P, x.L, name, style, ro, step);
    } else {
      BeginWaiting(state);
      state.kind = kStepRotatePointOnLine;
      RotatePointOnLine(doc, state, x.P, x.L, name, style, ro, step);
    }
    return;
  }

  if (fold) {
    if (!ro && !step) {
      FoldLine(doc, state, x.L, name, kStyleNormal, ro, step);
      state.phase = 2;
      FoldLine(doc, state, x.L, name, style, ro, step);
      state.phase = 0;
    } else if (!step) {
      // The points are folded with their segments, which go at once.
      FoldLine(doc, state, x.L, name, style, false, true);
      DropLastSegments(doc, x.L.OnPointCount);
      state.phase = 2;
      state.kind = kStepFoldLine;
      FoldLine(doc, state, x.L, name, style, ro, step);
    } else {
      BeginWaiting(state);
      state.kind = kStepFoldLine;
      FoldLine(doc, state, x.L, name, style, ro, step);
    }
    return;
  }

  if (!ro && !step) {
    for (int phase = 1; phase <= 3; ++phase) {
      state.phase = phase;
      RotateLine(doc, state, x.L, name, kStyleNormal, ro, step);
    }
    state.phase = 4;
    RotateLine(doc, state, x.L, name, style, ro, step);
    state.phase = 0;
    EndWaiting(state);
  } else if (!step) {
    state.phase = 3;
    RotateLine(doc, state, x.L, name, style, ro, step);
    state.phase = 4;
    state.kind = kStepRotateLine;
    RotateLine(doc, state, x.L, name, style, ro, step);
    EndWaiting(state);
  } else {
    BeginWaiting(state);
    state.kind = kStepRotateLine;
    RotateLine(doc, state, x.L, name, style, ro, step);
  }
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
