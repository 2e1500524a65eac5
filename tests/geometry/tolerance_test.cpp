#include "geometry/tolerance.h"

#include <cmath>

#include <gtest/gtest.h>

#include "document/real48.h"

namespace tekra {
namespace {

// A decimal as the program holds it: rounded to Real48.
long double Stored(long double decimal) {
  return ToReal48(decimal);
}

long double NoiseOf(long double v) {
  return std::abs(v) * 2 * kReal48RelativeError;
}

struct HundredthsCase {
  long double value;
  long double hundredths;
};

class HundredthsOfDecimals : public ::testing::TestWithParam<HundredthsCase> {};

TEST_P(HundredthsOfDecimals, RoundsToThousandthsThenCutsToHundredths) {
  const auto& c = GetParam();
  const long double v = Stored(c.value);
  EXPECT_EQ(HundredthsOf(v, NoiseOf(v)), c.hundredths);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HundredthsOfDecimals,
    ::testing::Values(
        // A whole value stays whole (a literal 0.001 factor makes 2.000 into 1.99).
        HundredthsCase{2.000L, 200}, HundredthsCase{7.0L, 700}, HundredthsCase{0.07L, 7},
        HundredthsCase{2.004L, 200}, HundredthsCase{2.009L, 200}, HundredthsCase{2.011L, 201},
        HundredthsCase{1.9996L, 200},
        // Halves of a thousandth go to the even thousandth, whichever side of
        // the half the stored binary value lies on.
        HundredthsCase{2.0195L, 202}, HundredthsCase{2.0185L, 201}, HundredthsCase{2.0045L, 200},
        HundredthsCase{2.0095L, 201},
        // Cutting goes toward zero.
        HundredthsCase{-0.019L, -1}, HundredthsCase{-2.0195L, -202}, HundredthsCase{-0.0094L, 0},
        HundredthsCase{0.0L, 0}));

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(2.5L, 0), 2.0L);
  EXPECT_EQ(RoundHalfEven(3.5L, 0), 4.0L);
  EXPECT_EQ(RoundHalfEven(-2.5L, 0), -2.0L);
  EXPECT_EQ(RoundHalfEven(2.6L, 0), 3.0L);
}

TEST(RoundHalfEven, AValueWithinNoiseOfAHalfIsThatHalf) {
  EXPECT_EQ(RoundHalfEven(2.5000001L, 1e-6L), 2.0L);
  EXPECT_EQ(RoundHalfEven(3.4999999L, 1e-6L), 4.0L);
  // Outside the noise the value rounds as it is.
  EXPECT_EQ(RoundHalfEven(2.5000001L, 1e-8L), 3.0L);
  EXPECT_EQ(RoundHalfEven(3.4999999L, 1e-8L), 3.0L);
}

TEST(DecimalRounding, RoundsToTheNearestDecimalWithHalvesToEven) {
  EXPECT_EQ(RoundToHundredths(0.125L), 0.12L);
  EXPECT_EQ(RoundToHundredths(-1.0L / 3), -0.33L);
  EXPECT_EQ(RoundToHundredths(2.0L - 1e-15L), 2.0L);
  EXPECT_EQ(RoundToThousandths(2.0L / 3), 0.667L);
  EXPECT_EQ(RoundToThousandths(-0.0005L), 0.0L);
  EXPECT_EQ(Real48(RoundToThousandths(2.0L / 3)), Real48(0.667L));
}

}  // namespace
}  // namespace tekra
