#include "host/automation/library_folder_copy.h"

#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/paths.h"

namespace dt::automation {
namespace {

namespace fs = std::filesystem;

bool IsModuleFile(const fs::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".dtw" || extension == ".dll" || extension == ".so";
}

// Whether the folder is one of those the walk stands in: a link leading back up would never end.
bool IsOnTheWay(const fs::path& folder, const std::vector<fs::path>& way) {
  std::error_code ec;
  for (const fs::path& above : way)
    if (fs::equivalent(folder, above, ec)) return true;
  return false;
}

// One folder's entries into the copy. Links are followed: a library folder laid out as links (as
// packagers and shared installations lay roots out) copies what they lead to, as real folders and
// files, so nothing the run writes there goes through a link into the installation. A link to a
// folder on the way down is skipped, and so is one leading nowhere.
bool CopyEntries(const fs::path& from, const fs::path& to, std::vector<fs::path>& way) {
  std::error_code ec;
  way.push_back(from);
  for (auto it = fs::directory_iterator(from, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& source = it->path();
    const fs::path target = to / source.filename();
    const fs::file_status status = fs::status(source, ec);
    if (ec || !fs::exists(status)) {
      ec.clear();
      continue;
    }
    if (fs::is_directory(status)) {
      if (IsOnTheWay(source, way)) continue;
      fs::create_directories(target, ec);
      if (ec || !CopyEntries(source, target, way)) return false;
    } else if (IsModuleFile(source)) {
      // A run's settings hold settings, not libraries (a sanitized library is 50 MB and more).
      fs::create_symlink(fs::absolute(source, ec), target, ec);
    } else {
      fs::copy_file(source, target, fs::copy_options::skip_existing, ec);
    }
    if (ec) return false;
  }
  way.pop_back();
  return !ec;
}

bool CopySettingsOfLibraryFolder(const fs::path& installed, const fs::path& copy) {
  std::error_code ec;
  fs::create_directories(copy, ec);
  if (ec) return false;
  std::vector<fs::path> way;
  return CopyEntries(installed, copy, way);
}

}  // namespace

std::string RunCopyOfLibraryFolder(const std::string& installed, const std::string& name) {
  const std::string runSettings = platform::FolderSet(platform::kSysFolder);
  if (runSettings.empty()) return installed;
  const std::string copy = platform::JoinPath(platform::JoinPath(runSettings, "libs"), platform::NormalizePath(name));
  // A copy that could not be made whole is still the run's: the installed folder is never handed out
  // to be written in.
  if (!platform::DirectoryExists(copy)) CopySettingsOfLibraryFolder(installed, copy);
  const std::string found = platform::ResolvePath(copy);
  return found.empty() ? copy : found;
}

}  // namespace dt::automation
