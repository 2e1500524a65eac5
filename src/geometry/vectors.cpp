#include "geometry/vectors.h"

#include <cmath>
#include <utility>

#include "geometry/tolerance.h"

namespace tekra {

PlanVector PlanView(const TVector3& v) {
  return {v.X, v.Y};
}

TVector3 Difference(const TPointRec& a, const TPointRec& b) {
  return {Real48(a.X - b.X), Real48(a.Y - b.Y), Real48(a.Z - b.Z)};
}

TVector3 CrossProduct(const TVector3& a, const TVector3& b) {
  const long double ax = a.X, ay = a.Y, az = a.Z;
  const long double bx = b.X, by = b.Y, bz = b.Z;
  return {Real48(ay * bz - az * by), Real48(az * bx - ax * bz), Real48(ax * by - ay * bx)};
}

TVector3 OrientPositiveX(const TVector3& v) {
  if (v.X.Value() < 0.0L) return {Real48(-v.X.Value()), Real48(-v.Y.Value()), Real48(-v.Z.Value())};
  return v;
}

bool PlanParallel(const PlanVector& a, const PlanVector& b) {
  const long double xy = a.X.Value() * b.Y.Value();
  const long double yx = a.Y.Value() * b.X.Value();
  const long double c = ToReal48(xy - yx);
  const long double noise =
      (std::fabs(xy) + std::fabs(yx) + std::fabs(c)) * 4 * kReal48RelativeError;
  return HundredthsOf(c, noise) == 0.0L;
}

bool ParallelToPlane(TVector3 d, TVector3 u, TVector3 v) {
  bool result = false;
  // Bring a row with a non-zero x component to the top.
  if (d.X.Value() == 0.0L) {
    if (u.X.Value() == 0.0L) {
      if (v.X.Value() == 0.0L)
        result = true;
      else
        std::swap(d, v);
    } else {
      std::swap(d, u);
    }
  }
  // Eliminate x from the other two rows (multiplying instead of dividing).
  const long double dx = d.X, dy = d.Y, dz = d.Z;
  u.Y = Real48(u.Y * dx - dy * u.X);
  u.Z = Real48(u.Z * dx - dz * u.X);
  u.X = Real48(0.0L);
  v.Y = Real48(v.Y * dx - dy * v.X);
  v.Z = Real48(v.Z * dx - dz * v.X);
  v.X = Real48(0.0L);
  if (u.Y.Value() == 0.0L) {
    if (v.Y.Value() == 0.0L)
      result = true;
    else
      std::swap(u, v);
  }
  // What is left is the 2 x 2 determinant of the (y, z) rows.
  const long double zy = v.Z.Value() * u.Y.Value();
  const long double yz = u.Z.Value() * v.Y.Value();
  const long double r = zy - yz;
  const long double noise = (std::fabs(zy) + std::fabs(yz)) * 16 * kReal48RelativeError;
  if (ThousandthsOf(r, noise) == 0.0L) result = true;
  return result;
}

}  // namespace tekra
