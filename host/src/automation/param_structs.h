#pragma once

#include <memory>

#include "hostapi/automation_params.h"

namespace host {

// A new parameter structure of the type; none for a type the host does not know.
std::shared_ptr<dt::automation::IParamStruct> NewParamStruct(std::int16_t type);

}  // namespace host
