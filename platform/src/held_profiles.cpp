/*
 * Holds profile files in memory while at least one batch is open, so that many small writes change
 * one IniFile and go to the disk together. Open and Close count nested batches, and closing the
 * outermost one saves the held files whose bytes differ from what was read. Entries are keyed by
 * resolved path where there is one. IniFile calls back into this object when it loads and saves,
 * so the mutex has to be recursive.
 */
#include "held_profiles.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

HeldProfiles& HeldProfiles::Get() {
  static HeldProfiles held;
  return held;
}

std::string HeldProfiles::Key(const std::string& path) {
  // A command names the same few files over and over; each found is resolved once in a batch (one
  // still missing is looked for again, it may be made meanwhile).
  if (depth_ > 0) {
    if (const auto it = keys_.find(path); it != keys_.end()) return it->second;
  }
  std::string resolved = ResolvePath(path);
  if (resolved.empty()) return path;
  if (depth_ > 0) keys_.emplace(path, resolved);
  return resolved;
}

IniFile* HeldProfiles::Hold(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (depth_ == 0) return nullptr;
  const std::string key = Key(path);
  if (auto it = held_.find(key); it != held_.end()) return &it->second.ini;
  Entry e;
  // Loading asks LoadHeld first, which locks again, finds no entry under this key and leaves the
  // read to the disk.
  e.ini = IniFile(path);
  if (e.ini.unreadable_) return nullptr;
  const std::string folder = ExtractFileDir(ResolvePathForWrite(path));
  if (!folder.empty() && !DirectoryExists(folder)) return nullptr;
  std::string bytes;
  if (ReadFile(path, bytes)) e.disk = std::move(bytes);
  return &held_.emplace(key, std::move(e)).first->second.ini;
}

const IniFile* HeldProfiles::Find(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (held_.empty()) return nullptr;
  const auto it = held_.find(Key(path));
  return it == held_.end() ? nullptr : &it->second.ini;
}

void HeldProfiles::Forget(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (!held_.empty()) held_.erase(Key(path));
}

bool HeldProfiles::LoadHeld(IniFile& into) {
  std::lock_guard lock(mutex_);
  if (held_.empty()) return false;
  const auto it = held_.find(Key(into.path_));
  if (it == held_.end()) return false;
  into.lines_ = it->second.ini.lines_;
  // The index is dropped, not copied, so lookups in `into` scan its lines.
  into.index_.reset();
  into.utf8_ = it->second.ini.utf8_;
  into.unreadable_ = false;
  return true;
}

void HeldProfiles::Open() {
  std::lock_guard lock(mutex_);
  ++depth_;
}

void HeldProfiles::Close() {
  std::lock_guard lock(mutex_);
  if (depth_ > 0 && --depth_ == 0) {
    keys_.clear();
    WriteAll();
  }
}

void HeldProfiles::WriteAll() {
  std::map<std::string, Entry> held;
  // Emptied before saving: Save calls Forget, which would otherwise erase entries from the map
  // being walked.
  held.swap(held_);
  // As the profile functions of Windows: a failed write is not looked at.
  for (const auto& [key, e] : held) {
    // Writes that end up restoring the old bytes cost no save.
    if (e.disk && *e.disk == e.ini.Bytes()) continue;
    e.ini.Save();
  }
}

ProfileWriteBatch::ProfileWriteBatch() { HeldProfiles::Get().Open(); }
ProfileWriteBatch::~ProfileWriteBatch() { HeldProfiles::Get().Close(); }

}  // namespace platform
