#pragma once

#include <string>

#include "dadezuvo/catalog/lamp_type_data.h"
#include "dadezuvo/group/arrangement.h"
#include "dadezuvo/forms/group/lamp_list_grid.h"
#include "hostapi/types.h"

namespace dadezuvo {

// What one placement of a luminaire group needs besides its layout.
struct GroupPlacementInput {
  const CLampTypeData* lamp = nullptr;
  bool standardSymbol = false;
  bool createObjects = false;  // catalogue objects for the symbols
  bool specification = false;  // and specification objects for them
  double mountingHeight = 0;   // mm
  // The specification styles a catalogue's definition without a style library of its own takes.
  std::string stylesFile;
};

// The symbol name of a luminaire: its library, tree path and the symbol of its kind.
std::string LampSymbolName(const CLampTypeData& lamp, bool standardSymbol);

// Draws the group of luminaire symbols the layout gives as one host group; with createObjects every
// symbol becomes a catalogue object (with specification rows when asked). The group, 0 on failure.
dt::reference PlaceLuminaireGrid(const LayoutResult& layout, const GroupPlacementInput& input,
                                 CLampPlacement& placement);

// Deletes a placed group with its symbols.
void DeleteLuminaireGroup(CLampPlacement& placement);

}  // namespace dadezuvo
