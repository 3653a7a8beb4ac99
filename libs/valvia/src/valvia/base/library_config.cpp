#include "valvia/base/library_config.h"

#include <algorithm>
#include <cmath>

#include "libkit/byte_stream.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/host.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "ui/messagebox.h"

namespace valvia {
namespace {

using libkit::ByteReader;
using libkit::ByteWriter;

constexpr char kMagic[2] = {'C', 'L'};
constexpr std::uint16_t kFirstFullVersion = 3;  // older files keep every default
constexpr std::uint16_t kAskPositionVersion = 4;
constexpr std::uint16_t kOtherSectionVersion = 7;
constexpr double kOldBendsType = 318881841268.0;  // the bends' number before it changed
constexpr double kBendsType = 246547204629.0;
constexpr std::size_t kBendsEntry = 3;

LibraryConfig*& Current() {
  static LibraryConfig* config = nullptr;
  return config;
}

// Entries of the attribute-type list by command (-1: none); pipes choose by the section kind.
int AttrEntry(int command, int sectionKind, bool notWaterGasPipe) {
  const bool materials = sectionKind == kSpcMaterials;
  switch (command) {
    case cmd::kFlange:
    case cmd::kFlange821:
    case cmd::kFlange822:
      return 0;
    case cmd::kOtvod:
      return 3;
    case cmd::kValve:
    case cmd::kKop:
      return 1;
    case cmd::kReducer1:
    case cmd::kReducer2:
      return 2;
    case cmd::kLatch:
      return 7;
    case cmd::kSwitch:
      return 4;
    case cmd::kPlug:
      return 6;
    case cmd::kTee:
      return 5;
    case cmd::kPipe3262:
      return materials ? 10 : 8;
    case cmd::kCock:
      return 9;
    case cmd::kPipe10704:
    case cmd::kPipe8732:
      return materials ? 11 : 8;
    case cmd::kPipeS:
    case cmd::kPipeIncut:
      return 8;
    case cmd::kPipeOtvod:
      return materials ? (notWaterGasPipe ? 11 : 10) : 3;
    case cmd::kProk:
      return 12;
    case cmd::kFlngPlug:
    case cmd::kFpi:
      return 15;
    case cmd::kBends:
      return 14;
    case cmd::kO22793:
      return 13;
    case cmd::kAngles:
      return 21;
    case cmd::kTransition:
      return 16;
    case cmd::kOtvod01:
    case cmd::kOtvod30753:
      return 17;
    case cmd::kPlug01:
      return 18;
    case cmd::kTee01:
      return 19;
    case cmd::kReducerConc01:
    case cmd::kReducerEcc01:
      return 20;
    case cmd::kPipeOtvod01:
      return materials ? (notWaterGasPipe ? 11 : 10) : 17;
    default:
      return -1;
  }
}

std::string StyleLibraryFullPath(const std::string& relative) {
  return relative.empty() ? std::string() : dt::FullPathOf(dt::kFolderRoot, relative);
}

}  // namespace

LibraryConfig* CurrentConfig() { return Current(); }
void SetCurrentConfig(LibraryConfig* config) { Current() = config; }

std::vector<double> DefaultAttrTypes() {
  std::vector<double> types;
  for (int i = 0; i < ids::kAttrEntryCount; ++i) {
    double value = 0;
    platform::ParseDouble(LoadLibStr(ids::kAttrDefaultFirst + i), value);
    types.push_back(value);
  }
  return types;
}

LibraryConfig::LibraryConfig() : attrTypes(DefaultAttrTypes()), styleLibrary(StyleLibraryFullPath("graphic.lyt")) {
  Load();
}

LibraryConfig::~LibraryConfig() {
  if (changed) Save();
}

std::string LibraryConfig::FilePath() { return dt::FullPathOf(dt::kFolderSettings, kFileName); }

void LibraryConfig::Load() {
  std::vector<std::uint8_t> bytes;
  if (platform::ReadFile(FilePath(), bytes)) Read(bytes);
}

void LibraryConfig::Save() {
  if (!changed) return;
  platform::WriteFileAtomic(FilePath(), Write());
  changed = 0;
}

bool LibraryConfig::Read(const std::vector<std::uint8_t>& bytes) {
  ByteReader in(bytes);
  char magic[2] = {};
  std::uint16_t version = 0;
  if (!in.Bytes(magic, 2) || magic[0] != kMagic[0] || magic[1] != kMagic[1]) return false;
  if (!in.Get(version) || version < kFirstFullVersion) return false;
  std::uint16_t length = 0;
  if (!in.Get(length)) return false;
  std::string path(length, '\0');
  if (!in.Bytes(path.data(), length)) return false;
  styleLibrary = StyleLibraryFullPath(platform::FromCp1251(path));
  if (!in.Get(styleNumber) || !in.Get(standardSection) || !in.Get(detailsSection)) return false;
  std::uint16_t count = 0;
  if (!in.Get(count) || in.Left() < std::size_t{count} * sizeof(double)) return false;
  std::vector<double> types(count);
  in.Bytes(types.data(), types.size() * sizeof(double));
  // A longer list than the library knows is read and dropped.
  if (count <= attrTypes.size()) {
    for (std::size_t i = 0; i < types.size(); ++i) {
      attrTypes[i] = std::abs(types[i] - kOldBendsType) < 0.001 ? kBendsType : types[i];
    }
  }
  if (!in.Get(createSpc) || !in.Get(materialsSection) || !in.Get(defaultStyle)) return false;
  if (version >= kAskPositionVersion && !in.Get(askPosition)) return false;
  if (!records_.Read(in)) return false;
  if (version >= kOtherSectionVersion && !in.Get(otherSection)) return false;
  return true;
}

std::vector<std::uint8_t> LibraryConfig::Write() const {
  ByteWriter out;
  out.Bytes(kMagic, 2);
  out.Put(kVersion);
  const std::string relative = platform::ToCp1251(dt::RelativePathOf(dt::kFolderRoot, styleLibrary));
  const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(relative.size(), 0xFFFF));
  out.Put(length);
  out.Bytes(relative.data(), length);
  out.Put(styleNumber);
  out.Put(standardSection);
  out.Put(detailsSection);
  out.Put(static_cast<std::uint16_t>(attrTypes.size()));
  out.Bytes(attrTypes.data(), attrTypes.size() * sizeof(double));
  out.Put(createSpc);
  out.Put(materialsSection);
  out.Put(defaultStyle);
  out.Put(askPosition);
  records_.Write(out);
  out.Put(otherSection);
  return out.Data();
}

void LibraryConfig::Assign(const LibraryConfig& other) {
  records_ = other.records_;
  standardSection = other.standardSection;
  detailsSection = other.detailsSection;
  materialsSection = other.materialsSection;
  otherSection = other.otherSection;
  attrTypes = other.attrTypes;
  createSpc = other.createSpc;
  changed = other.changed;
  defaultStyle = other.defaultStyle;
  askPosition = other.askPosition;
  styleLibrary = other.styleLibrary;
  styleNumber = other.styleNumber;
}

void LibraryConfig::SetBlock(int length, const void* bytes, int key) {
  changed = 1;
  records_.Set(key, {static_cast<const std::uint8_t*>(bytes), static_cast<std::size_t>(std::max(length, 0))});
}

bool LibraryConfig::GetBlock(int length, void* bytes, int key) const {
  return length > 0 && records_.Get(key, {static_cast<std::uint8_t*>(bytes), static_cast<std::size_t>(length)});
}

double LibraryConfig::AttrTypeNumber(int command, int sectionKind, bool notWaterGasPipe) const {
  if (command == 0) MessageById(ids::kBadCommandNumber, ui::MB_ICONERROR);
  const int entry = AttrEntry(command, sectionKind, notWaterGasPipe);
  return entry >= 0 && static_cast<std::size_t>(entry) < attrTypes.size() ? attrTypes[static_cast<std::size_t>(entry)]
                                                                          : 0.0;
}

int LibraryConfig::SectionNumber(int sectionKind) const {
  switch (sectionKind) {
    case kSpcStandard:
      return standardSection;
    case kSpcDetails:
      return detailsSection;
    case kSpcMaterials:
      return materialsSection;
    case kSpcOther:
      return otherSection;
    default:
      return 0;
  }
}

}  // namespace valvia
