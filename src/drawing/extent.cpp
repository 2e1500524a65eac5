#include "drawing/extent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tekra {

namespace {

class BoxBuilder {
 public:
  void Add(long double x, long double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!box_) {
      box_ = WorldBox{x, y, x, y};
      return;
    }
    box_->left = std::min(box_->left, x);
    box_->right = std::max(box_->right, x);
    box_->top = std::min(box_->top, y);
    box_->bottom = std::max(box_->bottom, y);
  }
  void Add(const TPointRec& p) { Add(p.X, p.Y); }
  // The plan of a line: its base point and, when it has one, its trace
  // point; the line itself runs across the whole window.
  void AddLine(const TLineRec& l) {
    Add(l.Base);
    if (l.Trace.Name != kNoTrace && !l.Trace.Name.View().empty()) Add(l.Trace);
  }
  // An arc takes the shorter way from its start to its end (as it is
  // drawn): its box holds both ends and every quadrant point it passes.
  void AddArc(const TArcRec& a) {
    constexpr long double kPi = std::numbers::pi_v<long double>;
    const long double cx = a.Centre.X, cy = a.Centre.Y, r = std::fabs(a.Radius.Value());
    Add(a.Start);
    Add(a.End);
    const auto angleOf = [&](const TPointRec& p) {
      return std::atan2(p.Y.Value() - cy, p.X.Value() - cx);
    };
    const long double alpha = angleOf(a.Start);
    long double delta = angleOf(a.End) - alpha;
    if (delta > kPi) delta -= 2 * kPi;
    if (delta < -kPi) delta += 2 * kPi;
    const long double from = delta > 0 ? alpha : alpha + delta;
    const long double to = from + std::fabs(delta);
    for (int k = -4; k <= 4; ++k) {
      const long double quadrant = k * kPi / 2;
      if (quadrant >= from && quadrant <= to)
        Add(cx + r * std::cos(quadrant), cy + r * std::sin(quadrant));
    }
  }
  const std::optional<WorldBox>& box() const { return box_; }

 private:
  std::optional<WorldBox> box_;
};

}  // namespace

std::optional<WorldBox> DrawingBox(const Document& doc) {
  BoxBuilder b;
  for (int i = 1; i <= doc.PointCount(); ++i) b.Add(doc.Points[i]);
  for (int i = 1; i <= doc.TracePointCount(); ++i) b.Add(doc.TracePoints[i]);
  for (int i = 1; i <= doc.SegmentCount(); ++i) {
    b.Add(doc.Segments[i].A);
    b.Add(doc.Segments[i].B);
  }
  for (int i = 1; i <= doc.LineCount(); ++i) b.AddLine(doc.Lines[i]);
  for (int i = 1; i <= doc.TraceLineCount(); ++i) b.AddLine(doc.TraceLines[i]);
  for (int i = 1; i <= doc.PlaneCount(); ++i) b.Add(doc.Planes[i].Base);
  // Circles and ellipses have their axes along x and y.
  for (int i = 1; i <= doc.CircleCount(); ++i) {
    const TCircleRec& c = doc.Circles[i];
    const long double r1 = std::fabs(c.R1.Value()), r2 = std::fabs(c.R2.Value());
    b.Add(c.Centre.X - r1, c.Centre.Y - r2);
    b.Add(c.Centre.X + r1, c.Centre.Y + r2);
  }
  for (int i = 1; i <= doc.ArcCount(); ++i) b.AddArc(doc.Arcs[i]);
  return b.box();
}

}  // namespace tekra
