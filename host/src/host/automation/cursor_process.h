#pragma once

#include "hostapi/automation_params.h"
#include "hostapi/com.h"

namespace host {

// The automation document's cursor process (its 117): the callback is the export the request names in
// the module it names, found among the loaded modules (or loaded for the process).
using AutomationCursorCallback = int (*)(int command, double* x, double* y, dt::automation::IParamStruct* request,
                                         dt::automation::IParamStruct* phantom, int dynamic);

int RunAutomationCursor(dt::automation::IParamStruct& request, double& x, double& y,
                        dt::automation::IParamStruct& phantom);

// The placement process (its 118): as the cursor process, the callback given the angle as well (the
// point's own angle when the step has one, else the last one).
using AutomationPlacementCallback = int (*)(int command, double* x, double* y, double* angle,
                                            dt::automation::IParamStruct* request,
                                            dt::automation::IParamStruct* phantom, int dynamic);

int RunAutomationPlacement(dt::automation::IParamStruct& request, double& x, double& y, double& angle,
                           dt::automation::IParamStruct& phantom);

// The cursor process bound to an API-7 process (the document's 216): as 117 with the process's panel
// shown; picks go to the callback without ending it; the panel's OK ends it with 1, its Cancel and
// Esc with 0, and a step the callback answers 0 ends it (with 1 for a pick). A process object that is
// not the host's (or none) runs the cursor without a panel.
int RunBoundCursor(dt::automation::IParamStruct& request, double& x, double& y, dt::automation::IParamStruct& phantom,
                   dt::com::IUnknown* process);

// The document's 120: the running process of this request shows the request's prompt (text 1) from
// its next step on; false when no process of this request runs.
bool RefreshPrompt(const dt::automation::IParamStruct& request);

}  // namespace host
