/*
 * Sets a settings file aside by renaming it to a neighbouring ".temp" name, and on Restore removes
 * the new file and renames the old one back.
 */
#include "utilnet/host/settings_file_swap.h"

#include <system_error>
#include <utility>

namespace utilnet {

namespace fs = std::filesystem;

fs::path SettingsFileSwap::BackupOf(const fs::path& file) {
  fs::path backup = file;
  backup += ".temp";
  return backup;
}

SettingsFileSwap::SettingsFileSwap(fs::path file) : file_(std::move(file)), backup_(BackupOf(file_)) {
  std::error_code error;
  if (fs::exists(backup_, error)) {
    fs::rename(backup_, file_, error);  // replaces what the unfinished choice wrote
    if (error) return;
  }
  if (fs::exists(file_, error)) {
    fs::rename(file_, backup_, error);
    if (error) return;
    hadUserFile_ = true;
  }
  ready_ = true;
}

bool SettingsFileSwap::Restore() {
  if (restored_) return true;
  // Set before the file steps: otherwise the destructor's call after an explicit Restore would
  // delete the user's file just put back.
  restored_ = true;
  if (!ready_) return false;  // nothing was moved: the user's file stands where it was
  std::error_code error;
  bool ok = true;
  fs::remove(file_, error);
  if (error) ok = false;
  if (hadUserFile_) {
    fs::rename(backup_, file_, error);
    if (error) ok = false;
  }
  return ok;
}

}  // namespace utilnet
