#pragma once

#include <cstdio>
#include <string>

#include "host/model/document.h"
#include "host/render/object_layout.h"
#include "host/render/render.h"

namespace host::render {

// Lays the document out and writes it as SVG in millimetres as it goes: strokes and fills gathered
// into few paths, arcs as arcs, texts as uses of glyph outlines (so the file needs no font), clips as
// clip paths. Numbers are written to a thousandth of a millimetre. False with "cannot write PATH:
// ..." in *error (when given) when the file cannot be written.
bool WriteSvg(const Document& doc, const RenderOptions& options, const Page& page, std::FILE* file,
              const std::string& path, std::string* error);

}  // namespace host::render
