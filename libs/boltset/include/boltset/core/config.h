#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The settings of the fastener library (libs.cfg), shared with Manway through its own instance.

namespace boltset {

// Flag bits of TConfig::flags.
inline constexpr std::uint16_t NEWPLACE = 0x01;   // ask the position again when an object is edited
inline constexpr std::uint16_t CSPC = 0x04;       // create specification objects
inline constexpr std::uint16_t SHOW = 0x08;       // show the specification-object window (joints)
inline constexpr std::uint16_t CREATEPOS = 0x32;  // set position leaders (joints)

// The six attribute types of the library's objects, in the order of TConfig::attrNumbers.
enum AttrEntry { kAttrBolt, kAttrNut, kAttrStud, kAttrWasher, kAttrPart, kAttrJoint, kAttrCount };

struct AttrKey {
  const char* key;       // ini key in section "AttrNumber"
  double defaultNumber;  // also the number the type has in ost.lat
};
extern const std::array<AttrKey, kAttrCount> kAttrKeys;

inline constexpr const char* kConfigFolderName = "FASTLIBCFG";
inline constexpr const char* kConfigFileName = "libs.cfg";

class TConfig {
 public:
  // LibsInfo
  std::uint8_t usSet = 0;  // 0: the host's own style library; else the user's LibName
  std::string LibName;     // specification style library (.lyt)
  std::int16_t IndexStyle = 0;
  std::int16_t IndexStnd = 0;  // section numbers: kept and edited, used by no fastener
  std::int16_t IndexPart = 0;

  std::array<double, kAttrCount> attrNumbers{};
  std::vector<std::string> styleNames;
  std::vector<std::string> styleNumbers;  // decimal texts, beside styleNames
  std::uint16_t flags = 0;

  bool Has(std::uint16_t flag) const { return (flags & flag) != 0; }

  // Reads libs.cfg (a missing or damaged file, or a value that is no number, gives the key's
  // default). True when the style library exists and the attribute numbers were read.
  bool Load();
  // Writes libs.cfg; true when it was written.
  bool Save() const;
  // Makes sure the six attribute types exist in the host's spc.lat, adding missing ones from
  // ost.lat; false when a number changed (the caller then saves).
  bool CheckAttrTypes();
  // The style names and numbers of a style library.
  void FillStyles(const std::string& library);

  // The folder (created when missing) and the file.
  static std::string Folder();
  static std::string FilePath();
};

}  // namespace boltset
