#include "drawing/coincidence.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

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

// Sectors of a half turn for the directions of ground plans. Two ground
// plans are parallel (by the angle tolerance, a tenth of a degree) only when
// their directions lie in the same or in neighbouring sectors.
constexpr int kSectors = 314;

// A hash that gives equal values equal hashes, +0 and -0 included.
std::size_t HashOf(long double v) {
  return std::hash<double>()(static_cast<double>(v) + 0.0);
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

std::size_t Coincidences::PairHash::operator()(const std::pair<long double, long double>& p) const {
  return HashOf(p.first) * 31 + HashOf(p.second);
}

int Coincidences::Sector(const Plan& plan) {
  if (plan.IsPoint()) return kSectors;
  constexpr double kHalfTurn = std::numbers::pi;
  double angle = std::atan2(static_cast<double>(plan.dir.y), static_cast<double>(plan.dir.x));
  if (angle < 0) angle += kHalfTurn;
  return std::clamp(static_cast<int>(angle * (kSectors / kHalfTurn)), 0, kSectors - 1);
}

int Coincidences::Before(const FirstIndices& first, std::string_view name, int count) {
  const auto it = first.find(name);
  return it == first.end() ? count : it->second;
}

Coincidences::Index& Coincidences::Indexed() const {
  if (index_) return *index_;
  index_ = std::make_unique<Index>();
  Index& x = *index_;
  for (int i = 1; i <= doc_.LineCount(); ++i)
    x.firstLine[0].try_emplace(doc_.Lines[i].Name.View(), i - 1);
  for (int i = 1; i <= doc_.TraceLineCount(); ++i)
    x.firstLine[1].try_emplace(doc_.TraceLines[i].Name.View(), i - 1);
  for (int i = 1; i <= doc_.PointCount(); ++i)
    x.firstPoint[0].try_emplace(doc_.Points[i].Name.View(), i - 1);
  for (int i = 1; i <= doc_.TracePointCount(); ++i)
    x.firstPoint[1].try_emplace(doc_.TracePoints[i].Name.View(), i - 1);
  x.sectors.resize(kSectors + 1);
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
    x.sectors[static_cast<std::size_t>(Sector(lines_[static_cast<std::size_t>(i)]))].push_back(
        {0, i});
  for (int i = 0; i < static_cast<int>(traceLines_.size()); ++i)
    x.sectors[static_cast<std::size_t>(Sector(traceLines_[static_cast<std::size_t>(i)]))].push_back(
        {1, i});
  for (int i = 0; i < static_cast<int>(points_.size()); ++i) {
    const Place& p = points_[static_cast<std::size_t>(i)];
    x.pointPlaces[{p.hx, p.hy}].push_back({0, i});
  }
  for (int i = 0; i < static_cast<int>(tracePoints_.size()); ++i) {
    const Place& p = tracePoints_[static_cast<std::size_t>(i)];
    x.tracePointPlaces[{p.x, p.y}].push_back({1, i});
  }
  return x;
}

std::vector<const TLineRec*> Coincidences::Like(const Plan& plan, std::string_view name) const {
  const Index& x = Indexed();
  // The records of each table before the first with the line's own name.
  const int stop[2] = {Before(x.firstLine[0], name, doc_.LineCount()),
                       Before(x.firstLine[1], name, doc_.TraceLineCount())};
  // Those of about the same direction, in table order.
  std::vector<Slot> near;
  const int sector = Sector(plan);
  if (sector == kSectors) {
    near = x.sectors[kSectors];
  } else {
    for (const int s : {sector + kSectors - 1, sector, sector + 1}) {
      const auto& more = x.sectors[static_cast<std::size_t>(s % kSectors)];
      near.insert(near.end(), more.begin(), more.end());
    }
    std::sort(near.begin(), near.end());
  }
  std::vector<const TLineRec*> list;
  for (const Slot& slot : near) {
    if (slot.index >= stop[slot.table]) continue;
    const auto i = static_cast<std::size_t>(slot.index);
    if (!SamePlan(plan, slot.table == 0 ? lines_[i] : traceLines_[i])) continue;
    if (static_cast<int>(list.size()) >= kCoincidentCapacity) break;
    list.push_back(slot.table == 0 ? &doc_.Lines[slot.index + 1]
                                   : &doc_.TraceLines[slot.index + 1]);
  }
  return list;
}

std::vector<const TLineRec*> Coincidences::LinesLike(const TLineRec& line) const {
  return Like(Plan(line), line.Name.View());
}

const std::vector<const TLineRec*>& Coincidences::LinesLikeNamed(std::string_view name) const {
  static const std::vector<const TLineRec*> kNone;
  Index& x = Indexed();
  // As FindLine finds it: in Lines first, then in TraceLines.
  for (int table = 0; table < 2; ++table) {
    const auto first = x.firstLine[table].find(name);
    if (first == x.firstLine[table].end()) continue;
    auto it = x.named.find(first->first);
    if (it == x.named.end()) {
      const auto i = static_cast<std::size_t>(first->second);
      it = x.named.emplace(first->first, Like(table == 0 ? lines_[i] : traceLines_[i], name)).first;
    }
    return it->second;
  }
  return kNone;
}

std::vector<const TPointRec*> Coincidences::PointsAt(const TPointRec& point) const {
  const Index& x = Indexed();
  std::vector<const TPointRec*> list;
  // Points compare in hundredths, trace points exactly; each table up to the
  // first record with the point's own name.
  const Place at(point);
  const std::string_view name = point.Name.View();
  const int stop[2] = {Before(x.firstPoint[0], name, doc_.PointCount()),
                       Before(x.firstPoint[1], name, doc_.TracePointCount())};
  const Groups::const_iterator found[2] = {x.pointPlaces.find({at.hx, at.hy}),
                                           x.tracePointPlaces.find({at.x, at.y})};
  const Groups* groups[2] = {&x.pointPlaces, &x.tracePointPlaces};
  for (int table = 0; table < 2; ++table) {
    if (found[table] == groups[table]->end()) continue;
    for (const Slot& slot : found[table]->second) {
      if (slot.index >= stop[table]) break;
      if (static_cast<int>(list.size()) >= kCoincidentCapacity) return list;
      list.push_back(table == 0 ? &doc_.Points[slot.index + 1] : &doc_.TracePoints[slot.index + 1]);
    }
  }
  return list;
}

}  // namespace tekra
