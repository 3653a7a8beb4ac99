#include "host/api_model.h"
#include "hostapi/api3d.h"
#include "hostapi/types.h"

namespace dt {

reference Model3DOf(reference model) {
  const host::Document* doc = api::Docs().Find(api::DocumentRef(model));
  return doc && doc->type == kDocPart3D ? model : 0;
}

}  // namespace dt
