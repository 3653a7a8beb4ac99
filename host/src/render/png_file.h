#pragma once

#include <cairo.h>

#include <cstdio>
#include <string>

#include "hostapi/export.h"

namespace host::render {

// Writes an RGB24 image surface as an 8-bit RGB PNG. The rows go unfiltered at zlib's fastest level:
// for drawings (white paper, thin lines) that is about as small as the general-purpose setting and
// several times quicker; they are deflated in pieces on threads, and the file does not depend on how
// many. False with "cannot write PATH: ..." in *error (when given).
// The file replaces PATH whole (platform::AtomicFile): a failed write keeps the old one.
DT_API bool WritePng(cairo_surface_t* image, const std::string& path, std::string* error);
// The same into an open stream; PATH names it in the message. THREADS 0: as many as pictures take here.
DT_API bool WritePng(cairo_surface_t* image, std::FILE* file, const std::string& path, std::string* error,
                     int threads = 0);

}  // namespace host::render
