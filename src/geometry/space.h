// Points and vectors of space in the computing precision, and the few
// operations the kernel and the constructions build on. Records keep Real48
// values; a Vec3 is what is computed from them, rounded once when stored.
#pragma once

#include "document/records.h"

namespace tekra {

struct Vec3 {
  long double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(const Vec3& a, const Vec3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(const Vec3& a) {
  return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(long double s, const Vec3& a) {
  return {s * a.x, s * a.y, s * a.z};
}
inline Vec3 operator*(const Vec3& a, long double s) {
  return s * a;
}
inline Vec3 operator/(const Vec3& a, long double s) {
  return {a.x / s, a.y / s, a.z / s};
}
long double Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
long double Norm(const Vec3& a);
// Length of the ground plan (x, y) of a.
long double PlanNorm(const Vec3& a);
// The ground plan (x, y, 0) of a.
Vec3 PlanOf(const Vec3& a);

Vec3 VecOf(const TVector3& v);
Vec3 VecOf(const TPointRec& p);
// Each component rounded to Real48 (full precision).
TVector3 VectorRecord(const Vec3& v);
// The coordinates, at full Real48 precision.
void SetPoint(TPointRec& p, const Vec3& at);
// The coordinates rounded to hundredths, as stored points are kept.
void SetPointRounded(TPointRec& p, const Vec3& at);
// Whether every coordinate fits a Real48 (a stored point far out of all
// reach would overflow it).
bool Storable(const Vec3& v);

// The normal U × V of a plane record.
Vec3 NormalOf(const TPlaneRec& plane);

}  // namespace tekra
