#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "aerocalc/exchange_records.h"
#include "vediruvavor/aerocalc/section_links.h"
#include "vediruvavor/elements/elem_records.h"
#include "hostapi/types.h"

namespace vent {

class CDocVent;

// Section k of an element: made, drawn when asked, put into the cut-ins (types 18, 19) or the sections,
// and recorded in the element object's section attribute. False (nothing made) when the type has
// fewer sections.
bool MakeElementSections(CDocVent& c, int type, int k, std::int32_t number, std::int32_t object, CElemData record,
                         int view, std::vector<aero::Section>& sections, std::vector<aero::Section>& cutIns,
                         bool draw);

// Adds the section's line to the file's text and a copy of it to the host array.
void WriteSectionLine(const aero::Section& section, std::string& text, dt::reference array, bool draw);

// The network of the system: cut-ins joined, sections linked by position, the exchange file written
// (complete sections first), the sections handed to the outside calculation in a host array. True when
// the calculation was called; false (after the message) without a fan or when the file cannot be written.
bool WriteAerocalcExchange(CDocVent& c, aerocalc::CallAerocalc record, std::vector<aero::Section> sections,
                           std::vector<aero::Section> cutIns, bool draw);

}  // namespace vent
