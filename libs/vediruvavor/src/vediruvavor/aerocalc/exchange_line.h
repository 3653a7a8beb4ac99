#pragma once

#include <string>

#include "vediruvavor/aerocalc/section_links.h"

namespace vent::aero {

// The exchange file's line of a section: its 35 values in record order, with the line break of the
// calculation's text files.
std::string SectionLine(const Section& s);

// The text that lists a section of the array after the calculation ran.
std::string ListingText(const Section& s);

}  // namespace vent::aero
