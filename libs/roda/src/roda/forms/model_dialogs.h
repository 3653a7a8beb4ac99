#pragma once

#include "roda/app/dialog_hooks.h"

namespace roda {

// The library's dialogs as the model's hooks; the frame installs them when the library loads.
DialogHooks ModelDialogs();

}  // namespace roda
