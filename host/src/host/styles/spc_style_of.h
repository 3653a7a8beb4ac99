#pragma once

#include <optional>
#include <string>

#include "host/styles/style_library.h"

namespace host {

// The specification style an object is made in. No library is the host's standard style: the first
// specification style of its own style library (at its root, else in its settings folder) when the
// number is 0.
std::optional<Style> SpecificationStyleOf(const std::string& styleLibrary, int style);

}  // namespace host
