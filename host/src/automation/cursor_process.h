#pragma once

#include "hostapi/automation_params.h"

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

// The automation document's 120: a process running with that request takes its prompt again (a
// callback changed it); false when none runs with it.
bool RefreshAutomationCursor(dt::automation::IParamStruct& request);

}  // namespace host
