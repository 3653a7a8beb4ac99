#pragma once

#include <functional>
#include <vector>

#include "vediruvavor/aerocalc/section_links.h"

namespace vent::aero {

// Joins the cut-ins to the straight ducts they stand on, in list order: a cut-in inside a duct splits
// it in two (the new piece is appended to the sections and handed to `split`), one at a duct's end is
// linked to the duct and to the duct's neighbours at that end. Each joined cut-in is appended to the
// sections; a cut-in on no straight duct is left out.
void JoinCutIns(std::vector<Section>& sections, const std::vector<Section>& cutIns,
                const std::function<void(const Section&)>& split);

}  // namespace vent::aero
