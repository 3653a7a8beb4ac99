/*
 * Makes an iterator that must be prepared before it can step.
 */
#pragma once

#include <memory>

#include "hostapi/automation_params.h"

namespace host {

std::shared_ptr<dt::automation::IIterator> NewObjectIterator();

}  // namespace host
