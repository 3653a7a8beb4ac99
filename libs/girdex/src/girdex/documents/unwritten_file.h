#pragma once

#include <string>

#include "hostapi/types.h"

namespace girdex {

// A file a command could not write, named to the person in the library's error box: a part, a
// sheet, a list or a table missing from a run that ends would otherwise pass for made.
void SayNotWritten(const std::string& path);

// The document saved under the path; one that cannot be written (no path, a name past the file
// system's limit, a folder gone) is named.
bool SaveOrSay(dt::reference document, const std::string& path);

}  // namespace girdex
