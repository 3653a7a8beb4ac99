#pragma once

#include <vector>

#include "host/refs.h"

namespace host {

// The layer library numbers stored macro objects when it is loaded and says so (its
// "ovNumbersObjects"): each new macro among the objects gets its attribute 120176724577 ("orvane.lat")
// with the next number of the document.
void NumberStoredMacros(const std::vector<ObjectRef>& objects);

}  // namespace host
