#pragma once

#include <memory>

#include "base/draft.h"

namespace rizizi {

// The development object of a command (its number kept as the key of its stored parameters), or
// none for a number that is no development.
std::unique_ptr<CDraft> CommandFactory(int command);

}  // namespace rizizi
