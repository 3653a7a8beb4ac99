#pragma once

#include <span>

#include "hostapi/types.h"
#include "rizizi/base/material_part.h"

namespace rizizi {

// Takes the materials of a caller's host array of MatParam items: item i goes into materials[i].
// False, after message 3004, when the array does not hold exactly that many items. An item the host
// cannot give, or one smaller than a MatParam, is skipped.
bool TakeExternalMaterials(dt::reference array, std::span<MaterialPart* const> materials);

// The same for a development of one material: it becomes the working material and the sheet
// thickness p.S follows it.
template <class Draft>
bool TakeExternalMaterial(dt::reference array, Draft& draft) {
  MaterialPart* materials[] = {&draft.block.material};
  if (!TakeExternalMaterials(array, materials)) return false;
  draft.p.S = draft.block.material.thickness;
  return true;
}

}  // namespace rizizi
