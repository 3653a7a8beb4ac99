/*
 * Compares two formwork records field by field for SameFormwork.
 */
#include "zavizadu/formwork/record_compare.h"

#include <cmath>

namespace zavizadu {

namespace {
constexpr double kLevelTolerance = 0.1;
}

bool SameFormwork(const CFormworkRecord& a, const CFormworkRecord& b) {
  // One and the same record is equal at once, even if a level is not a number, which would fail
  // the comparisons below.
  if (&a == &b) return true;
  return a.nWxf == b.nWxf && a.nHyf == b.nHyf && a.nHzf == b.nHzf && a.strName == b.strName &&
         std::fabs(a.dHz_set - b.dHz_set) < kLevelTolerance && std::fabs(a.dHz0_set - b.dHz0_set) < kLevelTolerance &&
         a.nLineStyle == b.nLineStyle && a.nRect == b.nRect;
}

}  // namespace zavizadu
