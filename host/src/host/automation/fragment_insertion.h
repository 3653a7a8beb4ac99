#pragma once

#include <memory>

#include "hostapi/automation.h"

namespace host {

// The fragment insertion object of a document (its 122).
std::shared_ptr<dt::automation::IFragmentInsertion> NewFragmentInsertion(dt::reference document);

}  // namespace host
