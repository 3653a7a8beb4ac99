/*
 * Collects an object's attributes of one type by running a host iterator from first to last, with
 * default keys as the filter.
 */
#include "utilnet/host/attribute_list.h"

#include "hostapi/attributes.h"

namespace utilnet {

std::vector<dt::reference> AttributesOf(dt::reference object, double type) {
  std::vector<dt::reference> out;
  const dt::AttrKeys anyKeys{};
  // A zero iterator yields an empty list; any other is deleted after the walk.
  if (const dt::reference it = dt::CreateAttrIteratorByKeys(object, anyKeys, type)) {
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
      out.push_back(a);
    dt::DeleteAttrIterator(it);
  }
  return out;
}

}  // namespace utilnet
