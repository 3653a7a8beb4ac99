#pragma once

#include <string>

namespace dadezuvo {

// What a placed catalogue object keeps of its catalogue ("library" or "library|tree|symbol"): the
// library below the libraries' folder when it lies there, as the settings keep it relative, so a
// drawing names no folder of the machine it was made on.
std::string KeptCatalogueName(const std::string& name);
// The catalogue library a kept name's library names here: one below the libraries' folder in this
// installation's, and an older drawing's absolute path through a "libs" folder whose rest this
// installation holds in this one.
std::string CatalogueLibraryHere(const std::string& kept);

}  // namespace dadezuvo
