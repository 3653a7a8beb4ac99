#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "vediruvavor/base/database_list.h"
#include "vediruvavor/base/records.h"

namespace vent {

inline constexpr int kPerTypeRecords = 31;  // element types 1 to 31
inline constexpr int kPerTypeWritten = 30;
inline constexpr int kPerTypeText = 40;
inline constexpr int kBaseNameField = 20;
inline constexpr int kEditorField = 256;
inline constexpr const char* kEditorProgram = "Vediruvavor.exe";

// The last parameters used for one element type.
struct PerTypeDefaults {
  std::int16_t kindCode = 0;
  float sizes[10] = {};
  std::uint8_t byteA = 0;
  std::int16_t numbers[4] = {};
  std::uint8_t byteB = 0;
  std::uint8_t byteC = 0;
  float number = 0;  // kept bit for bit as the element's float
  std::int16_t number2 = 0;
  char text[kPerTypeText] = {};
  char baseName[kBaseNameField] = {};
};

// The part of the configuration that the configuration dialog edits.
struct ConfigRecord {
  char attrLibrary[kTextField] = {};
  char styleLibrary[kTextField] = {};
  std::int16_t settings[2] = {1, 1};
  std::int16_t sections[3] = {5, 10, 15};
  std::int32_t specStyle = 146;
  std::int32_t secondStyle = 210;
  std::uint8_t userSpecStyle = 0;
  std::uint8_t newPositionOnEdit = 0;
  std::uint8_t followHostEdits = 1;
  std::uint8_t fourthSwitch = 0;
  double leaderFont = 3.5;
  double leaderLength = 6.0;
  double thirdSize = 10.0;
  std::uint8_t switches[4] = {0, 1, 1, 1};
  ProjectSettings project{};
};

// Vediruvavor.cfg: the library's configuration, its databases and the last parameters per element
// type. Read with every length and count checked; a short or damaged file gives the defaults.
// Written whole and atomically.
class VentConfig {
 public:
  using TextOf = std::function<std::string(int id)>;
  explicit VentConfig(TextOf textOf = {});

  static std::string DefaultPath();

  // The defaults of a library without a configuration file.
  void SetDefaults();
  // The file's fields; false (defaults set) for a short or damaged file.
  bool Read(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> Write();
  // Reads the file; a missing one gives the defaults, a damaged one the defaults written back whole.
  void Load(const std::string& path);
  // Writes the file whole, unless it holds these bytes already (read or written last by this object).
  bool Save(const std::string& path);

  // Styles 300/301 for "ventilation.lyt", else 146/210; true for "ventilation.lyt".
  bool SetStylesByLibrary();
  // The file name of the project's database; 674 shown and false when it has 20 characters or more.
  bool GetBaseName(std::string& name) const;

  std::int16_t lastElementType = -1;
  ConfigRecord record;
  DatabaseList databases;
  PerTypeDefaults perType[kPerTypeRecords];
  char editorProgram[kEditorField] = {};
  std::int32_t menuPlacement[5] = {1, -1, -1, -1, -1};

 private:
  TextOf textOf_;
  std::string savedPath_;
  std::vector<std::uint8_t> savedBytes_;
};

}  // namespace vent
