#include "constructions/rotate.h"

#include <algorithm>
#include <cmath>

#include "constructions/fold.h"
#include "geometry/vectors.h"

namespace tekra {

namespace {

long double PlanDistance(const TPointRec& a, const TPointRec& b) {
  return std::hypot(a.X.Value() - b.X.Value(), a.Y.Value() - b.Y.Value());
}

// The ground plan of the vector from b to a.
TVector3 PlanDifference(const TPointRec& a, const TPointRec& b) {
  return {Real48(a.X.Value() - b.X.Value()), Real48(a.Y.Value() - b.Y.Value()), Real48(0.0L)};
}

}  // namespace

Coords RotatePoint(const Coords& p, const TLineRec& L) {
  const Coords F = FoldPoint(p, L.Dir);
  const Coords T = ExactTraceOf(L);
  const long double d1 = std::hypot(T.X - F.X, T.Y - F.Y);
  const long double d2 = std::hypot(T.X - p.X, T.Y - p.Y);
  if (d2 == 0) return {T.X, T.Y, 0};
  return {T.X - (T.X - p.X) * d1 / d2, T.Y - (T.Y - p.Y) * d1 / d2, 0};
}

long double PlanAngle(const TVector3& u, const TVector3& v) {
  const long double lu = std::hypot(u.X.Value(), u.Y.Value());
  const long double lv = std::hypot(v.X.Value(), v.Y.Value());
  if (lu == 0 || lv == 0) return 0;
  const long double c = (u.X * v.X + u.Y * v.Y) / (lu * lv);
  if (c == 0) return 0;
  return std::acos(std::clamp(c, -1.0L, 1.0L));
}

void RotatePointOnLine(Document& doc, StepState& state, TPointRec P, TLineRec L, std::string name,
                       int style, bool ro, bool step) {
  StepArgs& a = *state.args;
  const auto saveArguments = [&] {
    a.SavedPoint = P;
    a.SavedLine = L;
    a.SavedName = name;
    a.SavedStyle = style;
    a.SavedResultOnly = ro;
    a.SavedStepByStep = step;
  };
  saveArguments();
  // The folded helper is named after the point it comes from.
  const std::string foldedName = FoldedName(P.Name.Bytes());
  switch (state.phase) {
    case 1:
      FoldPointOnLine(doc, state, a.SavedPoint, a.SavedLine, foldedName, kStyleNormal, ro, step);
      saveArguments();
      a.FoldedOffset = 1;
      break;
    case 2: {
      TPointRec& R = NewPoint(doc, a.SavedName, a.SavedStyle);
      SetCoords(R, RotatePoint(CoordsOf(P), L));
      const TPointRec rotated = R;
      if (!(ro && !step)) {
        const TPointRec& T = L.Trace;
        const TPointRec Fd = doc.Points[doc.PointCount() - a.FoldedOffset];
        NewArc(doc, T, Fd, rotated, PlanDistance(T, rotated),
               PlanAngle(OrientPositiveX(PlanDifference(rotated, T)),
                         OrientPositiveX(PlanDifference(Fd, T))));
        NewSegment(doc, T, Fd);  // the radius of the rotation
      }
      if (!ro) {
        state.phase = 0;
        EndWaiting(state);
      }
      break;
    }
    case 3:
      DropLastSegments(doc, 2);  // fold segment and radius
      DropLastArcs(doc, 1);
      RemovePointAt(doc, doc.PointCount() - 1);  // the rotated point moves into (A)'s place
      state.phase = 0;
      EndWaiting(state);
      break;
    default:
      break;
  }
}

void RotateLine(Document& doc, StepState& state, TLineRec L, std::string name, int style, bool ro,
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
      FoldLine(doc, state, L, name, style, ro, step);
      a.SavedName = name;
      break;
    case 2:
      a.SavedName = FoldedName(L.Name.Bytes());
      FoldLine(doc, state, L, a.SavedName, kStyleNormal, true, false);
      saveArguments();
      a.SavedName = name;
      break;
    case 3:
      a.FoldedOffset = n;
      for (int k = 1; k <= n; ++k) {
        state.phase = 2;
        RotatePointOnLine(doc, state, L.OnPoint(k), L, RotatedName(L.OnPoint(k).Name.Bytes()),
                          kStyleNormal, a.SavedResultOnly, a.SavedStepByStep);
        saveArguments();
        // Rotating a point alone would have ended here.
        state.phase = 2;
        BeginWaiting(state);
      }
      if (!(ro && !step)) DropLastSegments(doc, n);  // the radii; the arcs stay
      a.SavedName = name;
      state.phase = 3;
      break;
    case 4: {
      TLineRec& M = NewLine(doc, a.SavedName, a.SavedStyle);
      M.Base = TPointRec{};
      SetCoords(M.Base, RotatePoint(CoordsOf(L.Base), L));
      M.Trace = L.Trace;
      for (int k = 1; k <= n; ++k) M.OnPoint(k) = doc.Points[doc.PointCount() - n + k];
      M.OnPointCount = static_cast<std::uint8_t>(n);
      M.Dir = {L.Dir.X, L.Dir.Y, Real48(0.0L)};  // the ground plan of L's direction
      if (step && !ro) {
        state.phase = 0;
        EndWaiting(state);
      }
      break;
    }
    case 5: {
      state.phase = 0;
      EndWaiting(state);
      RemoveLineAt(doc, doc.LineCount() - 1);  // the rotated line takes (p)'s place
      // The rotated points take the places of the folded ones.
      const int firstFolded = doc.PointCount() - 2 * n + 1;
      for (int k = 1; k <= n; ++k) RemovePointAt(doc, firstFolded);
      DropLastSegments(doc, n);
      DropLastArcs(doc, n);
      break;
    }
    default:
      break;
  }
}

}  // namespace tekra
