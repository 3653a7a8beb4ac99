#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// Document options a user sets in the host's own dialogs, as a test sets them.
namespace host::testing {

// Locks (or frees) a document's specification against libraries: PermitSpcEdit then refuses.
DT_API void SetSpecificationLocked(dt::reference document, bool locked);

}  // namespace host::testing
