/*
 * Turns a file name stored in a table row into a checked path in the library and inserts that
 * fragment into the drawing.
 */
#include "valvia/valves/fragment_file.h"

#include "valvia/base/lib_files.h"
#include "hostapi/fragments.h"
#include "platform/paths.h"

namespace valvia {

std::string LibraryFragmentPath(const std::string& folder, const std::string& storedName, const std::string& suffix) {
  if (storedName.empty() || storedName.find("..") != std::string::npos) return {};
  for (char c : storedName) {
    // The cast keeps bytes above 0x7F, such as Cyrillic letters, from turning negative where char
    // is signed and being refused as control characters.
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return {};
  }
  const std::string path = LibraryDir() + "hfr/" + folder + "/" + storedName + suffix;
  return platform::FileExists(path) ? path : std::string();
}

bool InsertLibraryFragment(const std::string& folder, const std::string& storedName, const std::string& suffix) {
  const std::string path = LibraryFragmentPath(folder, storedName, suffix);
  return !path.empty() && dt::InsertFragment(path, 0, 0, 1, 0);
}

}  // namespace valvia
