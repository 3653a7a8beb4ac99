#include "rebuild/layer_hatch.h"

#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "styles/style_records.h"

namespace roda {

bool BeginLayerHatch(std::int32_t code, double angle, double step) {
  if (code < 0 || code >= kHatchNone) return false;
  return dt::Hatch(code, angle, step, 0, 0, 0);
}

void EndLayerHatch() { dt::EndObj(); }

}  // namespace roda
