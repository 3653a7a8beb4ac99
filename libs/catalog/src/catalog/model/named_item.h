#pragma once

#include <string>

namespace catalog {

// Makes the active sheet's view of that name the current one through the host's newer application
// object; false when no view has the name. A failing call raises dt::com::ComError naming its interface.
bool ActivateNamedItem(const std::string& name);

}  // namespace catalog
