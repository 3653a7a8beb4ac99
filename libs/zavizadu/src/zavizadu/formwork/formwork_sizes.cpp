/*
 * Fills an entry's record from the parameters stored in its view macros or, when none can be read,
 * from the measured extents of the views, with a height attribute as the last source for the
 * height.
 */
#include "zavizadu/formwork/formwork_sizes.h"

#include <cmath>

#include "zavizadu/base/element_records.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/obj_walkers.h"

namespace zavizadu {

namespace {

// Halves go up: 2.5 gives 3 and -2.5 gives -2.
std::int32_t Rounded(double value) { return static_cast<std::int32_t>(std::floor(value + 0.5)); }

}  // namespace

void FillRecordFromViews(const appbase::DocumentDriver& document, CFormworkEntry& entry) {
  if (!document) return;
  bool fromMacro = false;
  for (const dt::reference view : entry.sourceViews) {
    if (!ObjectExists(document, view)) continue;
    const dt::reference macro = appbase::FindFirstMacro(document, view);
    if (macro == 0) continue;
    CFormParam stored;
    if (!stored.ReadFromMacroDoc(macro)) continue;
    // The loop goes on after a hit, so the last view with readable parameters decides.
    if (entry.Record()) *entry.Record() = stored.form;
    fromMacro = true;
  }
  if (fromMacro || !entry.Record()) return;

  CFormworkRecord& record = *entry.Record();
  // This height stands unless a view or the attribute below supplies another.
  record.nHzf = kDefaultFormworkHeight;
  double x1, y1, x2, y2, w, h;
  const dt::reference top = entry.sourceViews[kViewTop];
  if (ObjectExists(document, top)) {
    appbase::GetObjectGabarit(document, top, x1, y1, x2, y2, w, h, false);
    record.nWxf = Rounded(w);
    record.nHyf = Rounded(h);
  }
  const dt::reference side = entry.sourceViews[kViewSide];
  const dt::reference front = entry.sourceViews[kViewFront];
  const dt::reference heightView = ObjectExists(document, side) ? side : ObjectExists(document, front) ? front : 0;
  if (heightView != 0) {
    appbase::GetObjectGabarit(document, heightView, x1, y1, x2, y2, w, h, false);
    record.nHzf = Rounded(h);
    return;
  }
  appbase::CLibAttr height(kHeightAttr, appbase::kAttrDouble);
  if (!ObjectExists(document, top) || height.FindOwn(top) == 0) return;
  const double stored = height.GetRealOf(top, 0);
  // The limit keeps the cast within 32 bits, whose largest value is 2147483647.
  if (!std::isfinite(stored) || std::fabs(stored) > 1e9) return;
  // The fraction is cut off, not rounded: 1.9 becomes 1 and is then replaced as too low.
  record.nHzf = static_cast<std::int32_t>(stored);
  if (record.nHzf < 2) record.nHzf = kLowHeightReplacement;
}

}  // namespace zavizadu
