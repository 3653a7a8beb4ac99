#pragma once

#include <string>

#include "hostapi/export.h"

// The host's file-save dialog: the toolkit's save dialog, a "savefile" request (ui/requests.h):
//   {"request": "savefile", "value": {"name": "data.txt"}}   the chosen file (a relative name is taken
//                                                            from the run's output folder)
//   {"request": "savefile", "cancel": true}                  cancelled

namespace dt {

// filter: "Description|*.ext"; `path` holds the default name and receives the chosen file's full
// name. True when chosen.
DT_API bool SaveFileDialog(const std::string& filter, const std::string& title, std::string& path);

}  // namespace dt
