#include "geometry/tolerance.h"

#include <cmath>

#include "document/real48.h"

namespace tekra {

long double RoundHalfEven(long double v, long double noise) {
  const long double half = std::floor(v) + 0.5L;
  if (std::fabs(v - half) <= noise) return Round(half);
  return Round(v);
}

long double ThousandthsOf(long double v, long double noise) {
  return RoundHalfEven(v * 1000.0L, noise * 1000.0L);
}

long double HundredthsOf(long double v, long double noise) {
  // k is a whole number, so k / 10 is either whole (and exact) or at least a
  // tenth away from the next whole number: cutting it is exact.
  return Trunc(ThousandthsOf(v, noise) / 10.0L);
}

long double RoundToHundredths(long double v) {
  return Round(v * 100.0L) / 100.0L;
}

long double RoundToThousandths(long double v) {
  return Round(v * 1000.0L) / 1000.0L;
}

}  // namespace tekra

namespace tekra {

namespace {

// |a × b| ≤ tol·|a|·|b|, with norms computed so that neither tiny nor huge
// vectors lose the comparison.
bool SineBelow(long double crossNorm, long double a, long double b) {
  if (a == 0 || b == 0) return true;
  return crossNorm <= kAngleTolerance * a * b;
}

}  // namespace

bool Parallel(const Vec3& a, const Vec3& b) {
  return SineBelow(Norm(Cross(a, b)), Norm(a), Norm(b));
}

bool PlanParallelVec(const Vec3& a, const Vec3& b) {
  return SineBelow(std::fabs(a.x * b.y - a.y * b.x), PlanNorm(a), PlanNorm(b));
}

bool Perpendicular(const Vec3& a, const Vec3& b) {
  const long double na = Norm(a), nb = Norm(b);
  if (na == 0 || nb == 0) return false;
  return std::fabs(Dot(a, b)) <= kAngleTolerance * na * nb;
}

bool ParallelToNormal(const Vec3& d, const Vec3& n) {
  const long double nd = Norm(d), nn = Norm(n);
  if (nd == 0 || nn == 0) return true;
  return std::fabs(Dot(d, n)) <= kAngleTolerance * nd * nn;
}

bool PlanZeroVec(const Vec3& d) {
  const long double n = Norm(d);
  return n == 0 || PlanNorm(d) <= kAngleTolerance * n;
}

bool HorizontalVec(const Vec3& d) {
  const long double n = Norm(d);
  return n == 0 || std::fabs(d.z) <= kAngleTolerance * n;
}

bool SpanNoPlane(const Vec3& u, const Vec3& v) {
  return Parallel(u, v);
}

bool SamePlace(const Vec3& a, const Vec3& b) {
  return Norm(a - b) < kShortestDistance;
}

long double DistanceToLine(const Vec3& p, const Vec3& base, const Vec3& dir) {
  const long double n = Norm(dir);
  if (n == 0) return Norm(p - base);
  return Norm(Cross(p - base, dir)) / n;
}

long double DistanceToPlane(const Vec3& p, const Vec3& base, const Vec3& n) {
  const long double nn = Norm(n);
  if (nn == 0) return Norm(p - base);
  return std::fabs(Dot(p - base, n)) / nn;
}

bool WithinTolerance(long double distance) {
  // The slack covers the Real48 rounding of the values the distance was
  // computed from.
  return distance <= kDistanceTolerance * (1 + 1e-9L);
}

}  // namespace tekra
