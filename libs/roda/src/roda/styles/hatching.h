#pragma once

#include <cstdint>

#include "appbase/binding/host_binding.h"

namespace roda {

// Opens in the document the host object a hatch code fills with: a hatch of lines (0..14) or a colour fill (16 + RGB).
// False for 15 (no hatch) or a negative code: nothing is open. Otherwise the caller draws the boundary
// and closes it with EndHatch.
bool StartHatch(const appbase::DocumentDriver& doc, std::int32_t code, double angle, double step);
// Closes what StartHatch opened (the document's 19).
void EndHatch(const appbase::DocumentDriver& doc);

}  // namespace roda
