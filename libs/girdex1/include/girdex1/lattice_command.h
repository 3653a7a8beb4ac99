#pragma once

#include <vector>

#include "girdex1/exports.h"
#include "hostapi/command_window.h"
#include "hostapi/processes.h"

// The lattice command as the host and Girdex reach it.

namespace girdex1 {

// Builds one lattice scheme in the active sheet or fragment (Girdex's command 18 calls it too).
extern "C" GIRDEX1_API void CREATEGRID();
// The command window's callback: 1 keeps the window open, 0 closes it.
extern "C" GIRDEX1_API int CallBackCommand(int command, dt::RequestInfo* info);

// The request of the anchor pick and of the command window.
dt::RequestInfo AnchorRequest();
dt::RequestInfo CommandWindowRequest();
// The command window's menu 500 (no segment yet) or 501.
std::vector<dt::RequestMenuItem> CommandMenu(int menuId);

}  // namespace girdex1
