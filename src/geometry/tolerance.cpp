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
