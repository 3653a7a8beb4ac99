#pragma once

#include <string>
#include <vector>

#include "dadezuvo/forms/cables/cable_choice.h"

namespace dadezuvo {

class CCableTables;
class CCfgDovozoze;

// The cables the settings remember under CABLE_EXTRACTS, read from their catalogues without a dialog:
// only listed marks of listed sections that carry the design current. The three containers are emptied
// and filled in parallel (records with their sources, one permissible current per accepted cable).
// False with "Данные не найдены" when nothing is listed, false when a library is missing and not
// located (what was read before stays).
bool LoadCableExtracts(double designCurrent, CCfgDovozoze& settings, CCableTables& tables,
                       std::vector<appbase::CObjLibRecord>& sources, std::vector<CatalogRecord>& records,
                       std::vector<CMarkCurrent>& currents);

}  // namespace dadezuvo
