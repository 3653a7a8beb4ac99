/*
 * Derives the sizes, depth, corners and preview offset of the three views from a formwork record,
 * and places a view object by its lower-left corner. The other functions only calculate;
 * PlaceViewObject alone changes the document.
 */
#include "zavizadu/formwork/view_geometry.h"

#include <cmath>

#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/formwork/formwork_entry.h"
#include "appbase/geometry/object_frames.h"

namespace zavizadu {

void GetViewSize(const CFormworkRecord& record, int view, double& width, double& height) {
  switch (view) {
    case kViewFront:
      width = record.nWxf, height = record.nHzf;
      break;
    case kViewSide:
      width = record.nHyf, height = record.nHzf;
      break;
    default:
      width = record.nWxf, height = record.nHyf;
      break;
  }
}

double GetViewDepth(const CFormworkRecord& record, int view) {
  switch (view) {
    case kViewFront:
      return record.nHyf;
    case kViewSide:
      return record.nWxf;
    default:
      return record.nHzf;
  }
}

void GetSideViewOffset(const CFormworkRecord& record, int view, bool hasPreview, double& dx, double& dy) {
  if (!hasPreview || record.nHzf >= record.nWxf || record.nHzf >= record.nHyf) return;
  // Half the difference centres the narrower elevation under the wider size. For 3000 by 2000 and
  // height 200 the side view gets dx = 500, while the front view fits neither branch and keeps the
  // caller's values.
  const double half = std::fabs(static_cast<double>(record.nWxf) - record.nHyf) / 2.0;
  if (view == kViewTop) {
    dx = dy = 0.0;
  } else if (view == kViewFront && record.nWxf <= record.nHyf) {
    dx = half, dy = 0.0;
  } else if (view == kViewSide && record.nHyf <= record.nWxf) {
    dx = half, dy = 0.0;
  }
}

int GetViewCorner(const CFormworkRecord& record, int view, int corner, double& x1, double& y1, double& x2, double& y2) {
  double w = 0, h = 0;
  GetViewSize(record, view, w, h);
  x1 = y1 = 0.0;
  x2 = corner == 1 || corner == 2 ? w : 0.0;
  y2 = corner == 2 || corner == 3 ? h : 0.0;
  return corner;
}

bool PlaceViewObject(const appbase::DocumentDriver& document, dt::reference object, double x, double y, double angle) {
  if (!ObjectExists(document, object)) return false;
  double x0, y0, x2, y2, w, h;
  // The extent is measured before the turn, because the turned object's box would have another
  // lower-left corner. After the move that corner is at (x, y), which then serves as the centre of
  // the turn.
  appbase::GetObjectGabarit(document, object, x0, y0, x2, y2, w, h, false);
  document->MoveObject(object, x - x0, y - y0);
  const bool turned = angle > kMinPlacementAngle;
  if (turned) document->RotateObject(object, x, y, angle);
  return true;
}

}  // namespace zavizadu
