#pragma once

#include <string>

#include "hostapi/export.h"

// The host's file dialogs. The open-file choice is the toolkit's open dialog, an "openfile" request:
//   {"request": "openfile", "value": {"name": "styles.lyt"}}   the chosen file
// The file-save dialog: the toolkit's save dialog, a "savefile" request (ui/requests.h):
//   {"request": "savefile", "value": {"name": "data.txt"}}   the chosen file (a relative name is taken
//                                                            from the run's output folder)
//   {"request": "savefile", "cancel": true}                  cancelled

namespace dt {

// filter: "Description|*.ext"; `path` holds the default name and receives the chosen file's full
// name. True when chosen.
DT_API bool SaveFileDialog(const std::string& filter, const std::string& title, std::string& path);

// Lets the person choose a file to open: mask "*.lyt", filter "Description|*.lyt|..." ("" shows the
// mask alone); `path` receives the chosen file's full name. True when chosen.
DT_API bool ChoiceFile(const std::string& mask, const std::string& filter, std::string& path);

}  // namespace dt
