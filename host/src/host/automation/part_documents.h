#pragma once

#include <memory>

#include "hostapi/automation.h"

namespace host {

// A 3D document object: of an open 3D part document, or (0) one that stands for none until it creates one.
std::shared_ptr<dt::automation::IDocument3D> NewDocument3D(dt::reference document);

}  // namespace host
