#pragma once

#include <string>

#include "ui/export.h"

namespace ui {

// The system's folder choice: the back end is asked as for an open-file dialog (a script answers
// {"name": folder}); true and `folder` set to the answer when one was chosen.
UI_API bool SelectFolder(const std::string& caption, std::string& folder);

}  // namespace ui
