#include "geometry/solve_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tekra {

namespace {

// A column whose best remaining pivot is below this fraction of its original
// size is a combination of the columns before it. Elimination in extended
// precision leaves residues around 2^-60 of the entries, and directions that
// were computed and rounded to Real48 are dependent only up to about 2^-38;
// a true pivot this small would describe an angle of 1e-10.
constexpr long double kPivotNoise = 1.0L / 4294967296.0L;  // 2^-32

long double Component(const TVector3& v, int row) {
  switch (row) {
    case 0:
      return v.X;
    case 1:
      return v.Y;
    default:
      return v.Z;
  }
}

}  // namespace

SolveResult SolveSystem(const TVector3& c1, const TVector3& c2, const TVector3& c3,
                        const TVector3& c4, const TVector3& w) {
  const TVector3* columns[4] = {&c1, &c2, &c3, &c4};
  long double m[3][5];
  long double scale[4] = {0, 0, 0, 0};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      m[r][c] = Component(*columns[c], r);
      scale[c] = std::max(scale[c], std::fabs(m[r][c]));
    }
    m[r][4] = Component(w, r);
  }

  int pivotRow[4] = {-1, -1, -1, -1};
  int rank = 0;
  for (int col = 0; col < 4 && rank < 3; ++col) {
    int best = rank;
    for (int r = rank + 1; r < 3; ++r) {
      if (std::fabs(m[r][col]) > std::fabs(m[best][col])) best = r;
    }
    if (std::fabs(m[best][col]) <= kPivotNoise * scale[col]) {
      // Dependent column: what is left of it is rounding residue.
      for (int r = rank; r < 3; ++r) m[r][col] = 0;
      continue;
    }
    if (best != rank) std::swap(m[best], m[rank]);
    for (int r = rank + 1; r < 3; ++r) {
      const long double f = m[r][col] / m[rank][col];
      m[r][col] = 0;
      for (int c = col + 1; c < 5; ++c) m[r][c] -= f * m[rank][c];
    }
    pivotRow[col] = rank++;
  }

  // μ runs along the last unknown without a pivot; any other one without a
  // pivot (only in degenerate systems) stays 0.
  int freeColumn = -1;
  for (int col = 3; col >= 0 && freeColumn < 0; --col) {
    if (pivotRow[col] < 0) freeColumn = col;
  }
  long double a[4] = {0, 0, 0, 0};
  long double b[4] = {0, 0, 0, 0};
  if (freeColumn >= 0) b[freeColumn] = 1;
  for (int col = 3; col >= 0; --col) {
    const int r = pivotRow[col];
    if (r < 0) continue;
    long double sa = m[r][4];
    long double sb = 0;
    for (int j = col + 1; j < 4; ++j) {
      sa -= m[r][j] * a[j];
      sb -= m[r][j] * b[j];
    }
    a[col] = sa / m[r][col];
    b[col] = sb / m[r][col];
  }

  SolveResult result;
  result.a1 = a[0];
  result.b1 = b[0];
  result.a2 = a[1];
  result.b2 = b[1];
  result.a3 = a[2];
  result.b3 = 0;
  result.freeUnknown = freeColumn + 1;
  result.regular = rank == 3;
  return result;
}

}  // namespace tekra
