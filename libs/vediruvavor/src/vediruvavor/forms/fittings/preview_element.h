#pragma once

#include <cstdint>

#include "vediruvavor/elements/elem_records.h"

namespace vent::fit {

// A temporary element of the type computes area and mass of a block, or draws its preview into a
// new group of the active document (0 when the type has no element).
void AreaAndMassOf(int type, CElemData& block);
std::int32_t BuildPreview(int type, const CElemData& block);
// The rectangular tee's preview with its branch side put into a copy of the block first.
std::int32_t BuildTeePreview(const CElemData& block, double branchSide);
// The branch side of a rectangular tee's block, and the block with the side put back.
double TeeBranchSide(const CElemData& block);
void SetTeeBranchSide(CElemData& block, double side);
// Whether an element of the type may be turned with this block ("Повернуть").
bool AllowsTurn(int type, const CElemData& block);
// Empty fields of the block from the library's defaults of the type (nothing without a command).
void TypeDefaults(int type, CElemData& block);
// Whether the library was entered to edit a placed element.
bool EditingPlacedElement();

}  // namespace vent::fit
