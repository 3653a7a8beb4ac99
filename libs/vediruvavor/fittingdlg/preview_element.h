#pragma once

#include <cstdint>

#include "elements/elem_records.h"

namespace vent::fit {

// A temporary element of the type computes area and mass of a block, or draws its preview into a
// new group of the active document (0 when the type has no element).
void AreaAndMassOf(int type, CElemData& block);
std::int32_t BuildPreview(int type, const CElemData& block);

}  // namespace vent::fit
