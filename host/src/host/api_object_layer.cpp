/*
 * Reads and sets an object's layer number; an unknown reference reads as -1, and a negative layer
 * is refused before the object is looked up, so nothing changes.
 */
#include "host/api_model.h"
#include "hostapi/object_layer.h"

namespace dt {

int ObjectLayer(reference object) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(object));
  return o ? o->layer : -1;
}

bool SetObjectLayer(reference object, int layer) {
  if (layer < 0) return false;
  host::Object* o = api::Docs().FindObject(api::ObjectRef(object));
  if (!o) return false;
  o->layer = layer;
  // The parts go with their macro.
  if (host::Document* doc = api::Docs().Active()) {
    for (host::Object* part : api::Docs().PartsInList(o->ref, *doc)) part->layer = layer;
  }
  return true;
}

}  // namespace dt
