/*
 * Keeps the library's settings and the parameter block of each command in memory and moves them to
 * and from one binary file. A configuration built with a path starts from defaults, loads the file
 * over them and then attaches the menu captions. Setters raise the changed flag where the file is
 * affected, and the destructor saves if it is set. Read and Write must go through the fields in
 * the same order, so a change to one needs the same change in the other and a new kVersion.
 */
#include "rizizi/base/library_config.h"

#include <algorithm>
#include <cstring>

#include "libkit/byte_stream.h"
#include "hostapi/types.h"
#include "rizizi/base/lib_menu.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace rizizi {
namespace {

using libkit::ByteReader;
using libkit::ByteWriter;

// Eight characters without a terminating zero, so sizeof gives exactly the bytes written and
// compared.
constexpr char kMagic[8] = {'Z', 'i', 'd', 'i', 'z', 'o', 'r', 'a'};
constexpr std::uint16_t kVersion = 3;
// Neither limit may exceed the size of its field, because ReadText copies up to that many bytes
// into it.
constexpr std::size_t kDesignationKept = 254;
constexpr std::size_t kReferenceKept = 255;

// A plain pointer that owns nothing: whoever sets it keeps the object alive and resets it
// afterwards.
LibraryConfig* g_current = nullptr;

// Reads a counted text into a fixed field, keeping at most `kept` bytes.
bool ReadText(ByteReader& in, char* field, std::size_t fieldSize, std::size_t kept) {
  std::uint16_t n = 0;
  if (!in.Get(n)) return false;
  // All n bytes are consumed even when fewer are kept, so that the next field is read from its
  // proper place.
  std::vector<char> text(n);
  if (!in.Bytes(text.data(), n)) return false;
  std::memset(field, 0, fieldSize);
  if (n) std::memcpy(field, text.data(), std::min<std::size_t>(n, kept));
  return true;
}

void WriteText(ByteWriter& out, const char* field, std::size_t fieldSize) {
  // The length search stops at the field's end, so a field filled to the last byte needs no zero.
  const auto n = static_cast<std::uint16_t>(strnlen(field, fieldSize));
  out.Put(n);
  out.Bytes(field, n);
}

// The largest user sheet side, mm: the longest roll a plotter takes is far shorter.
constexpr double kMaxUserSheet = 100000;

// A sheet format that makes a document: a standard one or a user size.
bool UsableFormat(const dt::DocumentRecord& f) {
  if (f.type == dt::kDocSheetStandard) {
    const auto& s = f.sheet.format.standard;
    return s.format <= 5 && s.multiplicity >= 1 && s.multiplicity <= 9 && s.orientation <= 1;
  }
  if (f.type == dt::kDocSheetUser) {
    const auto& u = f.sheet.format.user;
    return u.width > 0 && u.width <= kMaxUserSheet && u.height > 0 && u.height <= kMaxUserSheet;
  }
  return false;
}

}  // namespace

LibraryConfig* CurrentConfig() { return g_current; }
void SetCurrentConfig(LibraryConfig* config) { g_current = config; }

// Leaves the path empty, so such an object writes no file when it is destroyed; Read relies on
// this for its temporary objects.
LibraryConfig::LibraryConfig() { ResetToDefaults(); }

LibraryConfig::LibraryConfig(std::string path) : path_(std::move(path)) {
  ResetToDefaults();
  Load();
  RegisterCommands();
}

LibraryConfig::~LibraryConfig() { Save(); }

std::string LibraryConfig::DefaultPath() { return platform::FullPath(dt::kFolderSettings, "Rizizi.cfg"); }

void LibraryConfig::ResetToDefaults() {
  records.Clear();
  material = DefaultMaterial();
  materialInUse = 1;
  std::memset(switches, 1, sizeof switches);
  showAll = 1;
  dt::ZeroRecord(format);
  format.type = dt::kDocSheetStandard;
  format.sheet.styleNumber = 1;
  format.sheet.format.standard = {3, 1, 1};
  formatInUse = 1;
  // A reset alone does not count as a change and is not written.
  changed = 0;
}

void LibraryConfig::Load() {
  if (path_.empty()) return;
  std::vector<std::uint8_t> bytes;
  if (platform::ReadFile(path_, bytes)) Read(bytes);
}

bool LibraryConfig::Read(std::span<const std::uint8_t> bytes) {
  // Everything is read into a fresh object first: a damaged file leaves the defaults whole.
  LibraryConfig fresh;
  ByteReader in(bytes);
  char magic[8];
  std::uint16_t version = 0;
  std::int32_t mode = 0;
  if (!in.Bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
  if (!in.Get(version) || version != kVersion) return false;
  if (!in.Get(mode)) return false;
  fresh.material.mode = NormalMode(mode);
  if (!ReadText(in, fresh.material.designation, sizeof fresh.material.designation, kDesignationKept)) return false;
  if (!ReadText(in, fresh.material.reference, sizeof fresh.material.reference, kReferenceKept)) return false;
  if (!in.Get(fresh.material.thickness) || !in.Get(fresh.material.density) || !in.Get(fresh.material.k)) return false;
  if (!in.Get(fresh.materialInUse) || !in.Bytes(fresh.switches, sizeof fresh.switches) || !in.Get(fresh.showAll))
    return false;
  if (!in.Get(fresh.format) || !in.Get(fresh.formatInUse)) return false;
  // A damaged format would make every new document fail: the default format stands in for it.
  if (!UsableFormat(fresh.format)) fresh.format = LibraryConfig().format;
  if (!fresh.records.Read(in)) return false;
  // Keep what this object already holds in memory only: the captions of the menu.
  std::vector<std::pair<std::int32_t, std::string>> captions;
  // CopyFrom clears the records and brings over data without captions, so the captions are set
  // aside here and put back after it.
  for (const CFG& r : records.Records()) {
    if (!r.caption.empty()) captions.emplace_back(r.key, r.caption);
  }
  CopyFrom(fresh);
  for (const auto& [key, caption] : captions) SetCaption(key, caption);
  changed = 0;
  return true;
}

std::vector<std::uint8_t> LibraryConfig::Write() const {
  ByteWriter out;
  out.Bytes(kMagic, sizeof kMagic);
  out.Put(kVersion);
  out.Put(static_cast<std::int32_t>(NormalMode(material.mode)));
  WriteText(out, material.designation, sizeof material.designation);
  WriteText(out, material.reference, sizeof material.reference);
  out.Put(material.thickness);
  out.Put(material.density);
  out.Put(material.k);
  out.Put(materialInUse);
  out.Bytes(switches, sizeof switches);
  out.Put(showAll);
  out.Put(format);
  out.Put(formatInUse);
  records.Write(out);
  return std::move(out.Data());
}

void LibraryConfig::Save() {
  if (!changed) return;
  // Cleared first, so the destructor does not write again after an explicit Save.
  changed = 0;
  if (path_.empty()) return;
  platform::EnsureFolder(platform::ExtractFileDir(path_));
  const std::vector<std::uint8_t> bytes = Write();
  platform::WriteFileAtomic(path_, std::span<const std::uint8_t>(bytes));
}

void LibraryConfig::RegisterCommands() {
  int count = 0;
  const dt::LibraryMenuItem* items = LibraryMenu(&count);
  for (int i = 0; i < count; ++i) {
    // Popup headings carry command 0 and get no record.
    if (items[i].command != 0) SetCaption(items[i].command, items[i].caption);
  }
}

const CFG* LibraryConfig::Find(std::int32_t key) const { return records.Find(key); }

bool LibraryConfig::GetBlock(std::int32_t key, int length, void* buffer) const {
  if (length <= 0 || !buffer) return false;
  return records.Get(key, {static_cast<std::uint8_t*>(buffer), static_cast<std::size_t>(length)});
}

void LibraryConfig::SetBlock(std::int32_t key, int length, const void* data) {
  // Set without comparing, so storing an identical block also causes a write.
  changed = 1;
  if (length < 0) return;
  const auto* p = static_cast<const std::uint8_t*>(data);
  // A null pointer or length 0 passes an empty block to the store.
  records.Set(key, {p, length > 0 && p ? static_cast<std::size_t>(length) : 0});
}

// Leaves changed alone, because captions are not part of the file.
void LibraryConfig::SetCaption(std::int32_t key, const std::string& caption) { records.Insert(key).caption = caption; }

void LibraryConfig::CopyFrom(const LibraryConfig& other) {
  // other must be a different object, since this one's records go first. The path is not copied,
  // so a working copy does not take over the file.
  records.Clear();
  for (const CFG& r : other.records.Records()) records.Insert(r.key).data = r.data;
  material = other.material;
  materialInUse = other.materialInUse;
  std::memcpy(switches, other.switches, sizeof switches);
  showAll = other.showAll;
  format = other.format;
  formatInUse = other.formatInUse;
  changed = other.changed;
}

}  // namespace rizizi
