/*
 * Offsets a contour through the host's offset curve and keeps only the resulting polyline.
 * MakeCoverLineInside builds on one side first, compares the boxes' left edges and builds again on
 * the other side if needed, so callers need not know which way the contour runs.
 */
#include "zavizadu/forms/commands/formwork/cover_line.h"

#include <cmath>

#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "appbase/geometry/object_frames.h"
#include "zavizadu/objects/host_queries.h"
#include "hostapi/automation_params.h"

namespace zavizadu {

namespace {
constexpr int kCoverMode = 3;
}

dt::reference MakeCoverLine(const appbase::DocumentDriver& document, dt::reference contour, double distance, int side) {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  if (!document || !host || contour == 0) return 0;
  const auto record = host->NewParamStruct(dt::automation::param::kOffsetCurve);
  if (!record) return 0;
  record->Init();
  // Property 2 below turns side 0 into 1 and every other side into 0.
  record->SetProperty(1, std::int32_t{contour});
  record->SetProperty(2, std::int32_t{side == 0 ? 1 : 0});
  record->SetProperty(5, distance);
  record->SetProperty(6, distance);
  record->SetProperty(7, std::int32_t{kCoverMode});
  const CDrawingScope scope;
  const dt::reference offset = document->OffsetCurveByRecord(*record);
  if (offset == 0) return 0;
  if (document->ObjectType(offset) != dt::automation::kContourObjectType) {
    document->DeleteObject(offset);
    return 0;
  }
  // The contour object is broken up: its polyline is the cover line.
  const dt::reference line = FindFirstObject(document, offset);
  document->BreakUp(offset);
  return ObjectExists(document, line) ? line : 0;
}

dt::reference MakeCoverLineInside(const appbase::DocumentDriver& document, dt::reference contour, double distance,
                                  bool inside) {
  distance = std::fabs(distance);
  dt::reference line = MakeCoverLine(document, contour, distance, inside ? 1 : 0);
  if (line == 0) return 0;
  double cx1, cy1, cx2, cy2, lx1, ly1, lx2, ly2, w, h;
  appbase::GetObjectGabarit(document, contour, cx1, cy1, cx2, cy2, w, h, false);
  appbase::GetObjectGabarit(document, line, lx1, ly1, lx2, ly2, w, h, false);
  // With a contour starting at x = 0 and a distance of 25, the inner line starts at 25 and the
  // outer one at -25.
  const bool right = inside ? cx1 < lx1 : lx1 < cx1;
  if (right) return line;
  document->DeleteObject(line);
  // This second result is returned unchecked and may be 0.
  return MakeCoverLine(document, contour, distance, inside ? 0 : 1);
}

}  // namespace zavizadu
