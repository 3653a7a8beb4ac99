#pragma once

#include "aerocalc/exchange_records.h"

namespace vent {

// Frees one section of the exchange's host array (the host hands each item over when the array goes).
void ReleaseSectionItem(void* item);

// Calls the outside aerodynamic calculation with the record, then lists every section the record's
// array holds afterwards. Nothing when the calculation's library is not found.
void CallAerocalcDll(aerocalc::CallAerocalc* record);

}  // namespace vent
