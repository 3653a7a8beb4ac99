/*
 * Finds files and folders by asking the host for the full path of a name in one of its folder
 * kinds, and by trying candidates in the library folder. The host lookups all pass through
 * GetHostPath. The root functions derive the installation root once, keep it in the caller's
 * string, and put it before a path or take it out. LocateDataFile tries its candidates in a fixed
 * order and stops at the first existing file.
 */
#include "appbase/files/host_paths.h"

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "appbase/files/lib_paths.h"
#include "appbase/files/replace_text.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace appbase {
namespace {

// The name the root is found by: resolved in the program folder, it ends in "Bin" and this name.
constexpr const char* kRootProbe = "123";
// Stands for the root while it is taken out of a path.
constexpr const char* kRootMarker = "_ID_$$$$";

bool Exists(const std::string& path) { return !path.empty() && platform::FileExists(path); }

// Cuts the probe's tail ("<sep>Bin<sep>123") off a program-folder path, keeping the separator before it.
bool CutProgramTail(std::string& path, const std::string& bin) {
  // With either separator, "C:\App\Bin\123" becomes "C:\App\"; the separator stays because
  // MakeRootPath joins root and path directly.
  for (const char* sep : {"/", "\\"}) {
    const std::string tail = std::string(sep) + bin + sep + kRootProbe;
    if (ReplaceAll(path, tail, sep) > 0) return true;
  }
  return false;
}

bool TryLibrarySys(std::string& name) {
  const std::string candidate = GetLibDir() + "Sys\\" + name;
  if (!Exists(candidate)) return false;
  name = candidate;
  return true;
}

bool TryLibraryFolder(std::string& name) {
  const std::string candidate = GetLibDir() + name;
  if (!Exists(candidate)) return false;
  name = candidate;
  return true;
}

bool TryHostKinds(std::string& name, std::initializer_list<int> kinds) {
  for (const int kind : kinds) {
    // A failed try leaves the name as it was, so the next kind starts from the same name.
    if (GetHostPath(name, kind, true)) return true;
  }
  return false;
}

}  // namespace

bool GetHostPath(std::string& path, int kind, bool mustExist) {
  const HostDriver& host = GetDraftonObject();
  // Without a host the full path is empty: the existence test then fails, while a call without
  // that test empties the path and still returns true.
  const std::string full = host ? host->FullPathInFolder(path, kind) : std::string();
  if (!mustExist) {
    path = full;
    return true;
  }
  if (!Exists(full)) return false;
  path = full;
  return true;
}

bool GetHostRootDir(std::string& root) {
  std::string path = kRootProbe;
  if (!GetHostPath(path, kHostProgramFolder, false)) return false;
  if (!CutProgramTail(path, "Bin")) {
    // The retry works on a lower-cased copy of the whole path, so a root found this way is in
    // lower case too.
    path = platform::ToLowerUtf8(path);
    if (!CutProgramTail(path, "bin")) return false;
  }
  root = path;
  return true;
}

bool MakeRootPath(std::string& path, std::string& root) {
  if (root.empty() && !GetHostRootDir(root)) return false;
  if (!platform::IsAbsolutePath(path) && !path.empty()) path = root + path;
  return true;
}

bool StripRootPath(std::string& path, std::string& root) {
  if (root.empty() && !GetHostRootDir(root)) return false;
  if (ReplaceAll(path, root, kRootMarker) == 0) {
    std::string lower = platform::ToLowerUtf8(path);
    // The marker goes in after lower-casing, so the last replacement still finds its capitals.
    if (ReplaceAll(lower, platform::ToLowerUtf8(root), kRootMarker) == 0) return false;
    path = lower;
  }
  ReplaceAll(path, kRootMarker, "");
  return true;
}

bool LocateDataFile(std::string& name) {
  const CLibModule* module = GetLibModule();
  if (module && module->SearchOrder() == DataFileSearch::kHostFirst) {
    if (TryHostKinds(name, {kHostSystemFolder})) return true;
    if (TryLibrarySys(name) || TryLibraryFolder(name) || MakeLibPath(name)) return true;
    if (TryHostKinds(name, {kHostProgramFolder, kHostRootFolder, kHostLibsFolder})) return true;
    std::string help = GetLibDir() + "HELP\\" + name;
    const bool found = Exists(help);
    name = help;
    return found;
  }
  if (TryLibrarySys(name) || MakeLibPath(name)) return true;
  return TryHostKinds(name, {kHostSystemFolder, kHostProgramFolder, kHostRootFolder, kHostLibsFolder});
}

}  // namespace appbase
