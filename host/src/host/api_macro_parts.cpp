#include "host/api_model.h"
#include "hostapi/macro_parts.h"

namespace dt {

std::vector<reference> MacroParts(reference macro) {
  std::vector<reference> parts;
  const host::ObjectRef owner = api::ObjectRef(macro);
  const host::Object* object = api::Docs().FindObject(owner);
  // A contour holds its pieces as a macro holds its parts.
  if (object == nullptr || (object->type != MACRO_OBJ && object->type != CONTOUR_OBJ)) return parts;
  for (const host::Object* part : api::Docs().WithParts({owner})) {
    if (part->owner == owner) parts.push_back(part->ref.value());
  }
  return parts;
}

}  // namespace dt
