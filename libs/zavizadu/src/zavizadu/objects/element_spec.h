#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"
#include "appbase/files/qvb_file.h"

namespace zavizadu {

// Deletes the specification objects of the definitions that name the element or any of its parts: an
// element drawn again makes its own, and the old ones would count its bars twice.
void DeleteElementSpecification(const appbase::DocumentDriver& document, dt::reference element,
                                const std::vector<appbase::CTextList>& definitions);

}  // namespace zavizadu
