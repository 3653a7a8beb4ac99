#pragma once

#include "zavizadu/plate_param.h"

namespace distribu {

// PLATE: the slab process on the concrete library's record (which stays the caller's).
void RunPlate(zavizadu::CPlateParam* plate);
// LIBRARYENTRY: the library's name box, then the slab process without a record.
void RunLibraryEntry();

}  // namespace distribu
