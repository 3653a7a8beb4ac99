/*
 * Produces each shown text from the library's own text for the id, then passes it through the
 * loaded pairs if there are any.
 */
#include "vediruvavor/base/dictionary.h"

#include "hostapi/types.h"
#include "vediruvavor/base/own_texts.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {

void Dictionary::Load() {
  const VentHost& host = Host();
  std::string path = host.FullPath(dt::kFolderLibs, "Vediruvavor\\Vediruvavor.dic");
  if (!host.FileExists(path)) path = host.FullPath(dt::kFolderLibs, "Vediruvavor\\Dic\\Vediruvavor.dic");
  ReadFile(path);
}

bool Dictionary::ReadFile(std::string_view path) {
  // The old pairs go before the file is tried, so a failed read leaves an empty dictionary.
  ClearPairs();
  std::string text;
  if (path.empty() || !Host().FileExists(path) || !platform::ReadFile(path, text)) return false;
  file_ = std::string(path);
  ReadText(text);
  return true;
}

std::string Dictionary::GetString(int id) {
  if (!loadAttempted_) {
    // Set before loading, so a missing file is not searched for again with every text.
    loadAttempted_ = true;
    Load();
  }
  std::string text = OwnText(id);
  if (HasEntries()) Translate(text);
  return text;
}

}  // namespace vent
