#pragma once

#include <string>

namespace vent {

// The library's own text of a string id: what is shown when no dictionary replaces it. An id
// without a text gives "".
std::string OwnText(int id);

}  // namespace vent
