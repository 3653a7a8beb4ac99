#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ini.h"

namespace platform {

// The profile files written while a ProfileWriteBatch is open, each with the bytes it had on disk.
class HeldProfiles {
 public:
  static HeldProfiles& Get();

  // The held copy of a profile file, loaded on first use; nullptr outside a batch, and for a file that
  // a write could not replace (unreadable, or its folder missing), whose writes fail at once.
  IniFile* Hold(const std::string& path);
  // The held copy, if there is one (reads look here first).
  const IniFile* Find(const std::string& path);
  // A file saved otherwise: its held copy, which it was loaded from, is dropped.
  void Forget(const std::string& path);
  // Gives a loaded IniFile the held copy of its path; false when none is held.
  bool LoadHeld(IniFile& into);

  // Holds the held copies still while a caller reads one that Find gave.
  std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex_); }

  void Open();
  void Close();

 private:
  struct Entry {
    IniFile ini;
    std::optional<std::string> disk;  // nullopt: no file
  };
  std::string Key(const std::string& path);
  void WriteAll();

  std::recursive_mutex mutex_;
  int depth_ = 0;
  std::map<std::string, Entry> held_;
  std::map<std::string, std::string> keys_;  // paths resolved in this batch
};

}  // namespace platform
