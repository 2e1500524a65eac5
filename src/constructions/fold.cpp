#include "constructions/fold.h"

#include <cmath>

#include "geometry/vectors.h"

namespace tekra {

namespace {

// The direction of the folded line M of L, in the projection plane. It runs
// from the trace point, which stays where it is, to the folded base point.
// When the base point is the trace point itself another point of L is
// folded instead; a line without a trace point keeps its elevation along
// its length, so it folds into a parallel of its ground plan.
TVector3 FoldedDirection(const TLineRec& L, const TLineRec& M) {
  if (L.Trace.Name == kNoTrace) return OrientPositiveX({L.Dir.X, L.Dir.Y, Real48(0.0L)});
  Coords to = CoordsOf(M.Base);
  const Coords t = ExactTraceOf(L);
  if (to.X == t.X && to.Y == t.Y) {
    const Coords other{L.Base.X + L.Dir.X, L.Base.Y + L.Dir.Y, L.Base.Z + L.Dir.Z};
    to = FoldPoint(other, L.Dir);
  }
  return OrientPositiveX({Real48(to.X - t.X), Real48(to.Y - t.Y), Real48(0.0L)});
}

}  // namespace

Coords FoldPoint(const Coords& p, const TVector3& d) {
  const long double wx = -d.Y.Value();
  const long double wy = d.X.Value();
  const long double s = std::sqrt(wx * wx + wy * wy);
  if (s == 0) return {p.X, p.Y, 0};
  return {p.X + wx * p.Z / s, p.Y + wy * p.Z / s, 0};
}

void FoldPointOnLine(Document& doc, StepState& state, TPointRec P, TLineRec L, std::string name,
                     int style, bool ro, bool step) {
  StepArgs& a = *state.args;
  a.SavedPoint = P;
  a.SavedLine = L;
  a.SavedName = name;
  a.SavedStyle = style;
  a.SavedResultOnly = ro;
  a.SavedStepByStep = step;
  switch (state.phase) {
    case 1: {
      TPointRec& F = NewPoint(doc, a.SavedName, a.SavedStyle);
      SetCoords(F, FoldPoint(CoordsOf(P), L.Dir));
      const TPointRec folded = F;
      if (ro && !step) {
        state.phase = 0;  // the result alone, at once: no fold segment
      } else {
        NewSegment(doc, P, folded);
      }
      break;
    }
    case 2:
      DropLastSegments(doc, 1);
      EndWaiting(state);
      state.phase = 0;
      break;
    default:
      break;
  }
}

void FoldLine(Document& doc, StepState& state, TLineRec L, std::string name, int style, bool ro,
              bool step) {
  StepArgs& a = *state.args;
  const auto saveArguments = [&] {
    a.SavedLine = L;
    a.SavedStyle = style;
    a.SavedResultOnly = ro;
    a.SavedStepByStep = step;
  };
  saveArguments();
  const int n = L.OnPointCount;
  switch (state.phase) {
    case 1:
      for (int k = 1; k <= n; ++k) {
        a.SavedName = FoldedName(L.OnPoint(k).Name.Bytes());
        // Every point gets its own first phase, also when folding a point
        // alone would end the construction after it.
        state.phase = 1;
        FoldPointOnLine(doc, state, L.OnPoint(k), a.SavedLine, a.SavedName, kStyleNormal,
                        a.SavedResultOnly, a.SavedStepByStep);
        saveArguments();
      }
      state.phase = 1;
      a.SavedName = name;
      break;
    case 2: {
      TLineRec& M = NewLine(doc, a.SavedName, a.SavedStyle);
      M.Base = TPointRec{};
      SetCoords(M.Base, FoldPoint(CoordsOf(L.Base), L.Dir));
      // The trace point lies in the projection plane: folding leaves it.
      M.Trace = L.Trace;
      for (int k = 1; k <= n; ++k) M.OnPoint(k) = doc.Points[doc.PointCount() - n + k];
      M.OnPointCount = static_cast<std::uint8_t>(n);
      M.Dir = FoldedDirection(L, M);
      if (step && !ro) {
        EndWaiting(state);
        state.phase = 0;
      }
      break;
    }
    case 3:
      EndWaiting(state);
      state.phase = 0;
      DropLastSegments(doc, n);
      break;
    default:
      break;
  }
}

}  // namespace tekra
