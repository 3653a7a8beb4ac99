#include "host/render/render.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/files.h"
#include "host/render/painter.h"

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
  // The picture goes to a new temporary file beside the target and replaces it whole, so a render that
  // fails or is killed leaves the previous picture as it was.
  platform::AtomicFile file(path);
  if (!file.Ok()) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  bool painted = false;
  try {
    painted = render::PaintDocument(doc, file.Stream(), path, format, options, error);
  } catch (const std::exception& e) {
    if (error) *error = "cannot render " + path + ": " + e.what();
  }
  if (!painted) return false;
  if (file.Commit()) return true;
  if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
  return false;
}

}  // namespace host
