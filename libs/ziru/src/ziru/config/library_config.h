#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "libkit/block_store.h"

namespace ziru {

// The library's settings and the last-used block of every command, kept in Ziru.cfg (settings folder).
// One exists while a command runs; it writes the file when it goes, if something changed.
class LibraryConfig {
 public:
  // Initial values, then the file at `path` when it exists.
  explicit LibraryConfig(std::string path);
  ~LibraryConfig();
  LibraryConfig(const LibraryConfig&) = delete;
  LibraryConfig& operator=(const LibraryConfig&) = delete;

  static std::string DefaultPath();  // Ziru.cfg in the settings folder

  // The file's bytes: reads what is there, stops at the first field past the end.
  void Read(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> Write() const;
  // Writes the file (whole, atomically) when changed; false when the write failed.
  bool Save();

  // The last-used block of a key. GetBlock copies only a record of exactly `length` bytes.
  void SetBlock(std::span<const std::uint8_t> data, int key);
  bool GetBlock(std::span<std::uint8_t> buffer, int key) const;

  // Deep copy of everything, the changed flag included (not the file path).
  void Assign(const LibraryConfig& other);

  // The attribute type of a command's specification object; 0 for a command without one. Command 0
  // is a caller's fault: message 4101.
  double AttrTypeNumber(int command, int spcObject) const;

  // Specification section of a section code (1 standard parts, 2 details, 3 assembly units,
  // 4 materials, any other kits).
  std::uint16_t Section(int code) const;

  std::uint16_t standardSection = 25;
  std::uint16_t detailsSection = 20;
  std::uint16_t assemblySection = 15;
  std::uint16_t materialsSection = 35;
  std::uint16_t kitsSection = 40;
  std::vector<double> attrTypes;
  bool createSpc = false;
  bool changed = false;
  bool standardStyle = true;
  bool askNewPosition = false;
  std::string styleLibrary;
  double styleNumber = 1.0;

  using Record = libkit::Block;
  const std::vector<Record>& Records() const { return records_.Records(); }

 private:
  std::string path_;
  libkit::BlockStore<> records_;
};

// The configuration of the running command; null outside a command.
LibraryConfig* CurrentConfig();
void SetCurrentConfig(LibraryConfig* config);

}  // namespace ziru
