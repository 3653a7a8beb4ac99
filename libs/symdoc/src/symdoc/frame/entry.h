#pragma once

#include "hostapi/automation_params.h"
#include "hostapi/lib_object.h"
#include "symdoc/app/library_binding.h"

namespace symdoc {

// What the exports do; the exports themselves are in the module's own file.
// 0 when binding failed, else 1.
int RunLibraryEntry(int command);
// The hot-point object of the edited symbol (kind 1).
void RunLibObjInterfaceEntry(int kind, int command, dt::ILibHPObject** out);
int ToolBarId(int bar, int flag);
// The input callbacks of the current symbol; 0 without one.
int CursorCallback(int command, double* x, double* y, dt::automation::IParamStruct* info,
                   dt::automation::IParamStruct* phantom, int dynamic);
// The frame selection of the level-mark alignment.
int FrameCallback(int command, double* x, double* y, dt::automation::IParamStruct* info,
                  dt::automation::IParamStruct* phantom, int dynamic);
int StrainCallback(int command, double* x, double* y, dt::automation::IParamStruct* info,
                   dt::automation::IParamStruct* phantom, int dynamic);

}  // namespace symdoc
