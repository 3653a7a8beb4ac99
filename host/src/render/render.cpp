#include "render/render.h"

#include <stdexcept>

#include "render/painter.h"

namespace host {

bool RenderDocument(const Document& doc, const std::string& path, std::string* error) {
  return RenderDocument(doc, path, RenderOptions{}, error);
}

bool RenderDocument(const Document& doc, const std::string& path, const RenderOptions& options,
                    std::string* error) {
  const render::PictureFormat format = render::FormatOfPath(path);
  if (format == render::PictureFormat::kUnknown) {
    if (error) *error = "cannot render " + path + ": the picture format must be .svg, .png or .pdf";
    return false;
  }
  try {
    return render::PaintDocument(doc, path, format, options, error);
  } catch (const std::exception& e) {
    if (error) *error = "cannot render " + path + ": " + e.what();
    return false;
  }
}

}  // namespace host
