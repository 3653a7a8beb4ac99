#pragma once

#include <string>

#include "hostapi/export.h"

// The host's file-save dialog, answered through the run's input:
//   {"request": "savefile", "value": "out/data.txt"}   the chosen file (relative to the working folder)
//   {"request": "savefile", "cancel": true}            cancelled

namespace dt {

// filter: "Description|*.ext"; `path` holds the default name and receives the choice. True when chosen.
DT_API bool SaveFileDialog(const std::string& filter, const std::string& title, std::string& path);

}  // namespace dt
