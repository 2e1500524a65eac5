// The 6-byte floating-point format in which every stored coordinate, vector
// component, length and radius is kept. Computation happens in long double
// (80-bit extended on x86-64); values are rounded when they are stored.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "document/command_error.h"

namespace tekra {

// Raised when a value is too large for Real48. The operation in progress is
// abandoned; the shell shows the message.
class Real48Overflow : public CommandError {
 public:
  Real48Overflow();
};

#pragma pack(push, 1)
struct Real48 {
  // byte 0: biased exponent (0 means the value 0);
  // bytes 1..4 and bits 0..6 of byte 5: the 39-bit fraction, least significant first;
  // bit 7 of byte 5: the sign.
  std::array<std::uint8_t, 6> bytes{};

  Real48() = default;
  // Rounds v to 39 fraction bits; throws Real48Overflow when it does not fit.
  explicit Real48(long double v);
  long double Value() const;
  operator long double() const { return Value(); }
  Real48& operator=(long double v) { return *this = Real48(v); }
  friend bool operator==(const Real48& a, const Real48& b) = default;
};
#pragma pack(pop)
static_assert(sizeof(Real48) == 6);

// v rounded to the precision in which it would be stored.
long double ToReal48(long double v);

// Round half to even (under the default rounding mode) and truncation toward zero.
long double Round(long double v);
long double Trunc(long double v);

}  // namespace tekra
