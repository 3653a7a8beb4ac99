/*
 * Compares two sets of drawing options field by field and stops at the first difference, with a
 * tolerance on the step alone.
 */
#include "zavizadu/drawing/setup_compare.h"

#include <cmath>

namespace zavizadu {

bool SameSetup(const DlgSetupParam& a, const DlgSetupParam& b) {
  if (&a == &b) return true;
  return std::fabs(a.dMinPersStep - b.dMinPersStep) < 0.01 && a.nCreateSpc == b.nCreateSpc &&
         a.nShowDim == b.nShowDim && a.nLineStyle == b.nLineStyle && a.nShowForm == b.nShowForm &&
         a.nShowLight == b.nShowLight && a.nUseDO == b.nUseDO;
}

}  // namespace zavizadu
