// The member's extra marking lines: segments or polylines parallel to its marking line.
#include <cmath>

#include "girdex/base/records.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/draw.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"
#include "girdex/members/outline.h"
#include "girdex/members/member_attrs.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {


// Gives 0 for fewer than two points or when the host opens no polyline. The points go into the
// open polyline until EndObj closes it.
dt::reference DrawPolyline(const std::vector<Pt>& points, int style) {
  if (points.size() < 2 || !dt::Polyline(0, style)) return 0;
  for (const Pt& p : points) dt::Point(p.x, p.y, style);
  return dt::EndObj();
}

}  // namespace

// Each extra line is the marking line shifted sideways by its offset less the block's mark offset.
// For a line from (0,0) to (100,0), offset 30 and markOffset 20, d is 10 and the extra line runs
// at y = 10, or at y = -10 when the sign is reversed.
void Profile::DrawExtraLines() {
  ProfileStruct b = block;
  if (frameKept) {
    // Its ends are kept in its frame's own place; the extra lines stand by the line as it is.
    const FramePt p = FramePoint(carriedFrame, {b.x1, b.y1}), q = FramePoint(carriedFrame, {b.x2, b.y2});
    b.x1 = static_cast<float>(p.x);
    b.y1 = static_cast<float>(p.y);
    b.x2 = static_cast<float>(q.x);
    b.y2 = static_cast<float>(q.y);
  }
  const double dx = b.x2 - b.x1, dy = b.y2 - b.y1, len = std::hypot(dx, dy);
  // A line of no length takes the x direction, which avoids a division by zero.
  const double ux = len > 0 ? dx / len : 1, uy = len > 0 ? dy / len : 0;
  const double link = linkId != 0 ? linkId : GetAttrDouble(macro, attr::kLinkId);
  const int kind = ProfileKind(b.gost);
  // The flange flag reverses the side for angles only among the known kinds; an I-beam or a
  // channel is reversed by a kept mirrored frame.
  const double sign = kind == kKindIBeam || kind == kKindChannel ? (frameKept && carriedFrame.mirrored ? -1.0 : 1.0)
                     : (b.flags & profile_flag::kFlangeUp)        ? -1.0
                                                                  : 1.0;
  // Stays empty for a segment, which is then drawn from the block's ends.
  const std::vector<Pt> poly = dt::ObjectType(markingLine) == dt::POLYLINE_OBJ ? [&] {
    std::vector<dt::MathPoint> pts;
    std::vector<Pt> out;
    if (dt::ObjectPoints(markingLine, pts))
      for (const auto& p : pts) out.push_back({p.x, p.y});
    return out;
  }() : std::vector<Pt>{};
  for (AddMarkStruct& e : extraLines) {
    const double d = sign * (e.offset - b.markOffset);
    const bool exists = e.line != 0 && dt::ExistObj(e.line);
    std::vector<Pt> pts = poly.size() >= 2 ? HoleLayout::OffsetPolyline(poly, d)
                                           : std::vector<Pt>{{b.x1 - uy * d, b.y1 + ux * d}, {b.x2 - uy * d, b.y2 + ux * d}};
    if (exists && poly.empty() && dt::ObjectType(e.line) == dt::LINESEG_OBJ) {
      // An existing line is moved and keeps its attributes.
      const dt::LineSegParam p{pts[0].x, pts[0].y, pts[1].x, pts[1].y, static_cast<std::int16_t>(kStyleExtraLine)};
      dt::SetObjParam(e.line, &p, sizeof p, 0);
      continue;
    }
    // What cannot be moved as a segment is deleted with its attributes and drawn anew, so its
    // reference changes.
    if (exists) DeleteWithAttrs(e.line);
    if (pts.size() == 2 && poly.empty())
      e.line = dt::LineSeg(pts[0].x, pts[0].y, pts[1].x, pts[1].y, kStyleExtraLine);
    else
      e.line = DrawPolyline(pts, kStyleExtraLine);
    const std::string lib = AttrLibrary(true);
    // Moved segments never come here; a newly drawn line needs its attributes, and without the
    // library it stays in the drawing with none.
    if (e.line == 0 || lib.empty()) continue;
    const ExtraLineRow row{b.id, e.offset};
    dt::CreateAttrWithRow(e.line, dt::AttrKeys{{0, 0, 0, 0}}, attr::kExtraLine, lib, &row, sizeof row, attr::kPassword);
    WriteRealAttr(e.line, attr::kLinkId, link, lib);
  }
}

}  // namespace girdex
