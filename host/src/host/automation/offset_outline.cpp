/*
 * Makes a contour object that holds the offset line of a curve. ChainSegments tries to order loose
 * segments into one closed counter-clockwise run; if it can, OffsetOutline draws that run as a
 * temporary polyline and offsets it, and otherwise it offsets the given curve directly. The
 * polyline has to be finished before the contour is opened, and it is deleted once the contour is
 * closed or could not be opened.
 */
#include "host/automation/offset_outline.h"

#include <cmath>
#include <vector>

#include "host/api_model.h"
#include "hostapi/curve_queries.h"
#include "hostapi/draw.h"
#include "hostapi/object_reads.h"
#include "hostapi/objects.h"
#include "hostapi/record_shapes.h"

namespace host {

namespace {

// Largest gap between two ends that still count as joined, tested on x and y separately.
constexpr double kJoin = 1e-6;
constexpr int kLineStyle = 1;

struct OutlinePt {
  double x = 0, y = 0;
};

bool Same(const OutlinePt& a, double x, double y) { return std::fabs(a.x - x) < kJoin && std::fabs(a.y - y) < kJoin; }

// The segments of the owner joined end to end into one closed run; empty when they do not close.
// The segments of a macro or contour, or of a group's members (macros among them by their parts).
std::vector<dt::SegmentOf> SegmentsIn(dt::reference owner) {
  std::vector<dt::SegmentOf> out = dt::SegmentsOf(owner);
  for (const dt::reference member : dt::GroupObjects(owner)) {
    const Object* o = dt::api::Docs().FindObject(dt::api::ObjectRef(member));
    if (!o) continue;
    if (const auto* s = std::get_if<SegmentData>(&o->data)) {
      out.push_back({member, dt::LineSegParam{s->a.x, s->a.y, s->b.x, s->b.y, static_cast<std::int16_t>(o->style)}});
    } else {
      for (const dt::SegmentOf& part : dt::SegmentsOf(member)) out.push_back(part);
    }
  }
  return out;
}

std::vector<OutlinePt> ChainSegments(dt::reference owner) {
  std::vector<dt::SegmentOf> left = SegmentsIn(owner);
  if (left.size() < 3) return {};
  // The run starts along the first segment in its own direction; the direction is settled at the
  // end.
  std::vector<OutlinePt> chain{{left[0].param.x1, left[0].param.y1}, {left[0].param.x2, left[0].param.y2}};
  left.erase(left.begin());
  while (!left.empty()) {
    const OutlinePt end = chain.back();
    bool found = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      const auto& p = left[i].param;
      // A segment may meet the run with either end, and its other end then becomes the new end of
      // the run. Where several fit, the first in the list is taken.
      if (Same(end, p.x1, p.y1)) {
        chain.push_back({p.x2, p.y2});
      } else if (Same(end, p.x2, p.y2)) {
        chain.push_back({p.x1, p.y1});
      } else {
        continue;
      }
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      found = true;
      break;
    }
    // One segment that cannot be attached rejects the whole set, so two separate loops give an
    // empty result.
    if (!found) return {};
  }
  if (!Same(chain.front(), chain.back().x, chain.back().y)) return {};
  // The last point repeats the first: four sides of a square give five points, of which four are
  // kept.
  chain.pop_back();
  double area = 0;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const OutlinePt& a = chain[i];
    const OutlinePt& b = chain[(i + 1) % chain.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // The sum is twice the signed area, negative for a clockwise run. The square (0,0), (0,1),
  // (1,1), (1,0) gives -2 and is reversed, so that a side means the same for every chain.
  if (area < 0) std::vector<OutlinePt>(chain.rbegin(), chain.rend()).swap(chain);
  return chain;
}

}  // namespace

dt::reference OffsetOutline(dt::reference curve, double distance, int side) {
  // Written as a negation so that a NaN distance is refused along with zero and negative ones.
  if (curve == 0 || !(distance > 0)) return 0;
  dt::reference source = curve;
  dt::reference chained = 0;
  const std::vector<OutlinePt> chain = ChainSegments(curve);
  if (!chain.empty()) {
    // A closed run of pieces is offset as one polyline, made for the call only.
    if (!dt::Polyline(1, kLineStyle)) return 0;
    for (const OutlinePt& p : chain) dt::Point(p.x, p.y, 0);
    chained = dt::EndObj();
    source = chained;
  }
  if (!dt::Contour(kLineStyle)) {
    if (chained != 0) dt::DeleteObj(chained);
    return 0;
  }
  const dt::reference line = dt::OffsetCurve(source, distance, side == 0 ? 0 : 1, kLineStyle);
  // The contour is closed even when the offset failed, so no object stays open; the empty contour
  // is then deleted below.
  const dt::reference contour = dt::EndObj();
  if (chained != 0) dt::DeleteObj(chained);
  if (line == 0) {
    if (contour != 0) dt::DeleteObj(contour);
    return 0;
  }
  return contour;
}

}  // namespace host
