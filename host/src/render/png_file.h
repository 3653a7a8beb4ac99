#pragma once

#include <cairo.h>

#include <string>

#include "hostapi/export.h"

namespace host::render {

// Writes an RGB24 image surface as an 8-bit RGB PNG. The rows go unfiltered at zlib's fastest level:
// for drawings (white paper, thin lines) that is about as small as the general-purpose setting and
// several times quicker. False with "cannot write PATH: ..." in *error (when given).
DT_API bool WritePng(cairo_surface_t* image, const std::string& path, std::string* error);

}  // namespace host::render
