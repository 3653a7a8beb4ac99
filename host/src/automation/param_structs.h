#pragma once

#include <memory>

#include "hostapi/automation_params.h"

namespace host {

// A new empty array of value items (the root's 39, kind 23).
std::shared_ptr<dt::automation::IValueArray> NewValueArray();
// A new parameter structure of the type; none for a type the host does not know.
std::shared_ptr<dt::automation::IParamStruct> NewParamStruct(std::int16_t type);

}  // namespace host
