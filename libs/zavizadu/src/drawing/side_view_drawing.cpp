/*
 * Builds the front or side view of an entry from the segments found in its drawn top view. A
 * walker collects the segments, going down into macros, the geometry builder turns them into a
 * rectangle, edges and corners, and these are drawn into two new groups that replace the entry's
 * old ones. The top view must therefore be drawn before this is called.
 */
#include "drawing/side_view_drawing.h"

#include <vector>

#include "drawing/side_view.h"
#include "formwork/formwork_attrs.h"
#include "host/host_documents.h"
#include "host/obj_walkers.h"
#include "hostapi/automation_params.h"

namespace zavizadu {

namespace {

constexpr int kCornerPointStyle = 0;

// Accepts a property held as a double or as a 32-bit integer; a value of another type reads as 0.
double SideViewReal(const dt::automation::PropertyValue& value) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  return 0.0;
}

// The segments of the top view, the parts of its macros among them.
class CTopSegmentWalker : public appbase::CObjWalker {
 public:
  // A macro is walked by a walker of its own, so nesting of any depth ends in one flat list.
  // Objects that are neither macros nor segments, and segments whose parameters can't be read, are
  // passed over without stopping the walk.
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    const int type = document->ObjectType(object);
    if (type == appbase::kMacroObject) {
      CTopSegmentWalker parts;
      parts.Walk(document, object, appbase::kAnyObject);
      elements.insert(elements.end(), parts.elements.begin(), parts.elements.end());
      return true;
    }
    if (type != dt::LINESEG_OBJ) return true;
    const appbase::HostDriver& host = appbase::GetDraftonObject();
    const auto segment = host ? host->NewParamStruct(dt::automation::param::kSegmentParams) : nullptr;
    if (!segment || !document->ReadParams(object, *segment, -1)) return true;
    SideViewElement element;
    ShapeParams& s = element.shape;
    s.type = dt::LINESEG_OBJ;
    s.x1 = SideViewReal(segment->Property(1));
    s.y1 = SideViewReal(segment->Property(2));
    s.x2 = SideViewReal(segment->Property(3));
    s.y2 = SideViewReal(segment->Property(4));
    // The box is ordered whichever way the segment runs: from (5, 0) to (1, 3) it is 1, 0, 5, 3.
    s.box[0] = std::min(s.x1, s.x2), s.box[1] = std::min(s.y1, s.y2);
    s.box[2] = std::max(s.x1, s.x2), s.box[3] = std::max(s.y1, s.y2);
    for (int i = 0; i < 4; ++i) s.convertedBox[i] = s.box[i];
    element.outline = OutlineOfShape(s, false);
    element.outline.object = object;
    elements.push_back(element);
    return true;
  }
  std::vector<SideViewElement> elements;
};

}  // namespace

bool DrawSideViewFromTopView(const appbase::DocumentDriver& document, CFormworkEntry& entry, int view) {
  // Group 0 would walk the whole drawing.
  if (!document || (view != kViewFront && view != kViewSide) || entry.drawnViews[kViewTop] == 0) return false;
  CTopSegmentWalker walker;
  walker.Walk(document, entry.drawnViews[kViewTop], appbase::kAnyObject);
  // Leaves before anything is deleted, so an entry without segments keeps the view and points it
  // had.
  if (walker.elements.empty()) return false;
  const CFormworkRecord& record = entry.EnsureRecord();
  const SideView built = BuildSideViewGeometry(walker.elements, record.nWxf, record.nHyf, record.nHzf, view);
  const auto v = static_cast<std::size_t>(view);

  DeleteWithObjects(document, entry.drawnViews[v]);
  // The group is opened and closed empty to get its reference; the objects are put in one by one
  // afterwards.
  document->BeginGroup(0);
  const dt::reference drawn = document->EndGroup();
  const auto add = [&](dt::reference object) {
    if (drawn != 0 && object != 0) document->AddToGroup(drawn, object);
  };
  add(appbase::DrawRectangle(document, 0, 0, 0, built.rectLength, built.rectHeight, record.nLineStyle + 1));
  for (const ViewLine& edge : built.edges) {
    // Edges and corners come in the builder's coordinates and are both shifted by the same call,
    // which keeps the points on the drawn lines.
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
