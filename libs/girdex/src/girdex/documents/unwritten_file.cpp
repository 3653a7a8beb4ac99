#include "girdex/documents/unwritten_file.h"

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "platform/paths.h"

namespace girdex {

void SayNotWritten(const std::string& path) {
  std::string text = Text(ids::kStrFileNotWritten);
  const std::size_t at = text.find("%s");
  // Named as this system writes paths (a working folder may be given with "\\").
  if (at != std::string::npos) text.replace(at, 2, platform::NormalizePath(path));
  dt::Error(text);
}

bool SaveOrSay(dt::reference document, const std::string& path) {
  if (document != 0 && !path.empty() && dt::SaveDocument(document, path)) return true;
  SayNotWritten(path);
  return false;
}

}  // namespace girdex
