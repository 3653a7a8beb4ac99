#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "rizizi/base/material_part.h"
#include "libkit/block_store.h"

namespace rizizi {

// One keyed record of the settings file: the command number, the stored parameter block of that
// command, and the command's menu caption (kept in memory only). Length 0 carries only a caption.
struct CFG {
  std::int32_t key = 0;
  std::vector<std::uint8_t> data;
  std::string caption;
  std::uint16_t Length() const { return static_cast<std::uint16_t>(data.size()); }
};

inline constexpr int kCategorySwitches = 20;

// The library's settings and the last parameters of every command, kept in Rizizi.cfg. One object
// lives for one command; it writes the file when it goes, and only when something changed.
class LibraryConfig {
 public:
  // Defaults only, tied to no file.
  LibraryConfig();
  // Defaults, then the file at `path` when it exists, then the commands of the menu.
  explicit LibraryConfig(std::string path);
  ~LibraryConfig();
  LibraryConfig(const LibraryConfig&) = delete;
  LibraryConfig& operator=(const LibraryConfig&) = delete;

  // Where the file lives: Rizizi.cfg in the host's settings folder.
  static std::string DefaultPath();

  void Load();
  // Takes the file's fields; false (and the defaults kept) for a damaged or foreign file.
  bool Read(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> Write() const;
  // Rewrites the file from scratch when changed; clears the changed flag.
  void Save();
  void RegisterCommands();

  // Copies the record's data when one with the key has exactly that length.
  bool GetBlock(std::int32_t key, int length, void* buffer) const;
  void SetBlock(std::int32_t key, int length, const void* data);
  void SetCaption(std::int32_t key, const std::string& caption);
  const CFG* Find(std::int32_t key) const;
  int RecordCount() const { return static_cast<int>(records.Count()); }

  // Replaces the records (without captions) and every other field, the changed flag included.
  void CopyFrom(const LibraryConfig& other);

  // Command 200: the settings dialog on a working copy.
  void Edit();

  const std::string& Path() const { return path_; }
  void ResetToDefaults();

  libkit::BlockStore<CFG> records;
  MaterialPart material;
  std::uint8_t materialInUse = 1;
  std::uint8_t switches[kCategorySwitches];
  std::uint8_t showAll = 1;
  dt::DocumentRecord format;
  std::uint8_t formatInUse = 1;
  std::uint8_t changed = 0;

 private:
  std::string path_;
};

// The configuration of the running command; nullptr between commands.
LibraryConfig* CurrentConfig();
void SetCurrentConfig(LibraryConfig* config);

}  // namespace rizizi
