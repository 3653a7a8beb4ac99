#include "girdex/members/bent_outline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "girdex/base/records.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "girdex/members/outline.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

constexpr double kBentNoLength = 1e-9;
constexpr double kBentCutAtStart = 0.0001;
constexpr double kBentCutDimOffset = 15;
constexpr int kBentCutDimArrow = 3, kBentCutDimPlacement = 2;

double BentDistance(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The line at a fixed offset of the points, as positions along it: each segment's start and length.
class BentPath {
 public:
  explicit BentPath(std::vector<Pt> points) : points_(std::move(points)) {
    double s = 0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
      starts_.push_back(s);
      s += BentDistance(points_[i], points_[i + 1]);
    }
    length_ = s;
  }
  double Length() const { return length_; }
  double SegmentStart(std::size_t i) const { return starts_[i]; }
  std::size_t SegmentAt(double q) const {
    std::size_t i = 0;
    while (i + 1 < starts_.size() && q > starts_[i + 1]) ++i;
    return i;
  }
  Pt At(double q) const {
    const std::size_t i = SegmentAt(q);
    const Pt a = points_[i], b = points_[i + 1];
    const double l = BentDistance(a, b);
    const double t = l < kBentNoLength ? 0 : std::clamp((q - starts_[i]) / l, 0.0, 1.0);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  }
  // The unit normal to the left of the segment at q.
  Pt Normal(double q) const {
    const std::size_t i = SegmentAt(q);
    const Pt a = points_[i], b = points_[i + 1];
    const double l = BentDistance(a, b);
    return l < kBentNoLength ? Pt{0, 0} : Pt{-(b.y - a.y) / l, (b.x - a.x) / l};
  }
  // The part of the line from position a to position b, its corners included.
  std::vector<Pt> Piece(double a, double b) const {
    std::vector<Pt> out{At(a)};
    for (std::size_t i = 1; i < starts_.size(); ++i)
      if (starts_[i] > a && starts_[i] < b) out.push_back(points_[i]);
    out.push_back(At(b));
    return out;
  }

 private:
  std::vector<Pt> points_;
  std::vector<double> starts_;
  double length_ = 0;
};

// The chain of dimensions of the stretches' starts and ends along the line: each from the point
// dimensioned before on the same segment, else from that segment's start, parallel to the segment.
class BentCutChain {
 public:
  BentCutChain(const BentPath& line, double shift, double alongScale, std::vector<BentDim>* dims)
      : line_(line), shift_(shift), alongScale_(alongScale), dims_(dims) {}
  void Add(double q) {
    if (dims_ == nullptr) return;
    const std::size_t segment = line_.SegmentAt(q);
    if (segment != segment_) {
      segment_ = segment;
      from_ = line_.SegmentStart(segment);
    }
    const Pt n = line_.Normal(q);
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", (q - from_) / alongScale_);
    dims_->push_back({line_.At(from_), line_.At(q), text, {n.x * shift_, n.y * shift_}, kBentCutDimArrow,
                      kBentCutDimPlacement});
    from_ = q;
  }

 private:
  const BentPath& line_;
  double shift_, alongScale_;
  std::vector<BentDim>* dims_;
  std::size_t segment_ = static_cast<std::size_t>(-1);
  double from_ = 0;
};

// The thickness line at `offset` broken at the stretches (positions along it), with a tick at each
// break down to the line at `tick`, as the straight member's flange line is; with `dims` the breaks
// are dimensioned, their lines `dimShift` across from the points.
void BentCutLine(std::vector<BentLine>& out, const std::vector<Pt>& points, double offset, double tick, int style,
                 const std::vector<Cut>& cuts, double alongScale, double dimShift, std::vector<BentDim>* dims) {
  const BentPath line(HoleLayout::OffsetPolyline(points, offset));
  const double total = line.Length();
  BentCutChain chain(line, dimShift, alongScale, dims);
  auto tickAt = [&](double q) {
    const Pt p = line.At(q), n = line.Normal(q);
    out.push_back({{p, {p.x + n.x * (tick - offset), p.y + n.y * (tick - offset)}}, style});
    chain.Add(q);
  };
  double from = 0;
  for (const Cut& cut : cuts) {
    const double a = std::max(0.0, cut.from * alongScale), b = cut.to * alongScale;
    if (b <= a || a >= total) continue;
    if (a > kBentCutAtStart) {
      if (a - from > kBentNoLength) out.push_back({line.Piece(from, a), style});
      tickAt(a);
    }
    if (b >= total) return;  // the stretch reaches the end: the line stays open there
    tickAt(b);
    from = std::max(from, b);
  }
  if (total - from > kBentNoLength) out.push_back({line.Piece(from, total), style});
}

}  // namespace

std::vector<BentLine> BentOutline(const ProfileStruct& block, const std::vector<Pt>& points, double s,
                                  const std::vector<Cut>& cuts, double alongScale, std::vector<BentDim>* dims) {
  std::vector<BentLine> out;
  if (points.size() < 2) return out;
  const int kind = ProfileKind(block.gost);
  const bool beam = kind == kKindIBeam || kind == kKindChannel;
  const bool topView = block.flags & profile_flag::kTopView;
  const bool flangeUp = block.flags & profile_flag::kFlangeUp;
  const double g = beam ? 1.0 : flangeUp ? -1.0 : 1.0;
  const double H = (topView ? block.width : block.height) * s;
  const double m = block.markOffset * s, t = block.thickness * s, web = block.webThickness * s;
  auto offset = [&](double d, int style) { out.push_back({HoleLayout::OffsetPolyline(points, d), style}); };
  const std::vector<Pt> edge = HoleLayout::OffsetPolyline(points, g * (H - m));
  const std::vector<Pt> back = HoleLayout::OffsetPolyline(points, -g * m);
  out.push_back({edge, kStyleMain});
  out.push_back({{edge.back(), back.back()}, kStyleMain});
  out.push_back({std::vector<Pt>(back.rbegin(), back.rend()), kStyleMain});
  out.push_back({{back.front(), edge.front()}, kStyleMain});
  const int thicknessStyle = (block.flags & profile_flag::kInvisible) ? kStyleHidden : kStyleMain;
  if (kind == kKindIBeam && topView) {
    const double mid = block.width * s / 2 - m;
    offset(mid + web / 2, kStyleHidden);
    offset(mid - web / 2, kStyleHidden);
  } else if (beam && !topView) {
    const int style = kind == kKindIBeam ? kStyleMain : thicknessStyle;
    offset(t - m, style);
    offset(H - t - m, style);
  } else if (beam) {  // a channel seen from above: its web
    offset(flangeUp ? block.width * s - web - m : web - m, kStyleHidden);
  } else if (cuts.empty()) {
    offset(g * (t - m), thicknessStyle);
  } else {
    // The dimension lines stand beyond the back, as on a straight member.
    const double dimShift = g * std::trunc(-m - kBentCutDimOffset);
    BentCutLine(out, points, g * (t - m), -g * m, thicknessStyle, cuts, alongScale, dimShift, dims);
  }
  return out;
}

void DrawBentOutline(const ProfileStruct& block, const std::vector<Pt>& points, double acrossScale,
                     const std::vector<Cut>& cuts, double alongScale, std::vector<BentDim>* dims) {
  for (const BentLine& l : BentOutline(block, points, acrossScale, cuts, alongScale, dims)) {
    if (l.points.size() == 2) {
      dt::LineSeg(l.points[0].x, l.points[0].y, l.points[1].x, l.points[1].y, l.style);
      continue;
    }
    if (!dt::Polyline(0, l.style)) continue;
    for (const Pt& p : l.points) dt::Point(p.x, p.y, l.style);
    dt::EndObj();
  }
}

}  // namespace girdex
