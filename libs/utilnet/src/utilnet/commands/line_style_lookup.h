#pragma once

#include "utilnet/settings/lib_param.h"

// Library line-style numbers turned into the numbers the active document knows them by, the style
// brought into the document the first time it is needed.

namespace utilnet {

// The document style number of library style `number` (written into the record for the host), 0
// when the host refuses it; a refusal of a number outside the host's own styles 1..11 is shown.
// Answers are remembered per document and library number; refusals are not.
int ResolveStyle(LibStyleRecord& library, int number);
// Forgets every remembered answer.
void ForgetResolvedStyles();

}  // namespace utilnet
