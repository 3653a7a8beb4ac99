/*
 * Draws a view of the formwork as a plain rectangle with its four corner points, replacing the
 * groups the entry held for that view. The outline and the points go into separate groups, each
 * kept under the view's index.
 */
#include "formwork/view_drawing.h"

#include "formwork/formwork_attrs.h"
#include "formwork/view_geometry.h"
#include "host/host_documents.h"

namespace zavizadu {

namespace {
constexpr int kPointStyle = 0;
}

dt::reference DrawFormworkView(const appbase::DocumentDriver& document, CFormworkEntry& entry, int view) {
  if (!document || view < 0 || view >= kViewCount) return 0;
  const auto v = static_cast<std::size_t>(view);
  CFormworkRecord& record = entry.EnsureRecord();
  DeleteWithObjects(document, entry.drawnViews[v]);
  double w = 0, h = 0;
  GetViewSize(record, view, w, h);
  // Drawing the top view this way also marks the record itself, not a copy.
  if (view == kViewTop) record.nRect = 1;

  document->BeginGroup(0);
  const dt::reference drawn = document->EndGroup();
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
  // Only the top view hands its rectangle back; 0 for another view does not mean that the drawing
  // failed.
  return view == kViewTop ? rectangle : 0;
}

}  // namespace zavizadu
