#include "render/render.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
  // The picture goes to a new temporary file beside the target and replaces it whole, so a render that
  // fails or is killed leaves the previous picture as it was.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  bool painted = false;
  try {
    painted = render::PaintDocument(doc, temp, format, options, error);
  } catch (const std::exception& e) {
    if (error) *error = "cannot render " + path + ": " + e.what();
  }
  if (painted) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temp.c_str(), 0666 & ~mask);
    if (::rename(temp.c_str(), path.c_str()) == 0) return true;
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
  } else if (error) {
    for (std::size_t at = error->find(temp); at != std::string::npos; at = error->find(temp, at))
      error->replace(at, temp.size(), path);
  }
  ::unlink(temp.c_str());
  return false;
}

}  // namespace host
