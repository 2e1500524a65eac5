// Seeded sweeps of the kernel over thousands of generated inputs. Every
// result is checked against a separate computation written here with a few
// lines of vector algebra of its own, so that a fault in the kernel's helpers
// cannot hide in the check.
//
// Ordinary inputs have two decimals in [-10, 10], as typed. The hard
// families move everything 1000 or 10000 out, make planes a tenth of a unit
// across, nearly vertical or nearly horizontal, turn traces nearly along an
// axis, put points on the trace and tilt lines and planes to within a few
// tenths of a degree of parallel. Planes and lines are built as the dialogs
// build them: a plane by three points (Base P1, U = P2 - P1, V = P3 - P1) or
// by its intercepts, a line through two points, every value held as Real48.
//
// The checks follow the tolerance policy (geometry/tolerance.h). Where the
// policy draws a line, cases close to it may go either way: angles between
// 0.09° and 0.11°, distances between 0.0095 and 0.0105.
//
// Each sweep prints one line: cases, wrong answers and refusals (the kernel
// gave nothing, or said "not on it"); a wrong answer also prints the first
// few failing inputs in full, with the seed and the case's number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "constructions/new_records.h"
#include "document/document.h"
#include "geometry/geometry_builders.h"
#include "geometry/intersections.h"
#include "geometry/traces.h"
#include "support/oracle_vectors.h"

namespace tekra {
namespace {

// ---------------------------------------------------------------------------
// The oracle: vectors and distances of its own, in long double.

using namespace test::oracle;

// The length of the ground plan: z is dropped, so a vertical direction has plan length 0. PlanSine
// divides by this, and the sweep that uses it sets planSine to 0 itself when either plan length is
// 0.
long double PlanLength(V a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}
long double Distance(V a, V b) {
  return Len(a - b);
}
long double PlanDistance(V a, V b) {
  return PlanLength(a - b);
}

// The records' forms come from the oracle; the kernel's own vectors too.
using test::oracle::Of;
// Lets the kernel's Vec3 results, such as the point PiercePoint returns, go through the same
// oracle arithmetic as the records' forms, component by component.
V Of(const Vec3& v) {
  return {v.x, v.y, v.z};
}

// Sine of the angle between two directions.
long double Sine(V a, V b) {
  // |a × b| = |a|·|b|·sin θ, so the ratio lies in [0, 1] whatever the order or sense of the two
  // directions. For (1,0,0) and (1,1,0) it is 1/√2, and for opposite directions it is 0, the same
  // as for equal ones.
  return Len(Cross(a, b)) / (Len(a) * Len(b));
}
// |cos| of the angle between two directions: the sine of the angle between
// a line along a and a plane of normal b.
long double AbsCosine(V a, V b) {
  // For a line along (1,0,1) against the normal (0,0,1) this gives 1/√2: the line rises 45° from
  // the plane. A line lying in the plane gives 0.
  return std::fabs(Dot(a, b)) / (Len(a) * Len(b));
}
// Sine of the angle between the ground plans of two directions.
long double PlanSine(V a, V b) {
  // This is the two-dimensional cross product over the plan lengths. It is undefined when either
  // direction is vertical, because a plan length is then 0.
  return std::fabs(a.x * b.y - a.y * b.x) / (PlanLength(a) * PlanLength(b));
}

// Distance of p from the line through base along dir: the part of p - base
// across dir.
long double OffLine(V p, V base, V dir) {
  // Removing the component along the unit direction leaves the perpendicular part. For p − base =
  // (3,4,0) and dir along x, (0,4,0) remains, a distance of 4.
  const V w = p - base, u = Unit(dir);
  return Len(w - Dot(w, u) * u);
}
long double PlanOffLine(V p, V base, V dir) {
  // All three are projected onto z = 0 first, so this is a distance in the ground plan. The
  // callers that need a meaningful answer pass directions whose ground plan is not zero, for
  // example after testing planSine > kSinAbove.
  return OffLine(Plan(p), Plan(base), Plan(dir));
}

// A plane read from its record: a point of it and its normal.
struct Flat {
  // The normal is not a unit vector. Its length is that of U × V, so every use divides by
  // Len(normal).
  V base, normal;
};
Flat FlatOf(const TPlaneRec& E) {
  // The normal is U × V of the record as stored, so a plane the dialog built from rounded points
  // is judged as rounded. For intercepts 2, 3, 6 this is U = (2,0,−6), V = (0,3,−6) and U × V =
  // (18,12,6).
  return {Of(E.Base), Cross(Of(E.U), Of(E.V))};
}
long double Off(const Flat& E, V p) {
  // |n·(p − base)| / |n| is the distance from the plane. With normal (18,12,6) and base (0,0,6),
  // the origin gives 36/√504 ≈ 1.604.
  return std::fabs(Dot(p - E.base, E.normal)) / Len(E.normal);
}
// Sine of the angle between the plane and the projection plane.
long double Rise(const Flat& E) {
  // The normal tilts from the vertical by the same angle as the plane tilts from the horizontal,
  // so plan over length is the sine of the slope. A level plane gives 0 and a vertical one gives
  // 1. For (18,12,6) it is √468/√504 ≈ 0.964, about 74.5°.
  return PlanLength(E.normal) / Len(E.normal);
}

// What the policy allows the kernel to answer.
enum class Answer { kNone, kSome, kEither };

constexpr long double kPi = 3.141592653589793238462643383279502884L;
long double SinDegrees(long double degrees) {
  return std::sin(degrees * kPi / 180);
}
// The min clamps ratios that rounding pushes slightly above 1; std::asin would return NaN for
// those. The result is used only to print angles in messages.
long double DegreesOf(long double sine) {
  return std::asin(std::min(1.0L, sine)) * 180 / kPi;
}
// sin 0.09° ≈ 0.0015708, sin 0.1° ≈ 0.0017453 and sin 0.11° ≈ 0.0019199. Sines between the first
// and the third fall in the band where either answer is taken.
const long double kSinBelow = SinDegrees(0.09L);
const long double kSinPolicy = SinDegrees(0.1L);
const long double kSinAbove = SinDegrees(0.11L);

// For objects that give nothing when parallel; sine is that of the angle
// between them.
Answer ByAngle(long double sine) {
  // A sine of 0.001 (about 0.057°) must give nothing, 0.0017 may go either way, and 0.01 (about
  // 0.57°) must give a result.
  if (sine < kSinBelow) return Answer::kNone;
  if (sine > kSinAbove) return Answer::kSome;
  return Answer::kEither;
}

// For objects that give nothing when they miss each other; miss is how far
// apart they are (negative when they cross).
Answer ByMiss(long double miss) {
  // The sense is the reverse of ByAngle: a small value is a hit. A miss of −0.5 (crossing) must be
  // found, 0.01 may go either way, and 0.02 must be refused.
  if (miss < 0.0095L) return Answer::kSome;
  if (miss > 0.0105L) return Answer::kNone;
  return Answer::kEither;
}

// The distance the policy allows between a kernel result and the oracle's value.
constexpr long double kDistance = 0.01L;
// How far rounding to hundredths moves a point in space (0.005·√3) and in
// the ground plan (0.005·√2), with room for the Real48 noise.
constexpr long double kRounding = 0.00867L;
constexpr long double kPlanRounding = 0.00708L;

// Whether a stored coordinate is a whole number of hundredths.
bool OnHundredths(long double v) {
  // Scaled by 100, the value must be a whole number. The allowed error grows with |k|: 12.34 gives
  // k ≈ 1234 and may deviate by about 0.0012 of a hundredth.
  const long double k = v * 100;
  return std::fabs(k - std::nearbyint(k)) <= 1e-6L * std::max(1.0L, std::fabs(k));
}

// ---------------------------------------------------------------------------
// Printing the inputs of a failing case.

// The shortest decimal that reads back as the same value (for a stored
// value: the same Real48), so that typed inputs print as typed.
std::string Num(long double v) {
  char text[64];
  // Infinite, NaN and very large values skip the search and print with 21 significant digits.
  if (!std::isfinite(v) || std::fabs(v) > 1e30L) {
    std::snprintf(text, sizeof text, "%.21Lg", v);
    return text;
  }
  // stored is true when v survives a round trip through Real48 unchanged. Such a value only needs
  // digits that come back as the same Real48; any other value must read back as the same long
  // double.
  const bool stored = Real48(v).Value() == v;
  // Tries 1 to 21 significant digits and stops at the first that reads back, so a stored 2.76
  // prints as "2.76" rather than as a long binary expansion. If none matches, the 21-digit text is
  // kept.
  for (int digits = 1; digits <= 21; ++digits) {
    std::snprintf(text, sizeof text, "%.*Lg", digits, v);
    const long double back = std::strtold(text, nullptr);
    if (stored ? Real48(back) == Real48(v) : back == v) break;
  }
  return text;
}

// Shows each coordinate with Num, so typed inputs appear as typed and a failing case can be
// retyped from the message.
std::string Show(V p) {
  return "(" + Num(p.x) + ", " + Num(p.y) + ", " + Num(p.z) + ")";
}
std::string Show(const TPointRec& p) {
  return Show(Of(p));
}
// Shows the record's Base and Dir, not the two typed points; Show(LineInput) gives those.
std::string Show(const TLineRec& L) {
  return "line Base " + Show(Of(L.Base)) + " Dir " + Show(Of(L.Dir));
}
// Only the centre's X and Y and the radius R1 are shown, since the circle sweeps work in the
// ground plan.
std::string Show(const TCircleRec& K) {
  return "circle centre (" + Num(K.Centre.X) + ", " + Num(K.Centre.Y) + ") r " + Num(K.R1);
}

// Streams every part in order through a fold expression. Six significant digits keep measured
// distances short in messages; exact inputs go through Num instead.
template <typename... Parts>
std::string Str(const Parts&... parts) {
  std::ostringstream s;
  s.precision(6);
  (s << ... << parts);
  return s.str();
}

// The wrong answers of one case.
class Problems {
 public:
  template <typename Message>
  void Check(bool ok, Message&& message) {
    // The message is a callable, run only when the check fails, so passing cases build no strings.
    // The failures of one case accumulate, separated by "; ".
    if (!ok) text_ += message() + "; ";
  }
  const std::string& text() const { return text_; }
  // What the policy allows; a case close to the threshold is counted.
  void Allow(Answer allowed) { nearThreshold_ = allowed == Answer::kEither; }
  // Read by Tally::Case to count the case near the threshold, whether it passed or not.
  bool nearThreshold() const { return nearThreshold_; }

 private:
  // Stays empty while every check passes; Tally::Case treats a non-empty text as a wrong answer.
  std::string text_;
  // Set by Allow. Each call overwrites it, so the last Allow of a case decides.
  bool nearThreshold_ = false;
};

// What the sweep of one operation found.
class Tally {
 public:
  // The threshold text is only printed in the table line. The seed is printed with each example,
  // which together with the case number and family identifies where in the generator's stream the
  // case came from.
  Tally(std::string operation, std::string threshold, std::uint64_t seed)
      : operation_(std::move(operation)), threshold_(std::move(threshold)), seed_(seed) {}

  // inputs is a callable, so the full text of the inputs is built only for the cases kept as
  // examples.
  void Case(const std::string& family, int index, bool refused, const Problems& problems,
            const std::function<std::string()>& inputs) {
    // Refusals and near-threshold cases are counted whether or not the case is wrong. A refusal
    // the policy allows is therefore not a wrong answer.
    ++cases_;
    if (refused) ++refused_;
    if (problems.nearThreshold()) ++nearThreshold_;
    if (problems.text().empty()) return;
    ++wrong_;
    // The first wrong case of each family, and a few more.
    if (++wrongByFamily_[family] == 1 || wrong_ <= 3) {
      // An example is kept when it is the first wrong case of its family, or when it is among the
      // first three wrong cases overall.
      examples_ += Str("\n  seed ", seed_, " case ", index, " [", family, "]: ", inputs(), "\n    ",
                       problems.text());
    }
  }

  // Prints the table line and fails the test on wrong answers.
  void Finish() {
    // The map keeps families in name order, so the per-family lines print in the same order on
    // every run.
    std::cout << "[ sweep    ] " << operation_ << " | cases " << cases_ << " | wrong " << wrong_
              << " | refused " << refused_ << " | near the threshold " << nearThreshold_ << " | "
              << threshold_ << "\n";
    for (const auto& [family, count] : wrongByFamily_) {
      std::cout << "[ sweep    ]   wrong in " << family << ": " << count << "\n";
    }
    ::testing::Test::RecordProperty("cases", cases_);
    ::testing::Test::RecordProperty("wrong", wrong_);
    ::testing::Test::RecordProperty("refused", refused_);
    // One wrong case fails the test and lists the kept examples; refusals and near-threshold cases
    // never fail it.
    EXPECT_EQ(wrong_, 0) << operation_ << ":" << examples_;
  }

 private:
  std::string operation_, threshold_;
  std::uint64_t seed_;
  int cases_ = 0, wrong_ = 0, refused_ = 0, nearThreshold_ = 0;
  // Counts wrong cases per family; a count reaching 1 is what keeps a family's first example.
  std::map<std::string, int> wrongByFamily_;
  std::string examples_;
};

// ---------------------------------------------------------------------------
// Generated inputs.

long double Hundredths(long double v) {
  // Rounds to two decimals as a typed value: 3.14159 becomes 3.14. std::nearbyint follows the
  // current rounding mode, which is round to nearest by default.
  return std::nearbyint(v * 100) / 100;
}
// Rounds each coordinate separately, so a point moves by at most 0.005 along each axis.
V Stored(V p) {
  return {Hundredths(p.x), Hundredths(p.y), Hundredths(p.z)};
}
// Goes through test::Pt, so the point is held as the document record holds it.
TPointRec Rec(V p) {
  return test::Pt(p.x, p.y, p.z);
}
// b - a as the records keep it: each component the Real48 of the difference
// of the Real48 coordinates.
TVector3 Between(V a, V b) {
  // Each coordinate is turned into Real48 before subtracting, and the difference is turned into
  // Real48 again. A direction therefore carries the same rounding as one the dialog computes from
  // two stored points.
  const auto diff = [](long double from, long double to) {
    return Real48(Real48(to).Value() - Real48(from).Value());
  };
  return {diff(a.x, b.x), diff(a.y, b.y), diff(a.z, b.z)};
}

struct LineInput {
  // The two points as typed; LineOf takes p1 as Base and p2 − p1 as Dir.
  V p1, p2;
};
// The line record as the dialog fills it from the two points.
TLineRec LineOf(const LineInput& in) {
  return test::Line(Rec(in.p1), Between(in.p1, in.p2));
}
std::string Show(const LineInput& in) {
  return "line through " + Show(in.p1) + " and " + Show(in.p2);
}

struct PlaneInput {
  // Selects which of the two sets of fields Build reads; the other set is ignored.
  bool byIntercepts = false;
  V p1, p2, p3;                     // three points
  long double X = 0, Y = 0, Z = 0;  // or the intercepts
};
std::string Show(const PlaneInput& in) {
  if (in.byIntercepts)
    return "plane by intercepts " + Num(in.X) + ", " + Num(in.Y) + ", " + Num(in.Z);
  return "plane through " + Show(in.p1) + ", " + Show(in.p2) + ", " + Show(in.p3);
}

// The plane record as the dialogs fill it; no trace line yet.
void Build(const PlaneInput& in, TPlaneRec& E) {
  // The trace line registered for this plane is expected to be named "p&E" in the PlaneTraceLine
  // sweep.
  E.Name = "&E";
  if (in.byIntercepts) {
    // Intercepts X, Y and Z put the plane through (X,0,0), (0,Y,0) and (0,0,Z): base (0,0,Z) plus
    // U reaches the first point and plus V the second. For 2, 3 and 6 this gives U = (2,0,−6) and
    // V = (0,3,−6).
    E.Base = Rec({0, 0, in.Z});
    E.U = test::Vec(in.X, 0, -in.Z);
    E.V = test::Vec(0, in.Y, -in.Z);
  } else {
    E.Base = Rec(in.p1);
    E.U = Between(in.p1, in.p2);
    E.V = Between(in.p1, in.p3);
  }
  // The sweeps reuse E1 and E2. Resetting Trace and naming it "+", which the checks read as "no
  // trace line", keeps a trace from an earlier case out of the next one.
  E.Trace = TLineRec{};
  E.Trace.Name = "+";
}

enum class PlaneKind {
  kThreePoints,
  kTenthAcross,
  kNearlyVertical,
  kAboutOneDegree,
  kNearlyHorizontal,
  kHorizontal,
  kTraceAlongX,
  kTraceAlongY,
  kTwoPointsOnTrace,
  kIntercepts,
  kInterceptsSteep,
  kInterceptsFlat,
};

// Describes one plane family: a label for the table, the kind that PlaneOnce switches on, and an
// offset added through Point.
struct PlaneFamily {
  const char* name;
  PlaneKind kind;
  // Moves the points of the three-point families out from the origin; the intercept families
  // ignore it.
  long double offset;
};

// Every plane sweep loops over all 17 entries, so an entry added here takes part in each of them.
const PlaneFamily kPlaneFamilies[] = {
    {"plane by three points", PlaneKind::kThreePoints, 0},
    {"plane by three points +1000", PlaneKind::kThreePoints, 1000},
    {"plane by three points +10000", PlaneKind::kThreePoints, 10000},
    {"plane a tenth across", PlaneKind::kTenthAcross, 0},
    {"plane a tenth across +10000", PlaneKind::kTenthAcross, 10000},
    {"plane at 88-90°", PlaneKind::kNearlyVertical, 0},
    {"plane at 88-90° +1000", PlaneKind::kNearlyVertical, 1000},
    {"plane at 0.5-2°", PlaneKind::kAboutOneDegree, 0},
    {"plane at 0.5-2° +10000", PlaneKind::kAboutOneDegree, 10000},
    {"plane at 0-0.3°", PlaneKind::kNearlyHorizontal, 0},
    {"horizontal plane", PlaneKind::kHorizontal, 0},
    {"plane with trace nearly along x", PlaneKind::kTraceAlongX, 0},
    {"plane with trace nearly along y", PlaneKind::kTraceAlongY, 0},
    {"plane with two points on the trace", PlaneKind::kTwoPointsOnTrace, 0},
    {"plane by intercepts", PlaneKind::kIntercepts, 0},
    {"steep plane by intercepts", PlaneKind::kInterceptsSteep, 0},
    {"flat plane by intercepts", PlaneKind::kInterceptsFlat, 0},
};

enum class LineKind {
  kTwoPoints,
  kSteep,           // the ground plan a few hundredths, nearly or quite vertical
  kNearlyParallel,  // within 0.3° of parallel to the given plane
  kBaseInPlane,     // P1 in the given plane (for the projection plane: z = 0)
  kShort,           // P2 within 0.05 of P1 in each coordinate
};

// Describes one line family: a label for the table, the kind that Generator::Line switches on, and
// the offset given to Point. kBaseInPlane ignores the offset and starts from the plane's base
// instead.
struct LineFamily {
  const char* name;
  LineKind kind;
  long double offset;
};

// Where a point is put relative to a plane.
enum class Placing {
  kInPlane,      // a point of the plane, rounded to hundredths
  kByElevation,  // x, y typed, z computed from the plane and rounded
  kOnTrace,      // a point of the trace line, rounded (z = 0)
  kNear,         // up to 0.03 off, rounded: the cases around the tolerance
  kOff,          // 0.02 to 1 off, rounded
  kOffExact,     // 0.011 to 0.05 off, not rounded
  kInsideExact,  // up to 0.0095 off, not rounded
};

// Every draw comes from one mt19937_64 seeded per sweep. A sweep's inputs therefore depend only on
// its seed and the order of the calls, and a draw added anywhere shifts every later case.
struct Generator {
  explicit Generator(std::uint64_t seed) : rng(seed) {}
  // The engine is public; PairDirections and Through draw from it directly.
  std::mt19937_64 rng;

  // A new distribution is made for each call; only the engine keeps state between draws.
  long double Uniform(long double lo, long double hi) {
    return std::uniform_real_distribution<long double>(lo, hi)(rng);
  }
  // A value as typed: two decimals in [lo, hi].
  long double Typed(long double lo, long double hi) { return Hundredths(Uniform(lo, hi)); }
  // Uses the lowest bit of one draw.
  long double Sign() { return (rng() & 1) ? 1 : -1; }
  // A typed value of magnitude in [lo, hi], either sign.
  long double TypedMagnitude(long double lo, long double hi) { return Sign() * Typed(lo, hi); }
  // True for about one draw in n; OneIn(4) is true about a quarter of the time.
  bool OneIn(int n) { return rng() % n == 0; }

  // Each coordinate is typed in [−10, 10] and then moved by the offset. An offset of 1000 thus
  // gives points between 990 and 1010.
  V Point(long double offset) {
    return {offset + Typed(-10, 10), offset + Typed(-10, 10), offset + Typed(-10, 10)};
  }
  // Three independent normal components give a direction spread evenly over the sphere. Draws of
  // nearly zero length are repeated before normalising.
  V Direction() {
    std::normal_distribution<long double> normal;
    V d;
    do d = {normal(rng), normal(rng), normal(rng)};
    while (Len(d) < 1e-3L);
    return Unit(d);
  }
  // A unit direction across u.
  V Across(V u) {
    // Removes the n component of a random direction, which leaves a vector across n. Draws that
    // lie nearly along n leave less than 0.1 and are drawn again, so the normalised result is not
    // mostly noise.
    const V n = Unit(u);
    V w;
    do {
      const V r = Direction();
      w = r - Dot(r, n) * n;
    } while (Len(w) < 0.1L);
    return Unit(w);
  }

  // A plane through P1 whose trace runs at traceDeg to the x axis and that
  // rises at slopeDeg; P2 and P3 between `from` and `to` from P1.
  PlaneInput Sloped(V p1, long double slopeDeg, long double traceDeg, long double from,
                    long double to) {
    // along is the trace direction in z = 0. fall is square to it: its ground plan runs along
    // (−sin b, cos b) and it rises at angle a, so slope 90° makes it (0,0,1). P2 goes along the
    // trace and P3 along the fall line, each a signed random distance in [from, to], then rounded.
    const long double a = slopeDeg * kPi / 180, b = traceDeg * kPi / 180;
    const V along{std::cos(b), std::sin(b), 0};
    const V fall{-std::sin(b) * std::cos(a), std::cos(b) * std::cos(a), std::sin(a)};
    PlaneInput in;
    in.p1 = p1;
    in.p2 = Stored(p1 + Sign() * Uniform(from, to) * along);
    in.p3 = Stored(p1 + Sign() * Uniform(from, to) * fall);
    return in;
  }

  // Draws one plane of the family. The three-point kinds use o through Point; the intercept kinds
  // ignore it.
  PlaneInput PlaneOnce(const PlaneFamily& f) {
    const long double o = f.offset;
    PlaneInput in;
    switch (f.kind) {
      case PlaneKind::kThreePoints:
        in.p1 = Point(o), in.p2 = Point(o), in.p3 = Point(o);
        return in;
      case PlaneKind::kTenthAcross: {
        in.p1 = Point(o);
        // Keeps P2 and P3 within 0.05 of P1 in each coordinate. Many of these draws are flat or
        // nearly flat, and Plane draws them again.
        const auto near = [&] {
          return in.p1 + V{Typed(-0.05L, 0.05L), Typed(-0.05L, 0.05L), Typed(-0.05L, 0.05L)};
        };
        in.p2 = Stored(near()), in.p3 = Stored(near());
        return in;
      }
      case PlaneKind::kNearlyVertical:
        // Rises at 88° to 90° with the trace in any direction, with arms of 8 to 20.
        return Sloped(Point(o), Uniform(88, 90), Uniform(0, 360), 8, 20);
      case PlaneKind::kAboutOneDegree:
        return Sloped(Point(o), Uniform(0.5L, 2), Uniform(0, 360), 8, 20);
      case PlaneKind::kNearlyHorizontal:
        // Longer arms of 15 to 30: a rounding error of 0.005 on such an arm changes a slope by
        // only about 0.01° to 0.02°, which is small beside the 0.1° policy line.
        return Sloped(Point(o), Uniform(0, 0.3L), Uniform(0, 360), 15, 30);
      case PlaneKind::kHorizontal:
        // With slope 0, fall has no z part, so P2 and P3 keep P1's typed z: the three stored
        // points lie exactly level.
        return Sloped(Point(o), 0, Uniform(0, 360), 8, 20);
      case PlaneKind::kTraceAlongX:
        // Puts the trace within 0.3° of the x axis, running either way along it; the 180° is added
        // half the time.
        return Sloped(Point(o), Uniform(5, 85), Uniform(-0.3L, 0.3L) + (OneIn(2) ? 180 : 0), 8, 20);
      case PlaneKind::kTraceAlongY:
        return Sloped(Point(o), Uniform(5, 85), Uniform(89.7L, 90.3L), 8, 20);
      // With P1 at z = 0 and along having no z part, P2 also lies at z = 0, so two of the three
      // points are on the trace.
      case PlaneKind::kTwoPointsOnTrace: {
        V p1 = Point(o);
        p1.z = 0;
        return Sloped(p1, Uniform(5, 85), Uniform(0, 360), 8, 20);
      }
      case PlaneKind::kIntercepts:
        in.byIntercepts = true;
        // Each intercept is typed in [0.1, 10] with either sign, so none is zero.
        in.X = TypedMagnitude(0.1L, 10), in.Y = TypedMagnitude(0.1L, 10);
        in.Z = TypedMagnitude(0.1L, 10);
        return in;
      case PlaneKind::kInterceptsSteep:
        in.byIntercepts = true;
        // Small X and Y with a large Z give a steep plane; the next family does the reverse and
        // gives a flat one.
        in.X = TypedMagnitude(0.1L, 1), in.Y = TypedMagnitude(0.1L, 1);
        in.Z = TypedMagnitude(20, 100);
        return in;
      case PlaneKind::kInterceptsFlat:
        in.byIntercepts = true;
        in.X = TypedMagnitude(5, 10), in.Y = TypedMagnitude(5, 10);
        in.Z = TypedMagnitude(0.01L, 0.2L);
        return in;
    }
    return in;
  }

  // A plane of the family whose directions clearly span a plane (the plane
  // dialog refuses the others).
  PlaneInput Plane(const PlaneFamily& f) {
    // Retries until both sides are at least 0.01 long and their sine is at least 0.01 (about
    // 0.57°). Intercept planes are taken at once: with X, Y and Z all non-zero, U × V = (YZ, XZ,
    // XY) is never zero.
    for (;;) {
      const PlaneInput in = PlaneOnce(f);
      if (in.byIntercepts) return in;
      const V u = in.p2 - in.p1, v = in.p3 - in.p1;
      if (Len(u) >= 0.01L && Len(v) >= 0.01L && Sine(u, v) >= 0.01L) return in;
    }
  }

  // A line of the given kind, with P1 near the offset; E is the plane the
  // kinds kNearlyParallel and kBaseInPlane refer to.
  LineInput Line(LineKind kind, long double offset, const Flat& E) {
    LineInput in;
    // Retries the chosen kind until the two points are at least 0.01 apart. A typed difference of
    // zero in every coordinate would otherwise give a zero direction.
    for (;;) {
      switch (kind) {
        case LineKind::kTwoPoints:
          in.p1 = Point(offset), in.p2 = Point(offset);
          break;
        case LineKind::kSteep:
          in.p1 = Point(offset);
          // The ground plan moves at most 0.03 in each axis and may be exactly zero, which gives a
          // vertical line; z changes by 5 to 20.
          in.p2 = in.p1 + V{Typed(-0.03L, 0.03L), Typed(-0.03L, 0.03L), TypedMagnitude(5, 20)};
          break;
        case LineKind::kNearlyParallel: {
          // w lies in the plane, and the direction leans from it toward n by phi, at most 0.3°. P1
          // is typed, but rounding P2 on an arm of at least 10 can change that angle by up to
          // about 0.05°.
          const V n = Unit(E.normal), w = Across(n);
          const long double phi = Uniform(-0.3L, 0.3L) * kPi / 180;
          in.p1 = Point(offset);
          in.p2 = Stored(in.p1 + Uniform(10, 40) * (std::cos(phi) * w + std::sin(phi) * n));
          break;
        }
        case LineKind::kBaseInPlane: {
          // e1 and e2 are unit directions spanning the plane. P1 is a point of the plane within
          // ±10 along each, rounded, so it may lie up to 0.005·√3 off the plane.
          const V n = Unit(E.normal), e1 = Across(n), e2 = Cross(n, e1);
          in.p1 = Stored(E.base + Uniform(-10, 10) * e1 + Uniform(-10, 10) * e2);
          in.p2 = Stored(in.p1 + Uniform(1, 15) * Direction());
          break;
        }
        case LineKind::kShort:
          in.p1 = Point(offset);
          in.p2 = in.p1 + V{Typed(-0.05L, 0.05L), Typed(-0.05L, 0.05L), Typed(-0.05L, 0.05L)};
          break;
      }
      if (Distance(in.p1, in.p2) >= 0.01L) return in;
    }
  }

  // A point placed relative to the plane E (with its trace line when it has
  // one), within 10 units of its base.
  V PlaceIn(const Flat& E, Placing placing) {
    // q is a point of the plane within ±10 of the base along each of two unit directions that span
    // it; every placing starts from q.
    const V n = Unit(E.normal), e1 = Across(n), e2 = Cross(n, e1);
    const V q = E.base + Uniform(-10, 10) * e1 + Uniform(-10, 10) * e2;
    switch (placing) {
      case Placing::kInPlane:
        return Stored(q);
      case Placing::kByElevation:
        // Solves n·(p − base) = 0 for z. With n = (0,0.6,0.8), base (0,0,3), x = 0 and y = 4, z =
        // 3 − 0.6·4/0.8 = 0. Planes steeper than about 87° (|n.z| < 0.05) fall back to a rounded
        // point of the plane.
        if (std::fabs(n.z) >= 0.05L) {
          const long double x = Hundredths(q.x), y = Hundredths(q.y);
          const long double z = E.base.z - (n.x * (x - E.base.x) + n.y * (y - E.base.y)) / n.z;
          return {x, y, Hundredths(z)};
        }
        return Stored(q);
      case Placing::kOnTrace:
        // Only planes with a trace are handled this way; level ones fall back to a point of the
        // plane. λ solves n·(foot − base) = 0 with foot.z = 0. For n = (0,0.6,0.8) and base
        // (0,0,3), λ = 2.4/0.36 ≈ 6.67 and the foot is (0,4,0).
        if (PlanLength(n) >= 0.01L) {
          // The point of the trace nearest to the base's ground plan, moved
          // along the trace.
          const long double lambda = n.z * E.base.z / (n.x * n.x + n.y * n.y);
          const V foot{E.base.x + lambda * n.x, E.base.y + lambda * n.y, 0};
          // (n.y, −n.x, 0) is square to the normal, so moving along it keeps both z = 0 and n·(p −
          // base) unchanged.
          const V along = Unit(V{n.y, -n.x, 0});
          return Stored(foot + Uniform(-10, 10) * along);
        }
        return Stored(q);
      case Placing::kNear:
        // The drawn distance of up to 0.03 is changed by the rounding, so the sweeps measure the
        // stored point with Off rather than trust the draw.
        return Stored(q + Uniform(-0.03L, 0.03L) * n);
      case Placing::kOff:
        return Stored(q + Sign() * Uniform(0.02L, 1) * n);
      case Placing::kOffExact:
        // The point is not rounded, so its distance is the drawn 0.011 to 0.05. That lies past the
        // 0.0105 edge, in the band where the kernel must refuse.
        return q + Sign() * Uniform(0.011L, 0.05L) * n;
      case Placing::kInsideExact:
        // The point is not rounded, so its distance is at most the drawn 0.0095: at the edge of
        // the band where the kernel must accept, never beyond it.
        return q + Uniform(-0.0095L, 0.0095L) * n;
    }
    return q;
  }

  // Only the centre's x and y reach the circle record; its z is dropped.
  TCircleRec Circle(V centre, long double r) { return test::Circle(centre.x, centre.y, r); }
};

// Each sweep seeds its generator with kSeed plus its own number, so every sweep draws a fixed
// stream of its own.
constexpr std::uint64_t kSeed = 0x7e4a41;

class Sweep : public ::testing::Test {
 protected:
  // A new document for each test, so no sweep sees trace lines left by another.
  std::unique_ptr<Document> doc = NewDocument();
  // Plane records are large; the sweeps reuse these.
  std::unique_ptr<TPlaneRec> E1 = std::make_unique<TPlaneRec>();
  // Two records reused case after case; Build overwrites every field the sweeps read.
  std::unique_ptr<TPlaneRec> E2 = std::make_unique<TPlaneRec>();

  // Builds E from the input and registers its trace line as the plane
  // dialog does; the trace tables are emptied again so that the sweep never
  // fills them.
  void MakePlane(const PlaneInput& in, TPlaneRec& E) {
    Build(in, E);
    RegisterTraceLine(*doc, E);
    // The tables are cleared after the plane has been registered, so each case starts from empty
    // tables however many planes earlier cases registered.
    ClearTables(*doc);
  }
};

// ---------------------------------------------------------------------------
// Where a line pierces a plane.

// Checks PiercePoint and LineTracePoint of L with E against the oracle's
// point; returns whether the kernel refused.
bool CheckPierce(const TLineRec& L, const TPlaneRec& E, bool projectionPlane, Problems& problems) {
  const Flat flat = FlatOf(E);
  const V base = Of(L.Base), dir = Of(L.Dir);
  // The oracle's sine of the angle between the line and the plane: 0 for a line lying in or along
  // the plane, 1 for a line square to it.
  const long double sine = AbsCosine(dir, flat.normal);
  const Answer expected = ByAngle(sine);
  problems.Allow(expected);
  // PiercePoint gives the exact point and LineTracePoint the point as a stored record, which the
  // checks below expect on hundredths. The two must agree on whether there is a point at all.
  const auto exact = PiercePoint(L, E);
  const auto stored = LineTracePoint(L, E);
  problems.Check(exact.has_value() == stored.has_value(),
                 [&] { return std::string("PiercePoint and LineTracePoint disagree"); });
  // A refusal returns true even when the policy says it is wrong, so the tally counts the case
  // both as refused and as wrong.
  if (!exact) {
    problems.Check(expected != Answer::kSome,
                   [&] { return Str("refused a line ", DegreesOf(sine), "° off parallel"); });
    return true;
  }
  problems.Check(expected != Answer::kNone, [&] {
    return Str("found a point for a line ", DegreesOf(sine), "° off parallel");
  });
  // The point base + t·dir that satisfies the plane's equation.
  const long double t = Dot(flat.normal, flat.base - base) / Dot(flat.normal, dir);
  const V truth = base + t * dir;
  const V p = Of(*exact);
  problems.Check(OffLine(p, base, dir) <= kDistance, [&] {
    return Str("PiercePoint ", Show(p), " off the line by ", OffLine(p, base, dir));
  });
  problems.Check(Off(flat, p) <= kDistance,
                 [&] { return Str("PiercePoint ", Show(p), " off the plane by ", Off(flat, p)); });
  problems.Check(Distance(p, truth) <= kDistance, [&] {
    return Str("PiercePoint ", Show(p), " is ", Distance(p, truth), " from ", Show(truth));
  });
  // A stored point missing beside an exact one has already been reported as a disagreement;
  // nothing more can be compared.
  if (!stored) return false;
  const V q = Of(*stored);
  // The rounded record may sit up to kRounding further off the line and the plane, but it must
  // still lie within 0.01 of the true point.
  problems.Check(OffLine(q, base, dir) <= kDistance + kRounding, [&] {
    return Str("LineTracePoint ", Show(q), " off the line by ", OffLine(q, base, dir));
  });
  problems.Check(Off(flat, q) <= kDistance + kRounding, [&] {
    return Str("LineTracePoint ", Show(q), " off the plane by ", Off(flat, q));
  });
  problems.Check(Distance(q, truth) <= kDistance, [&] {
    return Str("LineTracePoint ", Show(q), " is ", Distance(q, truth), " from ", Show(truth));
  });
  problems.Check(OnHundredths(q.x) && OnHundredths(q.y) && OnHundredths(q.z),
                 [&] { return Str("LineTracePoint ", Show(q), " not on hundredths"); });
  if (projectionPlane) {
    // An exact 0, not merely a small value: the trace point of the projection plane is stored with
    // z equal to zero.
    problems.Check(q.z == 0, [&] { return Str("trace point ", Show(q), " not at z = 0"); });
    // A line whose base is on the projection plane has its base as trace.
    if (L.Base.Z.Value() == 0) {
      // Compares the Real48 coordinates exactly, so the base must come back unchanged, not
      // recomputed.
      problems.Check(stored->X == L.Base.X && stored->Y == L.Base.Y,
                     [&] { return Str("trace point ", Show(q), " is not the base"); });
    }
  }
  return false;
}

// Printed in the table line only; the checks use ByAngle, kDistance and kRounding themselves.
const char* const kPierceThreshold =
    "none when the line is within 0.1° of parallel (0.09°-0.11° either way); the point within "
    "0.01 of line, plane and the exact point (rounded record 0.01 + 0.0087 of line and plane)";

TEST_F(Sweep, LineTracePointOnTheProjectionPlane) {
  // Against the projection plane, kNearlyParallel gives nearly horizontal lines and kBaseInPlane
  // puts P1 on z = 0.
  const LineFamily families[] = {
      {"line through two points", LineKind::kTwoPoints, 0},
      {"line through two points +1000", LineKind::kTwoPoints, 1000},
      {"line through two points +10000", LineKind::kTwoPoints, 10000},
      {"steep line", LineKind::kSteep, 0},
      {"line within 0.3° of horizontal", LineKind::kNearlyParallel, 0},
      {"line within 0.3° of horizontal +10000", LineKind::kNearlyParallel, 10000},
      {"line with base on the trace", LineKind::kBaseInPlane, 0},
      {"short line", LineKind::kShort, 0},
  };
  Generator gen(kSeed + 1);
  Tally tally("LineTracePoint / PiercePoint, projection plane", kPierceThreshold, kSeed + 1);
  const TPlaneRec& E = doc->ProjectionPlane;
  for (const LineFamily& family : families) {
    // 8 families of 500 lines each: 4000 cases.
    for (int i = 0; i < 500; ++i) {
      const LineInput in = gen.Line(family.kind, family.offset, FlatOf(E));
      Problems problems;
      const bool refused = CheckPierce(LineOf(in), E, true, problems);
      tally.Case(family.name, i, refused, problems, [&] { return Show(in); });
    }
  }
  tally.Finish();
}

TEST_F(Sweep, PiercePointOfADocumentPlane) {
  const LineFamily families[] = {
      {"line through two points", LineKind::kTwoPoints, 0},
      {"steep line", LineKind::kSteep, 0},
      {"line within 0.3° of parallel", LineKind::kNearlyParallel, 0},
      {"line with base in the plane", LineKind::kBaseInPlane, 0},
      {"short line", LineKind::kShort, 0},
  };
  Generator gen(kSeed + 2);
  Tally tally("PiercePoint / LineTracePoint, document plane", kPierceThreshold, kSeed + 2);
  // 17 plane families, 5 line families and 50 cases each give 4250 cases, each with a new plane.
  for (const PlaneFamily& plane : kPlaneFamilies) {
    for (const LineFamily& line : families) {
      for (int i = 0; i < 50; ++i) {
        const PlaneInput pin = gen.Plane(plane);
        MakePlane(pin, *E1);
        // Lines near the plane's points: offset with them.
        const LineInput lin = gen.Line(line.kind, plane.offset, FlatOf(*E1));
        Problems problems;
        const bool refused = CheckPierce(LineOf(lin), *E1, false, problems);
        tally.Case(std::string(plane.name) + ", " + line.name, i, refused, problems,
                   [&] { return Show(pin) + ", " + Show(lin); });
      }
    }
  }
  tally.Finish();
}

// ---------------------------------------------------------------------------
// Where planes meet.

// Calls each with the base of L and the points 10 units either way of it.
template <typename Each>
void AlongLine(const TLineRec& L, Each&& each) {
  // Dir is made a unit vector, so the three points lie 10 apart whatever Dir's length.
  const V base = Of(L.Base), u = Unit(Of(L.Dir));
  for (const long double s : {-10.0L, 0.0L, 10.0L}) each(base + s * u);
}

// Calls Build and RegisterTraceLine directly instead of MakePlane, because the returned line is
// read before the tables are cleared at the end of the case.
TEST_F(Sweep, PlaneTraceLine) {
  Generator gen(kSeed + 3);
  Tally tally("PlaneTraceLine via RegisterTraceLine",
              "none when the plane is within 0.1° of horizontal (0.09°-0.11° either way); the "
              "line within 0.01 of the plane and z = 0 over ±10",
              kSeed + 3);
  // 17 families of 200 planes each: 3400 cases.
  for (const PlaneFamily& family : kPlaneFamilies) {
    for (int i = 0; i < 200; ++i) {
      const PlaneInput in = gen.Plane(family);
      Build(in, *E1);
      const TLineRec* trace = RegisterTraceLine(*doc, *E1);
      const Flat flat = FlatOf(*E1);
      const long double rise = Rise(flat);
      const Answer expected = ByAngle(rise);
      Problems problems;
      problems.Allow(expected);
      // The returned pointer and the name left in the plane's Trace must say the same thing: no
      // line exactly when the name is "+".
      problems.Check((trace == nullptr) == (E1->Trace.Name.Bytes() == "+"),
                     [] { return std::string("the plane's Trace does not say what was stored"); });
      if (trace == nullptr) {
        problems.Check(expected != Answer::kSome, [&] {
          return Str("no trace for a plane rising at ", DegreesOf(rise), "°");
        });
      } else {
        problems.Check(expected != Answer::kNone,
                       [&] { return Str("a trace for a plane rising at ", DegreesOf(rise), "°"); });
        AlongLine(*trace, [&](V p) {
          // Each of the three points must be within 0.01 of the plane and within 0.01 of z = 0.
          problems.Check(Off(flat, p) <= kDistance && std::fabs(p.z) <= kDistance, [&] {
            return Str("trace point ", Show(p), " off the plane by ", Off(flat, p));
          });
        });
        // A direction convention: a trace never points toward negative x.
        problems.Check(trace->Dir.X.Value() >= 0, [&] {
          return Str("trace direction ", Show(Of(trace->Dir)), " runs to -x");
        });
        problems.Check(trace->Name.Bytes() == "p&E",
                       [&] { return "named " + trace->Name.Bytes(); });
      }
      tally.Case(family.name, i, trace == nullptr, problems,
                 [&] { return Show(in) + (trace ? ", trace " + Show(*trace) : ""); });
      // Empties the tables after every case, so each case's RegisterTraceLine starts from empty
      // tables.
      ClearTables(*doc);
    }
  }
  tally.Finish();
}

// A second plane within a few tenths of a degree of E, from E's three
// points moved along its normal by a common amount and a little each.
PlaneInput NearlyParallelTo(const TPlaneRec& E, Generator& gen) {
  // E's three points as its record holds them: Base, Base + U and Base + V.
  const V q1 = Of(E.Base), q2 = q1 + Of(E.U), q3 = q1 + Of(E.V);
  const V n = Unit(FlatOf(E).normal);
  // The jitter scales with the longest side, so large and small planes tilt by similar angles.
  const long double span = std::max({Distance(q1, q2), Distance(q1, q3), Distance(q2, q3)});
  // One case in four has no common shift, so the two planes nearly coincide.
  const long double shift = gen.OneIn(4) ? 0 : gen.Uniform(-5, 5);
  const auto moved = [&](V q) {
    return Stored(q + (shift + gen.Uniform(-1, 1) * 0.002L * span) * n);
  };
  PlaneInput in;
  in.p1 = moved(q1), in.p2 = moved(q2), in.p3 = moved(q3);
  return in;
}

TEST_F(Sweep, PlaneIntersection) {
  Generator gen(kSeed + 4);
  Tally tally("PlaneIntersection",
              "none when the planes are within 0.1° of parallel (0.09°-0.11° either way); the "
              "line within 0.01 of both planes over ±10",
              kSeed + 4);
  for (const PlaneFamily& family : kPlaneFamilies) {
    for (int i = 0; i < 200; ++i) {
      const PlaneInput in1 = gen.Plane(family);
      MakePlane(in1, *E1);
      // Odd cases draw a nearly parallel pair and even cases two independent planes of the same
      // family.
      const bool nearlyParallel = i % 2 == 1;
      PlaneInput in2 = nearlyParallel ? NearlyParallelTo(*E1, gen) : gen.Plane(family);
      const V u2 = in2.p2 - in2.p1, v2 = in2.p3 - in2.p1;
      // The same test as Generator::Plane, applied again after NearlyParallelTo rounded the moved
      // points.
      if (!in2.byIntercepts && (Len(u2) < 0.01L || Len(v2) < 0.01L || Sine(u2, v2) < 0.01L)) {
        in2 = gen.Plane(family);  // rounding folded the small plane flat
      }
      MakePlane(in2, *E2);
      const Flat f1 = FlatOf(*E1), f2 = FlatOf(*E2);
      // The angle between the normals equals the angle between the planes.
      const long double sine = Sine(f1.normal, f2.normal);
      const Answer expected = ByAngle(sine);
      const auto line = PlaneIntersection(*E1, *E2);
      Problems problems;
      problems.Allow(expected);
      if (!line) {
        problems.Check(expected != Answer::kSome,
                       [&] { return Str("refused planes ", DegreesOf(sine), "° apart"); });
      } else {
        problems.Check(expected != Answer::kNone,
                       [&] { return Str("a line of planes ", DegreesOf(sine), "° apart"); });
        AlongLine(*line, [&](V p) {
          problems.Check(Off(f1, p) <= kDistance && Off(f2, p) <= kDistance, [&] {
            return Str("point ", Show(p), " off the planes by ", Off(f1, p), " and ", Off(f2, p));
          });
        });
      }
      const std::string name =
          std::string(family.name) + (nearlyParallel ? ", nearly parallel pair" : ", any pair");
      tally.Case(name, i, !line, problems, [&] {
        return Show(in1) + " and " + Show(in2) + (line ? ", gave " + Show(*line) : "");
      });
    }
  }
  tally.Finish();
}

// ---------------------------------------------------------------------------
// Where the ground plans of two lines cross.

enum class PairKind {
  kAny,
  kOneVerticalPlane,     // ground plans parallel, the lines in one vertical plane
  kNearlyParallel,       // within 0.3° of parallel in space
  kPlansNearlyParallel,  // ground plans within 0.3°, different slopes
  kOneSteep,             // one of them nearly or quite vertical
};

struct PairFamily {
  const char* name;
  PairKind kind;
  long double offset;
  bool onTrace = false;  // the common point at z = 0
};

// 10 families; the last field, left at false, is set only for the pair meeting on the trace.
const PairFamily kPairFamilies[] = {
    {"any pair", PairKind::kAny, 0},
    {"any pair +1000", PairKind::kAny, 1000},
    {"any pair +10000", PairKind::kAny, 10000},
    {"any pair meeting on the trace", PairKind::kAny, 0, true},
    {"pair in one vertical plane", PairKind::kOneVerticalPlane, 0},
    {"pair in one vertical plane +10000", PairKind::kOneVerticalPlane, 10000},
    {"pair within 0.3° of parallel", PairKind::kNearlyParallel, 0},
    {"pair with ground plans within 0.3°", PairKind::kPlansNearlyParallel, 0},
    {"pair with ground plans within 0.3° +1000", PairKind::kPlansNearlyParallel, 1000},
    {"pair with a steep line", PairKind::kOneSteep, 0},
};

// Two directions (two decimals each, not zero) of the family.
std::pair<V, V> PairDirections(PairKind kind, Generator& gen) {
  // Each component typed in [−r, r], so any of them, or all three, may be 0.
  const auto typed = [&](long double r) {
    return V{gen.Typed(-r, r), gen.Typed(-r, r), gen.Typed(-r, r)};
  };
  for (;;) {
    V d1, d2;
    switch (kind) {
      case PairKind::kAny:
        d1 = typed(10), d2 = typed(10);
        break;
      case PairKind::kOneVerticalPlane: {
        // Both ground plans are multiples of (a, b), by ±1, ±2 or ±3, so they are parallel and may
        // run opposite ways; the slopes are drawn independently.
        const long double a = gen.Typed(-3, 3), b = gen.Typed(-3, 3);
        const auto k = [&] { return gen.Sign() * static_cast<long double>(1 + gen.rng() % 3); };
        const long double k1 = k(), k2 = k();
        d1 = {k1 * a, k1 * b, gen.Typed(-10, 10)};
        d2 = {k2 * a, k2 * b, gen.Typed(-10, 10)};
        break;
      }
      case PairKind::kNearlyParallel: {
        // w is drawn across d1 before d1 is rounded. d2 then makes angle φ with d1 and has 0.5 to
        // 1.5 times its length, and rounding d2 moves that angle a little.
        d1 = gen.Uniform(10, 20) * gen.Direction();
        const long double phi = gen.Uniform(0, 0.3L) * kPi / 180;
        const V w = gen.Across(d1);
        d1 = Stored(d1);
        d2 = Stored(gen.Uniform(0.5L, 1.5L) * (std::cos(phi) * d1 + std::sin(phi) * Len(d1) * w));
        break;
      }
      case PairKind::kPlansNearlyParallel: {
        // The two plans point at angles θ and φ, at most 0.3° apart; the sign of l2 may reverse
        // d2, and each z is drawn separately.
        const long double theta = gen.Uniform(0, 2 * kPi);
        const long double phi = theta + gen.Uniform(-0.3L, 0.3L) * kPi / 180;
        const long double l1 = gen.Uniform(10, 20), l2 = gen.Uniform(10, 20) * gen.Sign();
        d1 = Stored({l1 * std::cos(theta), l1 * std::sin(theta), gen.Uniform(-10, 10)});
        d2 = Stored({l2 * std::cos(phi), l2 * std::sin(phi), gen.Uniform(-10, 10)});
        break;
      }
      case PairKind::kOneSteep:
        // The first line's ground plan is at most 0.03 in each axis and may be zero, which makes
        // it vertical.
        d1 = {gen.Typed(-0.03L, 0.03L), gen.Typed(-0.03L, 0.03L), gen.TypedMagnitude(5, 20)};
        d2 = typed(10);
        break;
    }
    // Directions shorter than 0.1 are drawn again; a typed direction can be (0,0,0).
    if (Len(d1) >= 0.1L && Len(d2) >= 0.1L) return {d1, d2};
  }
}

// A line through c along d, in one of the three ways a user gives it: from
// c - d to c, from c to c + d, or from c - d to c + d.
LineInput Through(V c, V d, Generator& gen) {
  // c is the common point. In the first two ways it is one of the typed points; in the third it
  // lies halfway between them and is not itself stored.
  switch (gen.rng() % 3) {
    case 0:
      return {Stored(c - d), c};
    case 1:
      return {c, Stored(c + d)};
    default:
      return {Stored(c - d), Stored(c + d)};
  }
}

TEST_F(Sweep, LinesThroughACommonPoint) {
  Generator gen(kSeed + 5);
  Tally tally("GroundPlanCrossing / LineIntersection, lines through a common point",
              "none when the lines are within 0.1° of parallel (0.09°-0.11° either way); the "
              "result within 0.01 of the common point",
              kSeed + 5);
  // 10 families of 300 pairs each: 3000 cases.
  for (const PairFamily& family : kPairFamilies) {
    for (int i = 0; i < 300; ++i) {
      V c = gen.Point(family.offset);
      if (family.onTrace) c.z = 0;
      const auto [d1, d2] = PairDirections(family.kind, gen);
      const LineInput in1 = Through(c, d1, gen), in2 = Through(c, d2, gen);
      const TLineRec L1 = LineOf(in1), L2 = LineOf(in2);
      // The common point as a record holds it, so it is compared after the same rounding as the
      // inputs.
      const V common = Of(Rec(c));
      const long double sine = Sine(Of(L1.Dir), Of(L2.Dir));
      const Answer expected = ByAngle(sine);
      const auto crossing = GroundPlanCrossing(L1, L2);
      const auto point = LineIntersection(L1, L2, false);
      // With true the kernel must give a point at z = 0 whose ground plan lies within 0.01 of the
      // common point's.
      const auto onTrace = LineIntersection(L1, L2, true);
      Problems problems;
      problems.Allow(expected);
      // All three calls must give a result, or all three refuse.
      problems.Check(
          crossing.has_value() == point.has_value() && crossing.has_value() == onTrace.has_value(),
          [] { return std::string("GroundPlanCrossing and LineIntersection disagree"); });
      if (!crossing) {
        problems.Check(expected != Answer::kSome,
                       [&] { return Str("refused lines ", DegreesOf(sine), "° apart"); });
      } else {
        problems.Check(expected != Answer::kNone,
                       [&] { return Str("a crossing of lines ", DegreesOf(sine), "° apart"); });
        const V p = Of(*crossing);
        problems.Check(Distance(p, common) <= kDistance, [&] {
          return Str("GroundPlanCrossing ", Show(p), " is ", Distance(p, common), " away");
        });
      }
      if (point && onTrace) {
        const V q = Of(*point), r = Of(*onTrace);
        problems.Check(Distance(q, common) <= kDistance, [&] {
          return Str("LineIntersection ", Show(q), " is ", Distance(q, common), " away");
        });
        problems.Check(PlanDistance(r, common) <= kDistance && r.z == 0,
                       [&] { return Str("LineIntersection with zeroZ gave ", Show(r)); });
      }
      tally.Case(family.name, i, !crossing, problems,
                 [&] { return Show(in1) + " and " + Show(in2) + ", common point " + Show(c); });
    }
  }
  tally.Finish();
}

TEST_F(Sweep, GroundPlanCrossingOfAnyLines) {
  Generator gen(kSeed + 6);
  Tally tally("GroundPlanCrossing / LineIntersection, any lines",
              "ground plans more than 0.11° apart: a point of L1 whose ground plan lies within "
              "0.01 of both (rounded 0.01 + 0.0071); within 0.09°: the point of L1 nearest L2, "
              "none only for lines within 0.1° of parallel",
              kSeed + 6);
  for (const PairFamily& family : kPairFamilies) {
    for (int i = 0; i < 300; ++i) {
      // Two lines through different points: skew in general.
      const auto [d1, d2] = PairDirections(family.kind, gen);
      V c1 = gen.Point(family.offset), c2 = gen.Point(family.offset);
      if (family.onTrace) c1.z = c2.z = 0;
      const LineInput in1 = Through(c1, d1, gen), in2 = Through(c2, d2, gen);
      const TLineRec L1 = LineOf(in1), L2 = LineOf(in2);
      const V b1 = Of(L1.Base), e1 = Of(L1.Dir), b2 = Of(L2.Base), e2 = Of(L2.Dir);
      // A vertical line has no plan direction; planSine 0 sends such pairs to the
      // nearly-parallel-plans branch below.
      const long double planSine =
          PlanLength(e1) == 0 || PlanLength(e2) == 0 ? 0 : PlanSine(e1, e2);
      const long double sine = Sine(e1, e2);
      const auto crossing = GroundPlanCrossing(L1, L2);
      const auto point = LineIntersection(L1, L2, false);
      Problems problems;
      // The band only decides whether the case counts as near the threshold; the checks below
      // still judge by ByAngle(sine).
      const bool planBand = planSine >= kSinBelow && planSine <= kSinAbove;
      problems.Allow(planBand ? Answer::kEither : ByAngle(sine));
      problems.Check(crossing.has_value() == point.has_value(), [] {
        return std::string("GroundPlanCrossing and LineIntersection disagree");
      });
      if (!crossing) {
        // Lines parallel in space meet nowhere, whatever their ground plans.
        problems.Check(ByAngle(sine) != Answer::kSome, [&] {
          return Str("refused lines ", DegreesOf(sine), "° apart, ground plans ",
                     DegreesOf(planSine), "° apart");
        });
      } else {
        const V p = Of(*crossing);
        problems.Check(ByAngle(sine) != Answer::kNone,
                       [&] { return Str("a point for lines ", DegreesOf(sine), "° apart"); });
        // Whatever the ground plans do, the result must be a point of L1.
        problems.Check(OffLine(p, b1, e1) <= kDistance,
                       [&] { return Str(Show(p), " off L1 by ", OffLine(p, b1, e1)); });
        // When the ground plans clearly cross, the point's ground plan must lie on L2's ground
        // plan.
        if (planSine > kSinAbove) {
          problems.Check(PlanOffLine(p, b2, e2) <= kDistance, [&] {
            return Str(Show(p), " off the ground plan of L2 by ", PlanOffLine(p, b2, e2));
          });
        } else if (planSine < kSinBelow) {
          // The point of L1 nearest to L2: where L1 meets the plane through
          // L2 that holds the common perpendicular.
          const V m = Cross(e2, Cross(e1, e2));
          // For e1 = (1,0,0), b1 = (0,0,0), e2 = (0,1,0) and b2 = (5,0,3): e1 × e2 = (0,0,1), m =
          // (1,0,0) and t = 5, giving (5,0,0), directly below L2.
          const V nearest = b1 + (Dot(m, b2 - b1) / Dot(m, e1)) * e1;
          problems.Check(Distance(p, nearest) <= kDistance, [&] {
            return Str(Show(p), " is ", Distance(p, nearest), " from the nearest point ",
                       Show(nearest));
          });
        }
        // LineIntersection returns a rounded record, hence the extra kPlanRounding; it is checked
        // only when the ground plans clearly cross.
        if (point && planSine > kSinAbove) {
          const V q = Of(*point);
          problems.Check(PlanOffLine(q, b1, e1) <= kDistance + kPlanRounding &&
                             PlanOffLine(q, b2, e2) <= kDistance + kPlanRounding,
                         [&] {
                           return Str("LineIntersection ", Show(q), " off the ground plans by ",
                                      PlanOffLine(q, b1, e1), " and ", PlanOffLine(q, b2, e2));
                         });
        }
      }
      tally.Case(family.name, i, !crossing, problems,
                 [&] { return Show(in1) + " and " + Show(in2); });
    }
  }
  tally.Finish();
}

// ---------------------------------------------------------------------------
// Ground-plan intersections with circles.

enum class CircleLineKind { kAny, kNearTangent, kVertical, kSteep, kSmallCircle };

struct CircleLineFamily {
  const char* name;
  CircleLineKind kind;
  long double offset;
};

// Puts a point on z = 0 for ground-plan comparisons.
V PlanPoint(V p) {
  return {p.x, p.y, 0};
}
// The result's Z components are left out here; the sweep checks them separately.
V PairPoint(const IntersectionPair& r, int which) {
  return which == 1 ? V{r.X1.Value(), r.Y1.Value(), 0} : V{r.X2.Value(), r.Y2.Value(), 0};
}

// 8 families of 400 cases each: 3200 cases.
TEST_F(Sweep, LineCircleIntersection) {
  const CircleLineFamily families[] = {
      {"any line and circle", CircleLineKind::kAny, 0},
      {"any line and circle +1000", CircleLineKind::kAny, 1000},
      {"any line and circle +10000", CircleLineKind::kAny, 10000},
      {"line within 0.03 of touching", CircleLineKind::kNearTangent, 0},
      {"line within 0.03 of touching +10000", CircleLineKind::kNearTangent, 10000},
      {"vertical line within 0.03 of the circle", CircleLineKind::kVertical, 0},
      {"steep line within 0.03 of the circle", CircleLineKind::kSteep, 0},
      {"small circle", CircleLineKind::kSmallCircle, 0},
  };
  Generator gen(kSeed + 7);
  Tally tally("LineCircleIntersection",
              "none when the ground plan misses the circle by more than 0.01 (0.0095-0.0105 "
              "either way; a line within 0.1° of vertical is its foot, 0.09°-0.11° either way); "
              "points within 0.01 of both; a chord within 0.01 of the true one when crossing "
              "by 0.02 or more",
              kSeed + 7);
  for (const CircleLineFamily& family : families) {
    for (int i = 0; i < 400; ++i) {
      const long double o = family.offset;
      LineInput in;
      V c;
      long double r = 0;
      do {
        switch (family.kind) {
          case CircleLineKind::kAny:
            in = gen.Line(LineKind::kTwoPoints, o, {});
            c = gen.Point(o), r = gen.Typed(0.1L, 10);
            break;
          case CircleLineKind::kNearTangent:
            in = gen.Line(LineKind::kTwoPoints, o, {});
            c = gen.Point(o);
            // The radius is the centre's ground-plan distance from the line, ±0.03 and rounded, so
            // the line passes within about 0.03 of touching.
            r = Hundredths(PlanOffLine(c, in.p1, in.p2 - in.p1) + gen.Uniform(-0.03L, 0.03L));
            break;
          case CircleLineKind::kVertical:
          case CircleLineKind::kSteep: {
            in.p1 = gen.Point(o);
            // The centre lies rho from P1's ground plan in a random direction, and the radius is
            // that distance ±0.03, so the line's foot lies within about 0.03 of the circle.
            const long double a = gen.Uniform(0, 2 * kPi), rho = gen.Uniform(0.1L, 10);
            c = Stored(in.p1 + rho * V{std::cos(a), std::sin(a), 0});
            r = Hundredths(PlanDistance(c, in.p1) + gen.Uniform(-0.03L, 0.03L));
            // For kVertical the range is [−0, 0], so P2 is exactly above or below P1; kSteep
            // allows up to 0.03 across.
            const long double across = family.kind == CircleLineKind::kSteep ? 0.03L : 0;
            in.p2 = in.p1 + V{gen.Typed(-across, across), gen.Typed(-across, across),
                              gen.TypedMagnitude(1, 20)};
            break;
          }
          case CircleLineKind::kSmallCircle:
            c = gen.Point(o), r = gen.Typed(0.01L, 0.2L);
            // The line passes within 0.3 of the small circle's centre in each axis, so it meets
            // the circle, touches it or just misses it.
            in.p1 = Stored(c + V{gen.Uniform(-0.3L, 0.3L), gen.Uniform(-0.3L, 0.3L), 0});
            in.p2 = Stored(in.p1 + gen.Uniform(1, 10) * gen.Direction());
            break;
        }
      } while (r < 0.01L || Distance(in.p1, in.p2) < 0.01L);
      const TLineRec L = LineOf(in);
      const TCircleRec K = gen.Circle(c, r);
      const V base = Of(L.Base), dir = Of(L.Dir), centre = PlanPoint(Of(K.Centre));
      const long double radius = K.R1.Value();
      // A line within 0.1° of the vertical meets the circle in its foot.
      const long double footMiss = std::fabs(PlanDistance(base, centre) - radius);
      // across − radius is the line's miss, negative when its ground plan cuts the circle.
      const long double across = PlanOffLine(centre, base, dir);
      // The sine of the line's angle from the vertical: 0 for a vertical line.
      const long double planShare = PlanLength(dir) / Len(dir);
      const Answer asFoot = ByMiss(footMiss), asLine = ByMiss(across - radius);
      // A nearly vertical line is judged by its foot, a clearly sloped one by its ground plan. In
      // the band, the two must agree to decide the case: a foot that must be found with a line
      // that must be refused allows either answer.
      const Answer expected = planShare < kSinBelow   ? asFoot
                              : planShare > kSinAbove ? asLine
                              : asFoot == asLine      ? asFoot
                                                      : Answer::kEither;
      const IntersectionPair result = LineCircleIntersection(L, K);
      Problems problems;
      problems.Allow(expected);
      if (!result.Found()) {
        problems.Check(expected != Answer::kSome, [&] {
          return Str("refused: the ground plan is ", across, " from the centre, the foot ",
                     footMiss, " off the circle");
        });
      } else {
        problems.Check(expected != Answer::kNone, [&] {
          return Str("found: the ground plan is ", across, " from the centre, the foot ", footMiss,
                     " off the circle");
        });
        const V p1 = PairPoint(result, 1), p2 = PairPoint(result, 2);
        problems.Check(result.Z1.Value() == 0 && result.Z2.Value() == 0,
                       [] { return std::string("found points not at z = 0"); });
        for (const V p : {p1, p2}) {
          const long double offCircle = std::fabs(PlanDistance(p, centre) - radius);
          // The small slack above 0.01 lets a point exactly at the tolerance pass.
          problems.Check(offCircle <= kDistance + 1e-9L,
                         [&] { return Str(Show(p), " off the circle by ", offCircle); });
        }
        if (planShare > kSinAbove) {
          for (const V p : {p1, p2}) {
            problems.Check(PlanOffLine(p, base, dir) <= kDistance, [&] {
              return Str(Show(p), " off the line's ground plan by ", PlanOffLine(p, base, dir));
            });
          }
          // Only when the line cuts the circle by 0.02 or more. The chord is 2√(r² − a²) in
          // factored form: radius 5 and across 3 give 8.
          if (radius - across >= 0.02L) {
            const long double chord = 2 * std::sqrt((radius - across) * (radius + across));
            problems.Check(std::fabs(PlanDistance(p1, p2) - chord) <= kDistance, [&] {
              return Str("points ", PlanDistance(p1, p2), " apart, the chord is ", chord);
            });
            // The first point must lie further along the ground plan of Dir than the second.
            problems.Check(Dot(p1 - p2, Plan(dir)) > 0, [] {
              return std::string("the first point is not the one further along the line");
            });
          }
        } else if (planShare < kSinBelow) {
          // A vertical line must give its foot twice, within 1e-6.
          problems.Check(PlanDistance(p1, base) <= 1e-6L && PlanDistance(p2, base) <= 1e-6L,
                         [&] { return Str("a vertical line gave ", Show(p1), ", ", Show(p2)); });
        }
      }
      tally.Case(family.name, i, !result.Found(), problems,
                 [&] { return Show(in) + ", " + Show(K); });
    }
  }
  tally.Finish();
}

enum class CirclesKind {
  kAny,
  kOutsideTouching,
  kInsideTouching,
  kConcentric,
  kAlongX,
  kAlongY,
  kSmall
};

struct CirclesFamily {
  const char* name;
  CirclesKind kind;
  long double offset;
};

// 10 families of 300 pairs each: 3000 cases.
TEST_F(Sweep, CircleCircleIntersection) {
  const CirclesFamily families[] = {
      {"any circles", CirclesKind::kAny, 0},
      {"any circles +1000", CirclesKind::kAny, 1000},
      {"any circles +10000", CirclesKind::kAny, 10000},
      {"circles within 0.03 of touching outside", CirclesKind::kOutsideTouching, 0},
      {"circles within 0.03 of touching outside +10000", CirclesKind::kOutsideTouching, 10000},
      {"circles within 0.03 of touching inside", CirclesKind::kInsideTouching, 0},
      {"circles with one centre", CirclesKind::kConcentric, 0},
      {"centres along x", CirclesKind::kAlongX, 0},
      {"centres along y", CirclesKind::kAlongY, 0},
      {"small circles", CirclesKind::kSmall, 0},
  };
  Generator gen(kSeed + 8);
  Tally tally("CircleCircleIntersection",
              "none when the circles miss by more than 0.01 (0.0095-0.0105 either way) or share "
              "the centre; points within 0.01 + 0.0071 of both; a chord within 0.0142 of the "
              "true one when crossing by 0.02 or more",
              kSeed + 8);
  for (const CirclesFamily& family : families) {
    for (int i = 0; i < 300; ++i) {
      const long double o = family.offset;
      V c1 = gen.Point(o), c2 = gen.Point(o);
      long double r1 = gen.Typed(0.1L, 10), r2 = gen.Typed(0.1L, 10);
      const long double a = gen.Uniform(0, 2 * kPi);
      // A unit direction in the ground plan, used to place the second centre at a chosen distance
      // from the first.
      const V toward{std::cos(a), std::sin(a), 0};
      switch (family.kind) {
        case CirclesKind::kAny:
          break;
        case CirclesKind::kOutsideTouching:
          // The centres are r1 + r2 ± 0.03 apart before rounding, so the circles nearly touch from
          // outside.
          c2 = Stored(c1 + (r1 + r2 + gen.Uniform(-0.03L, 0.03L)) * toward);
          break;
        case CirclesKind::kInsideTouching:
          // The centres are |r1 − r2| ± 0.03 apart, so one circle nearly touches the other from
          // inside.
          c2 = Stored(c1 + std::fabs(r1 - r2 + gen.Uniform(-0.03L, 0.03L)) * toward);
          break;
        case CirclesKind::kConcentric:
          c2 = c1;
          break;
        case CirclesKind::kAlongX:
          // Only x changes; the z of 0 does not matter, since circles keep only x and y.
          c2 = {c1.x + gen.TypedMagnitude(0.1L, 15), c1.y, 0};
          break;
        case CirclesKind::kAlongY:
          c2 = {c1.x, c1.y + gen.TypedMagnitude(0.1L, 15), 0};
          break;
        case CirclesKind::kSmall:
          r1 = gen.Typed(0.01L, 0.2L), r2 = gen.Typed(0.01L, 0.2L);
          // The centres are at most 0.3 apart in each axis and may coincide.
          c2 = c1 + V{gen.Typed(-0.3L, 0.3L), gen.Typed(-0.3L, 0.3L), 0};
          break;
      }
      const TCircleRec K1 = gen.Circle(c1, r1), K2 = gen.Circle(c2, r2);
      const V m1 = PlanPoint(Of(K1.Centre)), m2 = PlanPoint(Of(K2.Centre));
      const long double s1 = K1.R1.Value(), s2 = K2.R1.Value();
      const long double d = PlanDistance(m1, m2);
      // Positive when the circles are apart or one lies inside the other. Radii 3 and 2 with
      // centres 4 apart give max(−1, −3) = −1: they cross by 1.
      const long double miss = std::max(d - s1 - s2, std::fabs(s1 - s2) - d);
      // Centres closer than 0.005 count as one centre, which must give nothing whatever the radii.
      const Answer expected = d < 0.005L ? Answer::kNone : ByMiss(miss);
      const IntersectionPair result = CircleCircleIntersection(K1, K2);
      Problems problems;
      problems.Allow(expected);
      if (!result.Found()) {
        problems.Check(expected != Answer::kSome,
                       [&] { return Str("refused circles ", d, " apart that miss by ", miss); });
      } else {
        problems.Check(expected != Answer::kNone,
                       [&] { return Str("found for circles ", d, " apart that miss by ", miss); });
        const V p1 = PairPoint(result, 1), p2 = PairPoint(result, 2);
        for (const V p : {p1, p2}) {
          const long double off1 = std::fabs(PlanDistance(p, m1) - s1);
          const long double off2 = std::fabs(PlanDistance(p, m2) - s2);
          // The results are stored on hundredths, so each may lie up to kPlanRounding further from
          // either circle.
          problems.Check(off1 <= kDistance + kPlanRounding && off2 <= kDistance + kPlanRounding,
                         [&] { return Str(Show(p), " off the circles by ", off1, " and ", off2); });
          problems.Check(OnHundredths(p.x) && OnHundredths(p.y),
                         [&] { return Str(Show(p), " not on hundredths"); });
        }
        // The point with the larger x comes first; on equal x, the one with the larger y.
        problems.Check(p1.x > p2.x || (p1.x == p2.x && p1.y >= p2.y),
                       [] { return std::string("the point with the larger x is not first"); });
        if (miss <= -0.02L) {
          // The chord from the triangle of the centres and a common point
          // (Heron): twice its height over the line of centres.
          const long double area =
              std::sqrt((s1 + s2 + d) * (-s1 + s2 + d) * (s1 - s2 + d) * (s1 + s2 - d)) / 4;
          const long double chord = 4 * area / d;
          // Both points may be rounded, so their distance may change by up to twice kPlanRounding.
          problems.Check(std::fabs(PlanDistance(p1, p2) - chord) <= 2 * kPlanRounding, [&] {
            return Str("points ", PlanDistance(p1, p2), " apart, the chord is ", chord);
          });
        }
      }
      tally.Case(family.name, i, !result.Found(), problems,
                 [&] { return Show(K1) + " and " + Show(K2); });
    }
  }
  tally.Finish();
}

// ---------------------------------------------------------------------------
// Steepest lines, and points on lines and in planes.

const std::pair<const char*, Placing> kPlaneSweepPlacings[] = {
    {"point in the plane", Placing::kInPlane},
    {"point at the plane's elevation", Placing::kByElevation},
    {"point on the trace", Placing::kOnTrace},
    {"point up to 0.03 off", Placing::kNear},
    {"point 0.02-1 off", Placing::kOff},
};

// Compares the three Real48 coordinates exactly.
bool SameCoords(const TPointRec& a, const TPointRec& b) {
  return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// A steepest line of a plane with a trace line, through the ground plan of p.
void CheckSteepest(const char* label, const TLineRec& L, const Flat& flat, V p,
                   Problems& problems) {
  // n is the plane's normal as U × V, not a unit vector; every check below divides by its lengths.
  const V dir = Of(L.Dir), base = Of(L.Base), n = flat.normal;
  const V along{n.y, -n.x, 0};  // the trace's direction
  // A second point 10 units along the line, whatever Dir's length.
  const V ahead = base + 10 * Unit(dir);
  problems.Check(Off(flat, base) <= kDistance && Off(flat, ahead) <= kDistance, [&] {
    return Str(label, ": Base and Base + 10 off the plane by ", Off(flat, base), " and ",
               Off(flat, ahead));
  });
  // Dir must be square to the trace within 0.1°: its cosine with the trace is at most sin 0.1°.
  problems.Check(AbsCosine(dir, along) <= kSinPolicy, [&] {
    return Str(label, ": Dir ", Show(dir), " is ", DegreesOf(AbsCosine(dir, along)),
               "° off square to the trace");
  });
  // Only when Dir's ground plan is clearly longer than 0: a nearly vertical Dir has too short a
  // plan to give a direction.
  if (PlanLength(dir) > kSinAbove * Len(dir)) {
    problems.Check(PlanSine(dir, n) <= kSinPolicy, [&] {
      return Str(label, ": the ground plan of Dir ", Show(dir), " is ", DegreesOf(PlanSine(dir, n)),
                 "° off square to the trace");
    });
  }
  problems.Check(dir.x >= 0, [&] { return Str(label, ": Dir ", Show(dir), " runs to -x"); });
  const V T = Of(L.Trace);
  // T has z = 0, so |n·(T − base)| divided by the plan length of n is its ground-plan distance
  // from the trace.
  const long double offTrace = std::fabs(Dot(n, T - flat.base)) / PlanLength(n);
  problems.Check(L.Trace.Name.Bytes() != "+" && T.z == 0 && offTrace <= kDistance + kPlanRounding,
                 [&] { return Str(label, ": Trace ", Show(T), " off the trace by ", offTrace); });
  // The line's ground plan runs along the plan of n through T and must pass within reach of p's
  // ground plan.
  problems.Check(PlanOffLine(p, T, n) <= kDistance + kPlanRounding, [&] {
    return Str(label, ": the ground plan misses the point's by ", PlanOffLine(p, T, n));
  });
}

TEST_F(Sweep, SteepestLine) {
  Generator gen(kSeed + 9);
  Tally tally("SteepestLine / SteepestLineAtTrace",
              "inPlane for points within 0.0095 of the plane, not for those 0.0105 or more off "
              "(refused = not in the plane); the line within 0.01 of the plane at Base and "
              "Base + 10, square to the trace within 0.1°, Trace within 0.01 + 0.0071 of the "
              "trace",
              kSeed + 9);
  // 17 families, 5 placings and 40 cases each give 3400 cases, each with a new plane.
  for (const PlaneFamily& family : kPlaneFamilies) {
    for (const auto& [placingName, placing] : kPlaneSweepPlacings) {
      for (int i = 0; i < 40; ++i) {
        const PlaneInput pin = gen.Plane(family);
        MakePlane(pin, *E1);
        const Flat flat = FlatOf(*E1);
        const TPointRec P = Rec(gen.PlaceIn(flat, placing));
        const V p = Of(P);
        const long double off = Off(flat, p);
        // Judged from the stored point, so rounding by PlaceIn is already counted.
        const Answer onPlane = ByMiss(off);
        const SteepestResult r = SteepestLine(P, *E1);
        const TLineRec a = SteepestLineAtTrace(P, *E1);
        Problems problems;
        problems.Allow(onPlane);
        // inPlane must match the policy for the point's measured distance.
        problems.Check(r.inPlane ? onPlane != Answer::kNone : onPlane != Answer::kSome, [&] {
          return Str("inPlane ", r.inPlane, " for a point ", off, " off the plane");
        });
        // SteepestLine must equal SteepestLineAtTrace in Dir and Trace; its Base is P when P is in
        // the plane and otherwise SteepestLineAtTrace's Base.
        problems.Check(
            SameCoords(r.line.Base, r.inPlane ? P : a.Base) && r.line.Dir.X == a.Dir.X &&
                r.line.Dir.Y == a.Dir.Y && r.line.Dir.Z == a.Dir.Z &&
                SameCoords(r.line.Trace, a.Trace),
            [] {
              return std::string("SteepestLine is not SteepestLineAtTrace with the point as Base");
            });
        // The plane kept a trace line when RegisterTraceLine ran in MakePlane.
        if (E1->Trace.Name.Bytes() != "+") {
          CheckSteepest("SteepestLineAtTrace", a, flat, p, problems);
          if (r.inPlane) CheckSteepest("SteepestLine", r.line, flat, p, problems);
          // SteepestLineAtTrace starts on z = 0, at most a rounding step from its Trace in the
          // ground plan.
          problems.Check(
              a.Base.Z.Value() == 0 && PlanDistance(Of(a.Base), Of(a.Trace)) <= kPlanRounding, [&] {
                return Str("SteepestLineAtTrace: Base ", Show(a.Base), " is not the Trace ",
                           Show(a.Trace), " unrounded");
              });
        } else {
          // A plane level within 0.1° has no trace line: the line runs along
          // x through the point of the plane above or below P.
          const V dir = Of(a.Dir), base = Of(a.Base);
          problems.Check(Rise(flat) < kSinAbove, [&] {
            return Str("no trace line for a plane rising at ", DegreesOf(Rise(flat)), "°");
          });
          // For a level plane the line must have no trace, run along (1,0,0) and keep P's x and y.
          problems.Check(a.Trace.Name.Bytes() == "+" && dir.x == 1 && dir.y == 0 && dir.z == 0 &&
                             a.Base.X == P.X && a.Base.Y == P.Y,
                         [&] { return Str("level plane: gave ", Show(a)); });
          problems.Check(Off(flat, base) <= kDistance, [&] {
            return Str("level plane: Base ", Show(base), " off the plane by ", Off(flat, base));
          });
        }
        tally.Case(std::string(family.name) + ", " + placingName, i, !r.inPlane, problems,
                   [&] { return Show(pin) + ", point " + Show(P); });
      }
    }
  }
  tally.Finish();
}

// 7 families, 5 placings and 100 cases each give 3500 cases.
TEST_F(Sweep, PointOnLine) {
  const LineFamily families[] = {
      {"line through two points", LineKind::kTwoPoints, 0},
      {"line through two points +1000", LineKind::kTwoPoints, 1000},
      {"line through two points +10000", LineKind::kTwoPoints, 10000},
      {"steep line", LineKind::kSteep, 0},
      {"line within 0.3° of horizontal", LineKind::kNearlyParallel, 0},
      {"line with base on the trace", LineKind::kBaseInPlane, 0},
      {"short line", LineKind::kShort, 0},
  };
  const std::pair<const char*, Placing> placings[] = {
      {"point on it", Placing::kInPlane},
      {"point up to 0.03 off", Placing::kNear},
      {"point 0.02-1 off", Placing::kOff},
      {"point 0.011-0.05 off, exact", Placing::kOffExact},
      {"point up to 0.0095 off, exact", Placing::kInsideExact},
  };
  Generator gen(kSeed + 10);
  Tally tally("PointOnLine",
              "on for points within 0.0095, off for 0.0105 or more (refused = not on)", kSeed + 10);
  // The projection plane serves the nearly horizontal lines and the lines whose base is on z = 0.
  const Flat level = FlatOf(doc->ProjectionPlane);
  for (const LineFamily& family : families) {
    for (const auto& [placingName, placing] : placings) {
      for (int i = 0; i < 100; ++i) {
        const LineInput in = gen.Line(family.kind, family.offset, level);
        const TLineRec L = LineOf(in);
        const V base = Of(L.Base), dir = Of(L.Dir);
        // q lies up to three lengths of Dir either side of the base; Dir is not a unit vector, so
        // the reach depends on the typed points.
        const V q = base + gen.Uniform(-3, 3) * dir;
        // A unit direction across the line, so the placings below move q by exactly the drawn
        // distances.
        const V w = gen.Across(dir);
        V at = q;
        switch (placing) {
          case Placing::kNear:
            at = Stored(q + gen.Uniform(-0.03L, 0.03L) * w);
            break;
          case Placing::kOff:
            at = Stored(q + gen.Sign() * gen.Uniform(0.02L, 1) * w);
            break;
          case Placing::kOffExact:
            at = q + gen.Sign() * gen.Uniform(0.011L, 0.05L) * w;
            break;
          case Placing::kInsideExact:
            at = q + gen.Uniform(-0.0095L, 0.0095L) * w;
            break;
          // Covers kInPlane, here a point of the line, rounded.
          default:
            at = Stored(q);
            break;
        }
        const TPointRec P = Rec(at);
        // Measured from the stored point, so the rounding of the placing is already counted.
        const long double off = OffLine(Of(P), base, dir);
        const Answer expected = ByMiss(off);
        const bool on = PointOnLine(P, L);
        Problems problems;
        problems.Allow(expected);
        problems.Check(on ? expected != Answer::kNone : expected != Answer::kSome,
                       [&] { return Str("on ", on, " for a point ", off, " off the line"); });
        tally.Case(std::string(family.name) + ", " + placingName, i, !on, problems,
                   [&] { return Show(in) + ", point " + Show(P); });
      }
    }
  }
  tally.Finish();
}

// 17 families, 7 placings and 30 cases each give 3570 cases.
TEST_F(Sweep, PointInPlane) {
  const std::pair<const char*, Placing> placings[] = {
      {"point in the plane", Placing::kInPlane},
      {"point at the plane's elevation", Placing::kByElevation},
      {"point on the trace", Placing::kOnTrace},
      {"point up to 0.03 off", Placing::kNear},
      {"point 0.02-1 off", Placing::kOff},
      {"point 0.011-0.05 off, exact", Placing::kOffExact},
      {"point up to 0.0095 off, exact", Placing::kInsideExact},
  };
  Generator gen(kSeed + 11);
  Tally tally("PointInPlane",
              "in for points within 0.0095, not for 0.0105 or more (refused = not in)", kSeed + 11);
  for (const PlaneFamily& family : kPlaneFamilies) {
    for (const auto& [placingName, placing] : placings) {
      for (int i = 0; i < 30; ++i) {
        const PlaneInput pin = gen.Plane(family);
        MakePlane(pin, *E1);
        const Flat flat = FlatOf(*E1);
        const TPointRec P = Rec(gen.PlaceIn(flat, placing));
        // The stored point's distance from the plane decides what the policy allows.
        const long double off = Off(flat, Of(P));
        const Answer expected = ByMiss(off);
        const bool in = PointInPlane(P, *E1);
        Problems problems;
        problems.Allow(expected);
        problems.Check(in ? expected != Answer::kNone : expected != Answer::kSome,
                       [&] { return Str("in ", in, " for a point ", off, " off the plane"); });
        // A point judged not in the plane counts as refused, whether or not the policy allowed it.
        tally.Case(std::string(family.name) + ", " + placingName, i, !in, problems,
                   [&] { return Show(pin) + ", point " + Show(P); });
      }
    }
  }
  tally.Finish();
}

}  // namespace
}  // namespace tekra
