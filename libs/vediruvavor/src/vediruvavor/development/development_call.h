#pragma once

#include <string>

#include "vediruvavor/elements/elem_records.h"

namespace vent {

// The Rizizi library's file: "Rizizi\Rizizi.dtw" in the host's library folders, or one the user
// chooses after message 552. False (nothing chosen) ends the development.
bool LocateUnwrap(std::string& path);

// Fills the record of the element's kind with its material array, loads the Rizizi library, calls
// the kind's export and unloads it; the array is deleted in every case. Message 554 for a type
// without a development, 501 when the library or its export cannot be had. True when it was called.
bool MakeDevelopment(std::string& path, int type, const CElemData& p);

// Frees one material item of the array: the host hands each item's copy to it.
void ReleaseMaterialItem(void* item);

}  // namespace vent
