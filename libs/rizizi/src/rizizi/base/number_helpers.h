#pragma once

#include <string>

#include "rizizi/base/material_part.h"

namespace rizizi {

// At the first '.': with a non-zero digit in the fraction its trailing zeros go and, with the comma
// flag, the '.' becomes ','; otherwise the text is cut at the '.'.
std::string CheckDecimelPart(const std::string& text, bool comma);

// The mass written into the title block, cut by its magnitude.
double RoundMass(double value);

// Neutral-layer coefficient k for a sheet thickness S and a bend diameter d.
double GetKFactor(const MaterialPart& material, double S, double d, double userK);

}  // namespace rizizi
