#pragma once

namespace vent::docs {

// The document commands' own texts of the library's string table; nullptr for another id.
const char* DocumentText(int id);

}  // namespace vent::docs
