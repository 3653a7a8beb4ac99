#pragma once

#include <functional>

#include "platform/export.h"

namespace platform {

// The warning beep (numeric edits beep on a refused key). Nothing sounds: beeps are counted so
// that tests can read them, and a listener (the trace) is told.
PLATFORM_API void Beep();
PLATFORM_API int BeepCount();
PLATFORM_API void ResetBeepCount();

// Sets the one listener (an empty function removes it) and answers the previous one.
PLATFORM_API std::function<void()> SetBeepListener(std::function<void()> listener);

}  // namespace platform
