#pragma once

#include <string>

namespace rizizi {

// The title block of a drawing that holds one part of a development with parts of its own material.
struct PartTitle {
  std::string designation;  // cell 3, written when not empty
  bool hasMass = false;     // cell 5 only with a density
  double mass = 0;
  double scale = 1;              // cell 6
  bool cleanScaleText = true;    // the scale text through CheckDecimelPart
};

// Opens the title block of the active sheet (nothing when the host refuses), clears cell 2, writes the
// designation, the mass, the scale and "1" into cell 8.
void WritePartTitleBlock(const PartTitle& title);

}  // namespace rizizi
