/*
 * Finds the database editor and starts it, using the program path kept in the configuration. The
 * normal start looks the stored path up, asks the user when that fails, and writes the result back
 * before starting. The splash start uses the same lookup but neither asks nor stores.
 */
#include "vediruvavor/frame/editor_start.h"

#include <cstring>

#include "platform/paths.h"
#include "vediruvavor/base/dictionary.h"
#include "vediruvavor/base/file_lookup.h"
#include "hostapi/types.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_config.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

constexpr const char* kExeSuffix = ".exe";
constexpr const char* kSplashArgument = "splash_dtw";
constexpr const char* kEditorFolder = "Vediruvavor";  // the editor lies beside the library

std::string Stored(const VentConfig& config) {
  return std::string(config.editorProgram, strnlen(config.editorProgram, sizeof config.editorProgram));
}

void Store(VentConfig& config, const std::string& path) {
  platform::PutFixedUtf8(config.editorProgram, sizeof config.editorProgram, path);
}

bool EndsWithExe(const std::string& path) {
  const std::size_t n = std::strlen(kExeSuffix);
  // The strict comparison refuses a bare ".exe", so cutting the suffix always leaves a name:
  // "Edit.exe" has 8 characters against 4 and leaves "Edit".
  return path.size() > n && platform::EqualsNoCase(std::string_view(path).substr(path.size() - n), kExeSuffix);
}

}  // namespace

bool FindEditorProgram(std::string& path) {
  if (FindFile(path)) return true;
  if (!EndsWithExe(path)) return false;
  // The second lookup works on a copy, so a miss there does not put the shortened name into path.
  std::string bare = path.substr(0, path.size() - std::strlen(kExeSuffix));
  if (!FindFile(bare)) return false;
  path = bare;
  return true;
}

void StartDatabaseEditor(VentConfig& config, Dictionary& dic) {
  VentHost& host = Host();
  if (host.RaiseRunningEditor()) return;
  // Kept apart from path, which the lookup may rewrite, because the message below shows the stored
  // text.
  const std::string stored = Stored(config);
  std::string path = stored;
  if (FindEditorProgram(path)) {
    Store(config, path);
  } else {
    std::string text = dic.GetString(ids::kNoEditor) + "\n";
    if (platform::IsAbsolutePath(stored)) text += "( " + stored + " )";
    host.Error(text);
    const std::string filter =
        platform::Sprintf("%s (%s)|%s| ", dic.GetString(ids::kEditorFilter), kEditorProgram, kEditorProgram);
    std::string chosen;
    // Cancelling leaves the stored path unchanged and starts nothing.
    if (!host.OpenFile(dt::kFolderLibs, kEditorFolder, filter, chosen) || chosen.empty()) return;
    path = chosen;
    // Changes only the configuration in memory; RunLibraryCommand saves it after this function
    // returns.
    Store(config, path);
  }
  // A failed start is not reported.
  host.StartProgram(path, {});
}

bool StartDatabaseEditorSplash(VentConfig& config) {
  std::string path = Stored(config);
  if (!FindEditorProgram(path)) return false;
  return Host().StartProgram(path, {kSplashArgument});
}

}  // namespace vent
