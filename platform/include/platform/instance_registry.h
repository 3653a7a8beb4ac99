#pragma once

#include <string>

#include "platform/export.h"

namespace platform {

// One running instance per program id: the first start holds a lock file "<id>.instance" in the run
// folder for as long as it runs (or until ReleaseInstance); a second start finds it held, leaves a
// "restore and raise" request for the running one and ends. The id is the program's own name, not
// its window title.

// True when this process now holds the instance of the id (a second claim by the holder is true too).
PLATFORM_API bool ClaimInstance(const std::string& runFolder, const std::string& id);
PLATFORM_API void ReleaseInstance(const std::string& runFolder, const std::string& id);
// Asks the running instance to restore its window and come to the front; false when it could not be
// asked (the request file could not be written).
PLATFORM_API bool RequestRestoreAndRaise(const std::string& runFolder, const std::string& id);
// The requests left for this instance since the last call, which are taken (0 when none).
PLATFORM_API int TakeRestoreRequests(const std::string& runFolder, const std::string& id);
// True when some process (this one included) holds the instance of the id.
PLATFORM_API bool IsInstanceRunning(const std::string& runFolder, const std::string& id);
// The user's own folder for the instances of programs started without a run folder of their own,
// so that a library finds the program however it was started; made when missing.
PLATFORM_API std::string UserInstanceFolder();

}  // namespace platform
