/*
 * Tests Real48, a six-byte real. It covers exact encoding of chosen values in both directions,
 * rounding of dropped bits, carry into the exponent, underflow to zero and overflow as an
 * exception. It also checks that every pattern with a non-zero first byte round-trips, and covers
 * ToReal48, Round and Trunc.
 */
#include "document/real48.h"

#include <gtest/gtest.h>
#include <cmath>

namespace tekra {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

struct Case {
  long double value;
  Bytes bytes;
};

class Real48Bytes : public ::testing::TestWithParam<Case> {};

TEST_P(Real48Bytes, EncodesAndDecodes) {
  const Case c = GetParam();
  EXPECT_EQ(Real48(c.value).bytes, c.bytes);
  EXPECT_EQ(Real48(c.value).Value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Real48Bytes,
    ::testing::Values(Case{1.0L, {0x81, 0, 0, 0, 0, 0}},        //
                      Case{-100.0L, {0x87, 0, 0, 0, 0, 0xC8}},  //
                      Case{0.0L, {0, 0, 0, 0, 0, 0}},           //
                      Case{0.5L, {0x80, 0, 0, 0, 0, 0}},        //
                      Case{3.0L, {0x82, 0, 0, 0, 0, 0x40}},     //
                      Case{-2.0L, {0x82, 0, 0, 0, 0, 0x80}},    //
                      // 1 + 2^-39: the least significant fraction bit.
                      Case{1.0L + std::ldexp(1.0L, -39), {0x81, 1, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST(Real48, RoundsOnTheFirstDroppedBit) {
  // ulp is the weight of the last fraction bit at 1.0. Ties round away from zero, as the negative
  // case shows.
  const long double ulp = std::ldexp(1.0L, -39);
  // Below half an ulp goes down, a half and above go up (away from zero).
  EXPECT_EQ(Real48(1.0L + ulp * 0.49L).Value(), 1.0L);
  EXPECT_EQ(Real48(1.0L + ulp * 0.5L).Value(), 1.0L + ulp);
  EXPECT_EQ(Real48(-(1.0L + ulp * 0.5L)).Value(), -(1.0L + ulp));
  EXPECT_EQ(Real48(1.0L + ulp * 1.5L).Value(), 1.0L + 2 * ulp);
}

TEST(Real48, CarryOutOfTheMantissaRaisesTheExponent) {
  // The largest mantissa plus more than half an ulp becomes the next power of two.
  const long double almostTwo = 2.0L - std::ldexp(1.0L, -40) * 0.75L;
  EXPECT_EQ(Real48(almostTwo).bytes, (Bytes{0x82, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Real48(almostTwo).Value(), 2.0L);
}

TEST(Real48, TinyValuesUnderflowToZero) {
  EXPECT_EQ(Real48(std::ldexp(1.0L, -129)).bytes, (Bytes{}));
  EXPECT_EQ(Real48(-std::ldexp(1.0L, -140)).bytes, (Bytes{}));
  // 2^-128 is the smallest value that is kept.
  EXPECT_EQ(Real48(std::ldexp(1.0L, -128)).bytes, (Bytes{1, 0, 0, 0, 0, 0}));
  // Negative zero also encodes as all-zero bytes.
  EXPECT_EQ(Real48(-0.0L).bytes, (Bytes{}));
}

TEST(Real48, HugeValuesOverflow) {
  EXPECT_NO_THROW(Real48{std::ldexp(1.9L, 126)});
  // 1.9 * 2^126 still fits, while 2^127 throws, as do infinity and NaN.
  EXPECT_THROW(Real48{std::ldexp(1.0L, 127)}, Real48Overflow);
  EXPECT_THROW(Real48{-1e300L}, Real48Overflow);
  EXPECT_THROW(Real48{std::numeric_limits<long double>::infinity()}, Real48Overflow);
  EXPECT_THROW(Real48{std::nanl("")}, Real48Overflow);
}

TEST(Real48, ExponentZeroMeansZeroWhateverTheOtherBytes) {
  Real48 r;
  r.bytes = {0, 0xFF, 0x12, 0x34, 0x56, 0xFF};
  EXPECT_EQ(r.Value(), 0.0L);
}

TEST(Real48, EveryStoredValueSurvivesARoundTrip) {
  // Any byte pattern with a non-zero exponent is a value; writing it again
  // gives the same bytes.
  for (unsigned seed = 1; seed < 2000; ++seed) {
    Real48 r;
    for (int i = 0; i < 6; ++i)
      r.bytes[i] = static_cast<std::uint8_t>((seed * (37 + i * 11)) % 256);
    // A zero first byte decodes to 0 whatever the other bytes hold, so such a pattern cannot
    // round-trip and is skipped.
    if (r.bytes[0] == 0) continue;
    EXPECT_EQ(Real48(r.Value()).bytes, r.bytes) << seed;
  }
}

TEST(Real48, DecimalFractionsAreRoundedToTheStoredPrecision) {
  const long double stored = ToReal48(0.1L);
  // 0.1 is not exact in the stored format, but rounding it a second time changes nothing.
  EXPECT_NE(stored, 0.1L);
  EXPECT_NEAR(static_cast<double>(stored), 0.1, 1e-12);
  EXPECT_EQ(ToReal48(stored), stored);
}

TEST(Rounding, RoundIsHalfToEvenAndTruncDropsTheFraction) {
  // Ties go to the even integer, both positive and negative. Trunc moves toward zero.
  EXPECT_EQ(Round(2.5L), 2.0L);
  EXPECT_EQ(Round(3.5L), 4.0L);
  EXPECT_EQ(Round(-2.5L), -2.0L);
  EXPECT_EQ(Round(2.6L), 3.0L);
  EXPECT_EQ(Trunc(2.9L), 2.0L);
  EXPECT_EQ(Trunc(-2.9L), -2.0L);
}

}  // namespace
}  // namespace tekra
