#pragma once

#include <string>

#include "ui/canvas.h"
#include "ui/export.h"

namespace ui {

// A JPEG file decoded into a bitmap's size (the toolkit draws headless: the pixels are checked and
// dropped). A damaged or missing file leaves the bitmap as it was and answers false with a reason.
UI_API bool LoadJpegFile(const std::string& path, TBitmap& bitmap, std::string& error);

}  // namespace ui
