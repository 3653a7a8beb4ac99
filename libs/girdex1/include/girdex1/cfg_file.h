#pragma once

#include <cstdint>
#include <string>

#include "girdex1/exports.h"
#include "girdex1/grid_params.h"
#include "girdex1/records.h"
#include "girdex1/sarray.h"
#include "hostapi/types.h"

namespace girdex1 {

// The last-used parameters of every kind of element, a few options and a copy of the drawing's
// project data: the one configuration object of the process, kept in girdex.cfg (settings folder).
class GIRDEX1_API CfgFile {
 public:
  // The optional blocks of the file, in the order of their presence flags.
  enum Block : int {
    kProfile, kSimple, kButt, kCross, kShoe, kSpider, kProject, kGusset,
    kGrid0, kGrid1, kGrid2, kGrid3, kGrid4, kGrid5, kBlockCount
  };

  CfgFile();
  ~CfgFile();
  CfgFile(const CfgFile&) = delete;
  CfgFile& operator=(const CfgFile&) = delete;

  static CfgFile cfgFile;

  // Reads girdex.cfg once (until FORGETCFGFILE).
  void ReadCfgFile();
  // Writes the whole file anew (atomically: a failed write leaves the old file); 1 when written.
  int WriteCfgFile();
  // Reads a file's bytes as ReadCfgFile reads girdex.cfg (readDone aside); false when the bytes were
  // damaged (message 11148 shown, defaults in force).
  bool ReadBytes(const std::string& bytes);
  std::string WriteBytes() const;
  static std::string FilePath();

  void InitFlags();
  void Init();
  void InitProfile();
  void InitSimpleUnit();
  void InitJointUnit();
  void InitCrossUnit();
  void InitShoeUnit();
  void InitSpiderUnit();
  void InitFashionUnit();
  void InitGrid();

  void GetProfileParam(ProfileStruct& p);
  void SetProfileParam(const ProfileStruct& p);
  void GetSimpleParam(UnitBaseStruct& base, int& boltCount);
  void SetSimpleParam(const UnitBaseStruct& base, int boltCount);
  void GetCrossParam(UnitBaseStruct& base, CrosUnitStruct& cross);
  void SetCrossParam(const UnitBaseStruct& base, const CrosUnitStruct& cross);
  void GetJointUnitParam(JointStruct& joint, UnitBaseStruct& base);
  void SetJointUnitParam(const JointStruct& joint, const UnitBaseStruct& base);
  void GetSpiderUnitParam(UnitBaseStruct& base, SpiderStruct& spider);
  void SetSpiderUnitParam(const UnitBaseStruct& base, const SpiderStruct& spider);
  void GetShoeParam(UnitBaseStruct& base, ShoeUnitStruct& shoe, SArray<ShoeProfileStruct>& list, int i);
  void SetShoeParam(const UnitBaseStruct& base, const ShoeUnitStruct& shoe,
                    const SArray<ShoeProfileStruct>& list);
  void GetFashionUnitParam(UnitBaseStruct& base, FashionBaseStruct& plate, SArray<FashionStruct>& list,
                           int i);
  void SetFashionUnitParam(const UnitBaseStruct& base, const FashionBaseStruct& plate,
                           const SArray<FashionStruct>& list);
  // The drawing's project data, numbering and working folder (attributes of the active graphic
  // document). Element kinds: 0 members, 1 joints.
  dt::reference GetAttrReference(dt::reference document);
  // Command 17: dialog 1013 on the document's project data; on OK they are stored in the document.
  void SetBaseData(dt::reference document);
  const char* GetProjectName();
  bool GetBoltType();
  int GetNumberElement(int kind);
  void SetNumberElement(int kind, int number);
  void GetDirectoryName(std::string& out);
  void SetDirectoryName(const std::string& folder);

  // Kinds 0 to 5: the records of config/grid_params.h. Another kind does nothing.
  void GetGridParam(void* record, int kind);
  void SetGridParam(const void* record, int kind);

  std::uint8_t readDone = 0;
  std::string profileFolder;
  std::string controlLogPath;
  std::int32_t zoomStep = 500;
  std::uint8_t blockPresent[kBlockCount] = {};
  ProfileStruct profileDefaults{};
  UnitBaseStruct simpleBase{};
  std::int32_t simpleBoltCount = 1;
  JointStruct buttJoint{};
  UnitBaseStruct buttBase{};
  UnitBaseStruct crossBase{};
  CrosUnitStruct crossJoint;
  UnitBaseStruct shoeBase{};
  ShoeUnitStruct shoeJoint;
  SArray<ShoeProfileStruct> shoeProfiles{0, 1};
  SpiderStruct spiderJoint{};
  UnitBaseStruct spiderBase{};
  UnitBaseStruct gussetBase{};
  FashionBaseStruct gussetPlate{};
  SArray<FashionStruct> gussetProfiles{0, 1};
  std::uint8_t processAll = 0;
  std::uint8_t openCreated = 1;
  BaseData projectData{};
  GridWidthsParam grid0{100, 200};
  SegmentLengthParam grid1{100};
  Segment2Param grid2;
  SegmentValueParam grid3{100, 0, 0};
  SegmentValueParam grid4{100, 0, 0};
  Segment5Param grid5;
};

// The one configuration object, exported by name (the settings reader's services: the module's
// services below it know nothing of it).
extern "C" GIRDEX1_API CfgFile* _CFG();
extern "C" GIRDEX1_API void READCFGFILE();
// Back to the object as it stands before its first read, so the next read takes girdex.cfg anew.
// Girdex calls it as it loads: Girdex1 may stay loaded past it (a program linked against it that
// runs several sessions), and one session's settings must not become the next one's.
extern "C" GIRDEX1_API void FORGETCFGFILE();
extern "C" GIRDEX1_API int WRITECFGFILE();
extern "C" GIRDEX1_API void GETGRIDPARAM(int kind, void* record);
extern "C" GIRDEX1_API void SETGRIDPARAM(int kind, const void* record);

}  // namespace girdex1
