#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "appbase/files/ini_file.h"
#include "dadezuvo/settings/settings_records.h"

namespace dadezuvo {

// Section names of the settings file. Two hold a Cyrillic "С" (0xD1 in the file), kept as stored
// files have them: a Latin C is another section.
inline constexpr const char* kConfigSection = "DovozozeConfig";
inline constexpr const char* kParamCalcSection = "ParamСalculationDlg";
inline constexpr const char* kCalcOptionsSection = "DovozozeСalculationDlg";
inline constexpr const char* kGroupSection = "DovozozeGroupDlg";
inline constexpr const char* kBoardSection = "SetBoardDlg";
inline constexpr const char* kCableSection = "SetCableDlg";
inline constexpr const char* kAngStepSection = "SetAngStep";
inline constexpr const char* kLampExtractsSection = "LAMP_EXTRACTS";
inline constexpr const char* kCableExtractsSection = "CABLE_EXTRACTS";
inline constexpr const char* kObjLibsKey = "DlgObjLibs";
inline constexpr const char* kSettingsFile = "Sys\\Dadezuvo.ini";
inline constexpr const char* kLatFile = "dovozoze.lat";
// What a missing remembered list reads as: a backslash and a zero.
inline constexpr const char* kNothingRemembered = "\\0";

// The outside catalogue's sections, in the order of commands 110-113.
inline constexpr std::array<const char*, 4> kCatalogKeys = {"BOARD", "LAMP", "EQUEPMENT", "MARK"};

// The library's settings, read at the first command of a load and written at unload.
class CCfgDovozoze : public appbase::CIniFile {
 public:
  void LoadAll();
  void SaveAll();
  void ReloadConfig();
  void SaveConfig(bool write);

  void SetParamCalc(const CParamCalc& record, bool write);
  void SetCalcOptions(const CCalcOptions& record, bool write);
  void SetGroupParams(const CGroupParams& record, bool write);
  void ReadGroupParams(CGroupParams& record);
  void ReadCableSettings(CCableSettings& record);
  void WriteCableSettings(CCableSettings& record);

  bool LibListContains(const std::string& text, int slot) const;

  void WriteLampExtracts(const std::string& file, const std::string& list);
  void ReadLampExtracts(const std::string& section, std::string& file, std::vector<std::string>& list);
  bool HasLampMarks();
  void WriteCableExtracts(const std::string& files, const std::string& entries);
  // Triples whose file index names no listed file are skipped.
  void ReadCableExtracts(const std::string& section, std::vector<std::pair<std::string, std::string>>& pairs,
                         std::vector<std::string>& files, std::vector<std::string>& entries);
  bool HasCableMarks();

  bool ResolveLatPath(std::string& out);
  void SetIniPath();

  // The catalogue list of a key of kCatalogKeys.
  std::string& CatalogList(const std::string& key);

  std::array<LibrarySlot, kLibrarySlots> slots;
  std::string latPath;
  std::string rootDir;
  int voltage = 220;
  std::uint8_t singlePhase = 0;
  double temperature = 25.0;
  std::string tFactorSection;
  double cableAllowance = 0.25;
  std::string typeIdCable, typeIdLamp, typeIdMarking;
  std::string protectCasing;
  int layering = 1;
  std::array<std::string, 4> catalogLists;
  CParamCalc paramCalc;
  double offsetBottom = 0.99, offsetTop = 0.95, offsetWall = 0.97;
  CCalcOptions calcOptions;
  CGroupParams groupParams;
  std::string boardKind;
  std::string breakerDatabase;
  CCableSettings cable;
  CAngleSteps angleSteps;

 private:
  void ExchangeConfig(bool write);
  // A remembered name that would be saved as nothing.
  bool NamesNoFile(std::string path);
  void ExchangeSlot(int n, bool write);
  void ExchangeParamCalc(bool write);
  void ExchangeCalcOptions(bool write);
  void ExchangeGroup(CGroupParams& record, bool write);
  void ExchangeBoard(bool write);
  void ExchangeCable(CCableSettings& record, bool write);
  void ExchangeAngSteps(bool write);
  void PrepareFile();
};

}  // namespace dadezuvo
