#pragma once

#include <string>

#include "hostapi/export.h"
#include "hostapi/records.h"
#include "host/model/document.h"
#include "host/render/display_list.h"

// Pictures of documents: SVG, PNG or PDF, chosen by the file's extension.

namespace host {

// The host's dimension settings as the renderer uses them.
struct DimensionStyle {
  int precision = 1;       // decimals of measured values
  double arrowSize = 5;    // mm
  double textHeight = 3.5;  // mm
  double extension = 2;    // extension lines past the dimension line, mm
  double gap = 0;          // between the object and an extension line, mm

  static DimensionStyle From(const dt::DimensionSettings& s) {
    return {s.precision, s.arrowSize, s.textHeight, s.extension, s.gap};
  }
};

struct RenderOptions {
  double pixelsPerMm = 3;  // PNG resolution
  int maxPixels = 6000;    // the longer PNG side never exceeds this: large formats get fewer pixels per mm
  DimensionStyle dimensions;
  // Shapes are cut to the page grown by this many of its own widths and heights on every side: 0 for
  // a picture, more for a display list read for what a drawing holds off its sheet.
  int pagesAround = 0;
};

// The file is replaced whole (temporary file and rename): a failed or killed render leaves the old one.
// False with a message in *error (when given) for an unknown extension, a document that cannot be
// drawn (a sheet without a valid size) or a file that cannot be written.
DT_API bool RenderDocument(const Document& doc, const std::string& path, std::string* error);
DT_API bool RenderDocument(const Document& doc, const std::string& path, const RenderOptions& options,
                           std::string* error);

namespace render {

// The picture as a display list. A sheet's page is the sheet; other documents get the extents of
// their objects with a margin. Throws std::runtime_error for a sheet without a valid size.
DT_API DisplayList BuildDisplayList(const Document& doc, const RenderOptions& options);

// Pixel size of the PNG for a page, after the cap.
DT_API std::pair<int, int> PngSize(const DisplayList& list, const RenderOptions& options);

}  // namespace render
}  // namespace host
