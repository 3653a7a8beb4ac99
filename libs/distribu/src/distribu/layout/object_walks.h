#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"

// The walks the copy layout makes over a group's (or a macro's) live objects, in the host's walk order.
namespace distribu {

// The objects of a kind (0: all) inside a group or macro.
std::vector<dt::reference> ObjectsOfKind(const appbase::DocumentDriver& document, dt::reference group, int kind);
// The document's own objects, all kinds.
std::vector<dt::reference> DocumentObjects(const appbase::DocumentDriver& document);
dt::reference FirstObjectOfKind(const appbase::DocumentDriver& document, dt::reference group, int kind);
int CountObjectsOfKind(const appbase::DocumentDriver& document, dt::reference group, int kind);

}  // namespace distribu
