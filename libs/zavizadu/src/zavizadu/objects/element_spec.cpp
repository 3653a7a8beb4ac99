/*
 * Removes the specification objects tied to an element by gathering the element and its parts,
 * then deleting for each of them the objects that match the given definitions.
 */
#include "zavizadu/objects/element_spec.h"

#include "appbase/host/obj_walkers.h"
#include "appbase/host/spec_objects.h"

namespace zavizadu {

void DeleteElementSpecification(const appbase::DocumentDriver& document, dt::reference element,
                                const std::vector<appbase::CTextList>& definitions) {
  if (!document || element == 0 || definitions.empty() || !document->Exists(element)) return;
  const appbase::SpecificationDriver specification = document->Specification();
  if (!specification) return;
  std::vector<dt::reference> named{element};
  appbase::ForEachObject(document, element, 0, [&](dt::reference part) {
    named.push_back(part);
    return true;
  });
  // Deletion waits until the walk has ended, so the element is not traversed while specification
  // objects disappear.
  for (const dt::reference object : named) appbase::DeleteSpecObjects(specification, object, definitions);
}

}  // namespace zavizadu
