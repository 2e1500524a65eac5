#include "geometry/elevation_text.h"

#include <cmath>
#include <cstdio>

#include "geometry/tolerance.h"

namespace tekra {

namespace {

// z in whole tenths. A stored decimal such as 1.25 or 1.15 is a hair off its
// half; a value that close to a half counts as the half and goes away from
// zero, so the label shows what rounding the typed decimal gives.
long double TenthsOf(long double z) {
  const long double t = std::fabs(z * 10);
  const long double noise = t * 8 * kReal48RelativeError;
  const long double below = std::floor(t);
  const long double r = std::fabs(t - below - 0.5L) <= noise ? below + 1 : Round(t);
  return z < 0 ? -r : r;
}

std::string WholeText(long double v) {
  if (v == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0Lf", v);
  return buffer;
}

std::string TenthsText(long double tenths) {
  if (tenths == 0) return "0.0";
  const long double a = std::fabs(tenths);
  const long double digit = std::fmod(a, 10.0L);
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%s%.0Lf.%d", tenths < 0 ? "-" : "", (a - digit) / 10,
                static_cast<int>(digit));
  return buffer;
}

}  // namespace

std::string ElevationText(long double z) {
  if (ToReal48(z - Round(z)) == 0) return WholeText(Round(z));
  return TenthsText(TenthsOf(z));
}

std::string RowElevationText(long double z) {
  // Whole tenths, so that no binary 0.1 leaves a remainder behind.
  const long double tenths = TenthsOf(z);
  if (std::fmod(tenths, 10.0L) == 0) return WholeText(tenths / 10);
  return TenthsText(tenths);
}

}  // namespace tekra
