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

// Links a module of the installation into the copy; a kept copy's link that leads elsewhere (to an
// installation since moved, or another one) leads here again. A file of the user's own stays.
void LinkModule(const fs::path& source, const fs::path& target, std::error_code& ec) {
  const fs::path module = fs::absolute(source, ec);
  if (ec) return;
  const fs::file_status there = fs::symlink_status(target, ec);
  ec.clear();
  if (fs::exists(there)) {
    if (!fs::is_symlink(there)) return;
    if (fs::read_symlink(target, ec) == module && !ec) return;
    fs::remove(target, ec);
    if (ec) return;
  }
  fs::create_symlink(module, target, ec);
}

// One folder's entries into the copy. Links are followed: a library folder laid out as links (as
// packagers and shared installations lay roots out) copies what they lead to, as real folders and
// files, so nothing the run writes there goes through a link into the installation. A link to a
// folder on the way down is skipped, and so is one leading nowhere. Into a kept copy only the
// modules' links go again: its settings are the user's.
bool CopyEntries(const fs::path& from, const fs::path& to, std::vector<fs::path>& way, bool kept) {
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
      if (ec || !CopyEntries(source, target, way, kept)) return false;
    } else if (IsModuleFile(source)) {
      // A run's settings hold settings, not libraries (a sanitized library is 50 MB and more).
      LinkModule(source, target, ec);
    } else if (!kept) {
      fs::copy_file(source, target, fs::copy_options::skip_existing, ec);
    }
    if (ec) return false;
  }
  way.pop_back();
  return !ec;
}

// A kept copy's links that lead nowhere (their installation gone, the module no longer installed).
void DropLinksLeadingNowhere(const fs::path& copy) {
  std::error_code ec;
  std::vector<fs::path> nowhere;
  for (auto it = fs::recursive_directory_iterator(copy, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code status;
    if (it->is_symlink(status) && !fs::exists(it->path(), status)) nowhere.push_back(it->path());
  }
  for (const fs::path& link : nowhere) fs::remove(link, ec);
}

bool CopySettingsOfLibraryFolder(const fs::path& installed, const fs::path& copy) {
  std::error_code ec;
  fs::create_directories(copy, ec);
  if (ec) return false;
  std::vector<fs::path> way;
  return CopyEntries(installed, copy, way, false);
}

}  // namespace

void RelinkRunCopiesOfLibraryFolders() {
  const std::string runSettings = platform::FolderSet(platform::kSysFolder);
  if (runSettings.empty()) return;
  std::error_code ec;
  const fs::path copies = fs::path(platform::JoinPath(runSettings, "libs"));
  if (!fs::is_directory(copies, ec)) return;
  // The copies are a few levels deep ("libs/Dadezuvo", "libs/plandir"): each one a library folder
  // asked for, under the name it was asked by.
  for (auto it = fs::recursive_directory_iterator(copies, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code status;
    if (it->is_symlink(status) || !it->is_directory(status)) continue;
    const fs::path name = it->path().lexically_relative(copies);
    const std::string installed = platform::ResolvePath(platform::FullPath(platform::kLibsFolder, name.generic_string()));
    if (installed.empty() || !platform::DirectoryExists(installed)) continue;
    std::vector<fs::path> way;
    CopyEntries(installed, it->path(), way, true);
    it.disable_recursion_pending();
  }
  DropLinksLeadingNowhere(copies);
}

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
