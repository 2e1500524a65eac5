// The sweeps' own vector algebra in long double, written apart from the
// program's kernel so that the two check each other.
#pragma once

#include <cmath>

#include "document/records.h"

namespace tekra::test::oracle {

struct V {
  long double x = 0, y = 0, z = 0;
};

inline V operator+(V a, V b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V operator-(V a, V b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V operator*(long double s, V a) {
  return {s * a.x, s * a.y, s * a.z};
}
inline long double Dot(V a, V b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V Cross(V a, V b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline long double Len(V a) {
  return std::sqrt(Dot(a, a));
}
inline V Unit(V a) {
  return (1 / Len(a)) * a;
}
// The ground plan (x, y, 0).
inline V Plan(V a) {
  return {a.x, a.y, 0};
}
inline V Of(const TPointRec& p) {
  return {p.X.Value(), p.Y.Value(), p.Z.Value()};
}
inline V Of(const TVector3& v) {
  return {v.X.Value(), v.Y.Value(), v.Z.Value()};
}

}  // namespace tekra::test::oracle
