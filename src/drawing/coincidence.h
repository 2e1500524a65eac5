// Which labels share a row: lines with the same ground plan, points at the
// same place. A paint asks this for every label it writes, so the positions
// and directions of all records are read once for the whole paint, and
// sorted so that a question looks only at the records that can answer it:
// lines of about the same direction, points at the same place.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "drawing/label_places.h"
#include "geometry/space.h"

namespace tekra {

class Coincidences {
 public:
  // Not explicit: a single object drawn on its own is given the document.
  Coincidences(const Document& doc);  // NOLINT(google-explicit-constructor)

  const Document& document() const { return doc_; }

  // Where this paint's point labels go (see drawing/label_places.h).
  LabelPlaces& Labels() const { return labels_; }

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
  // The first index (from 0) of each name in one table, in a small hash
  // table of its own.
  class FirstIndices {
   public:
    template <typename Table>
    void Fill(const Table& table);
    // count when no record has the name.
    int Of(std::string_view name, int count) const;

   private:
    struct Entry {
      std::string_view name;
      int index = -1;  // -1: free
    };
    std::vector<Entry> entries_;
    std::size_t mask_ = 0;
  };
  // A line in Lines (table 0) or TraceLines (1), index from 0.
  struct Slot {
    int table, index;
  };
  // A point or trace point (index from 0) and its place.
  struct AtPlace {
    long double x, y;
    int index;
  };

  // Everything below is made on the first question: a single object drawn
  // on its own asks one.
  struct Index {
    FirstIndices firstLine[2], firstPoint[2];
    // Lines by the direction of their ground plan, sector after sector in
    // table order: a few hundred sectors of a half turn and, last, the
    // lines whose ground plan is a point.
    std::vector<int> sectorStart;
    std::vector<Slot> bySector;
    // Points by their place in hundredths, trace points by their exact
    // place, sorted by place and then index.
    std::vector<AtPlace> pointPlaces, tracePointPlaces;
    // The rows of the lines asked for by name, by table and index.
    std::vector<std::vector<const TLineRec*>> rows[2];
    std::vector<char> rowMade[2];
    std::vector<Slot> near;  // room for the lines of about one direction
  };
  Index& Indexed() const;
  std::vector<const TLineRec*> Like(const Plan& plan, std::string_view name) const;
  static int Sector(const Plan& plan);

  const Document& doc_;
  mutable std::vector<Plan> lines_, traceLines_;
  mutable std::vector<Place> points_, tracePoints_;
  mutable std::unique_ptr<Index> index_;
  mutable LabelPlaces labels_;
};

}  // namespace tekra
