#include "host/api_model.h"
#include "hostapi/record_shapes.h"

namespace dt {

bool Contour(int style) {
  host::DrawingContext* context = api::Context();
  if (!context) return false;
  // A contour's segments are plain curves: inside a hatch or a curve under construction they would
  // have to be boundary pieces or points, which a contour cannot be.
  if (context->Innermost(HATCH_OBJ) || context->Innermost(BEZIER_OBJ) || context->Innermost(POLYLINE_OBJ))
    return false;
  host::Object o;
  o.type = CONTOUR_OBJ;
  o.style = style;
  o.data = host::MacroData{};
  const host::ObjectRef ref = api::Docs().Add(std::move(o));
  if (!ref) return false;
  host::OpenObject open;
  open.type = CONTOUR_OBJ;
  open.style = style;
  open.macro = ref;
  context->openObjects.push_back(open);
  return true;
}

}  // namespace dt
