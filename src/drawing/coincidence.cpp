#include "drawing/coincidence.h"

#include <cmath>

#include "drawing/draw_support.h"
#include "geometry/tolerance.h"

namespace tekra {

namespace {

// At least PlanNorm(d): |x| + |y| is never less than the length, and the
// factor keeps its rounding from taking it below.
long double NormBound(const Vec3& d) {
  return (std::fabs(d.x) + std::fabs(d.y)) * (1 + 0x1p-40L);
}

// v rounded to whole hundredths (ties to even, like Round, but without the
// cost of saving the floating-point environment on every call).
long double Hundredths(const Real48& v) {
  return std::rint(v.Value() * 100);
}

// Two lines have the same ground plan when their plan directions are
// parallel and the base point of one lies on the ground plan of the other,
// both by the kernel's tolerances.
bool SamePlan(const Coincidences::Plan& line, const Coincidences::Plan& q) {
  // The ground plan of a perpendicular line is a point, which is no other
  // line's ground plan, only another perpendicular's through it.
  if (line.IsPoint() != q.IsPoint()) return false;
  if (!q.IsPoint()) {
    // Most lines are far from parallel: with the bounds in place of the plan
    // lengths the sine test is cheap, and what fails it fails the exact one.
    const long double cross = std::fabs(line.dir.x * q.dir.y - line.dir.y * q.dir.x);
    if (!(cross <= kAngleTolerance * line.normBound * q.normBound)) return false;
  }
  // PlanParallelVec and DistanceToLine, with the lengths each plan keeps.
  const long double cross = std::fabs(line.dir.x * q.dir.y - line.dir.y * q.dir.x);
  const bool parallel = line.planNorm == 0 || q.planNorm == 0 ||
                        cross <= kAngleTolerance * line.planNorm * q.planNorm;
  if (!parallel) return false;
  const Vec3 offset = q.base - line.base;
  const long double distance =
      line.norm == 0 ? Norm(offset) : Norm(Cross(offset, line.dir)) / line.norm;
  return WithinTolerance(distance);
}

// Appends the records of one table up to the first with the record's own
// name, those for which same(i) holds; false when the list is full.
template <typename Table, typename Rec, typename Same>
bool Collect(const Table& table, const Rec& record, Same same, std::vector<const Rec*>& list) {
  for (int i = 1; i <= table.Count(); ++i) {
    const Rec& q = table[i];
    if (q.Name == record.Name) break;
    if (!same(i - 1)) continue;
    if (static_cast<int>(list.size()) >= kCoincidentCapacity) return false;
    list.push_back(&q);
  }
  return true;
}

}  // namespace

Coincidences::Plan::Plan(const TLineRec& l)
    : base{l.Base.X, l.Base.Y, 0},
      dir{l.Dir.X, l.Dir.Y, 0},
      planNorm(PlanNorm(dir)),
      normBound(NormBound(dir)),
      norm(Norm(dir)) {}

Coincidences::Place::Place(const TPointRec& p)
    : hx(Hundredths(p.X)), hy(Hundredths(p.Y)), x(p.X), y(p.Y) {}

Coincidences::Coincidences(const Document& doc) : doc_(doc) {
  for (int i = 1; i <= doc.LineCount(); ++i) lines_.emplace_back(doc.Lines[i]);
  for (int i = 1; i <= doc.TraceLineCount(); ++i) traceLines_.emplace_back(doc.TraceLines[i]);
  for (int i = 1; i <= doc.PointCount(); ++i) points_.emplace_back(doc.Points[i]);
  for (int i = 1; i <= doc.TracePointCount(); ++i) tracePoints_.emplace_back(doc.TracePoints[i]);
}

std::vector<const TLineRec*> Coincidences::LinesLike(const TLineRec& line) const {
  std::vector<const TLineRec*> list;
  const Plan plan(line);
  if (Collect(
          doc_.Lines, line, [&](int i) { return SamePlan(plan, lines_[i]); }, list))
    Collect(
        doc_.TraceLines, line, [&](int i) { return SamePlan(plan, traceLines_[i]); }, list);
  return list;
}

std::vector<const TPointRec*> Coincidences::PointsAt(const TPointRec& point) const {
  std::vector<const TPointRec*> list;
  // Points compare in hundredths, trace points exactly.
  const Place at(point);
  const auto inHundredths = [&](int i) { return points_[i].hx == at.hx && points_[i].hy == at.hy; };
  const auto exactly = [&](int i) {
    return tracePoints_[i].x == at.x && tracePoints_[i].y == at.y;
  };
  if (Collect(doc_.Points, point, inHundredths, list))
    Collect(doc_.TracePoints, point, exactly, list);
  return list;
}

}  // namespace tekra
