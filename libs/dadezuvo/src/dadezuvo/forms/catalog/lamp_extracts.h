#pragma once

#include <string>
#include <vector>

#include "dadezuvo/catalog/lamp_type_data.h"

namespace dadezuvo {

// True when the catalogue library exists or the person located one (the path is replaced).
bool LocateLibrary(std::string& path);

// The luminaire types of the selection the settings remember ("LAMP_EXTRACTS"), read from their
// catalogue; false with "Данные не найдены" for an empty selection, false for a catalogue not located.
bool LoadLampExtracts(std::vector<CLampTypeData>& target);

}  // namespace dadezuvo
