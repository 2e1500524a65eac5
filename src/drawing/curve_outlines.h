// The outlines of circles, ellipses and arcs, kept by the values that decide
// them. An outline is a list of pixel offsets from the curve's centre pixel;
// it depends only on a few numbers (radii, angles, the unit), not on the
// centre or the colour. A window redraws the same curves again and again
// (an erase in white, then the colours, then every paint), and circles of
// one size share their outline, so each outline is worked out once.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tekra {

// The curves whose outlines are kept: a quarter of a circle or an ellipse
// of the drawing window, an arc there, a circle's ellipse in the 3D view and
// an arc there.
enum class CurveKind { CircleQuarter, Arc, Ellipse3D, Arc3D };

// The pixel offsets of a curve from its centre pixel, in the order they are
// set, and the box round them. A curve sets its pixels in one colour, so on
// a raster each of them needs setting only once: distinct holds each offset
// once.
struct CurveOutline {
  std::vector<std::pair<int, int>> offsets;
  std::vector<std::pair<int, int>> distinct;
  int left = 0, top = 0, right = -1, bottom = -1;  // empty: right < left
};

class CurveOutlines {
 public:
  using Offsets = std::vector<std::pair<int, int>>;
  // What decides an outline: the kind of curve and up to four numbers.
  struct Key {
    CurveKind kind = CurveKind::CircleQuarter;
    std::array<long double, 4> values{};
  };

  // The outline for the key: stored, or made now by make(offsets). The
  // reference stays valid until the next call.
  template <typename Make>
  const CurveOutline& Get(const Key& key, Make&& make) {
    // A value that is no number equals nothing; such an outline is made
    // every time and not kept.
    for (const long double v : key.values) {
      if (std::isnan(v)) {
        scratch_ = {};
        make(scratch_.offsets);
        Finish(scratch_);
        return scratch_;
      }
    }
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second;
    // The curves of a drawing at a few units fit many times over; beyond
    // that the oldest views are long gone.
    if (entries_.size() >= kCapacity) entries_.clear();
    CurveOutline& outline = entries_[key];
    make(outline.offsets);
    Finish(outline);
    return outline;
  }

  // Forgets every outline.
  void Clear() { entries_.clear(); }

 private:
  static constexpr std::size_t kCapacity = 400;

  // The box and the distinct offsets of a new outline.
  static void Finish(CurveOutline& outline) {
    outline.distinct.clear();
    if (outline.offsets.empty()) return;
    outline.left = outline.right = outline.offsets.front().first;
    outline.top = outline.bottom = outline.offsets.front().second;
    for (const auto& [x, y] : outline.offsets) {
      outline.left = std::min(outline.left, x);
      outline.right = std::max(outline.right, x);
      outline.top = std::min(outline.top, y);
      outline.bottom = std::max(outline.bottom, y);
    }
    // Marked in a grid over the box; a box too large for that (a curve far
    // bigger than any window) is sorted instead.
    const long long width = static_cast<long long>(outline.right) - outline.left + 1;
    const long long height = static_cast<long long>(outline.bottom) - outline.top + 1;
    if (width * height <= (1 << 22)) {
      std::vector<bool> seen(static_cast<std::size_t>(width * height));
      for (const auto& p : outline.offsets) {
        const auto at =
            static_cast<std::size_t>((p.second - outline.top) * width + (p.first - outline.left));
        if (!seen[at]) {
          seen[at] = true;
          outline.distinct.push_back(p);
        }
      }
    } else {
      outline.distinct = outline.offsets;
      std::sort(outline.distinct.begin(), outline.distinct.end());
      outline.distinct.erase(std::unique(outline.distinct.begin(), outline.distinct.end()),
                             outline.distinct.end());
    }
    outline.distinct.shrink_to_fit();
  }

  struct Hash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = static_cast<std::size_t>(k.kind);
      // Equal values convert to equal doubles (+0 and -0 included).
      for (const long double v : k.values)
        h = h * 1000003u ^ std::hash<double>()(static_cast<double>(v));
      return h;
    }
  };
  struct Same {
    // The same numbers, bit for bit: +0 and -0 are told apart, so that an
    // outline is only ever reused for exactly the values it was made from.
    bool operator()(const Key& a, const Key& b) const {
      if (a.kind != b.kind) return false;
      for (std::size_t i = 0; i < a.values.size(); ++i)
        if (!(a.values[i] == b.values[i]) || std::signbit(a.values[i]) != std::signbit(b.values[i]))
          return false;
      return true;
    }
  };
  std::unordered_map<Key, CurveOutline, Hash, Same> entries_;
  CurveOutline scratch_;
};

}  // namespace tekra
