#pragma once

#include "hostapi/export.h"
#include "hostapi/processes.h"

// The host's command window: a prompt with the request's menu and no point input. Every command
// chosen goes to the request's commandCallback; its answer 0 closes the window. A script answers
// each step with {"request": "commandwindow", "value": {"menu": N}}; Esc ({"cancel": true}) leaves
// the window without a callback.

namespace dt {

// 1 when the callback closed the window, 0 when the user left it. Without a callback the first
// command chosen closes it and is the answer.
DT_API int CommandWindow(RequestInfo& request);

}  // namespace dt
