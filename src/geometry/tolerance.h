// The one tolerance policy of the program. Every geometric decision is made
// here, relative to the sizes involved, never on an absolute threshold of an
// unnormalised product:
//
// - Angles. Two directions are parallel when they differ by less than 0.1°
//   (the sine of the angle between them below kAngleTolerance); a direction
//   is perpendicular to another, or parallel to a plane, likewise. Planes
//   meeting at less than 0.1° are parallel. A zero vector is parallel to
//   everything.
// - Distances. A point lies on a line or in a plane, and a circle is
//   touched, when the distance is at most kDistanceTolerance (0.01). Stored
//   points are rounded to hundredths, which moves a point by at most
//   0.005·√3 ≈ 0.0087: whatever the program stored as lying on an object is
//   therefore accepted as lying on it, and what lies more than 0.01 off it is
//   refused.
// - Points closer than kShortestDistance are one place: they give no
//   direction (a line through them is not determined).
//
// Degenerate input is refused by the callers with their Czech messages; the
// kernel never computes it into a result.
//
// Rounding: results are computed in extended precision from the records'
// values and rounded once, where a point is stored (coordinates to
// hundredths where the program keeps them so) — never an intermediate
// direction, foot or parameter.
#pragma once

#include "geometry/space.h"

namespace tekra {

// sin 0.1°.
inline constexpr long double kAngleTolerance = 0.0017453283658983088L;
inline constexpr long double kDistanceTolerance = 0.01L;
inline constexpr long double kShortestDistance = 0.005L;

// Whether a and b are parallel within kAngleTolerance (or one is zero).
bool Parallel(const Vec3& a, const Vec3& b);
// Whether the ground plans of a and b are parallel (or one of them is a
// point).
bool PlanParallelVec(const Vec3& a, const Vec3& b);
// Whether a and b are perpendicular within kAngleTolerance.
bool Perpendicular(const Vec3& a, const Vec3& b);
// Whether a direction d is parallel to a plane of normal n (or d or n is
// zero).
bool ParallelToNormal(const Vec3& d, const Vec3& n);
// Whether d has no ground plan worth the name: it is within 0.1° of the
// vertical (or zero).
bool PlanZeroVec(const Vec3& d);
// Whether d is horizontal within 0.1° (zero included).
bool HorizontalVec(const Vec3& d);
// Whether u and v span no plane (parallel within 0.1°, or one is zero).
bool SpanNoPlane(const Vec3& u, const Vec3& v);
// Whether a and b are one place.
bool SamePlace(const Vec3& a, const Vec3& b);

// Distance of p from the line through base with direction dir (from base
// when dir is zero).
long double DistanceToLine(const Vec3& p, const Vec3& base, const Vec3& dir);
// Distance of p from the plane through base with normal n.
long double DistanceToPlane(const Vec3& p, const Vec3& base, const Vec3& n);
// Whether a distance counts as none.
bool WithinTolerance(long double distance);

// The decimal rounding of stored values.
//
// Two things spoil a literal evaluation of "round to thousandths, then cut
// to hundredths". A factor 0.001 held in binary is not exactly 0.001, so
// round(2.000 * 1000) * 0.001 * 100 lands just below 200 and is cut to 1.99.
// And a stored decimal such as 2.0195 is a hair below or above the half its
// decimal sits on, so rounding it depends on that hair. The rules below
// therefore count whole thousandths and hundredths, and take a value within
// the rounding noise of its inputs of a half for that half.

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
