#pragma once

#include "hostapi/application7.h"

// The binding of the host's API-7 application object, shared by the concrete library and the layout
// helper (each module keeps its own).
namespace api7 {

// Binds once: loads dtAPI7.dll beside the host's program, calls its CreateDraftonApplication and keeps
// the application interface; the module is freed again. False, with nothing shown, when the module,
// its export or the interface is missing.
bool BindApi7();
// The bound application (null before BindApi7 succeeded).
dt::app7::IApplication* Api7Application();
// Lets the application go, as an unload of the library does.
void ReleaseApi7();

inline constexpr const char* kApi7Module = "dtAPI7.dll";
inline constexpr const char* kApi7Factory = "CreateDraftonApplication";
using Api7Factory = dt::com::IUnknown* (*)();

}  // namespace api7
