// Which labels share a row: lines with the same ground plan, points at the
// same place. A paint asks this for every label it writes, so the positions
// and directions of all records are read once for the whole paint.
#pragma once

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
  const Document& doc_;
  std::vector<Plan> lines_, traceLines_;
  std::vector<Place> points_, tracePoints_;
};

}  // namespace tekra
