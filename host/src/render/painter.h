#pragma once

#include <string>

#include "render/display_list.h"
#include "render/render.h"

namespace host::render {

enum class PictureFormat { kSvg, kPng, kPdf, kUnknown };

// By the file's extension, in any case.
PictureFormat FormatOfPath(const std::string& path);

// Writes the display list through cairo: SVG in millimetres, PDF in points, PNG at the options'
// resolution. False with a message when the file cannot be written.
bool Paint(const DisplayList& list, const std::string& path, PictureFormat format, const RenderOptions& options,
           std::string* error);

}  // namespace host::render
