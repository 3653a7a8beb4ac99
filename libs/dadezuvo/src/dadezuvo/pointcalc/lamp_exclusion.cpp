/*
 * Keeps a luminaire's exclusion on its drawing object: the presence of the attribute carries the
 * state, not its value.
 */
#include "dadezuvo/pointcalc/lamp_exclusion.h"

#include "appbase/host/lib_attr.h"

namespace dadezuvo {

void MarkExcludedLamps(const std::vector<PointLamp>& lamps, const std::string& latFile) {
  appbase::CLibAttr attr(kExcludedLampAttr, appbase::kAttrDouble);
  for (const PointLamp& lamp : lamps) {
    if (lamp.objectRef == 0) continue;
    // Without the removal, a luminaire excluded in an earlier run would stay marked after being
    // counted again.
    if (lamp.Excluded()) attr.SetValueOf(lamp.objectRef, 0, latFile.c_str(), 0, true, "");
    else attr.DeleteAll(lamp.objectRef, kExcludedLampAttr, 0, 0, 0, "");
  }
}

bool IsLampMarkedExcluded(dt::reference object) {
  appbase::CLibAttr attr(kExcludedLampAttr, appbase::kAttrDouble);
  return object != 0 && attr.FindOwn(object) != 0;
}

}  // namespace dadezuvo
