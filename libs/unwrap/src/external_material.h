#pragma once

#include <span>

#include "hostapi/types.h"
#include "material_part.h"

namespace rizizi {

// Takes the materials of a caller's host array of MatParam items: item i goes into materials[i].
// False, after message 3004, when the array does not hold exactly that many items. An item the host
// cannot give, or one smaller than a MatParam, is skipped.
bool TakeExternalMaterials(dt::reference array, std::span<MaterialPart* const> materials);

}  // namespace rizizi
