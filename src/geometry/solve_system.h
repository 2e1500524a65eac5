// The small linear system behind trace points and intersection lines:
// x1·c1 + x2·c2 + x3·c3 + λ·c4 = w, three equations (one per coordinate) in
// four unknowns.
#pragma once

#include "document/records.h"

namespace tekra {

// A one-parameter family of solutions: for every μ, x1 = a1 + b1·μ and
// x2 = a2 + b2·μ belong to a solution; x3 = a3 is given for μ = 0 only, so b3
// is always 0.
struct SolveResult {
  long double a1 = 0, b1 = 0;
  long double a2 = 0, b2 = 0;
  long double a3 = 0, b3 = 0;
  // The unknown that μ is: 4 for λ (whenever c1, c2, c3 are independent),
  // otherwise the last of x3, x2, x1 that the others do not determine.
  int freeUnknown = 0;
  // Three independent equations were found. When false (parallel or
  // degenerate input) the unknowns left without a pivot beside the free one
  // are 0 and the family is only one of many, or the system has no solution.
  bool regular = false;
};

// Gaussian elimination over the columns x1, x2, x3, λ in this order, each
// pivoting on the largest remaining entry of its column. A column whose
// largest entry is within rounding noise of its original size is taken as
// dependent on the ones before it and gets no pivot; its unknown is then the
// free one. This keeps λ free for every regular system and still finds the
// true solution family when c1, c2, c3 are dependent.
SolveResult SolveSystem(const TVector3& c1, const TVector3& c2, const TVector3& c3,
                        const TVector3& c4, const TVector3& w);

}  // namespace tekra
