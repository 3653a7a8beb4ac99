#pragma once

#include <string>

#include "hostapi/export.h"

// The host's own message boxes (one OK button), answered through the run's input like any box.

namespace dt {

DT_API void Message(const std::string& text);  // information, caption "Сообщение"
DT_API void Error(const std::string& text);    // error, caption "Ошибка"

}  // namespace dt
