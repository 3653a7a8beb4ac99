/*
 * Reads the current view's scale through a chain of checks that each fall back to 1, so the result
 * is a finite number above zero and a caller may divide by it.
 */
#include "ziru/draw/view_scale.h"

#include <cmath>

#include "hostapi/documents.h"
#include "hostapi/records.h"

namespace ziru {

double DimensionScale(bool forDocument) {
  if (!forDocument) return 1;
  const dt::reference document = dt::ActiveDocument();
  if (document == 0) return 1;
  const int type = dt::DocumentType(document);
  if (type != dt::kDocSheetStandard && type != dt::kDocSheetUser) return 1;
  const dt::reference view = dt::CurrentView();
  dt::ViewRecord record{};
  if (view == 0 || !dt::GetViewParam(view, record)) return 1;
  return std::isfinite(record.scale) && record.scale > 0 ? record.scale : 1;
}

}  // namespace ziru
