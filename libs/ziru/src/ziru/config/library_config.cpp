/*
 * Loads the settings and last-used blocks from a binary file on construction and writes them back
 * on destruction if `changed` is set. The constructor fills in initial values first, so Read can
 * stop at any field and leave the rest as they were. Write emits the version 5 layout, and Read
 * must take the fields in the same order, using the version to skip what older files lack.
 * SetBlock raises `changed` itself; code that assigns the public fields has to raise it, or Save
 * writes nothing.
 */
#include "ziru/config/library_config.h"

#include <cstring>
#include <utility>

#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "ziru/config/root_paths.h"
#include "hostapi/host.h"
#include "hostapi/types.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/paths.h"

namespace ziru {
namespace {

constexpr char kSignature[2] = {'C', 'L'};

constexpr std::uint16_t kVersionWritten = 5;
constexpr std::uint16_t kOldestVersion = 3;
constexpr std::uint16_t kVersionAskPosition = 4;
constexpr std::uint16_t kVersionAllSections = 5;
constexpr std::size_t kBuiltInAttrTypes = 4;

LibraryConfig* g_current = nullptr;

// The number is kept as resource text; text that does not parse gives 0.
double ParseAttrType(int id) {
  double value = 0;
  if (!platform::ParseDouble(LoadLibStr(id), value)) return 0;
  return value;
}

}  // namespace

LibraryConfig* CurrentConfig() { return g_current; }
void SetCurrentConfig(LibraryConfig* config) { g_current = config; }

std::string LibraryConfig::DefaultPath() { return dt::FullPathOf(dt::kFolderSettings, "Ziru.cfg"); }

LibraryConfig::LibraryConfig(std::string path) : path_(std::move(path)) {
  // The built-in types have consecutive resource ids. Their entries must exist before Read runs,
  // because it overwrites entries but never adds one.
  for (std::size_t i = 0; i < kBuiltInAttrTypes; ++i)
    attrTypes.push_back(ParseAttrType(ids::kAttrTypeFlanges + static_cast<int>(i)));
  // The host's own style library lies at its root, or else in its settings folder.
  styleLibrary = dt::FullPathOf(dt::kFolderRoot, "graphic.lyt");
  if (!platform::FileExists(styleLibrary)) {
    const std::string settings = dt::FullPathOf(dt::kFolderSettings, "graphic.lyt");
    if (platform::FileExists(settings)) styleLibrary = settings;
  }
  // Without a path nothing is loaded, and Save later returns true without writing.
  if (path_.empty()) return;
  std::vector<std::uint8_t> bytes;
  if (platform::FileExists(path_) && platform::ReadFile(path_, bytes)) Read(bytes);
}

LibraryConfig::~LibraryConfig() { Save(); }

void LibraryConfig::Read(std::span<const std::uint8_t> bytes) {
  libkit::ByteReader in(bytes);
  char signature[2] = {};
  std::uint16_t version = 0;
  if (!in.Get(signature) || std::memcmp(signature, kSignature, 2) != 0) return;
  // Anything older than version 3 is ignored whole. Version 3 lacks the ask-position flag, and
  // versions 3 and 4 both lack the three sections read below, which then keep their initial
  // values.
  if (!in.Get(version) || version < kOldestVersion) return;

  std::uint16_t length = 0;
  if (!in.Get(length)) return;
  std::vector<std::uint8_t> path(length);
  if (!in.Bytes(path.data(), length)) return;
  styleLibrary = RootFullForm(platform::FromCp1251(std::string(path.begin(), path.end())));
  if (!in.Get(styleNumber) || !in.Get(standardSection) || !in.Get(detailsSection)) return;
  if (version >= kVersionAllSections) {
    if (!in.Get(assemblySection) || !in.Get(kitsSection) || !in.Get(materialsSection)) return;
  }
  std::uint16_t count = 0;
  if (!in.Get(count)) return;
  std::vector<double> types;
  // The whole list is read even when it is too long, so the fields behind it stay aligned. With
  // four built-in entries, a count of 6 replaces nothing, while a count of 2 sets entries 0 and 1
  // and leaves 2 and 3.
  for (std::uint16_t i = 0; i < count; ++i) {
    double t = 0;
    if (!in.Get(t)) break;
    types.push_back(t);
  }
  // A longer list than the built-in one is not ours to take; a shorter one replaces the first entries.
  if (types.size() <= attrTypes.size())
    for (std::size_t i = 0; i < types.size(); ++i) attrTypes[i] = types[i];
  if (types.size() < count) return;

  std::uint8_t flag = 0;
  if (!in.Get(flag)) return;
  createSpc = flag != 0;
  // This field is in every accepted version, so in a version 5 file it overrides the value read
  // above.
  if (!in.Get(materialsSection)) return;
  if (!in.Get(flag)) return;
  standardStyle = flag != 0;
  if (version >= kVersionAskPosition) {
    if (!in.Get(flag)) return;
    askNewPosition = flag != 0;
  }
  records_.Read(in);
}

std::vector<std::uint8_t> LibraryConfig::Write() const {
  libkit::ByteWriter out;
  out.Put(kSignature[0]);
  out.Put(kSignature[1]);
  out.Put(kVersionWritten);
  // The length field has 16 bits, so the path is cut at 65535 bytes to keep the stored length
  // equal to the bytes that follow.
  const std::string path = platform::ToCp1251(RootRelativeForm(styleLibrary)).substr(0, 0xFFFF);
  out.Put(static_cast<std::uint16_t>(path.size()));
  out.Bytes(path.data(), path.size());
  out.Put(styleNumber);
  out.Put(standardSection);
  out.Put(detailsSection);
  out.Put(assemblySection);
  out.Put(kitsSection);
  out.Put(materialsSection);
  out.Put(static_cast<std::uint16_t>(attrTypes.size()));
  for (double t : attrTypes) out.Put(t);
  out.Put(static_cast<std::uint8_t>(createSpc ? 1 : 0));
  // Repeats the value written above, because Read expects it here too.
  out.Put(materialsSection);
  out.Put(static_cast<std::uint8_t>(standardStyle ? 1 : 0));
  out.Put(static_cast<std::uint8_t>(askNewPosition ? 1 : 0));
  records_.Write(out);
  return std::move(out.Data());
}

bool LibraryConfig::Save() {
  if (!changed || path_.empty()) return true;
  const std::vector<std::uint8_t> bytes = Write();
  // On failure `changed` stays set, so a later Save, including the destructor's, tries again.
  if (!platform::WriteFileAtomic(path_, std::span<const std::uint8_t>(bytes))) return false;
  changed = false;
  return true;
}

void LibraryConfig::SetBlock(std::span<const std::uint8_t> data, int key) {
  changed = true;
  records_.Set(key, data);
}

bool LibraryConfig::GetBlock(std::span<std::uint8_t> buffer, int key) const {
  return records_.Get(key, buffer);
}

void LibraryConfig::Assign(const LibraryConfig& other) {
  if (&other == this) return;
  records_ = other.records_;
  standardSection = other.standardSection;
  detailsSection = other.detailsSection;
  assemblySection = other.assemblySection;
  materialsSection = other.materialsSection;
  kitsSection = other.kitsSection;
  attrTypes = other.attrTypes;
  createSpc = other.createSpc;
  // The flag comes along but path_ does not: after copying a changed source, this object saves to
  // its own file.
  changed = other.changed;
  standardStyle = other.standardStyle;
  askNewPosition = other.askNewPosition;
  styleLibrary = other.styleLibrary;
  styleNumber = other.styleNumber;
}

double LibraryConfig::AttrTypeNumber(int command, int spcObject) const {
  std::size_t index = 0;
  switch (command) {
    case cmd::kChooser:
      MessageById(ids::kBadCommandNumber, kIconError);
      return 0;
    case cmd::kFlange28759: index = 0; break;
    case cmd::kGasket: index = 1; break;
    // This command has two types: object 1 takes entry 2, any other number entry 3.
    case cmd::kSupportLug: index = spcObject == 1 ? 2 : 3; break;
    default: return 0;
  }
  return index < attrTypes.size() ? attrTypes[index] : 0;
}

std::uint16_t LibraryConfig::Section(int code) const {
  switch (code) {
    case 1: return standardSection;
    case 2: return detailsSection;
    case 3: return assemblySection;
    case 4: return materialsSection;
    default: return kitsSection;
  }
}

}  // namespace ziru
