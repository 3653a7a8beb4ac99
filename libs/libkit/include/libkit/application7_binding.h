#pragma once

#include <string>

#include "hostapi/application7.h"

// The binding of the host's newer application object. Each library that compiles this in keeps its
// own binding (bound on first need, let go when the host closes or the library unloads).

namespace libkit {

inline constexpr const char* kApplication7Module = "dtAPI7.dll";
inline constexpr const char* kApplication7Factory = "CreateDraftonApplication";

// Binds once: loads the module beside the host's program, calls its factory and keeps the
// application interface; the module is freed again (the host keeps its own load). A missing module,
// export or interface leaves it unbound, with nothing shown; any other failure of the query raises
// the COM error. True when bound.
bool BindApplication7(const std::string& module = kApplication7Module);
// The bound application; null when none.
dt::app7::IApplication* Application7();
void ReleaseApplication7();

}  // namespace libkit
