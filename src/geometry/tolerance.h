// The decimal rounding rules of the tolerance tests ("round to thousandths,
// then cut to hundredths"), worked out so that they give for a decimal input
// the answer the decimal itself gives.
//
// Two things spoil a literal evaluation. A factor 0.001 held in binary is not
// exactly 0.001, so round(2.000 * 1000) * 0.001 * 100 lands just below 200 and
// is cut to 1.99. And a stored decimal such as 2.0195 is a hair below or above
// the half its decimal sits on, so rounding it depends on that hair. The rules
// below therefore count whole thousandths and hundredths, and take a value
// within the rounding noise of its inputs of a half for that half.
#pragma once

namespace tekra {

// Relative error of a decimal input once it is held as Real48 (half a unit
// in the last of its 40 mantissa bits) — the unit the noise bounds are made of.
inline constexpr long double kReal48RelativeError = 1.0L / 1099511627776.0L;  // 2^-40

// The whole number nearest to v, halves going to the even neighbour. A v that
// lies within `noise` of a half counts as lying on the half.
long double RoundHalfEven(long double v, long double noise);

// v rounded to whole thousandths (halves to even), counted in thousandths.
long double ThousandthsOf(long double v, long double noise);

// v rounded to thousandths and then cut toward zero to hundredths, counted in
// hundredths: 2.004 and 2.009 both give 200, 2.011 gives 201, -0.019 gives -1.
long double HundredthsOf(long double v, long double noise);

// v rounded to hundredths (halves to even), as a value: 0.125 gives 0.12.
long double RoundToHundredths(long double v);
// v rounded to thousandths (halves to even), as a value: 2/3 gives 0.667.
long double RoundToThousandths(long double v);

}  // namespace tekra
