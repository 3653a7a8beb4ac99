/*
 * Reads the geometry and attributes of members' marking lines for the joint code. An extra line
 * carries a row with its member's id and an offset; ResolveMarkingLine follows that id to the
 * member's own line, and MarkingOffset returns the offset. SegmentOf builds on these to give one
 * segment, shifted if asked. Failed lookups yield fallbacks such as the line itself, the given
 * offset or a default segment, so callers get no separate error signal.
 */
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/base/mark_rewrite.h"

#include <cmath>
#include <cstdint>

#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "girdex/members/member_attrs.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kOffsetCounts = 0.001;
constexpr double kLinePi = 3.14159265358979323846;

// Reads the first extra-line attribute only. The row may be partly filled when the result is
// false, so it is to be used only on true; the finite checks keep a NaN or infinity out of the id
// search and the offsets.
bool ExtraLineRowOf(dt::reference line, ExtraLineRow& row) {
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(line, dt::AttrKeys{{0, 0, 0, 0}}, attr::kExtraLine);
  if (it == 0) return false;
  const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
  const bool ok = a != 0 && dt::ReadAttrRow(a, 0, 0, &row, sizeof row) && std::isfinite(row.memberId) &&
                  std::isfinite(row.offset);
  dt::DeleteAttrIterator(it);
  return ok;
}

}  // namespace

// Compares each axis separately, so the tolerance is a square round the point rather than a
// circle.
bool SamePoint(Pt a, Pt b) { return std::fabs(a.x - b.x) <= kPointMatch && std::fabs(a.y - b.y) <= kPointMatch; }

std::vector<Pt> LinePoints(dt::reference line) {
  std::vector<Pt> out;
  const int type = line != 0 ? dt::ObjectType(line) : 0;
  if (type != dt::LINESEG_OBJ && type != dt::POLYLINE_OBJ) return out;
  std::vector<dt::MathPoint> points;
  if (!dt::ObjectPoints(line, points)) return out;
  for (const auto& p : points) out.push_back({p.x, p.y});
  return out;
}

// Returns the first owner in iteration order whose row starts with exactly this id and whose
// object type matches, else 0. Ids are compared without tolerance, so the caller must pass the
// stored value unchanged.
dt::reference ObjectMarkedWith(double key, double id, int type) {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(key));
  if (it == 0) return 0;
  dt::reference found = 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0 && found == 0;
       a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    double v = 0;
    const dt::reference owner = dt::AttrOwner(a);
    // Marks set aside by an open rewrite still exist in the document and have to be skipped here.
    if (!MarkSetAside(a) && dt::ReadAttrRow(a, 0, 0, &v, sizeof v) && v == id && dt::ObjectType(owner) == type)
      found = owner;
  }
  dt::DeleteAttrIterator(it);
  return found;
}

dt::reference ResolveMarkingLine(dt::reference line) {
  ExtraLineRow row{};
  if (line == 0 || !ExtraLineRowOf(line, row)) return line;
  // The member's line is sought among objects of the extra line's own type, so a segment never
  // resolves to a polyline.
  const dt::reference found = ObjectMarkedWith(attr::kMemberId, row.memberId, dt::ObjectType(line));
  return found != 0 ? found : line;
}

double MarkingOffset(dt::reference line, double fallback) {
  ExtraLineRow row{};
  return line != 0 && ExtraLineRowOf(line, row) ? row.offset : fallback;
}

Segment SegmentOf(dt::reference line, int index, double offset) {
  std::vector<Pt> points = LinePoints(line);
  // A real offset is measured from the member's own line, so an extra line is resolved first;
  // otherwise its shift would count twice. Offsets up to 0.001 keep the points of the line as
  // passed.
  if (std::fabs(offset) > kOffsetCounts) {
    points = LinePoints(ResolveMarkingLine(line));
    if (points.size() >= 2) points = HoleLayout::OffsetPolyline(points, offset);
  }
  if (points.size() < 2) return {};
  // An index without a following point falls back to the first segment: three points allow 0 and
  // 1, and 2 becomes 0.
  if (index < 0 || static_cast<std::size_t>(index) + 1 >= points.size()) index = 0;
  return {points[static_cast<std::size_t>(index)], points[static_cast<std::size_t>(index) + 1]};
}

int EndOf(dt::reference line, Pt attach) {
  const std::vector<Pt> points = LinePoints(line);
  // 2 is also the answer for a line without points or an attach point at neither end, so it does
  // not prove a match.
  return !points.empty() && SamePoint(points.front(), attach) ? 1 : 2;
}

double SegmentAngle(Segment s) {
  double a = std::atan2(s.b.y - s.a.y, s.b.x - s.a.x) * 180.0 / kLinePi;
  // atan2 gives -180 to 180, and negative results are moved up a full turn: a segment pointing
  // straight down gives 270 rather than -90.
  if (a < 0) a += 360.0;
  return a;
}

}  // namespace girdex
