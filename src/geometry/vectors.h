// Vector arithmetic and the parallelism tests of the kernel. Vectors are the
// Real48 triples of the records; every computed component is rounded to
// Real48 as it is stored, and the tests compare with exact zero after their
// decimal rounding.
#pragma once

#include "document/records.h"

namespace tekra {

// The ground-plan (x, y) part of a vector.
struct PlanVector {
  Real48 X, Y;
};

PlanVector PlanView(const TVector3& v);

// The vector from b to a, each component rounded to Real48.
TVector3 Difference(const TPointRec& a, const TPointRec& b);

// a × b, each component rounded to Real48.
TVector3 CrossProduct(const TVector3& a, const TVector3& b);

// v, or -v when v.X < 0: the orientation in which line directions are kept.
TVector3 OrientPositiveX(const TVector3& v);

// Whether two ground-plan directions are parallel: their cross product,
// rounded to thousandths, is below 0.01 in magnitude.
bool PlanParallel(const PlanVector& a, const PlanVector& b);

// Whether d, u and v are linearly dependent: a line of direction d is
// parallel to the plane spanned by u and v. Elimination without division;
// the last 2 x 2 determinant counts as zero when it rounds to 0 in
// thousandths. A zero vector among the three always makes them dependent.
bool ParallelToPlane(TVector3 d, TVector3 u, TVector3 v);

}  // namespace tekra
