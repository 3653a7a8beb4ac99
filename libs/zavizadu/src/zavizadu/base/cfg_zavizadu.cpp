/*
 * Keeps the library's settings: reads them from the ini file, replaces values out of range, and
 * holds a copy of each record for the rest of the program. Each group of keys has one exchange
 * routine that serves both reading and writing, so the two can't drift apart in names or defaults.
 * The load methods fill the caller's record and the held copy, the save methods update the held
 * copy and write the file only when asked. One instance serves the whole library; it is made on
 * first use by EnsureCfg and ended by DeleteCfg.
 */
#include "zavizadu/base/cfg_zavizadu.h"

#include <algorithm>
#include <cstdlib>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/lib_module.h"
#include "appbase/files/host_paths.h"
#include "platform/paths.h"
#include "appbase/text/number_text.h"

namespace zavizadu {
namespace {

// The settings live in the host's configuration folder, under the library's own folder there, so that a
// run never writes beside the installed library.
constexpr const char* kSettingsSubfolder = "Zavizadu\\";
constexpr int kHostSettingsFolder = 3;
constexpr const char* kLatFile = "zavizadu.lat";
constexpr char kListSeparator = '|';
// Given as the default of a read, so that a missing key can be told by the text that comes back.
constexpr const char* kMissingMarker = "\x01";

const std::vector<std::int32_t>& BuiltInWxHyf() {
  static const std::vector<std::int32_t> v{200, 300, 400, 500, 600, 800, 1000, 1200, 1500, 1800, 2000, 2500, 3000,
                                           4000, 5000, 6000};
  return v;
}
const std::vector<std::int32_t>& BuiltInHzf() {
  static const std::vector<std::int32_t> v{80, 100, 120, 140, 150, 160, 180, 200, 220, 250, 300, 350, 400, 500};
  return v;
}
const std::vector<double>& BuiltInHzSet() {
  static const std::vector<double> v{0, 0.2, 0.5, 0.8, 1.0, 1.2, 1.5, 1.8, 2.0, 2.5, 2.75, 2.8,
                                     3.0, 3.3, 3.6, 3.9, 4.2, 4.5, 4.8, 5.4, 6.0, 6.6, 7.2, 7.8};
  return v;
}
const std::vector<std::int32_t>& BuiltInDimProtect() {
  static const std::vector<std::int32_t> v{10, 15, 20, 25, 30, 35, 40, 50};
  return v;
}

const char* const kDefaultBarLibs =
    "..\\КЖ\\01 Армирование\\Стержни арматурные СНиП 2.03.01-84.lfr$"
    "..\\КЖ\\01 Армирование\\Стандартные арматурные сетки и каркасы.lfr$";
const char* const kDefaultPartLibs = "..\\КЖ\\01 Армирование\\Закладные детали Серия 3.400-6_76.lfr$";
const char* const kDefaultSlabDir = "КЖ\\05 Плиты перекрытий и покрытий\\";
// Cyrillic А, then Latin "-III".
const char* const kDefaultArmClass = "А-III";

// A separator closes a part, so "a|b|" and "a|b" both give two parts, while "a||b" gives an empty
// one in the middle. Empty text gives no parts.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (c == kListSeparator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string LinesOf(const std::string& text) {
  std::string lines = text;
  std::replace(lines.begin(), lines.end(), kListSeparator, '\n');
  return lines;
}

// Puts line breaks between the values only, so the text has none at its end, unlike the text
// LinesOf makes of a list closed by a separator.
template <typename T>
std::string LinesOfValues(const std::vector<T>& values) {
  std::string lines;
  for (const T v : values) {
    if (!lines.empty()) lines += '\n';
    lines += std::to_string(v);
  }
  return lines;
}

// These four are switches with the values 0 and 1; anything else found in the file is replaced.
// The other setup fields pass as they were read.
void CheckSetup(DlgSetupParam& s) {
  if (s.nLineStyle != 0 && s.nLineStyle != 1) s.nLineStyle = 0;
  if (s.nShowForm != 0 && s.nShowForm != 1) s.nShowForm = 1;
  if (s.nShowLight != 0 && s.nShowLight != 1) s.nShowLight = 1;
  if (s.nShowDim != 0 && s.nShowDim != 1) s.nShowDim = 1;
}

// Makes the object on first use and returns the same one afterwards, so a reference stays good
// until the slot is reset or the settings are deleted.
template <typename T>
T& Cached(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}

// Returns the pointer by reference, which lets EnsureCfg and DeleteCfg set it; it is null until
// the first of them runs.
CCfgZavizadu*& Instance() {
  static CCfgZavizadu* cfg = nullptr;
  return cfg;
}

}  // namespace

const std::vector<std::int32_t>& BuiltInSteps() {
  static const std::vector<std::int32_t> v{30, 40, 50, 60, 75, 80, 100, 125, 150, 180, 200, 250, 300, 350, 400, 500};
  return v;
}
const std::vector<std::int32_t>& BuiltInOutlets() {
  static const std::vector<std::int32_t> v{10, 15, 20, 25, 30, 40, 50, 60, 75, 80, 100, 125, 150, 180, 200, 250, 300};
  return v;
}

CCfgZavizadu::CCfgZavizadu() = default;
CCfgZavizadu::~CCfgZavizadu() = default;

// The folder name goes in as a subfolder and comes back as the full path. When the host gives
// none, the ini path stays as it was.
void CCfgZavizadu::SetIniPath() {
  std::string folder = std::string(kSettingsSubfolder) + "Sys";
  if (!appbase::GetHostPath(folder, kHostSettingsFolder, false) || folder.empty()) return;
  platform::EnsureFolder(folder);
  ini_.path = platform::IncludeTrailingPathDelimiter(folder) + "zavizadu.ini";
}

// The instance owns the library object; the binding is only given a plain pointer to it, which
// Release has to take back. A second call changes nothing.
void CCfgZavizadu::MakeDtobjectLib() {
  if (dtobject_) return;
  dtobject_ = std::make_unique<appbase::CDtobjectLib>(false);
  appbase::SetDtobjectLib(dtobject_.get());
}

void CCfgZavizadu::Release() {
  if (dtobject_) {
    // The shared pointer is cleared before the object goes, so that nobody can reach it through
    // the binding while it is being freed.
    appbase::SetDtobjectLib(nullptr);
    dtobject_->Free();
    dtobject_.reset();
  }
}

void CCfgZavizadu::ExchangeSetup(DlgSetupParam& s, bool write) {
  const char* sec = kSectionSetup;
  ini_.ExchangeReal(sec, "dMinPersStep", &s.dMinPersStep, 1, "10", write);
  ini_.ExchangeInt(sec, "nCreateSpc", &s.nCreateSpc, "1", write);
  ini_.ExchangeInt(sec, "nShowDim", &s.nShowDim, "1", write);
  ini_.ExchangeInt(sec, "nLineStyle", &s.nLineStyle, "0", write);
  ini_.ExchangeInt(sec, "nShowForm", &s.nShowForm, "1", write);
  ini_.ExchangeInt(sec, "nShowLight", &s.nShowLight, "0", write);
  ini_.ExchangeInt(sec, "nUseDO", &s.nUseDO, "0", write);
  ini_.ExchangeInt(sec, "nUseCopyObjEx", &s.nUseCopyObjEx, "0", write);
  // The check runs on reading only; a write stores the record as it is.
  if (!write) CheckSetup(s);
}

// Each call reads the file again into the held setup, so changes made through Setup and not yet
// saved are replaced. Setup returns the same object without reading.
const DlgSetupParam& CCfgZavizadu::LoadSetup() {
  DlgSetupParam& s = Cached(setup_);
  ExchangeSetup(s, false);
  return s;
}

DlgSetupParam& CCfgZavizadu::Setup() { return Cached(setup_); }

// The held setup is what gets written; callers change it through Setup first. Without the write
// flag nothing is left to do, since the changes are already in the held copy.
void CCfgZavizadu::SaveSetup(bool writeFile) {
  if (writeFile) ExchangeSetup(Cached(setup_), true);
}

void CCfgZavizadu::ExchangeDistrib(DistribParam& d, bool write) {
  const char* sec = kSectionDistribution;
  ini_.ExchangeBool(sec, "bDistByPoint", &d.bDistByPoint, "0", write);
  ini_.ExchangeBool(sec, "bDrawBothDir", &d.bDrawBothDir, "0", write);
  ini_.ExchangeBool(sec, "bDrawEndObjInDir", &d.bDrawEndObjInDir, "1", write);
  int count = d.nCountObjInOneDirFix;
  ini_.ExchangeInt(sec, "nCountObjInOneDirFix", &count, "5", write);
  d.nCountObjInOneDirFix = count;
  ini_.ExchangeBool(sec, "bUseContur", &d.bUseContur, "0", write);
  ini_.ExchangeBool(sec, "bDrawInsideContur", &d.bDrawInsideContur, "1", write);
  ini_.ExchangeBool(sec, "bUseColoringContur", &d.bUseColoringContur, "0", write);
  ini_.ExchangeBool(sec, "bDelBaseMacro", &d.bDelBaseMacro, "1", write);
  ini_.ExchangeBool(sec, "bLimCount", &d.bLimCount, "0", write);
  // The distances go through locals of the type the exchange takes and are then copied back into
  // the record.
  double x = d.dDistBeetwenObjX;
  double y = d.dDistBeetwenObjY;
  ini_.ExchangeReal(sec, "dDistBeetwenObjX", &x, 2, "0", write);
  ini_.ExchangeReal(sec, "dDistBeetwenObjY", &y, 2, "0", write);
  d.dDistBeetwenObjX = x;
  d.dDistBeetwenObjY = y;
}

DistribParam& CCfgZavizadu::LoadDistribParam() {
  DistribParam& d = Cached(distrib_);
  ExchangeDistrib(d, false);
  return d;
}

void CCfgZavizadu::SaveDistribParam(bool writeFile) {
  DistribParam& d = Cached(distrib_);
  if (writeFile) ExchangeDistrib(d, true);
}

void CCfgZavizadu::ExchangeSize(const char* sec, const std::string& key, std::int32_t* value, const char* def,
                                std::int32_t most, bool write) {
  // Accepts 1 up to the given limit, both included: with the default "1000" a stored 0 reads as
  // 1000, not as 1. Values are not checked on writing.
  ini_.ExchangeInt(sec, key, value, def, write);
  // A size or step the dialogs would refuse (2^31-1 bars or millimetres) reads as the key's default:
  // the drawing it sized would never end.
  if (!write && (*value < 1 || *value > most)) *value = std::atoi(def);
}

// Outlets and cover distances may be zero or negative, so the range is the same on both sides of
// zero, where ExchangeSize starts at 1.
void CCfgZavizadu::ExchangeLength(const char* sec, const std::string& key, std::int32_t* value, const char* def,
                                  bool write) {
  ini_.ExchangeInt(sec, key, value, def, write);
  if (!write && (*value < -kMostBarValue || *value > kMostBarValue)) *value = std::atoi(def);
}

// The form and the mesh sections use the same keys, so the section name alone decides whose sizes
// are exchanged.
void CCfgZavizadu::ExchangeForm(const char* sec, CFormworkRecord& f, bool write) {
  ExchangeSize(sec, "nWxf", &f.nWxf, "1000", kMostFormSize, write);
  ExchangeSize(sec, "nHyf", &f.nHyf, "1000", kMostFormSize, write);
  ExchangeSize(sec, "nHzf", &f.nHzf, "200", kMostFormSize, write);
  ini_.ExchangeReal(sec, "dHz_set", &f.dHz_set, 2, "0", write);
  ini_.ExchangeReal(sec, "dHz0_set", &f.dHz0_set, 2, "0", write);
  ini_.ExchangeInt(sec, "nLineStyle", &f.nLineStyle, "0", write);
}

// Only the fields ExchangeForm knows are read; the others keep what the caller's record had and go
// into the held copy with it.
void CCfgZavizadu::LoadFormSize(CFormworkRecord& record) {
  ExchangeForm(kSectionForm, record, false);
  Cached(formSize_) = record;
}

const CFormworkRecord& CCfgZavizadu::GetFormSize() {
  ExchangeForm(kSectionForm, Cached(formSize_), false);
  return *formSize_;
}

// The held form size is updated along with the held form record, so that both agree after the
// call.
void CCfgZavizadu::LoadFormParam(CFormParam& record) {
  ExchangeForm(kSectionForm, record.form, false);
  Cached(form_).Assign(record);
  Cached(formSize_) = record.form;
}

// The lists are read again on every call into the same held object, so a reference from an earlier
// call sees the new values.
const CFormLists& CCfgZavizadu::GetFormLists() {
  CFormLists& lists = Cached(formLists_);
  CIntList wxhyf;
  CIntList hzf;
  ReadIntList(kSectionForm, "lstWxHyf", BuiltInWxHyf(), 1, kMostFormSize, wxhyf);
  ReadIntList(kSectionForm, "lstHzf", BuiltInHzf(), 1, kMostFormSize, hzf);
  lists.lstWxHyf = wxhyf.values;
  lists.lstHzf = hzf.values;
  std::string text;
  ini_.ExchangeText(kSectionForm, "lstHz_set", &text, "", false);
  lists.lstHz_set.clear();
  for (const auto& part : SplitList(text)) lists.lstHz_set.push_back(appbase::StrToReal(part));
  // A missing or empty key falls back to the built-in levels; the values themselves are not
  // checked against a range.
  if (lists.lstHz_set.empty()) lists.lstHz_set = BuiltInHzSet();
  return lists;
}

// The two kinds of bars share a section and differ by the end of the key: the step is kept as
// nStepArmWork or nStepArmOther.
void CCfgZavizadu::ExchangeArm(CArmParam& bar, bool work, bool write) {
  const char* sec = kSectionArm;
  const std::string suffix = work ? "Work" : "Other";
  ini_.ExchangeText(sec, "strClassArm" + suffix, &bar.strClass, kDefaultArmClass, write);
  ini_.ExchangeInt(sec, "nDarm" + suffix, &bar.nDiameter, "10", write);
  ExchangeSize(sec, "nStepArm" + suffix, &bar.nStep, "100", kMostBarValue, write);
  ExchangeLength(sec, "nOutPutArm" + suffix, &bar.nOutPut, "25", write);
}

void CCfgZavizadu::LoadArmWork(CArmParam& bar) {
  ExchangeArm(bar, true, false);
  Cached(armWork_) = bar;
}

void CCfgZavizadu::LoadArmOther(CArmParam& bar) {
  ExchangeArm(bar, false, false);
  Cached(armOther_) = bar;
}

// Refreshes the held bar from the file on every call, so a bar stored by SaveArmWork without
// writing is replaced here by the file's values.
const CArmParam& CCfgZavizadu::GetArmWork() {
  ExchangeArm(Cached(armWork_), true, false);
  return *armWork_;
}

const CArmParam& CCfgZavizadu::GetArmOther() {
  ExchangeArm(Cached(armOther_), false, false);
  return *armOther_;
}

// The file is written from the held copy, so memory and file agree after a save with the write
// flag.
void CCfgZavizadu::SaveArmWork(const CArmParam& bar, bool writeFile) {
  Cached(armWork_) = bar;
  if (writeFile) ExchangeArm(*armWork_, true, true);
}

void CCfgZavizadu::SaveArmOther(const CArmParam& bar, bool writeFile) {
  Cached(armOther_) = bar;
  if (writeFile) ExchangeArm(*armOther_, false, true);
}

// Fills both the values and their text, one value to a line. With bounds from 1, "100|0|200|"
// gives the values 100 and 200 and the text is rebuilt from "100|200|"; when nothing is left out,
// the text is the stored one. A part that is not a number reads as 0 and stays only where the
// bounds take in 0.
void CCfgZavizadu::ReadIntList(const char* section, const char* key, const std::vector<std::int32_t>& builtIn,
                               std::int32_t least, std::int32_t most, CIntList& list) {
  std::string text;
  ini_.ExchangeText(section, key, &text, "", false);
  list.values.clear();
  bool dropped = false;
  // A list keeps the bounds its single values have: an entry past them is left out, and a list left
  // with none reads as the built-in one.
  std::string kept;
  for (const auto& part : SplitList(text)) {
    const long value = std::strtol(part.c_str(), nullptr, 10);
    if (value < least || value > most) {
      dropped = true;
      continue;
    }
    // The cast loses nothing, because the value has passed bounds that are themselves 32-bit.
    list.values.push_back(static_cast<std::int32_t>(value));
    kept += std::to_string(value) + kListSeparator;
  }
  // Covers a missing key as well as a list whose entries were all left out, so the result is empty
  // only if the built-in list is.
  if (list.values.empty()) {
    list.values = builtIn;
    list.text = LinesOfValues(builtIn);
  } else {
    list.text = LinesOf(dropped ? kept : text);
  }
}

// Each value is followed by a separator, the last one too, which SplitList takes without adding an
// empty part. The list's text is renewed from the values, so the values are what counts here.
void CCfgZavizadu::WriteIntList(const char* section, const char* key, CIntList& list) {
  std::string text;
  for (const auto v : list.values) text += std::to_string(v) + kListSeparator;
  ini_.ExchangeText(section, key, &text, "", true);
  list.text = LinesOf(text);
}

// Unlike the form lists, these are read once and then kept, so that changes made through the
// reference last until SaveArmLists or ReloadArmLists.
CArmLists& CCfgZavizadu::GetArmLists() {
  if (!armLists_) {
    armLists_ = std::make_unique<CArmLists>();
    ReadIntList(kSectionArm, "lstStepArm", BuiltInSteps(), 1, kMostBarValue, armLists_->lstStepArm);
    ReadIntList(kSectionArm, "lstOutPutArm", BuiltInOutlets(), -kMostBarValue, kMostBarValue, armLists_->lstOutPutArm);
  }
  barCatalogue_.EnsureLoaded();
  return *armLists_;
}

void CCfgZavizadu::ReloadArmLists() {
  // The old object is destroyed, so references from an earlier GetArmLists must not be used after
  // this.
  armLists_.reset();
  GetArmLists();
}

void CCfgZavizadu::SaveArmLists(bool writeFile) {
  if (!writeFile) return;
  // Reads the lists first if they were not yet held, so that a save never writes empty ones over
  // the stored lists for want of loading.
  CArmLists& lists = GetArmLists();
  WriteIntList(kSectionArm, "lstStepArm", lists.lstStepArm);
  WriteIntList(kSectionArm, "lstOutPutArm", lists.lstOutPutArm);
}

// Without stored keys nLR and nBT are on and the other two are off.
void CCfgZavizadu::ExchangeStepOrigin(const char* sec, CStepOrigin& o, bool write) {
  ini_.ExchangeInt(sec, "nLR", &o.nLR, "1", write);
  ini_.ExchangeInt(sec, "nRL", &o.nRL, "0", write);
  ini_.ExchangeInt(sec, "nBT", &o.nBT, "1", write);
  ini_.ExchangeInt(sec, "nTB", &o.nTB, "0", write);
}

// Fills the record from several sections: the setup, the two kinds of bars, and the mesh's own
// sizes and distances. The held setup and bars are refreshed on the way, so the other getters
// agree with the record. The held mesh record is assigned last, when the caller's one is complete.
void CCfgZavizadu::LoadGrid(CGridParam& r) {
  ExchangeSetup(r.setup, false);
  Cached(setup_) = r.setup;
  LoadArmWork(r.arm1);
  LoadArmOther(r.arm2);
  ExchangeForm(kSectionGrid, r.form, false);
  ExchangeLength(kSectionGrid, "dProtectArm", &r.dProtectArm, "25", false);
  ExchangeLength(kSectionGrid, "dProtectGrid", &r.dProtectGrid, "10", false);
  ExchangeLength(kSectionGrid, "dProtectBot", &r.dProtectBot, "0", false);
  ExchangeStepOrigin(kSectionGrid, r.origin, false);
  Cached(grid_).Assign(r);
}

// Writes the mesh section only. The setup and the bars in the record go to the held copy; their
// sections in the file have save methods of their own.
void CCfgZavizadu::SaveGrid(const CGridParam& record, bool writeFile) {
  CGridParam& r = Cached(grid_);
  r.Assign(record);
  if (!writeFile) return;
  ExchangeForm(kSectionGrid, r.form, true);
  ExchangeLength(kSectionGrid, "dProtectArm", &r.dProtectArm, "25", true);
  ExchangeLength(kSectionGrid, "dProtectGrid", &r.dProtectGrid, "10", true);
  ExchangeLength(kSectionGrid, "dProtectBot", &r.dProtectBot, "0", true);
  ExchangeStepOrigin(kSectionGrid, r.origin, true);
}

void CCfgZavizadu::LoadAmbrasure(CAmbrasureParam& r) {
  ExchangeSetup(r.setup, false);
  Cached(setup_) = r.setup;
  // Called to refresh the held bars; what they return is not put into the record here.
  GetArmWork();
  GetArmOther();
  const char* sec = kSectionAmbrasure;
  ExchangeLength(sec, "dProtectArm", &r.dProtectArm, "25", false);
  ExchangeLength(sec, "dProtectGrid", &r.dProtectGrid, "40", false);
  ini_.ExchangeInt(sec, "nAddArmSideToGrid", &r.nAddArmSide, "1", false);
  // A second copy of the value as it was read; SaveAmbrasure writes nAddArmSide and not this one.
  r.nAddArmSideKept = r.nAddArmSide;
  ini_.ExchangeInt(sec, "nAddArmBinderToGrid", &r.nAddArmBinder, "1", false);
  ExchangeStepOrigin(sec, r.origin, false);
  Cached(ambrasure_).Assign(r);
}

void CCfgZavizadu::SaveAmbrasure(const CAmbrasureParam& record, bool writeFile) {
  CAmbrasureParam& r = Cached(ambrasure_);
  r.Assign(record);
  if (!writeFile) return;
  const char* sec = kSectionAmbrasure;
  ExchangeLength(sec, "dProtectArm", &r.dProtectArm, "25", true);
  ExchangeLength(sec, "dProtectGrid", &r.dProtectGrid, "40", true);
  ini_.ExchangeInt(sec, "nAddArmSideToGrid", &r.nAddArmSide, "1", true);
  ini_.ExchangeInt(sec, "nAddArmBinderToGrid", &r.nAddArmBinder, "1", true);
  ExchangeStepOrigin(sec, r.origin, true);
}

void CCfgZavizadu::LoadSkeleton(CSkeletonParam& r) {
  ExchangeSetup(r.setup, false);
  Cached(setup_) = r.setup;
  GetArmWork();
  GetArmOther();
  const char* sec = kSectionSkeleton;
  // A count below 1 or above the limit reads as 2.
  ExchangeSize(sec, "nCountPiece", &r.nCountPiece, "2", kMostCagePieces, false);
  ExchangeLength(sec, "nOutPutLeft", &r.nOutPutLeft, "10", false);
  ExchangeLength(sec, "nOutPutRight", &r.nOutPutRight, "10", false);
  ExchangeLength(sec, "dProtectDist", &r.dProtectDist, "25", false);
  ExchangeLength(sec, "dProtectLayer", &r.dProtectLayer, "40", false);
  ExchangeStepOrigin(sec, r.origin, false);
  Cached(skeleton_).Assign(r);
}

void CCfgZavizadu::SaveSkeleton(const CSkeletonParam& record, bool writeFile) {
  CSkeletonParam& r = Cached(skeleton_);
  r.Assign(record);
  if (!writeFile) return;
  const char* sec = kSectionSkeleton;
  // Plain exchange is enough here, since ExchangeSize checks its limits on reading only.
  ini_.ExchangeInt(sec, "nCountPiece", &r.nCountPiece, "2", true);
  ExchangeLength(sec, "nOutPutLeft", &r.nOutPutLeft, "10", true);
  ExchangeLength(sec, "nOutPutRight", &r.nOutPutRight, "10", true);
  ExchangeLength(sec, "dProtectDist", &r.dProtectDist, "25", true);
  ExchangeLength(sec, "dProtectLayer", &r.dProtectLayer, "40", true);
  ExchangeStepOrigin(sec, r.origin, true);
}

// The returned text is the held member, read again on each call; a later call may change what an
// earlier reference shows.
const std::string& CCfgZavizadu::LoadSlabLibDir() {
  ini_.ExchangeText(kSectionPlates, "strDirLib", &slabLibDir_, kDefaultSlabDir, false);
  return slabLibDir_;
}

const std::vector<std::int32_t>& CCfgZavizadu::LoadDimProtectLayers() {
  // Empty means not read yet. ReadIntList puts the built-in values in when the file has none, so
  // after the first call the file is not read again.
  if (dimProtectLayers_.empty()) {
    CIntList list;
    ReadIntList(kSectionDimProtect, "lstDimProtectLayer", BuiltInDimProtect(), -kMostBarValue, kMostBarValue, list);
    dimProtectLayers_ = list.values;
  }
  return dimProtectLayers_;
}

// Makes sure both catalogue sections have a library list in the file: a missing or empty one is
// written with the defaults, a filled one is left alone.
void CCfgZavizadu::CheckObjLibs() {
  for (const auto& [section, defaults] : {std::pair{kSectionBarLibs, kDefaultBarLibs},
                                          std::pair{kSectionPartLibs, kDefaultPartLibs}}) {
    std::string text;
    ini_.ExchangeText(section, "DlgObjLibs", &text, kMissingMarker, false);
    if (text == kMissingMarker || text.empty()) {
      text = defaults;
      ini_.ExchangeText(section, "DlgObjLibs", &text, "", true);
    }
  }
}

// Null before the first EnsureCfg and after DeleteCfg; use it where the settings must not be
// created by asking.
CCfgZavizadu* GetCfg() { return Instance(); }

// Creating the instance does not set the ini path or make the catalogue library; SetIniPath and
// MakeDtobjectLib are separate steps.
CCfgZavizadu& EnsureCfg() {
  if (!Instance()) Instance() = new CCfgZavizadu();
  return *Instance();
}

void DeleteCfg() {
  if (!Instance()) return;
  // Release has to run before the delete, as it takes the library object's pointer back from the
  // binding. The instance pointer is then cleared, so a repeated call does nothing and EnsureCfg
  // can start anew.
  Instance()->Release();
  delete Instance();
  Instance() = nullptr;
}

const std::string& GetLatPath() {
  std::string& path = EnsureCfg().LatPath();
  // The file is searched for only while the path is empty; the result is kept in the settings,
  // which this call creates if need be.
  if (path.empty()) {
    path = kLatFile;
    appbase::LocateDataFile(path);
  }
  return path;
}

}  // namespace zavizadu
