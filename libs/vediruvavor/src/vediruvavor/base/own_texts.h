#pragma once

#include <string>

namespace vent {

// The library's own text of a string id: what is shown when no dictionary replaces it. An id
// without a text gives "".
std::string OwnText(int id);

// The texts of the layers above the model (fittings, equipment, documents) are looked up in the
// sources the frame adds, in the order added, after the library's own table; nullptr for another id.
using TextSource = const char* (*)(int id);
void AddTextSource(TextSource source);

}  // namespace vent
