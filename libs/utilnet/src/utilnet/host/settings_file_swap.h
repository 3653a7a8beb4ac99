#pragma once

#include <filesystem>

// The catalogue library's settings file, set aside while a choice writes its own keys into a new one
// and put back however the choice ends. A backup found at the start is what a choice that never ended
// left: it is the user's file and goes back first.

namespace utilnet {

class SettingsFileSwap {
 public:
  explicit SettingsFileSwap(std::filesystem::path file);
  SettingsFileSwap(const SettingsFileSwap&) = delete;
  SettingsFileSwap& operator=(const SettingsFileSwap&) = delete;
  ~SettingsFileSwap() { Restore(); }

  // The user's file is set aside (or there was none): the choice may write the file anew.
  bool Ready() const { return ready_; }
  bool HadUserFile() const { return hadUserFile_; }
  // Deletes the written file and puts the user's back; false when a file step failed. Runs once.
  bool Restore();

  static std::filesystem::path BackupOf(const std::filesystem::path& file);

 private:
  std::filesystem::path file_;
  std::filesystem::path backup_;
  bool ready_ = false;
  bool hadUserFile_ = false;
  bool restored_ = false;
};

}  // namespace utilnet
