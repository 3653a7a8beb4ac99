/*
 * Draws a member along a bent marking line as polylines offset from it. Two offsets and two end
 * lines form the closed contour, and a third offset marks the thickness inside it.
 */
#include "members/bent_outline.h"

#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "members/outline.h"
#include "members/profile_block.h"
#include "members/sortament.h"

namespace girdex {

void DrawBentOutline(const ProfileStruct& block, const std::vector<Pt>& points, double acrossScale) {
  if (points.size() < 2) return;
  const int kind = ProfileKind(block.gost);
  // The side on which the section lies; I-beams and channels ignore the flange flag.
  const double g = kind == kKindIBeam || kind == kKindChannel ? 1.0
                   : (block.flags & profile_flag::kFlangeUp) ? -1.0 : 1.0;
  const double H = ((block.flags & profile_flag::kTopView) ? block.width : block.height) * acrossScale;
  const double m = block.markOffset * acrossScale, t = block.thickness * acrossScale;
  auto draw = [](const std::vector<Pt>& pts, int style) {
    if (pts.size() < 2 || !dt::Polyline(0, style)) return;
    for (const Pt& p : pts) dt::Point(p.x, p.y, style);
    dt::EndObj();
  };
  // With H 100, m 30 and t 8, the offsets are 70, -30 and -22; a g of -1 mirrors all three.
  const std::vector<Pt> edge = HoleLayout::OffsetPolyline(points, g * (H - m));
  const std::vector<Pt> back = HoleLayout::OffsetPolyline(points, -g * m);
  draw(edge, kStyleMain);
  dt::LineSeg(edge.back().x, edge.back().y, back.back().x, back.back().y, kStyleMain);
  // Reversed so that the contour runs on from the end line back towards the start.
  draw(std::vector<Pt>(back.rbegin(), back.rend()), kStyleMain);
  dt::LineSeg(back.front().x, back.front().y, edge.front().x, edge.front().y, kStyleMain);
  const int style = (block.flags & profile_flag::kInvisible) ? kStyleHidden : kStyleMain;
  draw(HoleLayout::OffsetPolyline(points, g * (t - m)), style);
}

}  // namespace girdex
