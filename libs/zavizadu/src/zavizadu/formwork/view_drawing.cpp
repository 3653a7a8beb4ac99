/*
 * Draws formwork views from the record's sizes, stretches a drawn top view to new sizes and adds
 * overall dimensions. DrawFormworkView stores its view and point groups in the entry, and
 * StretchTopView later works on those same references, so the top view has to be drawn first.
 * DrawOverallDimensions keeps nothing and leaves its group to the caller.
 */
#include "zavizadu/formwork/view_drawing.h"

#include <cmath>

#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/formwork/view_geometry.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/host_documents.h"
#include "zavizadu/objects/linear_dimension.h"

namespace zavizadu {

namespace {
constexpr int kPointStyle = 0;
constexpr double kMinStretchedSize = 1e-6;
constexpr double kOverallDimensionGap = 15.0;
constexpr int kDimensionStyle = 0;
}

dt::reference DrawFormworkView(const appbase::DocumentDriver& document, CFormworkEntry& entry, int view) {
  if (!document || view < 0 || view >= kViewCount) return 0;
  const auto v = static_cast<std::size_t>(view);
  CFormworkRecord& record = entry.EnsureRecord();
  DeleteWithObjects(document, entry.drawnViews[v]);
  double w = 0, h = 0;
  GetViewSize(record, view, w, h);
  if (view == kViewTop) record.nRect = 1;

  document->BeginGroup(0);
  const dt::reference drawn = document->EndGroup();
  // The thin-lines flag picks the line style by its value: 0 gives style 1 and 1 gives style 2.
  const dt::reference rectangle = appbase::DrawRectangle(document, 0, 0, 0, w, h, record.nLineStyle + 1);
  if (drawn != 0 && rectangle != 0) document->AddToGroup(drawn, rectangle);
  entry.drawnViews[v] = drawn;

  DeleteWithObjects(document, entry.pointGroups[v]);
  document->BeginGroup(0);
  const dt::reference points = document->EndGroup();
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
    const dt::reference point = document->DrawPoint(x, y, kPointStyle);
    if (points != 0 && point != 0) document->AddToGroup(points, point);
  }
  entry.pointGroups[v] = points;
  return view == kViewTop ? rectangle : 0;
}

bool StretchTopView(const appbase::DocumentDriver& document, CFormworkEntry& entry) {
  if (!document || !ObjectExists(document, entry.drawnViews[kViewTop])) return false;
  const CFormworkRecord& record = entry.EnsureRecord();
  double x1, y1, x2, y2, w, h;
  // The scales come from the extent as drawn now, so repeated stretches do not add up.
  appbase::GetObjectGabarit(document, entry.drawnViews[kViewTop], x1, y1, x2, y2, w, h, false);
  // A view without width or height cannot be scaled to a size.
  if (!(w > kMinStretchedSize) || !(h > kMinStretchedSize) || record.nWxf <= 0 || record.nHyf <= 0) return false;
  const double sx = record.nWxf / w, sy = record.nHyf / h;
  // The system maps p to origin + s p: its origin keeps the lower-left corner where it is.
  if (!document->PushLocalSystem(x1 - sx * x1, y1 - sy * y1, 0, sx, sy)) return false;
  for (const dt::reference object : {entry.drawnViews[kViewTop], entry.pointGroups[kViewTop]}) {
    // The corner points go through the same system to stay on the corners; a missing point group
    // does not stop the view's stretch.
    if (ObjectExists(document, object)) document->TransformObject(object);
  }
  document->PopLocalSystem();
  return true;
}

dt::reference DrawOverallDimensions(const appbase::DocumentDriver& document, const CFormworkRecord& record, int view,
                                    double scale) {
  if (!document || view < 0 || view >= kViewCount) return 0;
  double w = 0, h = 0;
  GetViewSize(record, view, w, h);
  if (!(w > 0) || !(h > 0)) return 0;
  // At scale 50 the gap is 15 * 50 = 750 drawing units. A scale that is zero, negative or not
  // finite counts as 1.
  const double offset = kOverallDimensionGap * (std::isfinite(scale) && scale > 0 ? scale : 1.0);
  document->BeginGroup(0);
  const dt::reference group = document->EndGroup();
  if (group == 0) return 0;
  for (const dt::reference dimension : {AddLinearDimensionValue(document, false, false, 0, 0, w, 0, -offset, w, kDimensionStyle),
                                        AddLinearDimensionValue(document, false, false, w, 0, w, h, offset, h, kDimensionStyle)}) {
    if (dimension != 0) document->AddToGroup(group, dimension);
  }
  return group;
}

}  // namespace zavizadu
