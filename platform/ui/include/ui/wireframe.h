#pragma once

#include <string>

#include "ui/export.h"

namespace ui {

class TForm;

// Writes the form as a PNG wireframe: each showing control as a box with its caption and value, the
// focused control outlined, what paint boxes and images recorded replayed. Returns false (and leaves
// no file) when the file cannot be written.
UI_API bool WriteWireframePng(TForm& form, const std::string& path);

}  // namespace ui
