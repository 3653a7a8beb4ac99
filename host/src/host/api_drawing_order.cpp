#include "host/api_model.h"
#include "hostapi/drawing_order.h"

namespace dt {

bool SetDrawingOrder(reference group, reference object, int order) {
  if (order != kOrderBeneathObject) return false;
  const host::Group* g = api::Docs().FindGroup(api::GroupRef(group));
  if (!g) return false;
  return api::Docs().PlaceBeneath(g->objects, api::ObjectRef(object));
}

}  // namespace dt
