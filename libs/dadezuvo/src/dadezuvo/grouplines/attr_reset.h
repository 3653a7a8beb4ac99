#pragma once

#include "hostapi/types.h"

namespace dadezuvo {

// Resets the library attributes of an object: its switching mark goes, its links, wires and group-line
// data are deleted; the switch record, the box counter and the box flag stay. The object record is left
// alone without `record`, deleted with `record` alone, and kept with a new record number with `keep` too.
void ResetObjectAttrs(dt::reference object, bool record, bool keep);
// The reset for every macro object of a group; `unlinkLibrary` takes them out of the library-objects
// group, `unlinkCatalogue` removes their catalogue link.
void ResetGroupObjects(dt::reference group, bool reset, bool record, bool keep, bool unlinkLibrary, bool unlinkCatalogue);

}  // namespace dadezuvo
