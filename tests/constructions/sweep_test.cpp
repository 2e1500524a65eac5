// Seeded sweeps of the constructions. Thousands of drawings are made as the
// dialogs make them, each construction is run on them at once and with
// "Jen výsledek", and what it stored is measured against plain vector
// algebra of the records it was given, written here without the kernel.
// Every case is drawn from its own generator, seeded from the sweep's seed
// and the case number, so a failing case printed below can be made again
// alone; with TEKRA_SWEEP_ALL set in the environment every failing case is
// printed, not only the first few. Distances are held to 0.01 and angles to
// 0.1°, the program's own tolerances.
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "construction_scene.h"
#include "constructions/perpendicular.h"
#include "constructions/planes_intersection.h"
#include "document/command_error.h"
#include "program/create_line.h"
#include "program/create_plane.h"
#include "support/oracle_vectors.h"

namespace tekra {
namespace {

using test::Scene;
using Op = FoldOperation;
using Obj = FoldObject;

constexpr long double kDistance = 0.01L;  // how far a stored point may be off
constexpr long double kAngle = 0.1L;      // degrees a stored direction may be off

// ---------------------------------------------------------------------------
// The oracle: points and directions in long double, and the few facts of
// descriptive geometry the constructions must agree with.

using namespace test::oracle;

long double Degrees(long double radians) {
  return radians * 180 / std::numbers::pi_v<long double>;
}
// The angle between two lines of directions a and b, 0° to 90°.
long double AngleBetween(V a, V b) {
  return Degrees(std::atan2(Len(Cross(a, b)), std::fabs(Dot(a, b))));
}
// The angle of direction d against the projection plane, 0° to 90°.
long double Slope(V d) {
  return Degrees(std::atan2(std::fabs(d.z), std::hypot(d.x, d.y)));
}

// A line: a point and a unit direction.
struct Ray {
  V base, dir;
};
Ray Along(V base, V direction) {
  return {base, Unit(direction)};
}
V Foot(V p, const Ray& l) {
  return l.base + Dot(p - l.base, l.dir) * l.dir;
}
long double Distance(V p, const Ray& l) {
  return Len(p - Foot(p, l));
}
Ray LineOf(const TLineRec& L) {
  return Along(Of(L.Base), Of(L.Dir));
}

// A plane: a point and a unit normal.
struct Flat {
  V base, n;
};
Flat FlatOf(const TPlaneRec& E) {
  return {Of(E.Base), Unit(Cross(Of(E.U), Of(E.V)))};
}
long double Distance(V p, const Flat& e) {
  return std::fabs(Dot(p - e.base, e.n));
}
// The angle of the plane against the projection plane, 0° to 90°.
long double Slope(const Flat& e) {
  return 90 - Slope(e.n);
}
// The point of a plane that is not vertical above (x, y).
V Above(const Flat& e, long double x, long double y) {
  const V& b = e.base;
  return {x, y, b.z - (e.n.x * (x - b.x) + e.n.y * (y - b.y)) / e.n.z};
}
// The trace line of a plane that is not horizontal: along its horizontal
// direction through the point where its steepest line from the base point
// reaches the projection plane.
Ray TraceOf(const Flat& e) {
  const V h = Unit({e.n.y, -e.n.x, 0});
  const V down = Cross(e.n, h);
  return {e.base - (e.base.z / down.z) * down, h};
}
// Where the point p of a plane lands when the plane is turned about its
// trace line into the projection plane: on the perpendicular to the trace
// through p's ground plan, on the side of that ground plan, at p's true
// distance from the trace line.
V RotatedAboutTrace(V p, const Ray& trace) {
  const V foot = Foot(Plan(p), trace);
  const V side = Plan(p) - foot;
  if (Len(side) == 0) return foot;
  return foot + Len(p - foot) * Unit(side);
}
// The point of the plane that lands on x, a point of the projection plane,
// when the plane is turned about its trace line: on the plane's steepest
// line over x, as far from the trace line as x is.
V RaisedFromTrace(V x, const Flat& e, const Ray& trace) {
  const V foot = Foot(Plan(x), trace);
  V up = Unit(Cross(e.n, trace.dir));
  if (Dot(Plan(up), Plan(x) - foot) < 0) up = -1 * up;
  return foot + Len(Plan(x) - foot) * up;
}
// Where the point p of a line lands when the line is turned about its trace
// point t into the projection plane: on the ray from t through p's ground
// plan, at p's true distance from t.
V RotatedAboutPoint(V p, V t) {
  const V side = Plan(p) - t;
  if (Len(side) == 0) return t;
  return t + Len(p - t) * Unit(side);
}

// ---------------------------------------------------------------------------
// Reporting.

std::string Full(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", v);
  return text;
}
std::string Full(V p) {
  return "(" + Full(p.x) + ", " + Full(p.y) + ", " + Full(p.z) + ")";
}
std::string Hundredths(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2Lf", v);
  return text;
}

// The text padded with blanks to width characters (UTF-8 counted by character).
std::string Padded(std::string text, std::size_t width) {
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (characters < width) text.append(width - characters, ' ');
  return text;
}

// How a case relates to what the constructions refuse: ordinary input must
// be accepted, degenerate input refused; within a margin of the program's
// tolerance either is right, but what is accepted must be right too.
enum class Kind { Ordinary, Borderline, Degenerate };

// Gives the margin around a threshold: below lo degenerate, up to hi either.
Kind Against(long double value, long double lo, long double hi) {
  if (value < lo) return Kind::Degenerate;
  if (value < hi) return Kind::Borderline;
  return Kind::Ordinary;
}
Kind Worst(Kind a, Kind b) {
  return std::max(a, b);
}

// The problems found with what one run stored.
struct Check {
  std::vector<std::string> problems;
  void That(bool ok, const std::string& what) {
    if (!ok) problems.push_back(what);
  }
  void Within(long double error, long double tolerance, const std::string& what) {
    if (!(error <= tolerance)) problems.push_back(what + ": off by " + Full(error));
  }
};

// A document is several megabytes, and every construction copies it a few
// times. glibc maps blocks that large afresh for each copy and unmaps them
// again, which costs far more than the constructions; kept on the heap they
// are reused.
void KeepDocumentsOnTheHeap() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

// One construction's sweep: its cases, what went wrong, and the first few
// failures with everything needed to make them again.
class Sweep {
 public:
  Sweep(std::string construction, std::uint64_t seed, std::string thresholds)
      : construction_(std::move(construction)), seed_(seed), thresholds_(std::move(thresholds)) {
    KeepDocumentsOnTheHeap();
  }

  // One run: `attempt` builds the drawing, starts the construction and
  // returns its refusal, or checks what it stored.
  void Run(int k, bool ro, Kind kind, const std::string& input,
           const std::function<Refused(Check&)>& attempt) {
    ++cases_;
    family_ = input.substr(0, input.find(':'));
    ++families_[family_].first;
    const std::string mode = ro ? "result only" : "at once";
    Check c;
    try {
      const Refused r = attempt(c);
      if (r) {
        ++refused_;
        if (r->message == kUnexpectedError)
          Wrong(k, mode, input, "an exception escaped the construction: " + r->message);
        else if (kind == Kind::Ordinary)
          Wrong(k, mode, input, "refused ordinary input: " + r->message);
        return;
      }
    } catch (const std::exception& e) {
      Wrong(k, mode, input, std::string("exception: ") + e.what());
      return;
    }
    if (kind == Kind::Degenerate)
      c.problems.insert(c.problems.begin(), "accepted degenerate input");
    if (c.problems.empty()) return;
    std::string what;
    for (const std::string& p : c.problems) what += (what.empty() ? "" : "; ") + p;
    Wrong(k, mode, input, what);
  }

  // The table line and the first failures, on stdout and as test
  // properties.
  void Report() {
    std::printf("%s cases %5d  wrong %4d  refused %4d  (%s)\n", Padded(construction_, 50).c_str(),
                cases_, wrong_, refused_, thresholds_.c_str());
    for (const auto& [family, count] : families_) {
      if (count.second > 0)
        std::printf("  %-40s wrong %4d of %5d\n", family.c_str(), count.second, count.first);
    }
    for (const std::string& f : shown_) std::printf("  %s\n", f.c_str());
    std::fflush(stdout);
    ::testing::Test::RecordProperty("cases", cases_);
    ::testing::Test::RecordProperty("wrong", wrong_);
    ::testing::Test::RecordProperty("refused", refused_);
    ::testing::Test::RecordProperty("thresholds", thresholds_);
    for (std::size_t i = 0; i < shown_.size(); ++i)
      ::testing::Test::RecordProperty("failure" + std::to_string(i + 1), shown_[i]);
    EXPECT_EQ(wrong_, 0) << construction_;
  }

 private:
  void Wrong(int k, const std::string& mode, const std::string& input, const std::string& what) {
    ++wrong_;
    ++families_[family_].second;
    if (std::getenv("TEKRA_SWEEP_ALL"))
      std::printf("%s: seed %llu case %d (%s): %s\n    %s\n", construction_.c_str(),
                  static_cast<unsigned long long>(seed_), k, mode.c_str(), input.c_str(),
                  what.c_str());
    // The first few cases, each once whatever the mode.
    if (shown_.size() < 5 && k != lastShown_) {
      lastShown_ = k;
      shown_.push_back("seed " + std::to_string(seed_) + " case " + std::to_string(k) + " (" +
                       mode + "): " + input + "\n    " + what);
    }
  }

  std::string construction_;
  std::uint64_t seed_;
  std::string thresholds_;
  int cases_ = 0, wrong_ = 0, refused_ = 0;
  std::vector<std::string> shown_;
  int lastShown_ = -1;
  std::string family_;
  std::map<std::string, std::pair<int, int>> families_;  // cases and wrong ones
};

// The numbers of one case: hundredths, as typed into the dialogs.
class Draw {
 public:
  Draw(std::uint64_t seed, int k) : rng_(seed + 0x9E3779B97F4A7C15ULL * std::uint64_t(k + 1)) {}

  // Hundredths from lo to hi.
  long double Num(long double lo, long double hi) {
    std::uniform_int_distribution<long long> d(std::llround(lo * 100), std::llround(hi * 100));
    return d(rng_) / 100.0L;
  }
  // Hundredths of a size from lo to hi, either sign.
  long double Signed(long double lo, long double hi) {
    return Int(0, 1) ? Num(lo, hi) : -Num(lo, hi);
  }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  V Point(long double r) { return {Num(-r, r), Num(-r, r), Num(-r, r)}; }

 private:
  std::mt19937_64 rng_;
};

// ---------------------------------------------------------------------------
// Lines through two points, with a point of theirs.

// The line p through P and Q, and its point A = P + t·(Q - P), t a quarter
// of a whole number: Q - P is four times a vector of hundredths, so A has
// hundredths too.
struct LineCase {
  const char* family = "";
  V P, Q, A;
};

LineCase Around(V A, V d, int j) {
  LineCase c;
  c.A = A;
  c.P = A - static_cast<long double>(j) * d;
  c.Q = c.P + 4 * d;
  return c;
}

struct LineFamily {
  const char* name;
  std::function<LineCase(Draw&)> draw;
};

// A step d of hundredths that is not zero.
V Step(Draw& d, long double r) {
  V s;
  do s = d.Point(r);
  while (Len(s) == 0);
  return s;
}

LineCase Shifted(LineCase c, V by) {
  c.P = c.P + by;
  c.Q = c.Q + by;
  c.A = c.A + by;
  return c;
}

const LineFamily kLineFamilies[] = {
    {"ordinary", [](Draw& d) { return Around(d.Point(10), Step(d, 2.5L), d.Int(-4, 8)); }},
    {"a tenth across", [](Draw& d) { return Around(d.Point(10), Step(d, 0.03L), d.Int(-40, 80)); }},
    {"offset 1000",
     [](Draw& d) {
       return Shifted(Around(d.Point(10), Step(d, 2.5L), d.Int(-4, 8)), {1000, -1000, 0});
     }},
    {"offset 10000",
     [](Draw& d) {
       return Shifted(Around(d.Point(10), Step(d, 2.5L), d.Int(-4, 8)), {-10000, 10000, 0});
     }},
    {"1000 above",
     [](Draw& d) {
       return Shifted(Around(d.Point(10), Step(d, 2.5L), d.Int(-4, 8)), {0, 0, 1000});
     }},
    {"steep",
     [](Draw& d) {
       const V s{d.Num(-0.02L, 0.02L), d.Num(-0.02L, 0.02L), d.Signed(1, 2.5L)};
       return Around(d.Point(10), s, d.Int(-4, 8));
     }},
    {"nearly horizontal",
     [](Draw& d) {
       const V s{d.Signed(1, 2.5L), d.Num(-2.5L, 2.5L), d.Signed(0.01L, 0.01L)};
       return Around(d.Point(10), s, d.Int(-4, 8));
     }},
    {"horizontal",
     [](Draw& d) {
       const V s{d.Signed(0.25L, 2.5L), d.Num(-2.5L, 2.5L), 0};
       return Around(d.Point(10), s, d.Int(-4, 8));
     }},
    {"along x",
     [](Draw& d) {
       const V s{d.Signed(0.25L, 2.5L), 0, d.Signed(0.25L, 2.5L)};
       return Around(d.Point(10), s, d.Int(-4, 8));
     }},
    {"along y",
     [](Draw& d) {
       const V s{0, d.Signed(0.25L, 2.5L), d.Signed(0.25L, 2.5L)};
       return Around(d.Point(10), s, d.Int(-4, 8));
     }},
    {"nearly along x",
     [](Draw& d) {
       const V s{d.Signed(1, 2.5L), d.Signed(0.01L, 0.01L), d.Signed(0.25L, 2.5L)};
       return Around(d.Point(10), s, d.Int(-4, 8));
     }},
    {"nearly along y",
     [](Draw& d) {
       const V s{d.Signed(0.01L, 0.01L), d.Signed(1, 2.5L), d.Signed(0.25L, 2.5L)};
       return Around(d.Point(10), s, d.Int(-4, 8));
     }},
    {"point on the trace",
     [](Draw& d) {
       V A = d.Point(10);
       A.z = 0;
       const V s{d.Num(-2.5L, 2.5L), d.Num(-2.5L, 2.5L), d.Signed(0.25L, 2.5L)};
       return Around(A, s, d.Int(-4, 8));
     }},
    {"vertical",
     [](Draw& d) {
       const V s{0, 0, d.Signed(0.25L, 2.5L)};
       return Around(d.Point(10), s, d.Int(-4, 8));
     }},
};

std::string Describe(const LineCase& c) {
  return std::string(c.family) + ": P " + Full(c.P) + ", Q " + Full(c.Q) + ", A " + Full(c.A);
}

LineCase DrawLine(std::uint64_t seed, int k) {
  Draw d(seed, k);
  constexpr int n = int(std::size(kLineFamilies));
  LineCase c = kLineFamilies[k % n].draw(d);
  c.family = kLineFamilies[k % n].name;
  return c;
}

// Stores P, Q and A and the line p through P and Q as the line dialog does.
void BuildLine(Scene& s, const LineCase& c) {
  s.Point("P", c.P.x, c.P.y, c.P.z);
  s.Point("Q", c.Q.x, c.Q.y, c.Q.z);
  s.Point("A", c.A.x, c.A.y, c.A.z);
  LineRequest r;
  r.mode = LineMode::TwoPoints;
  r.first = "P";
  r.second = "Q";
  r.name = "p";
  const Refused refused = CreateLine(s.program, r).refused;
  if (refused) throw std::runtime_error("the line dialog refused p: " + refused->message);
}

// What the oracle knows of the stored line p.
struct LineFacts {
  V P, Q, A;
  bool vertical = false;  // no ground plan at all
  long double slope = 0;  // against the projection plane
  V T;                    // its trace point, exactly, when it rises
};

LineFacts FactsOf(Scene& s) {
  const Document& doc = s.doc();
  LineFacts f;
  f.P = Of(*FindPoint(doc, "P"));
  f.Q = Of(*FindPoint(doc, "Q"));
  f.A = Of(*FindPoint(doc, "A"));
  const V d = f.Q - f.P;
  f.vertical = d.x == 0 && d.y == 0;
  f.slope = Slope(d);
  if (d.z != 0) f.T = f.P - (f.P.z / d.z) * d;
  return f;
}

// The points of p the oracle follows: P, Q, A and the points 10 either way
// of A, and the trace point when p rises.
struct Sample {
  const char* label;
  V at;
};
std::vector<Sample> SamplesOf(const LineFacts& f) {
  const V u = Unit(f.Q - f.P);
  std::vector<Sample> out = {
      {"P", f.P}, {"Q", f.Q}, {"A", f.A}, {"A + 10", f.A + 10 * u}, {"A - 10", f.A - 10 * u}};
  if (f.slope > 0) out.push_back({"the trace point", f.T});
  return out;
}

// Whether line m runs within the tolerance of every image, and if not,
// which images it misses and by how much.
void ExpectThrough(Check& check, const std::string& name, const TLineRec& m,
                   const std::vector<Sample>& samples, const std::vector<V>& images) {
  const Ray ray = LineOf(m);
  std::string missed;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const long double off = Distance(images[i], ray);
    if (!(off <= kDistance))
      missed += std::string(missed.empty() ? "" : ", ") + samples[i].label + " " + Full(images[i]) +
                " by " + Full(off);
  }
  check.That(missed.empty(), name + " " + Full(Of(m.Base)) + " + t" + Full(Of(m.Dir)) +
                                 " misses the image of " + missed);
}

constexpr std::uint64_t kFoldPointSeed = 20240611;
constexpr std::uint64_t kFoldLineSeed = 20240612;
constexpr std::uint64_t kRotatePointSeed = 20240613;
constexpr std::uint64_t kRotateLineSeed = 20240614;
constexpr std::uint64_t kRotateAboutTraceSeed = 20240615;
constexpr std::uint64_t kCounterRotationSeed = 20240616;
constexpr std::uint64_t kRotatePlaneSeed = 20240617;
constexpr std::uint64_t kPerpendicularSeed = 20240618;
constexpr std::uint64_t kIntersectionSeed = 20240619;

// Drawings per sweep, each run at once and with the result only: 80 of every
// family.
// Under the sanitizers (tools/sanitize.sh sets TEKRA_SWEEP_SHORT) every
// family gets a tenth of its cases: each family is still drawn, and the
// whole sweep runs in the ordinary build.
int PerFamily(int full) {
  return std::getenv("TEKRA_SWEEP_SHORT") ? std::max(1, full / 10) : full;
}

const int kLineCases = int(std::size(kLineFamilies)) * PerFamily(80);

// ---------------------------------------------------------------------------
// Folding.

// "Sklopení bodu": A folded about the ground plan of p lands in the
// projection plane at A's elevation from that ground plan, on the
// perpendicular to it through A's ground plan.
TEST(ConstructionSweep, FoldPoint) {
  Sweep sweep("fold of a point (Sklopení bodu)", kFoldPointSeed,
              "z = 0, distance and foot within 0.01");
  for (int k = 0; k < kLineCases; ++k) {
    const LineCase c = DrawLine(kFoldPointSeed, k);
    for (const bool ro : {false, true}) {
      Scene s;
      BuildLine(s, c);
      const LineFacts f = FactsOf(s);
      const Kind kind = f.vertical ? Kind::Degenerate : Kind::Ordinary;
      sweep.Run(k, ro, kind, Describe(c), [&](Check& check) -> Refused {
        if (auto r = s.Start(test::Request(Op::Fold, Obj::Point, "A", "p", "(A)", ro, false)))
          return r;
        const auto F = FindPoint(s.doc(), "(A)");
        check.That(F.has_value(), "no point (A)");
        if (!F) return std::nullopt;
        const V folded = Of(*F);
        const Ray plan = Along(Plan(f.P), Plan(f.Q - f.P));
        check.That(folded.z == 0, "(A) at elevation " + Full(folded.z));
        check.Within(std::fabs(Distance(folded, plan) - std::fabs(f.A.z)), kDistance,
                     "distance of (A) " + Full(folded) + " from the ground plan against |z|");
        check.Within(Len(Foot(folded, plan) - Foot(Plan(f.A), plan)), kDistance,
                     "foot of (A) " + Full(folded) + " against the foot of A's ground plan");
        return std::nullopt;
      });
    }
  }
  sweep.Report();
}

// The fold of point x about a line of stored direction d, to the given side
// of its ground plan (+1 the left of d).
V FoldedTo(V x, V d, int side) {
  const V w = Unit({-d.y, d.x, 0});
  return Plan(x) + (side * x.z) * w;
}

// "Sklopení přímky": the folded line lies in the projection plane and runs
// through the folded points of p, all on one side of its ground plan (the
// trace point, which stays, among them); the folded points it lists are
// the folds of p's points.
TEST(ConstructionSweep, FoldLine) {
  Sweep sweep("fold of a line (Sklopení přímky)", kFoldLineSeed,
              "z = 0, folded points on it within 0.01 (P, Q, A, A ± 10, trace)");
  for (int k = 0; k < kLineCases; ++k) {
    const LineCase c = DrawLine(kFoldLineSeed, k);
    for (const bool ro : {false, true}) {
      Scene s;
      BuildLine(s, c);
      const LineFacts f = FactsOf(s);
      const Kind kind = f.vertical ? Kind::Degenerate : Kind::Ordinary;
      sweep.Run(k, ro, kind, Describe(c), [&](Check& check) -> Refused {
        const TLineRec L = FindLine(s.doc(), "p")->record;
        if (auto r = s.Start(test::Request(Op::Fold, Obj::Line, "p", "", "(p)", ro, false)))
          return r;
        const auto found = FindLine(s.doc(), "(p)");
        check.That(found.has_value(), "no line (p)");
        if (!found) return std::nullopt;
        const TLineRec& M = found->record;
        check.That(M.Base.Z.Value() == 0 && M.Dir.Z.Value() == 0,
                   "(p) leaves the projection plane: base " + Full(Of(M.Base)) + ", direction " +
                       Full(Of(M.Dir)));
        // Either side will do, the same for every point: the side the
        // listed folded points lie on, or without them the line's.
        const std::vector<Sample> samples = SamplesOf(f);
        std::vector<V> images[2];
        long double listed[2] = {0, 0}, worst[2] = {0, 0};
        for (const int side : {0, 1}) {
          const int sign = side == 0 ? 1 : -1;
          for (const Sample& x : samples) {
            images[side].push_back(FoldedTo(x.at, Of(L.Dir), sign));
            worst[side] = std::max(worst[side], Distance(images[side].back(), LineOf(M)));
          }
          for (int i = 1; i <= std::min<int>(M.OnPointCount, L.OnPointCount); ++i)
            listed[side] += Len(Of(M.OnPoint(i)) - FoldedTo(Of(L.OnPoint(i)), Of(L.Dir), sign));
        }
        const int side = listed[0] != listed[1] ? (listed[0] < listed[1] ? 0 : 1)
                                                : (worst[0] <= worst[1] ? 0 : 1);
        ExpectThrough(check, "(p)", M, samples, images[side]);
        check.That(M.OnPointCount == L.OnPointCount, "(p) lists " + std::to_string(M.OnPointCount) +
                                                         " points, p " +
                                                         std::to_string(L.OnPointCount));
        for (int i = 1; i <= std::min<int>(M.OnPointCount, L.OnPointCount); ++i) {
          const V want = FoldedTo(Of(L.OnPoint(i)), Of(L.Dir), side == 0 ? 1 : -1);
          check.Within(Len(Of(M.OnPoint(i)) - want), kDistance,
                       "listed folded point " + M.OnPoint(i).Name.Bytes() + " " +
                           Full(Of(M.OnPoint(i))) + " against " + Full(want));
        }
        return std::nullopt;
      });
    }
  }
  sweep.Report();
}

// ---------------------------------------------------------------------------
// Rotation about a trace point.

// Where the rotation is refused by its own rule: no trace point (the line
// lies within 0.1° of the projection plane), no ground plan, or a point to
// rotate whose ground plan is the trace point.
Kind RotationKind(const LineFacts& f, const std::vector<V>& rotated) {
  if (f.vertical) return Kind::Degenerate;
  Kind kind = Against(f.slope, 0.08L, 0.12L);
  if (kind == Kind::Degenerate) return kind;
  for (const V& x : rotated) {
    const long double off = Len(Plan(x) - f.T);
    if (off == 0) return Kind::Degenerate;
    kind = Worst(kind, Against(off, 0, 2 * kDistance));
  }
  return kind;
}

// What the rotation about the stored, rounded trace point would give: shown
// beside a failure to tell the rounding from other faults.
std::string WithStoredTrace(V x, const TLineRec& L) {
  return "; about the stored trace point " + Full(Of(L.Trace)) + " it would be " +
         Full(RotatedAboutPoint(x, Of(L.Trace)));
}

// "Otočení bodu" of a point of a line: the rotated point lies in the
// projection plane on the ray from the line's trace point through the
// point's ground plan, at the point's true distance from the trace point;
// the line is the steepest line of the plane through it and the trace point
// whose trace line is perpendicular to the line's ground plan.
TEST(ConstructionSweep, RotatePoint) {
  Sweep sweep("rotation of a point (Otočení bodu)", kRotatePointSeed,
              "z = 0, position within 0.01 of the exact rotation");
  for (int k = 0; k < kLineCases; ++k) {
    const LineCase c = DrawLine(kRotatePointSeed, k);
    for (const bool ro : {false, true}) {
      Scene s;
      BuildLine(s, c);
      const LineFacts f = FactsOf(s);
      sweep.Run(k, ro, RotationKind(f, {f.A}), Describe(c), [&](Check& check) -> Refused {
        const TLineRec L = FindLine(s.doc(), "p")->record;
        if (auto r = s.Start(test::Request(Op::Rotate, Obj::Point, "A", "p", "Ao", ro, false)))
          return r;
        const auto R = FindPoint(s.doc(), "Ao");
        check.That(R.has_value(), "no point Ao");
        if (!R) return std::nullopt;
        const V got = Of(*R);
        const V want = RotatedAboutPoint(f.A, f.T);
        check.That(got.z == 0, "Ao at elevation " + Full(got.z));
        check.Within(Len(got - want), kDistance,
                     "Ao " + Full(got) + " against " + Full(want) + " (exact trace point " +
                         Full(f.T) + ")" + WithStoredTrace(f.A, L));
        return std::nullopt;
      });
    }
  }
  sweep.Report();
}

// "Otočení přímky": the rotated line is the ground plan of p, through the
// rotations of p's points; the rotated points p lists are where its points
// land.
TEST(ConstructionSweep, RotateLine) {
  Sweep sweep("rotation of a line (Otočení přímky)", kRotateLineSeed,
              "z = 0, rotated points on it and listed ones within 0.01");
  for (int k = 0; k < kLineCases; ++k) {
    const LineCase c = DrawLine(kRotateLineSeed, k);
    for (const bool ro : {false, true}) {
      Scene s;
      BuildLine(s, c);
      const LineFacts f = FactsOf(s);
      const TLineRec L = FindLine(s.doc(), "p")->record;
      std::vector<V> listed;
      for (int i = 1; i <= L.OnPointCount; ++i) listed.push_back(Of(L.OnPoint(i)));
      sweep.Run(k, ro, RotationKind(f, listed), Describe(c), [&](Check& check) -> Refused {
        if (auto r = s.Start(test::Request(Op::Rotate, Obj::Line, "p", "", "po", ro, false)))
          return r;
        const auto found = FindLine(s.doc(), "po");
        check.That(found.has_value(), "no line po");
        if (!found) return std::nullopt;
        const TLineRec& M = found->record;
        check.That(M.Base.Z.Value() == 0 && M.Dir.Z.Value() == 0,
                   "po leaves the projection plane: base " + Full(Of(M.Base)) + ", direction " +
                       Full(Of(M.Dir)));
        const std::vector<Sample> samples = SamplesOf(f);
        std::vector<V> images;
        for (const Sample& x : samples) images.push_back(RotatedAboutPoint(x.at, f.T));
        ExpectThrough(check, "po", M, samples, images);
        for (int i = 1; i <= L.OnPointCount; ++i) {
          const std::string name = L.OnPoint(i).Name.Bytes() + "o";
          const auto R = FindPoint(s.doc(), name);
          check.That(R.has_value(), "no point " + name);
          if (!R) continue;
          const V want = RotatedAboutPoint(Of(L.OnPoint(i)), f.T);
          check.Within(Len(Of(*R) - want), kDistance,
                       name + " " + Full(Of(*R)) + " against " + Full(want) +
                           WithStoredTrace(Of(L.OnPoint(i)), L));
        }
        return std::nullopt;
      });
    }
  }
  sweep.Report();
}

// ---------------------------------------------------------------------------
// Planes.

// A plane as the plane dialog is given it: three points or its intercepts.
struct PlaneInput {
  const char* family = "";
  bool intercepts = false;
  V p[3];
  long double X = 0, Y = 0, Z = 0;
};

std::string Describe(const PlaneInput& e) {
  const std::string family = *e.family ? std::string(e.family) + ": " : "";
  if (e.intercepts)
    return family + "intercepts " + Hundredths(e.X) + " " + Hundredths(e.Y) + " " + Hundredths(e.Z);
  return family + "points " + Full(e.p[0]) + " " + Full(e.p[1]) + " " + Full(e.p[2]);
}

PlaneInput ThreePoints(V a, V b, V c) {
  PlaneInput e;
  e.p[0] = a;
  e.p[1] = b;
  e.p[2] = c;
  return e;
}

PlaneInput Intercepts(long double x, long double y, long double z) {
  PlaneInput e;
  e.intercepts = true;
  e.X = x;
  e.Y = y;
  e.Z = z;
  return e;
}

// Data that span a plane clearly: the dialog refuses directions less than
// 0.1° apart, as the two it makes of intercepts become for a tall plane.
bool Spans(const PlaneInput& e) {
  const V u = e.intercepts ? V{e.X, 0, -e.Z} : e.p[1] - e.p[0];
  const V v = e.intercepts ? V{0, e.Y, -e.Z} : e.p[2] - e.p[0];
  return Len(u) > 0.02L && Len(v) > 0.02L && AngleBetween(u, v) > 0.5L;
}

struct PlaneFamily {
  const char* name;
  std::function<PlaneInput(Draw&)> draw;
};

const PlaneFamily kPlaneFamilies[] = {
    {"three points", [](Draw& d) { return ThreePoints(d.Point(10), d.Point(10), d.Point(10)); }},
    {"intercepts",
     [](Draw& d) {
       return Intercepts(d.Signed(0.5L, 10), d.Signed(0.5L, 10), d.Signed(0.5L, 10));
     }},
    {"offset 1000",
     [](Draw& d) {
       const V o{1000, 1000, 0};
       return ThreePoints(d.Point(10) + o, d.Point(10) + o, d.Point(10) + o);
     }},
    {"offset 10000",
     [](Draw& d) {
       const V o{-10000, 10000, 0};
       return ThreePoints(d.Point(10) + o, d.Point(10) + o, d.Point(10) + o);
     }},
    {"a tenth across",
     [](Draw& d) {
       const V a = d.Point(10);
       return ThreePoints(a, a + d.Point(0.1L), a + d.Point(0.1L));
     }},
    {"nearly vertical",
     [](Draw& d) {
       const V a = d.Point(10);
       const V b = a + V{d.Signed(1, 10), d.Num(-10, 10), 0};
       const V c = a + V{d.Num(-0.1L, 0.1L), d.Num(-0.1L, 0.1L), d.Signed(3, 10)};
       return ThreePoints(a, b, c);
     }},
    {"nearly horizontal",
     [](Draw& d) {
       const V a = d.Point(10);
       const V b = a + V{d.Signed(1, 10), d.Num(-10, 10), 0};
       const V c = a + V{d.Num(-10, 10), d.Num(-10, 10), d.Signed(0.01L, 0.1L)};
       return ThreePoints(a, b, c);
     }},
    {"trace nearly along x",
     [](Draw& d) {
       const V a = d.Point(10);
       const V b = a + V{d.Signed(2, 10), d.Num(-0.03L, 0.03L), 0};
       const V c = a + V{d.Num(-10, 10), d.Signed(0.5L, 10), d.Signed(0.5L, 10)};
       return ThreePoints(a, b, c);
     }},
    {"trace along y",
     [](Draw& d) {
       const V a = d.Point(10);
       const V b = a + V{0, d.Signed(2, 10), 0};
       const V c = a + V{d.Signed(0.5L, 10), d.Num(-10, 10), d.Signed(0.5L, 10)};
       return ThreePoints(a, b, c);
     }},
    {"intercepts, nearly vertical",
     [](Draw& d) {
       return Intercepts(d.Signed(0.5L, 10), d.Signed(0.5L, 10), d.Signed(100, 500));
     }},
    {"intercepts, trace nearly along x",
     [](Draw& d) {
       return Intercepts(d.Signed(200, 2000), d.Signed(0.5L, 10), d.Signed(0.5L, 10));
     }},
};
constexpr int kPlaneFamilyCount = int(std::size(kPlaneFamilies));
const int kPlaneCases = kPlaneFamilyCount * PerFamily(80);
const int kPlaneRotationCases = kPlaneFamilyCount * PerFamily(50);

PlaneInput DrawPlane(Draw& d, int family) {
  PlaneInput e;
  do e = kPlaneFamilies[family].draw(d);
  while (!Spans(e));
  e.family = kPlaneFamilies[family].name;
  return e;
}

// Where the plane's data lie in the ground plan.
V Centre(const PlaneInput& e) {
  return e.intercepts ? V{} : Plan(e.p[0]);
}

// Stores the plane `name` as the plane dialog does: from the three points,
// stored first under `points`, or from the intercepts.
void BuildPlane(Scene& s, const std::string& name, const PlaneInput& e,
                const std::vector<std::string>& points) {
  PlaneRequest r;
  r.name = name;
  if (e.intercepts) {
    r.mode = PlaneMode::Intercepts;
    r.first = Hundredths(e.X);
    r.second = Hundredths(e.Y);
    r.third = Hundredths(e.Z);
  } else {
    for (int i = 0; i < 3; ++i) s.Point(points[i], e.p[i].x, e.p[i].y, e.p[i].z);
    r.mode = PlaneMode::ThreePoints;
    r.first = points[0];
    r.second = points[1];
    r.third = points[2];
  }
  const Refused refused = CreatePlane(s.program, r).refused;
  if (refused)
    throw std::runtime_error("the plane dialog refused " + name + ": " + refused->message + " " +
                             Describe(e));
}

TPlaneRec& StoredPlane(Scene& s, const std::string& name) {
  return s.doc().Planes[FindPlane(s.doc(), name)->index];
}

// Whether the constructions on a single plane refuse it: without a trace
// line (within 0.1° of the projection plane) or standing within 0.1° of
// perpendicular to it.
Kind PlaneKind(const Flat& e) {
  const long double slope = Slope(e);
  return Worst(Against(slope, 0.08L, 0.12L), Against(90 - slope, 0.08L, 0.12L));
}

// The point of the plane the plane-based sweeps start from: the first of the
// dialog's three points, or the point above a drawn ground plan.
V PlanePoint(const PlaneInput& e, const Flat& flat, V plan) {
  if (!e.intercepts) return e.p[0];
  return Above(flat, plan.x, plan.y);
}

// "Otočení bodu" of a point of a plane along the plane's steepest line
// through it (the line dialog's "Spádová"): it turns about the plane's
// trace line, to the perpendicular to the trace through its ground plan at
// its true distance from the trace.
TEST(ConstructionSweep, RotatePointAboutThePlanesTrace) {
  Sweep sweep("rotation of a point of a plane (Otočení bodu)", kRotateAboutTraceSeed,
              "z = 0, position within 0.01 of the rotation about the trace line");
  for (int k = 0; k < kPlaneCases; ++k) {
    Draw d(kRotateAboutTraceSeed, k);
    const PlaneInput e = DrawPlane(d, k % kPlaneFamilyCount);
    const V plan{d.Num(-10, 10), d.Num(-10, 10), 0};
    for (const bool ro : {false, true}) {
      Scene s;
      BuildPlane(s, "a", e, {"A", "B", "C"});
      const Flat flat = FlatOf(StoredPlane(s, "a"));
      Kind kind = Against(Slope(flat), 0.08L, 0.12L);
      // A plane standing upright has upright steepest lines.
      if (flat.n.z == 0) kind = Kind::Degenerate;
      if (e.intercepts) {
        const V above = PlanePoint(e, flat, plan);
        s.Point("A", above.x, above.y, above.z);
      }
      const V A = Of(*FindPoint(s.doc(), "A"));
      Ray trace{};
      if (kind != Kind::Degenerate) {
        trace = TraceOf(flat);
        const long double off = Distance(Plan(A), trace);
        kind = Worst(kind, A.z == 0 ? Kind::Degenerate : Against(off, 0, 2 * kDistance));
      }
      LineRequest line;
      line.mode = LineMode::Steepest;
      line.first = "A";
      line.second = "a";
      line.name = "s";
      const std::string input = Describe(e) + ", A " + Full(A);
      sweep.Run(k, ro, kind, input, [&](Check& check) -> Refused {
        if (auto r = CreateLine(s.program, line).refused)
          throw std::runtime_error("the line dialog refused s: " + r->message);
        const TLineRec L = FindLine(s.doc(), "s")->record;
        if (auto r = s.Start(test::Request(Op::Rotate, Obj::Point, "A", "s", "Ao", ro, false)))
          return r;
        const auto R = FindPoint(s.doc(), "Ao");
        check.That(R.has_value(), "no point Ao");
        if (!R) return std::nullopt;
        const V got = Of(*R);
        const V want = RotatedAboutTrace(A, trace);
        check.That(got.z == 0, "Ao at elevation " + Full(got.z));
        const V foot = Foot(got, trace);
        check.Within(Len(got - want), kDistance,
                     "Ao " + Full(got) + " against " + Full(want) + " (distance from the trace " +
                         Full(Len(got - foot)) + " for " + Full(Len(A - Foot(Plan(A), trace))) +
                         ", foot moved by " + Full(Len(foot - Foot(Plan(A), trace))) + ")" +
                         WithStoredTrace(A, L));
        return std::nullopt;
      });
    }
  }
  sweep.Report();
}

// "Otočení bodu" "do roviny": a point of the projection plane taken back
// into the plane lies in it, and turning it about the trace line again
// gives the point back.
TEST(ConstructionSweep, CounterRotation) {
  Sweep sweep("counter-rotation into a plane (do roviny)", kCounterRotationSeed,
              "in the plane within 0.01, rotated back within 0.01");
  for (int k = 0; k < kPlaneCases; ++k) {
    Draw d(kCounterRotationSeed, k);
    const PlaneInput e = DrawPlane(d, k % kPlaneFamilyCount);
    const V offset{d.Num(-10, 10), d.Num(-10, 10), 0};
    const bool onTrace = d.Int(0, 5) == 0;
    const long double along = d.Num(-5, 5);
    for (const bool ro : {false, true}) {
      Scene s;
      BuildPlane(s, "a", e, {"A", "B", "C"});
      const Flat flat = FlatOf(StoredPlane(s, "a"));
      Kind kind = PlaneKind(flat);
      V X = Centre(e) + offset;
      Ray trace{};
      if (kind != Kind::Degenerate) {
        trace = TraceOf(flat);
        // A point of the trace line itself, at full precision.
        if (onTrace) X = Foot(X, trace) + along * trace.dir;
        kind = Worst(kind, Against(Distance(X, trace), 0, 2 * kDistance));
      }
      s.Point("Xo", X.x, X.y, 0);
      const V Xo = Of(*FindPoint(s.doc(), "Xo"));
      const std::string input = Describe(e) + ", Xo " + Full(Xo);
      sweep.Run(k, ro, kind, input, [&](Check& check) -> Refused {
        if (auto r =
                s.Start(test::Request(Op::Rotate, Obj::Point, "Xo", "a", "X", ro, false, true)))
          return r;
        const auto R = FindPoint(s.doc(), "X");
        check.That(R.has_value(), "no point X");
        if (!R) return std::nullopt;
        const V got = Of(*R);
        check.Within(Distance(got, flat), kDistance, "X " + Full(got) + " from the plane");
        const V back = RotatedAboutTrace(got, trace);
        check.Within(Len(back - Xo), kDistance,
                     "X " + Full(got) + " rotated back to " + Full(back) +
                         " (the point of the plane is " + Full(RaisedFromTrace(Xo, flat, trace)) +
                         ")");
        return std::nullopt;
      });
    }
  }
  sweep.Report();
}

// The drawing of a plane to rotate: the plane, points of it (the dialog's
// three, which it lists when they are off the projection plane, and more
// listed by hand, one perhaps on the trace line), perhaps a line through
// two of them and a segment between two.
struct PlaneDrawing {
  PlaneInput plane;
  std::vector<V> extraPlans;  // ground plans of more points of the plane
  bool pointOnTrace = false;
  long double along = 0;        // where on the trace line, from the data's foot
  int line = -1, segment = -1;  // which pair of listed points: 0 first and second, ...
};

std::string Describe(const PlaneDrawing& p) {
  std::string s = Describe(p.plane);
  for (const V& x : p.extraPlans) s += ", point above (" + Full(x.x) + ", " + Full(x.y) + ")";
  if (p.pointOnTrace) s += ", a point on the trace " + Full(p.along) + " along";
  if (p.line >= 0) s += ", line pair " + std::to_string(p.line);
  if (p.segment >= 0) s += ", segment pair " + std::to_string(p.segment);
  return s;
}

const char* const kExtraNames[] = {"D", "E", "F"};

// The pairs of listed points a line or segment joins, by index.
std::pair<int, int> Pair(int which, int listed) {
  const std::pair<int, int> pairs[] = {{0, 1}, {1, 2}, {0, 2}, {2, 3}, {0, 3}, {1, 3}};
  for (int i = which; i < 6; ++i)
    if (pairs[i].second < listed) return pairs[i];
  return {0, 1};
}

// "Otočení roviny": every listed point lands in the projection plane where
// the plane's rotation about its trace line takes it, so the rotated points
// keep the true distances of the points; the rotated lines and segments
// run through the rotated points; nothing named "+" is stored. Shown at
// once, the folded lines run through the folds of their lines' points
// about the plane's slope lines.
TEST(ConstructionSweep, RotatePlane) {
  Sweep sweep("rotation of a plane (Otočení roviny)", kRotatePlaneSeed,
              "z = 0, positions, pairwise distances, lines and segments within 0.01");
  for (int k = 0; k < kPlaneRotationCases; ++k) {
    Draw d(kRotatePlaneSeed, k);
    PlaneDrawing p;
    p.plane = DrawPlane(d, k % kPlaneFamilyCount);
    const int listedByDialog =
        p.plane.intercepts
            ? 0
            : int(p.plane.p[0].z != 0) + int(p.plane.p[1].z != 0) + int(p.plane.p[2].z != 0);
    p.pointOnTrace = d.Int(0, 3) == 0;
    const int extras =
        std::min(3, std::max(0, 2 - listedByDialog - int(p.pointOnTrace)) + d.Int(0, 1));
    for (int i = 0; i < extras; ++i) p.extraPlans.push_back({d.Num(-10, 10), d.Num(-10, 10), 0});
    p.along = d.Num(-5, 5);
    if (d.Int(0, 1)) p.line = d.Int(0, 5);
    if (d.Int(0, 1)) p.segment = d.Int(0, 5);
    for (const bool ro : {false, true}) {
      Scene s;
      BuildPlane(s, "a", p.plane, {"A", "B", "C"});
      const Flat flat = FlatOf(StoredPlane(s, "a"));
      const Kind kind = PlaneKind(flat);
      const Ray trace = kind == Kind::Degenerate ? Ray{} : TraceOf(flat);
      for (std::size_t i = 0; i < p.extraPlans.size(); ++i) {
        const V plan = Centre(p.plane) + p.extraPlans[i];
        // An upright plane is refused whatever its points.
        const V x = flat.n.z == 0 ? plan : Above(flat, plan.x, plan.y);
        s.Point(kExtraNames[i], x.x, x.y, x.z);
        AppendOnPoint(StoredPlane(s, "a"), s.doc().Points.Last());
      }
      if (p.pointOnTrace && kind != Kind::Degenerate) {
        const V t = Foot(Centre(p.plane), trace) + p.along * trace.dir;
        s.Point("T", t.x, t.y, 0);
        AppendOnPoint(StoredPlane(s, "a"), s.doc().Points.Last());
      }
      const int listed = StoredPlane(s, "a").OnPointCount;
      if (p.line >= 0 && listed >= 2) {
        const auto [i, j] = Pair(p.line, listed);
        LineRequest r;
        r.mode = LineMode::TwoPoints;
        r.first = StoredPlane(s, "a").OnPoint(i + 1).Name.Bytes();
        r.second = StoredPlane(s, "a").OnPoint(j + 1).Name.Bytes();
        r.name = "p";
        if (auto refused = CreateLine(s.program, r).refused)
          throw std::runtime_error("the line dialog refused p: " + refused->message);
        AppendOnLine(StoredPlane(s, "a"), FindLine(s.doc(), "p")->record);
      }
      if (p.segment >= 0 && listed >= 2) {
        const auto [i, j] = Pair(p.segment, listed);
        TSegmentRec& S = s.doc().Segments.Append();
        S.A = StoredPlane(s, "a").OnPoint(i + 1);
        S.B = StoredPlane(s, "a").OnPoint(j + 1);
        SetSegmentNames(S, S.A.Name.View(), S.B.Name.View());
        S.Shown = 1;
        s.doc().ActionLog.Append(S.Name.View(), TableId::Segments);
      }
      // What the plane holds before the rotation.
      const auto before = std::make_unique<TPlaneRec>(StoredPlane(s, "a"));
      std::vector<TSegmentRec> segments;
      for (int i = 1; i <= s.doc().SegmentCount(); ++i) segments.push_back(s.doc().Segments[i]);
      sweep.Run(k, ro, kind, Describe(p), [&](Check& check) -> Refused {
        if (auto r = s.Start(test::Request(Op::Rotate, Obj::Plane, "a", "", "", ro, false)))
          return r;
        const Document& doc = s.doc();
        for (int i = 1; i <= doc.PointCount(); ++i)
          check.That(doc.Points[i].Name.Bytes() != "+", "a point named +");
        for (int i = 1; i <= doc.TracePointCount(); ++i)
          check.That(doc.TracePoints[i].Name.Bytes() != "+", "a trace point named +");
        for (int i = 1; i <= doc.LineCount(); ++i)
          check.That(doc.Lines[i].Name.Bytes() != "+", "a line named +");
        for (int i = 1; i <= doc.SegmentCount(); ++i)
          check.That(doc.Segments[i].Name.Bytes().find('+') == std::string::npos,
                     "a segment named " + doc.Segments[i].Name.Bytes());
        // The points and where they land.
        std::vector<std::pair<V, V>> landed;  // original, rotated
        for (int i = 1; i <= before->OnPointCount; ++i) {
          const TPointRec& X = before->OnPoint(i);
          const auto R = FindPoint(doc, X.Name.Bytes() + "o");
          check.That(R.has_value(), "no point " + X.Name.Bytes() + "o");
          if (!R) continue;
          const V want = RotatedAboutTrace(Of(X), trace);
          check.That(Of(*R).z == 0, X.Name.Bytes() + "o at elevation " + Full(Of(*R).z));
          check.Within(Len(Of(*R) - want), kDistance,
                       X.Name.Bytes() + "o " + Full(Of(*R)) + " against " + Full(want));
          landed.push_back({Of(X), Of(*R)});
        }
        for (std::size_t i = 0; i < landed.size(); ++i) {
          for (std::size_t j = i + 1; j < landed.size(); ++j) {
            const long double trueDistance = Len(landed[i].first - landed[j].first);
            check.Within(std::fabs(Len(landed[i].second - landed[j].second) - trueDistance),
                         kDistance,
                         "rotated points " + std::to_string(i + 1) + "-" + std::to_string(j + 1) +
                             " against the true distance " + Full(trueDistance));
          }
        }
        // The lines: through where their points land.
        for (int i = 1; i <= before->OnLineCount; ++i) {
          const TLineRec& line = before->OnLine(i);
          const std::string name = ShortString<15>(line.Name.Bytes() + "o").Bytes();
          const auto M = FindLine(doc, name);
          check.That(M.has_value(), "no line " + name);
          if (!M) continue;
          const Ray m = LineOf(M->record);
          const Ray l = LineOf(line);
          for (const long double t : {-10.0L, 0.0L, 10.0L}) {
            const V want = RotatedAboutTrace(l.base + t * l.dir, trace);
            check.Within(Distance(want, m), kDistance,
                         name + " " + Full(m.base) + " + t" + Full(m.dir) + " from " + Full(want));
          }
          // A principal line folds into no line of its own.
          const auto F = FindLine(doc, ShortString<15>("(" + line.Name.Bytes() + ")").Bytes());
          const auto slope = FindLine(doc, "s" + before->OnPoint(1).Name.Bytes());
          if (ro || !F || !slope) continue;
          const Ray f = LineOf(F->record);
          for (const long double t : {-10.0L, 0.0L, 10.0L}) {
            const V want = FoldedTo(l.base + t * l.dir, Of(slope->record.Dir), 1);
            check.Within(Distance(want, f), kDistance,
                         "(" + line.Name.Bytes() + ") " + Full(f.base) + " + t" + Full(f.dir) +
                             " from " + Full(want));
          }
        }
        // The segments between points of the plane.
        for (const TSegmentRec& S : segments) {
          const std::string name = S.A.Name.Bytes() + "o " + S.B.Name.Bytes() + "o";
          const auto R = FindSegment(doc, name);
          check.That(R.has_value(), "no segment " + name);
          if (!R) continue;
          check.Within(Len(Of(R->A) - RotatedAboutTrace(Of(S.A), trace)) +
                           Len(Of(R->B) - RotatedAboutTrace(Of(S.B), trace)),
                       kDistance, "segment " + name + " " + Full(Of(R->A)) + " " + Full(Of(R->B)));
        }
        return std::nullopt;
      });
    }
  }
  sweep.Report();
}

// ---------------------------------------------------------------------------
// The perpendicular to a plane.

// "K rovině": the foot lies in the plane and on the normal through the
// point, the stored line runs along the normal through the point, and its
// trace point, when stored, lies on it in the projection plane.
TEST(ConstructionSweep, PerpendicularToPlane) {
  Sweep sweep("perpendicular to a plane (K rovině)", kPerpendicularSeed,
              "foot in plane and on normal within 0.01, direction within 0.1°");
  for (int k = 0; k < kPlaneCases; ++k) {
    Draw d(kPerpendicularSeed, k);
    const PlaneInput e = DrawPlane(d, k % kPlaneFamilyCount);
    // Off the plane, in the projection plane, or a point of the plane.
    const int where = d.Int(0, 4);
    V A = Centre(e) + V{d.Num(-10, 10), d.Num(-10, 10), d.Num(-10, 10)};
    if (where == 3) A.z = 0;
    if (where == 4 && !e.intercepts) A = e.p[1];
    for (const bool ro : {false, true}) {
      Scene s;
      BuildPlane(s, "a", e, {"A1", "A2", "A3"});
      s.Point("A", A.x, A.y, A.z);
      const auto rho = std::make_unique<TPlaneRec>(StoredPlane(s, "a"));
      const Flat flat = FlatOf(*rho);
      const TPointRec point = *FindPoint(s.doc(), "A");
      const std::string input = Describe(e) + ", A " + Full(A);
      sweep.Run(k, ro, PlaneKind(flat), input, [&](Check& check) -> Refused {
        if (auto r = StartPerpendicularToPlane(s.program, point, *rho, "k", kStyleNormal,
                                               DriveModeOf(ro, false)))
          return r;
        const Document& doc = s.doc();
        const Ray normal = Along(A, flat.n);
        const auto foot = FindPoint(doc, "Rsk");
        const auto line = FindLine(doc, "k");
        check.That(foot.has_value() && line.has_value(), "no foot Rsk or no line k");
        if (!foot || !line) return std::nullopt;
        const V G = Of(*foot);
        check.Within(Distance(G, flat), kDistance, "foot " + Full(G) + " from the plane");
        check.Within(Distance(G, normal), kDistance, "foot " + Full(G) + " from the normal");
        const TLineRec& K = line->record;
        check.Within(AngleBetween(Of(K.Dir), flat.n), kAngle,
                     "k along " + Full(Of(K.Dir)) + ", degrees from the normal");
        check.Within(Distance(A, LineOf(K)), kDistance, "A from k");
        const bool traced = K.Trace.Name.Bytes() != "+";
        check.That(traced, "k without a trace point");
        if (traced) {
          const V P = Of(K.Trace);
          check.That(P.z == 0, "trace point at elevation " + Full(P.z));
          check.Within(Distance(P, normal), kDistance,
                       "trace point " + Full(P) + " off the normal");
          check.Within(Distance(P, LineOf(K)), kDistance, "trace point " + Full(P) + " off k");
        }
        if (ro) return std::nullopt;
        // Shown at once: the vertical plane of the slope line sk folded
        // about its ground plan, with the folded foot where the folded
        // perpendicular through (A) meets the folded slope line.
        const auto slope = FindLine(doc, "sk");
        const auto foldedSlope = FindLine(doc, "(sk)");
        const auto foldedK = FindLine(doc, "(k)");
        const auto foldedFoot = FindPoint(doc, "(Rsk)");
        check.That(slope && foldedSlope && foldedK && foldedFoot, "no sk, (sk), (k) or (Rsk)");
        if (!slope || !foldedSlope || !foldedK || !foldedFoot) return std::nullopt;
        const V d = Of(slope->record.Dir);
        const V trueFoot = A - Dot(A - flat.base, flat.n) * flat.n;
        const V want = FoldedTo(trueFoot, d, 1);
        check.Within(Len(Of(*foldedFoot) - want), kDistance,
                     "(Rsk) " + Full(Of(*foldedFoot)) + " against " + Full(want));
        check.Within(Distance(want, LineOf(foldedSlope->record)), kDistance,
                     "the folded foot " + Full(want) + " from (sk)");
        check.Within(Distance(FoldedTo(A, d, 1), LineOf(foldedK->record)), kDistance,
                     "(A) from (k)");
        check.Within(Distance(want, LineOf(foldedK->record)), kDistance,
                     "the folded foot " + Full(want) + " from (k)");
        return std::nullopt;
      });
    }
  }
  sweep.Report();
}

// ---------------------------------------------------------------------------
// The intersection of planes with parallel traces.

// Two planes whose trace lines are parallel: each through a point B, its
// neighbour B + t along the common horizontal direction t and B + m; or by
// intercepts in one ratio, so their traces x/X + y/Y = 1 run alike.
struct PlanePair {
  const char* family = "";
  PlaneInput a, b;
};

PlaneInput AlongTrace(V base, V t, V m) {
  return ThreePoints(base, base + t, base + m);
}

struct PairFamily {
  const char* name;
  std::function<PlanePair(Draw&)> draw;
};

V Horizontal(Draw& d, long double r) {
  V t;
  do t = {d.Num(-r, r), d.Num(-r, r), 0};
  while (Len(t) < 0.3L);
  return t;
}

// A rise across t: any vector off the horizontal.
V Rise(Draw& d, long double r) {
  return {d.Num(-r, r), d.Num(-r, r), d.Signed(0.5L, r)};
}

PlanePair Points(V t, V b1, V m1, V b2, V m2) {
  PlanePair p;
  p.a = AlongTrace(b1, t, m1);
  p.b = AlongTrace(b2, t, m2);
  return p;
}

const PairFamily kPairFamilies[] = {
    {"three points each",
     [](Draw& d) {
       const V t = Horizontal(d, 5);
       return Points(t, d.Point(10), Rise(d, 10), d.Point(10), Rise(d, 10));
     }},
    {"intercepts in one ratio",
     [](Draw& d) {
       PlanePair p;
       const long double x = d.Signed(0.5L, 10), y = d.Signed(0.5L, 10);
       const int ratio[] = {-2, -1, 2, 3};
       const int r = ratio[d.Int(0, 3)];
       p.a = Intercepts(x, y, d.Signed(0.5L, 10));
       p.b = Intercepts(r * x, r * y, d.Signed(0.5L, 10));
       return p;
     }},
    {"three points and intercepts",
     [](Draw& d) {
       PlanePair p;
       const long double x = d.Signed(0.5L, 10), y = d.Signed(0.5L, 10);
       p.a = AlongTrace(d.Point(10), {x, -y, 0}, Rise(d, 10));
       p.b = Intercepts(2 * x, 2 * y, d.Signed(0.5L, 10));
       return p;
     }},
    {"offset 1000",
     [](Draw& d) {
       const V t = Horizontal(d, 5), o{1000, 1000, 0};
       return Points(t, d.Point(10) + o, Rise(d, 10), d.Point(10) + o, Rise(d, 10));
     }},
    {"offset 10000",
     [](Draw& d) {
       const V t = Horizontal(d, 5), o{-10000, 10000, 0};
       return Points(t, d.Point(10) + o, Rise(d, 10), d.Point(10) + o, Rise(d, 10));
     }},
    {"a tenth across",
     [](Draw& d) {
       V t;
       do t = {d.Num(-0.1L, 0.1L), d.Num(-0.1L, 0.1L), 0};
       while (Len(t) < 0.05L);
       const V b = d.Point(10);
       return Points(t, b, Rise(d, 0.1L), b + d.Point(0.1L), Rise(d, 0.1L));
     }},
    {"nearly vertical planes",
     [](Draw& d) {
       const V t = Horizontal(d, 5);
       const auto steep = [&] {
         return V{d.Num(-0.1L, 0.1L), d.Num(-0.1L, 0.1L), d.Signed(3, 10)};
       };
       return Points(t, d.Point(10), steep(), d.Point(10), steep());
     }},
    {"nearly horizontal planes",
     [](Draw& d) {
       const V t = Horizontal(d, 5);
       const auto flat = [&] { return V{d.Num(-10, 10), d.Num(-10, 10), d.Signed(0.02L, 0.2L)}; };
       return Points(t, d.Point(10), flat(), d.Point(10), flat());
     }},
    {"traces nearly along x",
     [](Draw& d) {
       const V t{d.Signed(2, 10), d.Signed(0.01L, 0.03L), 0};
       return Points(t, d.Point(10), Rise(d, 10), d.Point(10), Rise(d, 10));
     }},
    {"traces along y",
     [](Draw& d) {
       const V t{0, d.Signed(1, 10), 0};
       return Points(t, d.Point(10), Rise(d, 10), d.Point(10), Rise(d, 10));
     }},
    {"points on the traces",
     [](Draw& d) {
       const V t = Horizontal(d, 5);
       V b1 = d.Point(10), b2 = d.Point(10);
       b1.z = 0;
       b2.z = 0;
       return Points(t, b1, Rise(d, 10), b2, Rise(d, 10));
     }},
};

std::string Describe(const PlanePair& p) {
  return std::string(p.family) + ": a " + Describe(p.a) + "; b " + Describe(p.b);
}

// "Průnik rovin" of planes with parallel traces: the line stored lies in
// both planes ten units either way of its base, and so does the common
// point the whole construction finds.
TEST(ConstructionSweep, PlanesIntersection) {
  Sweep sweep("intersection of planes, parallel traces (Průnik)", kIntersectionSeed,
              "line in both planes within 0.01 at its base and 10 either way");
  constexpr int families = int(std::size(kPairFamilies));
  for (int k = 0; k < families * PerFamily(80); ++k) {
    Draw d(kIntersectionSeed, k);
    PlanePair p;
    do p = kPairFamilies[k % families].draw(d);
    while (!Spans(p.a) || !Spans(p.b));
    p.family = kPairFamilies[k % families].name;
    for (const bool ro : {false, true}) {
      Scene s;
      BuildPlane(s, "a", p.a, {"A1", "A2", "A3"});
      BuildPlane(s, "b", p.b, {"B1", "B2", "B3"});
      const Flat fa = FlatOf(StoredPlane(s, "a")), fb = FlatOf(StoredPlane(s, "b"));
      // Either plane within 0.1° of the projection plane has no trace line,
      // and planes within 0.1° of each other are parallel.
      // The result alone is the kernel's line of the two planes, which only
      // parallel planes lack; the construction needs the trace lines, and
      // slope lines that can be folded.
      Kind kind = Against(AngleBetween(fa.n, fb.n), 0.08L, 0.12L);
      if (!ro) {
        kind = Worst(kind, Against(Slope(fa), 0.08L, 0.12L));
        kind = Worst(kind, Against(Slope(fb), 0.08L, 0.12L));
        if (fa.n.z == 0 || fb.n.z == 0) kind = Kind::Degenerate;
      }
      sweep.Run(k, ro, kind, Describe(p), [&](Check& check) -> Refused {
        if (auto r = StartPlanesIntersection(s.program, FindPlane(s.doc(), "a")->index,
                                             FindPlane(s.doc(), "b")->index, "x", kStyleNormal,
                                             DriveModeOf(ro, false)))
          return r;
        // Parallel planes are said as an intersection that does not exist.
        if (!s.messages.Texts().empty()) return Refusal{s.messages.Texts().front(), Field::None};
        const Document& doc = s.doc();
        const auto x = FindLine(doc, "x");
        check.That(x.has_value(), "no line x");
        if (!x) return std::nullopt;
        const Ray line = LineOf(x->record);
        for (const long double t : {-10.0L, 0.0L, 10.0L}) {
          const V at = line.base + t * line.dir;
          check.Within(std::max(Distance(at, fa), Distance(at, fb)), kDistance,
                       "x " + Full(line.base) + " + t" + Full(line.dir) + " at t = " + Full(t) +
                           " from the planes");
        }
        if (x->record.Trace.Name.Bytes() != "+") {
          const V T = Of(x->record.Trace);
          check.Within(std::max(Distance(T, fa), Distance(T, fb)), kDistance,
                       "trace point of x " + Full(T) + " from the planes");
        }
        if (!ro) {
          const auto R = FindPoint(doc, "R&a&b");
          check.That(R.has_value(), "no common point R&a&b");
          if (R)
            check.Within(std::max(Distance(Of(*R), fa), Distance(Of(*R), fb)), kDistance,
                         "R&a&b " + Full(Of(*R)) + " from the planes");
        }
        return std::nullopt;
      });
    }
  }
  sweep.Report();
}

}  // namespace
}  // namespace tekra
