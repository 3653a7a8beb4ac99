/*
 * Gathers the polyline segments kept as attributes on a macro, so that a lost marking line can be
 * drawn again point by point; rows are filtered during the walk and sorted after it.
 */
#include "girdex/members/member_attrs.h"

#include <algorithm>
#include <cmath>

#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/record_attributes.h"

namespace girdex {
namespace attr = girdex1::attr;

std::vector<PolylineSegmentRow> StoredSegmentRows(dt::reference macro) {
  std::vector<PolylineSegmentRow> rows;
  if (macro == 0) return rows;
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(macro, dt::AttrKeys{{0, 0, 0, 0}}, attr::kPolylineSegment);
  if (it == 0) return rows;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    PolylineSegmentRow r{};
    // A row with any NaN or infinite coordinate is dropped whole.
    if (dt::ReadAttrRow(a, 0, 0, &r, sizeof r) && std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) &&
        std::isfinite(r.y2))
      rows.push_back(r);
  }
  dt::DeleteAttrIterator(it);
  // The walk need not follow the index; rows of equal index keep the walk's order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
  return rows;
}

}  // namespace girdex
