#pragma once

#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

namespace dt {

// A fragment library (.lfr, our JSON: named fragments, each a fragment's segments and circles) is
// addressed as "library|name" wherever a fragment's path is taken.
// Whether the library holds a readable fragment of that name.
DT_API bool ExistFragmentInLibrary(const std::string& path);
// Draws the lines, arcs and circles of a stored fragment document (or of a library's fragment) (the host's own document file) into
// the open group, placed at (x, y), scaled and turned by the angle (degrees) about its origin, in the
// current local system; other objects of the fragment are left out. False, and nothing drawn, when the
// file is missing or no readable document.
DT_API bool InsertFragment(const std::string& path, double x, double y, double scale, double angle);

// A fragment definition the host keeps while it runs: the fragment's path ("library|name" or a
// fragment document), a remark and the caller's kind; 0 when the fragment cannot be read. One path
// asked again gives its first definition.
DT_API reference FragmentDefinition(const std::string& path, const std::string& remark, int kind);
// Inserts a definition as InsertFragment does; false for no definition.
DT_API bool InsertFragmentDefinition(reference definition, double x, double y, double scale, double angle);

}  // namespace dt
