#pragma once

#include <optional>
#include <string>

#include "hostapi/boundary.h"
#include "hostapi/export.h"

namespace host {

// An error that ended a library export or callback (see hostapi/boundary.h).
struct DT_API LibraryError {
  std::string where;          // the export or callback it ended
  std::string text;           // what the exception said
  bool fromScript = false;    // a driver error: the script's step was wrong, not the library
  std::string Message() const;
};

// The first error libraries reported since the last take, and clears it. Later errors, and any error
// once the driver has failed the script, are consequences: they are only traced.
DT_API std::optional<LibraryError> TakeLibraryError();

}  // namespace host
