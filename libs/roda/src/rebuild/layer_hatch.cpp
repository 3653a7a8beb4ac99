/*
 * Brackets a boundary with a layer's hatch; a negative code opens nothing, and closing needs a
 * bound document.
 */
#include "rebuild/layer_hatch.h"

#include "binding/host_binding.h"
#include "styles/hatching.h"

namespace roda {

bool BeginLayerHatch(std::int32_t code, double angle, double step) {
  return code >= 0 && StartHatch(code, angle, step);
}

void EndLayerHatch() {
  if (const auto& doc = appbase::GetDocument2D()) doc->EndText();
}

}  // namespace roda
