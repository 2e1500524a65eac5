#include "document/real48.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace tekra {

Real48Overflow::Real48Overflow()
    : CommandError("Přetečení v pohyblivé řádové čárce: číslo je příliš velké.") {}

namespace {
constexpr long double kTwo39 = 549755813888.0L;  // 2^39
}

Real48::Real48(long double v) {
  if (std::isnan(v) || std::isinf(v)) throw Real48Overflow();
  if (v == 0.0L) return;
  const bool negative = std::signbit(v);
  int e = 0;
  // |v| = m * 2^e with m in [0.5, 1), so |v| = 2m * 2^(e-1) with 2m in [1, 2).
  const long double m = std::frexp(std::fabs(v), &e);
  int biased = e - 1 + 129;
  // The fraction scaled to 39 bits; adding a half rounds on the first dropped
  // bit (all of this is exact in the 64-bit mantissa).
  long double scaled = std::floor((2.0L * m - 1.0L) * kTwo39 + 0.5L);
  if (scaled >= kTwo39) {  // carry out of the mantissa
    scaled = 0.0L;
    ++biased;
  }
  if (biased <= 0) return;  // underflow: stored as 0
  if (biased > 255) throw Real48Overflow();
  auto fraction = static_cast<std::uint64_t>(scaled);
  bytes[0] = static_cast<std::uint8_t>(biased);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  bytes[5] &= 0x7F;
  if (negative) bytes[5] |= 0x80;
}

long double Real48::Value() const {
  if (bytes[0] == 0) return 0.0L;
  std::uint64_t fraction = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
  if constexpr (std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384) {
    // The x87 extended format holds every Real48 exactly: the explicit
    // integer bit, the 39 fraction bits at the top of the 64-bit mantissa,
    // and the exponent rebiased. Built directly, since the drawing reads
    // stored values by the hundred thousand.
    const std::uint64_t mantissa = (std::uint64_t{1} << 63) | (fraction << 24);
    const auto exponent = static_cast<std::uint16_t>((bytes[0] - 129 + 16383) |
                                                     ((bytes[5] & 0x80) ? 0x8000 : 0));
    long double v = 0;
    std::memcpy(&v, &mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &exponent, 2);
    return v;
  }
  const long double mantissa = 1.0L + static_cast<long double>(fraction) / kTwo39;
  const long double magnitude = std::ldexp(mantissa, static_cast<int>(bytes[0]) - 129);
  return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

long double ToReal48(long double v) {
  return Real48(v).Value();
}

long double Round(long double v) {
  return std::nearbyint(v);
}

long double Trunc(long double v) {
  return std::trunc(v);
}

}  // namespace tekra
