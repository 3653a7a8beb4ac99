#pragma once

#include <string>
#include <vector>

#include "valvia/outlines/outline.h"

namespace valvia {

// One SVG sheet of outlines for a person to review: each in a cell of its own with its name, drawn at
// true size (1 unit = 1 mm), y upward, main lines thick, thin lines thin, axial lines dash-dotted,
// stretched lines at no lengthening.
std::string OutlineReviewSheet(const std::vector<Outline>& outlines);

}  // namespace valvia
