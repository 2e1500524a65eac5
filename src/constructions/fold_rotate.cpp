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
#include "document/shown_names.h"
#include "geometry/traces.h"
#include "program/step_command.h"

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
  return L.Dir.X.Value() == 0 && L.Dir.Y.Value() == 0;
}

bool SameGroundPlan(const TPointRec& a, const TPointRec& b) {
  return a.X.Value() == b.X.Value() && a.Y.Value() == b.Y.Value();
}

// "Přímka p" or "Úsečka A B", for messages.
std::string LineWord(const GivenLine& given, const std::string& typed) {
  return (given.isSegment ? "Úsečka " : "Přímka ") + typed;
}

// The names the construction leaves in the tables, by kind of record; the
// trace points count as points, since points are looked up among them too.
struct NamesToStore {
  NamesToCheck points, lines;
};

NamesToStore NamesOf(const FoldRotateRequest& r, const Arguments& x) {
  NamesToStore n;
  const bool ro = r.resultOnly;
  const auto cut = [](const std::string& s) { return ShortString<15>(s).Bytes(); };
  const auto folded = [&](const TPointRec& p) { return cut("(" + p.Name.Bytes() + ")"); };
  if (r.object == FoldObject::Point) {
    n.points.push_back({cut(x.name), Field::Name});
    if (r.operation == FoldOperation::Rotate && !r.intoPlane && !ro)
      n.points.push_back({folded(x.P), Field::First});
    if (r.intoPlane && !ro) {
      n.points.push_back({cut("(" + x.name + ")"), Field::Name});
      n.points.push_back({cut("Ps" + x.name), Field::Name});
      n.lines.push_back({cut("s" + x.name), Field::Name});
      n.lines.push_back({cut("(s" + x.name + ")"), Field::Name});
    }
  } else if (r.object == FoldObject::Line) {
    n.lines.push_back({cut(x.name), Field::Name});
    const bool fold = r.operation == FoldOperation::Fold;
    for (int k = 1; k <= x.L.OnPointCount; ++k) {
      const TPointRec& p = x.L.OnPoint(k);
      if (fold || !ro) n.points.push_back({folded(p), Field::First});
      if (!fold) n.points.push_back({cut(p.Name.Bytes() + "o"), Field::First});
    }
    if (!fold && !ro) n.lines.push_back({cut("(" + x.L.Name.Bytes() + ")"), Field::First});
  }
  return n;
}

// Looks the records up and refuses what no construction can be made of.
Refused Resolve(Program& program, const FoldRotateRequest& r, Arguments& x) {
  Document& doc = program.doc();
  // The typed names as messages write them (planes in Greek).
  const std::string first = ShownText(r.first), second = ShownText(r.second);
  if (r.first.empty()) return Refusal{"Nejdříve něco zadej!", Field::First};
  if (r.object == FoldObject::Plane) {
    if (r.operation == FoldOperation::Fold) return Refusal{"Rovinu lze jen otočit!", Field::None};
    const auto plane = FindPlane(doc, StoredName(r.first));
    if (!plane)
      return Refusal{"Rovina " + ShownPlaneName(r.first) + " ještě neexistuje!", Field::First};
    x.plane = std::make_unique<TPlaneRec>(plane->record);
    if (auto why = RotatePlaneRefusal(doc, *x.plane)) return Refusal{*why, Field::First};
    return std::nullopt;
  }
  if (r.name.empty()) return Refusal{"Nejdříve něco zadej!", Field::Name};
  x.name = StoredName(r.name);
  const bool fold = r.operation == FoldOperation::Fold;
  const char* const cannot = fold ? ", nelze ji sklopit!" : ", nelze ji otočit!";

  if (r.object == FoldObject::Line) {
    const auto found = FindLine(doc, StoredName(r.first));
    if (!found) {
      if (FindSegment(doc, StoredName(r.first)))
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

  const auto P = FindPoint(doc, StoredName(r.first));
  if (!P) return Refusal{"Bod " + first + " ještě neexistuje!", Field::First};
  x.P = *P;
  if (r.second.empty()) return Refusal{"Nejdříve něco zadej!", Field::Second};

  if (!fold && r.intoPlane) {
    const auto plane = FindPlane(doc, StoredName(r.second));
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

  const auto given = LineByName(doc, r.second);
  if (!given) return Refusal{"Přímka nebo úsečka " + second + " ještě neexistuje!", Field::Second};
  x.L = given->line;
  const std::string line = LineWord(*given, second);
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
void Dispatch(Program& program, const FoldRotateRequest& r, const Arguments& x) {
  Document& doc = program.doc();
  const bool ro = r.resultOnly;
  const bool step = r.stepByStep;
  const int style = r.style;
  const std::string& name = x.name;
  const bool fold = r.operation == FoldOperation::Fold;
  program.step.phase = 1;

  if (r.object == FoldObject::Plane) {
    program.step.kind = kStepRotatePlane;
    if (step) {
      BeginWaiting(program.step);
      RotatePlane(program, *x.plane, style, ro, step);
      return;
    }
    // The phases in turn; a phase may run the next one itself.
    const int last = ro ? 7 : 6;
    program.step.phase = 0;
    while (program.step.phase < last) {
      ++program.step.phase;
      RotatePlane(program, *x.plane, style, ro, step);
    }
    if (!ro) {
      program.step.phase = 0;
      EndWaiting(program.step);
    }
    return;
  }

  if (r.object == FoldObject::Point) {
    if (fold) {
      if (ro && step) BeginWaiting(program.step);
      program.step.kind = kStepFoldPointOnLine;
      FoldPointOnLine(program, x.P, x.L, name, style, ro, step);
    } else if (r.intoPlane) {
      program.step.kind = kStepRotatePointIntoPlane;
      if (step) {
        BeginWaiting(program.step);
        RotatePointIntoPlane(program, x.P, *x.plane, name, style, ro, step);
      } else {
        // Phase 5 ends stepping itself.
        const int last = ro ? 5 : 4;
        for (int phase = 1; phase <= last; ++phase) {
          program.step.phase = phase;
          RotatePointIntoPlane(program, x.P, *x.plane, name, style, ro, step);
        }
        if (!ro) EndWaiting(program.step);
      }
    } else if (!ro && !step) {
      RotatePointOnLine(program, x.P, x.L, name, kStyleNormal, ro, step);
      program.step.phase = 2;
      RotatePointOnLine(program, x.P, x.L, name, style, ro, step);
      program.step.phase = 0;
    } else if (!step) {
      program.step.phase = 2;
      program.step.kind = kStepRotatePointOnLine;
      RotatePointOnLine(program, x.P, x.L, name, style, ro, step);
    } else {
      BeginWaiting(program.step);
      program.step.kind = kStepRotatePointOnLine;
      RotatePointOnLine(program, x.P, x.L, name, style, ro, step);
    }
    return;
  }

  if (fold) {
    if (!ro && !step) {
      FoldLine(program, x.L, name, kStyleNormal, ro, step);
      program.step.phase = 2;
      FoldLine(program, x.L, name, style, ro, step);
      program.step.phase = 0;
    } else if (!step) {
      // The points are folded with their segments, which go at once.
      FoldLine(program, x.L, name, style, false, true);
      DropLastSegments(doc, x.L.OnPointCount);
      program.step.phase = 2;
      program.step.kind = kStepFoldLine;
      FoldLine(program, x.L, name, style, ro, step);
    } else {
      BeginWaiting(program.step);
      program.step.kind = kStepFoldLine;
      FoldLine(program, x.L, name, style, ro, step);
    }
    return;
  }

  if (!ro && !step) {
    for (int phase = 1; phase <= 3; ++phase) {
      program.step.phase = phase;
      RotateLine(program, x.L, name, kStyleNormal, ro, step);
    }
    program.step.phase = 4;
    RotateLine(program, x.L, name, style, ro, step);
    program.step.phase = 0;
    EndWaiting(program.step);
  } else if (!step) {
    program.step.phase = 3;
    RotateLine(program, x.L, name, style, ro, step);
    program.step.phase = 4;
    program.step.kind = kStepRotateLine;
    RotateLine(program, x.L, name, style, ro, step);
    EndWaiting(program.step);
  } else {
    BeginWaiting(program.step);
    program.step.kind = kStepRotateLine;
    RotateLine(program, x.L, name, style, ro, step);
  }
}

// Runs the whole construction, every phase the step command would run
// included, on a copy of the program: a table that would overflow in any
// phase shows here, before the real document is touched.
Refused TryOnCopy(Program& program, const FoldRotateRequest& r, const Arguments& x) {
  return PlayOnCopy(program.doc(), program.step, [&](Program& copy) { Dispatch(copy, r, x); });
}

}  // namespace

Refused CheckFoldOrRotation(Program& program, const FoldRotateRequest& request) {
  Arguments x;
  if (auto refused = Resolve(program, request, x)) return refused;
  const Document& doc = program.doc();
  const NamesToStore names = NamesOf(request, x);
  if (auto refused = RefuseTakenNames(
          names.points, [&](const std::string& n) { return FindPoint(doc, n).has_value(); }))
    return refused;
  if (auto refused = RefuseTakenNames(
          names.lines, [&](const std::string& n) { return FindLine(doc, n).has_value(); }))
    return refused;
  return TryOnCopy(program, request, x);
}

Refused StartFoldOrRotation(Program& program, WindowHost& host, const FoldRotateRequest& request) {
  if (auto refused = CheckFoldOrRotation(program, request)) return refused;
  Arguments x;
  Resolve(program, request, x);
  Document& doc = program.doc();
  if (auto refused = AllOrNothing(doc, program.step, [&] {
        Dispatch(program, request, x);
        return Refused{};
      })) {
    EndWaiting(program.step);
    ShowStepState(program);
    return refused;
  }
  ShowStepState(program);
  if (!program.step.waiting) {
    program.step.phase = 0;
    program.commands.Enable(
        {Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazVseBitBtn, Control::SmazVse});
    NoteNewStyle(program, static_cast<std::uint8_t>(request.style));
  }
  host.RepaintBoth();
  return std::nullopt;
}

}  // namespace tekra
