#pragma once

#include <memory>

#include "hostapi/automation.h"

namespace host {

// The specification of a document, its calls made with that document active.
std::shared_ptr<dt::automation::ISpecification> NewSpecificationOf(dt::reference document);
// A specification-document object that stands for no document yet.
std::shared_ptr<dt::automation::ISpecificationDocument> NewSpecificationDocument();

}  // namespace host
