// Which labels share a row: lines with the same ground plan, points at the
// same place. A paint asks this for every label it writes, so the positions
// and directions of all records are read once for the whole paint, and
// sorted so that a question looks only at the records that can answer it:
// lines of about the same direction, points at the same place.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/document.h"
#include "geometry/space.h"

namespace tekra {

class Coincidences {
 public:
  // Not explicit: a single object drawn on its own is given the document.
  Coincidences(const Document& doc);  // NOLINT(google-explicit-constructor)

  const Document& document() const { return doc_; }

  // See CoincidentLines and CoincidentPoints.
  std::vector<const TLineRec*> LinesLike(const TLineRec& line) const;
  std::vector<const TPointRec*> PointsAt(const TPointRec& point) const;
  // LinesLike for the line that FindLine finds by the stored name, or
  // nothing when there is none; worked out once a paint for each name.
  const std::vector<const TLineRec*>& LinesLikeNamed(std::string_view name) const;

  // The ground plan of a line, its numbers read once.
  struct Plan {
    explicit Plan(const TLineRec& l);
    bool IsPoint() const { return dir.x == 0 && dir.y == 0; }
    Vec3 base, dir;
    long double planNorm;   // PlanNorm(dir)
    long double normBound;  // at least planNorm, and cheaper to get
    long double norm;       // Norm(dir)
  };
  // Where a point lies: in whole hundredths and exactly.
  struct Place {
    explicit Place(const TPointRec& p);
    long double hx, hy, x, y;
  };

 private:
  // A position of a record in Lines (0) or TraceLines (1), or in Points (0)
  // or TracePoints (1); index from 0.
  struct Slot {
    int table, index;
    friend bool operator<(const Slot& a, const Slot& b) {
      return a.table != b.table ? a.table < b.table : a.index < b.index;
    }
  };
  struct PairHash {
    std::size_t operator()(const std::pair<long double, long double>& p) const;
  };
  using Groups =
      std::unordered_map<std::pair<long double, long double>, std::vector<Slot>, PairHash>;
  // The first index of each name in the two tables of a kind.
  using FirstIndices = std::unordered_map<std::string_view, int>;

  // Everything below is made on the first question: a single object drawn
  // on its own asks one.
  struct Index {
    FirstIndices firstLine[2], firstPoint[2];
    // Lines by the direction of their ground plan: a few hundred sectors of
    // a half turn, lines whose ground plan is a point in one more.
    std::vector<std::vector<Slot>> sectors;
    // Points by their place in hundredths, trace points by their exact place.
    Groups pointPlaces, tracePointPlaces;
    std::unordered_map<std::string_view, std::vector<const TLineRec*>> named;
  };
  Index& Indexed() const;
  std::vector<const TLineRec*> Like(const Plan& plan, std::string_view name) const;
  static int Sector(const Plan& plan);
  static int Before(const FirstIndices& first, std::string_view name, int count);

  const Document& doc_;
  std::vector<Plan> lines_, traceLines_;
  std::vector<Place> points_, tracePoints_;
  mutable std::unique_ptr<Index> index_;
};

}  // namespace tekra
