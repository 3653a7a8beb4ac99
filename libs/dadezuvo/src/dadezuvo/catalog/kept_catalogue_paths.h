#pragma once

#include <string>

namespace dadezuvo {

// What a placed catalogue object keeps of its catalogue ("library" or "library|tree|symbol"): the
// library below the libraries' folder when it lies there, as the settings keep it relative, so a
// drawing names no folder of the machine it was made on.
std::string KeptCatalogueName(const std::string& name);
// The library a kept name names here is the host's `dt::LibsPathHere` of it.

}  // namespace dadezuvo
