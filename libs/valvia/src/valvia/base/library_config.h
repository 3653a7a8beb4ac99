#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libkit/block_store.h"

namespace valvia {

// One keyed record of the configuration: the defaults of a command (its parameter block), the
// pipeline defaults (key 15), the chooser's window placement (key 218).
using CFG = libkit::Block;

// Section kinds of specification objects.
enum SpcSection : int { kSpcStandard = 1, kSpcDetails = 2, kSpcMaterials = 3, kSpcOther = 4 };

// The library's settings and the last-used block of every command, read from Valvia.cfg in the host's
// settings folder when made and written back, whole, when it goes after a change.
//
// File (little-endian, no padding): "CL", u16 version (7 written); from version 3: u16 length and the
// bytes of the style library (relative to the host root), f64 style number, u16 standard-products
// and details sections, u16 count and f64 attribute types, u8 create-spc, u16 materials section, u8
// default style; from 4: u8 ask position when editing; from 3: u16 count of records, each i32 key,
// u16 length and the bytes (a key met twice keeps its later block); from 7: u16 other-products section. Reading stops at the first field that
// fails a check or does not fit in what is left, keeping what was read.
class LibraryConfig {
 public:
  static constexpr std::uint16_t kVersion = 7;
  static constexpr char kFileName[] = "Valvia.cfg";

  LibraryConfig();  // defaults, then the file
  ~LibraryConfig();  // writes the file when changed
  LibraryConfig(const LibraryConfig&) = delete;
  LibraryConfig& operator=(const LibraryConfig&) = delete;

  // The file's full path in the host's settings folder.
  static std::string FilePath();
  void Load();
  void Save();
  // Reads the bytes of a configuration file over the current settings; false when it stopped early.
  bool Read(const std::vector<std::uint8_t>& bytes);
  std::vector<std::uint8_t> Write() const;
  void Assign(const LibraryConfig& other);

  void SetBlock(int length, const void* bytes, int key);
  // Copies the record only when one with the key exists and has exactly `length` bytes.
  bool GetBlock(int length, void* bytes, int key) const;
  const std::vector<CFG>& Records() const { return records_.Records(); }

  double AttrTypeNumber(int command, int sectionKind, bool notWaterGasPipe) const;
  // The section number of a section kind (0 for an unknown kind).
  int SectionNumber(int sectionKind) const;

  std::uint16_t standardSection = 25;
  std::uint16_t detailsSection = 20;
  std::uint16_t materialsSection = 35;
  std::uint16_t otherSection = 30;
  std::vector<double> attrTypes;
  std::uint8_t createSpc = 0;
  std::uint8_t changed = 0;
  std::uint8_t defaultStyle = 1;
  std::uint8_t askPosition = 0;
  std::string styleLibrary;  // full path
  double styleNumber = 1.0;

  // The settings dialog (command 217): on OK the settings are taken and written at once.
  void Edit();

 private:
  libkit::BlockStore<> records_;
};

// The configuration of the running command (exists only while a command runs).
LibraryConfig* CurrentConfig();
void SetCurrentConfig(LibraryConfig* config);

// The default attribute type numbers of the element kinds, in entry order.
std::vector<double> DefaultAttrTypes();

}  // namespace valvia
