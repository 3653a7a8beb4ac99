#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zavizadu/catalogue/bar_catalogue.h"
#include "zavizadu/base/element_records.h"
#include "zavizadu/base/setup_records.h"
#include "appbase/files/ini_file.h"
#include "zavizadu/plate_param.h"

namespace appbase {
class CDtobjectLib;
}

namespace zavizadu {

// The sections of the settings file.
inline constexpr const char* kSectionSetup = "DTA_DLG_SETUP";
inline constexpr const char* kSectionDistribution = "DTA_DISTRIBUTION";
inline constexpr const char* kSectionForm = "DTA_FORM";
inline constexpr const char* kSectionArm = "DTA_ARM";
inline constexpr const char* kSectionGrid = "DTA_DLG_GRID";
inline constexpr const char* kSectionAmbrasure = "DTA_DLG_AMBRASURE";
inline constexpr const char* kSectionSkeleton = "DTA_SCELETONE";
inline constexpr const char* kSectionPlates = "DTA_DLG_SET_PLATES";
inline constexpr const char* kSectionDimProtect = "DTA_DIM_PROTECT_LAYER";
inline constexpr const char* kSectionBarLibs = "SHANK";
inline constexpr const char* kSectionPartLibs = "ZD";
// The settings file as the library names it to the catalogue library.
inline constexpr const char* kIniRelativePath = "Sys\\zavizadu.ini";

// The library-wide settings: the settings file, the last record of every section and the value lists.
// Nothing is written at unload: a value reaches the file only through a save asked to write it.
class CCfgZavizadu {
 public:
  CCfgZavizadu();
  ~CCfgZavizadu();
  CCfgZavizadu(const CCfgZavizadu&) = delete;
  CCfgZavizadu& operator=(const CCfgZavizadu&) = delete;

  // Makes the settings folder's Sys\ and points the file there.
  void SetIniPath();
  const std::string& IniPath() const { return ini_.path; }
  void SetIniPathForTest(const std::string& path) { ini_.path = path; }

  const DlgSetupParam& LoadSetup();
  double LoadMinPersStep() { return LoadSetup().dMinPersStep; }
  void SaveSetup(bool writeFile);
  DlgSetupParam& Setup();
  // The record as held, read from the file first when none is held yet.
  const DlgSetupParam& HeldSetup() { return setup_ ? *setup_ : LoadSetup(); }

  DistribParam& LoadDistribParam();
  void SaveDistribParam(bool writeFile);

  void LoadFormSize(CFormworkRecord& record);
  const CFormworkRecord& GetFormSize();
  void LoadFormParam(CFormParam& record);
  const CFormLists& GetFormLists();

  void LoadArmWork(CArmParam& bar);
  void LoadArmOther(CArmParam& bar);
  const CArmParam& GetArmWork();
  const CArmParam& GetArmOther();
  void SaveArmWork(const CArmParam& bar, bool writeFile);
  void SaveArmOther(const CArmParam& bar, bool writeFile);
  CArmLists& GetArmLists();
  void SaveArmLists(bool writeFile);
  // The lists read again from the file (what a cancelled settings dialog added is forgotten).
  void ReloadArmLists();

  void LoadGrid(CGridParam& record);
  void SaveGrid(const CGridParam& record, bool writeFile);
  void LoadAmbrasure(CAmbrasureParam& record);
  void SaveAmbrasure(const CAmbrasureParam& record, bool writeFile);
  void LoadSkeleton(CSkeletonParam& record);
  void SaveSkeleton(const CSkeletonParam& record, bool writeFile);
  void ExchangeStepOrigin(const char* section, CStepOrigin& origin, bool write);

  const std::string& LoadSlabLibDir();
  const std::vector<std::int32_t>& LoadDimProtectLayers();
  // Fills a missing or empty list of object libraries of both catalogue commands.
  void CheckObjLibs();

  // The bar catalogue, loaded by the first GetArmLists.
  CBarCatalogue& BarCatalogue() { return barCatalogue_; }
  std::string& LatPath() { return latPath_; }

  // The catalogue library's binding, made by the dispatcher when a command needs it.
  appbase::CDtobjectLib* DtobjectLib() const { return dtobject_.get(); }
  void MakeDtobjectLib();
  // Lets the binding go, as an unload of the library does.
  void Release();

 private:
  void ExchangeSetup(DlgSetupParam& setup, bool write);
  void ExchangeForm(const char* section, CFormworkRecord& form, bool write);
  void ExchangeSize(const char* section, const std::string& key, std::int32_t* value, const char* def,
                    std::int32_t most, bool write);
  // A cover or outlet (mm): within the largest bar value either way, else the key's default.
  void ExchangeLength(const char* section, const std::string& key, std::int32_t* value, const char* def, bool write);
  void ExchangeArm(CArmParam& bar, bool work, bool write);
  void ExchangeDistrib(DistribParam& block, bool write);
  void ReadIntList(const char* section, const char* key, const std::vector<std::int32_t>& builtIn, std::int32_t least,
                   std::int32_t most, CIntList& list);
  void WriteIntList(const char* section, const char* key, CIntList& list);

  appbase::CIniFile ini_;
  CBarCatalogue barCatalogue_;
  std::string latPath_;
  std::string slabLibDir_;
  std::unique_ptr<DlgSetupParam> setup_;
  std::unique_ptr<CArmParam> armWork_;
  std::unique_ptr<CArmParam> armOther_;
  std::unique_ptr<CFormworkRecord> formSize_;
  std::unique_ptr<CGridParam> grid_;
  std::unique_ptr<CFormParam> form_;
  std::unique_ptr<CAmbrasureParam> ambrasure_;
  std::unique_ptr<CSkeletonParam> skeleton_;
  std::unique_ptr<CArmLists> armLists_;
  std::unique_ptr<CFormLists> formLists_;
  std::vector<std::int32_t> dimProtectLayers_;
  std::unique_ptr<DistribParam> distrib_;
  std::unique_ptr<appbase::CDtobjectLib> dtobject_;
};

// The library-wide settings object (none until the first command, or a first ask of the folder).
CCfgZavizadu* GetCfg();
CCfgZavizadu& EnsureCfg();
void DeleteCfg();

// The full path of zavizadu.lat, found once and kept.
const std::string& GetLatPath();

// The built-in lists of the settings file.
const std::vector<std::int32_t>& BuiltInSteps();
const std::vector<std::int32_t>& BuiltInOutlets();

}  // namespace zavizadu
