#include "drawing/coincidence.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// A hash of a short name (FNV-1a).
std::size_t NameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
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

// Everything is taken from the document at the first question, so that it
// sees the document as it is when something is drawn.
Coincidences::Coincidences(const Document& doc) : doc_(doc) {}

template <typename Table>
void Coincidences::FirstIndices::Fill(const Table& table) {
  std::size_t size = 16;
  while (size < 2 * static_cast<std::size_t>(table.Count())) size *= 2;
  entries_.assign(size, {});
  mask_ = size - 1;
  for (int i = 1; i <= table.Count(); ++i) {
    const std::string_view name = table[i].Name.View();
    for (std::size_t at = NameHash(name) & mask_;; at = (at + 1) & mask_) {
      Entry& e = entries_[at];
      if (e.index < 0) {
        e = {name, i - 1};
        break;
      }
      if (e.name == name) break;  // an earlier record has it
    }
  }
}

int Coincidences::FirstIndices::Of(std::string_view name, int count) const {
  if (entries_.empty()) return count;
  for (std::size_t at = NameHash(name) & mask_;; at = (at + 1) & mask_) {
    const Entry& e = entries_[at];
    if (e.index < 0) return count;
    if (e.name == name) return e.index;
  }
}

int Coincidences::Sector(const Plan& plan) {
  if (plan.IsPoint()) return kSectors;
  constexpr double kHalfTurn = std::numbers::pi;
  double angle = std::atan2(static_cast<double>(plan.dir.y), static_cast<double>(plan.dir.x));
  if (angle < 0) angle += kHalfTurn;
  return std::clamp(static_cast<int>(angle * (kSectors / kHalfTurn)), 0, kSectors - 1);
}

Coincidences::Index& Coincidences::Indexed() const {
  if (index_) return *index_;
  index_ = std::make_unique<Index>();
  Index& x = *index_;
  const Document& doc = doc_;
  lines_.reserve(static_cast<std::size_t>(doc.LineCount()));
  traceLines_.reserve(static_cast<std::size_t>(doc.TraceLineCount()));
  points_.reserve(static_cast<std::size_t>(doc.PointCount()));
  tracePoints_.reserve(static_cast<std::size_t>(doc.TracePointCount()));
  for (int i = 1; i <= doc.LineCount(); ++i) lines_.emplace_back(doc.Lines[i]);
  for (int i = 1; i <= doc.TraceLineCount(); ++i) traceLines_.emplace_back(doc.TraceLines[i]);
  for (int i = 1; i <= doc.PointCount(); ++i) points_.emplace_back(doc.Points[i]);
  for (int i = 1; i <= doc.TracePointCount(); ++i) tracePoints_.emplace_back(doc.TracePoints[i]);
  x.firstLine[0].Fill(doc_.Lines);
  x.firstLine[1].Fill(doc_.TraceLines);
  x.firstPoint[0].Fill(doc_.Points);
  x.firstPoint[1].Fill(doc_.TracePoints);

  // Lines sorted into their sectors by counting, table order kept.
  std::vector<int> sectors;
  sectors.reserve(lines_.size() + traceLines_.size());
  for (const Plan& plan : lines_) sectors.push_back(Sector(plan));
  for (const Plan& plan : traceLines_) sectors.push_back(Sector(plan));
  x.sectorStart.assign(kSectors + 2, 0);
  for (const int s : sectors) ++x.sectorStart[static_cast<std::size_t>(s) + 1];
  for (std::size_t s = 1; s < x.sectorStart.size(); ++s) x.sectorStart[s] += x.sectorStart[s - 1];
  x.bySector.resize(sectors.size());
  std::vector<int> fill(x.sectorStart.begin(), x.sectorStart.end() - 1);
  const int lineCount = static_cast<int>(lines_.size());
  for (int k = 0; k < static_cast<int>(sectors.size()); ++k) {
    const Slot slot = k < lineCount ? Slot{0, k} : Slot{1, k - lineCount};
    x.bySector[static_cast<std::size_t>(
        fill[static_cast<std::size_t>(sectors[static_cast<std::size_t>(k)])]++)] = slot;
  }

  const auto byPlace = [](const AtPlace& a, const AtPlace& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.index < b.index;
  };
  for (int i = 0; i < static_cast<int>(points_.size()); ++i) {
    const Place& p = points_[static_cast<std::size_t>(i)];
    x.pointPlaces.push_back({p.hx, p.hy, i});
  }
  for (int i = 0; i < static_cast<int>(tracePoints_.size()); ++i) {
    const Place& p = tracePoints_[static_cast<std::size_t>(i)];
    x.tracePointPlaces.push_back({p.x, p.y, i});
  }
  std::sort(x.pointPlaces.begin(), x.pointPlaces.end(), byPlace);
  std::sort(x.tracePointPlaces.begin(), x.tracePointPlaces.end(), byPlace);

  for (int t = 0; t < 2; ++t) {
    const std::size_t n = (t == 0 ? lines_ : traceLines_).size();
    x.rows[t].resize(n);
    x.rowMade[t].assign(n, 0);
  }
  return x;
}

std::vector<const TLineRec*> Coincidences::Like(const Plan& plan, std::string_view name) const {
  Index& x = Indexed();
  // The records of each table before the first with the line's own name.
  const int stop[2] = {x.firstLine[0].Of(name, doc_.LineCount()),
                       x.firstLine[1].Of(name, doc_.TraceLineCount())};
  // Those of about the same direction, in table order.
  std::vector<Slot>& near = x.near;
  near.clear();
  const auto addSector = [&](int s) {
    near.insert(near.end(), x.bySector.begin() + x.sectorStart[static_cast<std::size_t>(s)],
                x.bySector.begin() + x.sectorStart[static_cast<std::size_t>(s) + 1]);
  };
  const int sector = Sector(plan);
  if (sector == kSectors) {
    addSector(kSectors);
  } else {
    addSector((sector + kSectors - 1) % kSectors);
    addSector(sector);
    addSector((sector + 1) % kSectors);
    std::sort(near.begin(), near.end(), [](const Slot& a, const Slot& b) {
      return a.table != b.table ? a.table < b.table : a.index < b.index;
    });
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
  const int counts[2] = {doc_.LineCount(), doc_.TraceLineCount()};
  for (int t = 0; t < 2; ++t) {
    const int i = x.firstLine[t].Of(name, counts[t]);
    if (i >= counts[t]) continue;
    const auto k = static_cast<std::size_t>(i);
    // A line stored after these rows were made (the document grew since)
    // has no earlier lines among them.
    if (k >= x.rowMade[t].size()) return kNone;
    if (!x.rowMade[t][k]) {
      x.rows[t][k] = Like(t == 0 ? lines_[k] : traceLines_[k], name);
      x.rowMade[t][k] = 1;
    }
    return x.rows[t][k];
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
  const int stop[2] = {x.firstPoint[0].Of(name, doc_.PointCount()),
                       x.firstPoint[1].Of(name, doc_.TracePointCount())};
  const AtPlace wanted[2] = {{at.hx, at.hy, -1}, {at.x, at.y, -1}};
  const std::vector<AtPlace>* places[2] = {&x.pointPlaces, &x.tracePointPlaces};
  for (int t = 0; t < 2; ++t) {
    // The first entry at the place: none at it sorts before it.
    const auto& v = *places[t];
    auto it =
        std::lower_bound(v.begin(), v.end(), wanted[t], [](const AtPlace& a, const AtPlace& b) {
          if (a.x != b.x) return a.x < b.x;
          if (a.y != b.y) return a.y < b.y;
          return a.index < b.index;
        });
    for (; it != v.end() && it->x == wanted[t].x && it->y == wanted[t].y; ++it) {
      if (it->index >= stop[t]) break;
      if (static_cast<int>(list.size()) >= kCoincidentCapacity) return list;
      list.push_back(t == 0 ? &doc_.Points[it->index + 1] : &doc_.TracePoints[it->index + 1]);
    }
  }
  return list;
}

}  // namespace tekra
