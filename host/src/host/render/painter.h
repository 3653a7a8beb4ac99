#pragma once

#include <cstdio>
#include <string>

#include "host/model/document.h"
#include "host/render/render.h"

namespace host::render {

enum class PictureFormat { kSvg, kPng, kPdf, kUnknown };

// By the file's extension, in any case.
PictureFormat FormatOfPath(const std::string& path);

// Lays the document out and draws it as it goes, without holding its whole picture: PNG at the
// options' resolution and PDF in points through cairo, SVG in millimetres by our own writer (see
// svg_file.h). False with a message when the file cannot be written; throws std::runtime_error for a
// sheet without a valid size.
// The picture goes into FILE; PATH names it in messages.
bool PaintDocument(const Document& doc, std::FILE* file, const std::string& path, PictureFormat format,
                   const RenderOptions& options, std::string* error);

}  // namespace host::render
