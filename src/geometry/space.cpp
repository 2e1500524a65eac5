/*
 * Implements the Vec3 operations in long double: dot and cross products, full and ground-plan
 * lengths, and the conversions between the records' Real48 triples and Vec3. Rounding happens only
 * where a record is written, either at full Real48 precision or to hundredths.
 */
#include "geometry/space.h"

#include <cmath>

#include "geometry/tolerance.h"

namespace tekra {

long double Dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

long double Norm(const Vec3& a) {
  return std::sqrt(Dot(a, a));
}

// std::hypot squares no component on its own, so huge or tiny x and y neither overflow nor
// underflow. With x = 3 and y = 4 it gives 5.
long double PlanNorm(const Vec3& a) {
  return std::hypot(a.x, a.y);
}

Vec3 PlanOf(const Vec3& a) {
  return {a.x, a.y, 0};
}

Vec3 VecOf(const TVector3& v) {
  return {v.X.Value(), v.Y.Value(), v.Z.Value()};
}

Vec3 VecOf(const TPointRec& p) {
  return {p.X.Value(), p.Y.Value(), p.Z.Value()};
}

TVector3 VectorRecord(const Vec3& v) {
  return {Real48(v.x), Real48(v.y), Real48(v.z)};
}

void SetPoint(TPointRec& p, const Vec3& at) {
  p.X = Real48(at.x);
  p.Y = Real48(at.y);
  p.Z = Real48(at.z);
}

void SetPointRounded(TPointRec& p, const Vec3& at) {
  SetPoint(p, {RoundToHundredths(at.x), RoundToHundredths(at.y), RoundToHundredths(at.z)});
}

bool Storable(const Vec3& v) {
  // Real48 holds magnitudes below 2^127; the drawing has no use for points
  // anywhere near that, so the bound leaves room for later arithmetic.
  constexpr long double kLimit = 1e30L;
  return std::fabs(v.x) < kLimit && std::fabs(v.y) < kLimit && std::fabs(v.z) < kLimit;
}

// The normal is not made unit length. Its length is the area spanned by U and V, and it is zero
// when they are parallel.
Vec3 NormalOf(const TPlaneRec& plane) {
  return Cross(VecOf(plane.U), VecOf(plane.V));
}

}  // namespace tekra
