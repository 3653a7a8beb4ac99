/*
 * Makes range validators for whole or real numbers with new; any other kind gives null.
 */
#include "hostapi/validators.h"
#include "ui/owl/validators.h"

namespace dt {

ui::owl::TValidator* GetValidator(double low, double high, int kind) {
  if (kind == kValidateWhole) return new ui::owl::TRangeValidator(low, high, true);
  if (kind == kValidateReal) return new ui::owl::TRangeValidator(low, high, false);
  return nullptr;
}

}  // namespace dt
