#pragma once

#include "hostapi/automation_params.h"
#include "hostapi/lib_object.h"

namespace roda {

// What the exports do; the exports themselves are in the module's own file.
bool BindRodaHost();
void RunLibraryEntry(unsigned command);
void RunLibObjInterfaceEntry(int kind, unsigned type, dt::ILibHPObject** out);
int ToolBarId(int bar, int flag);
// The cursor callbacks of the current element; 0 without one.
int CursorCallback(int command, double* x, double* y, dt::automation::IParamStruct* request,
                   dt::automation::IParamStruct* phantom, int dynamic);
int PlacementCallback(int command, double* x, double* y, double* angle, dt::automation::IParamStruct* request,
                      dt::automation::IParamStruct* phantom, int dynamic);
int StrainCallback(int command, double* x, double* y, dt::automation::IParamStruct* request,
                   dt::automation::IParamStruct* phantom, int dynamic);
int StrainInfinityCallback(int command, double* x, double* y, dt::automation::IParamStruct* request,
                           dt::automation::IParamStruct* phantom, int dynamic);
// Registers the library's texts and folder with the application base layer.
void RegisterLibModule();

}  // namespace roda
