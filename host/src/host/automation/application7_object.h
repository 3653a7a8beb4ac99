#pragma once

#include "hostapi/com.h"

namespace host {

// The newer application object with one reference for the caller.
dt::com::IUnknown* NewApplication7();

}  // namespace host
