/*
 * Draws the front or side view of a formwork from its drawn top view and stores the new groups in
 * the entry. The top view's elements are collected first, the view is then computed with probes
 * drawn in the document, and only after that are the old view and its corner points replaced. The
 * top view must therefore still be in the document when this runs.
 */
#include "zavizadu/drawing/side_view_drawing.h"

#include <vector>

#include "zavizadu/drawing/contour_collector.h"
#include "zavizadu/drawing/intersection_walker.h"
#include "zavizadu/drawing/side_view.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/automation_params.h"

namespace zavizadu {

namespace {

constexpr int kCornerPointStyle = 0;
constexpr int kProbeStyle = 1;

}  // namespace

bool DrawSideViewFromTopView(const appbase::DocumentDriver& document, CFormworkEntry& entry, int view) {
  // Group 0 would walk the whole drawing.
  if (!document || (view != kViewFront && view != kViewSide) || entry.drawnViews[kViewTop] == 0) return false;
  CContourCollector walker;
  walker.Collect(document, entry.drawnViews[kViewTop]);
  // Returns before anything is deleted, so an earlier drawing of this view stays in place.
  if (walker.elements.empty()) return false;
  const CFormworkRecord& record = entry.EnsureRecord();
  // Each probe is drawn and tested by the host's crossings against the top view; what the host does
  // not intersect (its rectangles) is tested by the shape read for it.
  CIntersectionWalker crossings;
  // Looks up the element by its reference and tests its stored shape; an object that was not
  // collected counts as no hit.
  const auto shapeHit = [&](dt::reference object, double x1, double y1, double x2, double y2) {
    for (const SideViewElement& element : walker.elements)
      if (element.outline.object == object) return ProbeHits(element.shape, x1, y1, x2, y2);
    return false;
  };
  const ProbeTest probeHidden = [&](double x1, double y1, double x2, double y2) {
    const dt::reference probe = document->DrawLine(x1, y1, x2, y2, kProbeStyle);
    // A probe the host could not draw hides nothing, so its edge is drawn as visible.
    if (probe == 0) return false;
    const bool hit = crossings.Test(document, entry.drawnViews[kViewTop], probe,
                                    [&](dt::reference object) { return shapeHit(object, x1, y1, x2, y2); });
    // The probe is only a temporary line and must go before the next one is drawn, or it would
    // stay behind in the user's drawing.
    document->DeleteObject(probe);
    return hit;
  };
  const SideView built =
      BuildSideViewGeometry(walker.elements, record.nWxf, record.nHyf, record.nHzf, view, probeHidden);
  const auto v = static_cast<std::size_t>(view);

  // The old group goes first, then an empty group is opened and closed just to get its reference.
  // The objects are drawn afterwards and added one by one, skipping those the host failed to
  // create.
  DeleteWithObjects(document, entry.drawnViews[v]);
  document->BeginGroup(0);
  const dt::reference drawn = document->EndGroup();
  const auto add = [&](dt::reference object) {
    if (drawn != 0 && object != 0) document->AddToGroup(drawn, object);
  };
  // The rectangle is drawn at the origin with angle 0, since the edges pass through ToViewOrigin
  // and end up in that same place.
  add(appbase::DrawRectangle(document, 0, 0, 0, built.rectLength, built.rectHeight, record.nLineStyle + 1));
  for (const ViewLine& edge : built.edges) {
    const OutlinePoint a = ToViewOrigin(built, edge.x1, edge.y1), b = ToViewOrigin(built, edge.x2, edge.y2);
    add(document->DrawLine(a.x, a.y, b.x, b.y, edge.style));
  }
  entry.drawnViews[v] = drawn;

  DeleteWithObjects(document, entry.pointGroups[v]);
  document->BeginGroup(0);
  const dt::reference points = document->EndGroup();
  for (const OutlinePoint& corner : built.corners) {
    const OutlinePoint p = ToViewOrigin(built, corner.x, corner.y);
    const dt::reference point = document->DrawPoint(p.x, p.y, kCornerPointStyle);
    if (points != 0 && point != 0) document->AddToGroup(points, point);
  }
  entry.pointGroups[v] = points;
  return true;
}

}  // namespace zavizadu
