#include "vediruvavor/base/vent_config.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "vediruvavor/base/file_lookup.h"
#include "libkit/byte_stream.h"
#include "hostapi/types.h"
#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/installed_paths.h"
#include "platform/paths.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {

using libkit::ByteReader;
using libkit::ByteWriter;

namespace {




constexpr char kVersion[3] = {'1', '.', '0'};
constexpr const char* kMarker = "TEST_2000";
constexpr std::size_t kMarkerField = 10;
constexpr std::size_t kPerTypeFixedBytes = 59;
constexpr std::size_t kMinDatabasePath = 3;  // shorter paths are no database
constexpr const char* kDatabaseExtension = ".pbd";

// A text: int32 length, then the bytes. The field keeps what fits of it in fieldSize - 1 bytes, in whole
// characters; a length the file cannot hold is damage.
bool ReadText(ByteReader& in, char* field, std::size_t fieldSize) {
  std::int32_t n = 0;
  if (!in.Get(n) || n < 0 || static_cast<std::size_t>(n) > in.Left()) return false;
  std::string text(static_cast<std::size_t>(n), '\0');
  if (!in.Bytes(text.data(), text.size())) return false;
  platform::PutFixedUtf8(field, fieldSize, text);
  return true;
}

bool ReadText(ByteReader& in, std::string& out) {
  char field[kTextField] = {};
  if (!ReadText(in, field, sizeof field)) return false;
  out = field;
  return true;
}

void WriteText(ByteWriter& out, const char* field, std::size_t fieldSize) {
  const auto n = static_cast<std::int32_t>(strnlen(field, fieldSize - 1));
  out.Put(n);
  if (n > 0) out.Bytes(field, static_cast<std::size_t>(n));
}

void WriteText(ByteWriter& out, const std::string& text) {
  const std::string cut = platform::TruncateUtf8(text, kTextField - 1);
  out.Put(static_cast<std::int32_t>(cut.size()));
  out.Bytes(cut.data(), cut.size());
}

template <std::size_t N>
void SetField(char (&field)[N], const std::string& text) {
  platform::PutFixedUtf8(field, N, text);
}

// A count of items the bytes left must be able to hold (each at least `itemBytes`).
bool ReadCount(ByteReader& in, std::int32_t& count, std::size_t itemBytes) {
  return in.Get(count) && count >= 0 && static_cast<std::size_t>(count) * itemBytes <= in.Left();
}

bool ReadPerType(ByteReader& in, PerTypeDefaults& r) {
  r = PerTypeDefaults{};
  return in.Get(r.kindCode) && in.Bytes(r.sizes, sizeof r.sizes) && in.Get(r.byteA) &&
         in.Bytes(r.numbers, sizeof r.numbers) && in.Get(r.byteB) && in.Get(r.byteC) && in.Get(r.number) &&
         in.Get(r.number2) && ReadText(in, r.text, sizeof r.text) && ReadText(in, r.baseName, sizeof r.baseName);
}

void WritePerType(ByteWriter& out, const PerTypeDefaults& r) {
  out.Put(r.kindCode);
  out.Bytes(r.sizes, sizeof r.sizes);
  out.Put(r.byteA);
  out.Bytes(r.numbers, sizeof r.numbers);
  out.Put(r.byteB);
  out.Put(r.byteC);
  out.Put(r.number);
  out.Put(r.number2);
  WriteText(out, r.text, sizeof r.text);
  WriteText(out, r.baseName, sizeof r.baseName);
}

// A kept path of a moved installation, or of another one, taken in this installation (a database is
// kept without its ".pbd").
template <std::size_t N>
void FollowInstallation(char (&field)[N], std::string_view probe = {}) {
  const std::string kept(field, strnlen(field, N));
  const std::string here = platform::InThisInstallation(kept, probe);
  if (here != kept) SetField(field, here);
}

// The seven texts of the project settings, in file order.
std::array<char*, 7> ProjectTexts(ProjectSettings& p) {
  return {p.projectsFolder, p.database, p.designation, p.section, p.object, p.building, p.furtherText};
}

}  // namespace

VentConfig::VentConfig(TextOf textOf) : textOf_(std::move(textOf)) {
  if (!textOf_) textOf_ = OwnText;
  SetField(editorProgram, kEditorProgram);
}

std::string VentConfig::DefaultPath() { return Host().FullPath(dt::kFolderSettings, "Vediruvavor.cfg"); }

void VentConfig::SetDefaults() {
  lastElementType = types::kFirstType;
  record = ConfigRecord{};
  std::string attr = "Vediruvavor.lat";
  FindFile(attr);
  SetField(record.attrLibrary, attr);
  std::string style = "symdoc_gr.lyt";
  FindFile(style);
  SetField(record.styleLibrary, style);
  SetStylesByLibrary();
  std::string editor = kEditorProgram;
  FindFile(editor);
  SetField(editorProgram, editor);
  for (int i = 0; i < kPerTypeWritten; ++i) perType[i] = PerTypeDefaults{};
  SetField(record.project.projectsFolder, Host().FullPath(dt::kFolderLibs, "Vediruvavor\\Projects"));
  // A fresh configuration reads the sample database shipped with the library until another is chosen.
  std::string sample = "Sample.pbd";
  if (FindFile(sample)) SetField(record.project.database, platform::ChangeFileExt(sample, ""));
  for (int i = 0; i < kSignaturePairs; ++i) {
    SetField(record.project.signatures[2 * i], textOf_(ids::kPosition));
    SetField(record.project.signatures[2 * i + 1], textOf_(ids::kSurname));
  }
  const std::int32_t placement[5] = {1, -1, -1, -1, -1};
  std::memcpy(menuPlacement, placement, sizeof placement);
}

bool VentConfig::SetStylesByLibrary() {
  const bool ventilation =
      platform::ToLowerUtf8(record.styleLibrary).find("ventilation.lyt") != std::string::npos;
  record.specStyle = ventilation ? 300 : 146;
  record.secondStyle = ventilation ? 301 : 210;
  return ventilation;
}

bool VentConfig::Read(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  // Read into a fresh copy: a damaged file must leave no half-read fields behind.
  VentConfig fresh(textOf_);
  fresh.SetDefaults();
  char version[sizeof kVersion];
  ConfigRecord& r = fresh.record;
  ProjectSettings& p = r.project;
  bool ok = in.Bytes(version, sizeof version) && in.Get(fresh.lastElementType) &&
            ReadText(in, r.attrLibrary, sizeof r.attrLibrary) && ReadText(in, r.styleLibrary, sizeof r.styleLibrary) &&
            in.Bytes(r.settings, sizeof r.settings) && in.Bytes(r.sections, sizeof r.sections) &&
            in.Get(r.specStyle) && in.Get(r.secondStyle) && in.Get(r.userSpecStyle) && in.Get(r.newPositionOnEdit) &&
            in.Get(r.followHostEdits) && in.Get(r.fourthSwitch) && in.Get(r.leaderFont) && in.Get(r.leaderLength) &&
            in.Get(r.thirdSize) && in.Bytes(r.switches, sizeof r.switches);
  for (int i = 0; ok && i < 7; ++i) ok = ReadText(in, ProjectTexts(p)[i], kTextField);
  std::int32_t stage = 0;  // the block is packed: no reference to its int
  ok = ok && in.Get(stage) && ReadText(in, p.organisation, kTextField);
  p.stage = stage;
  for (int i = 0; ok && i < kSignaturePairs * 2; ++i) ok = ReadText(in, p.signatures[i], kTextField);
  std::int32_t count = 0;
  ok = ok && ReadCount(in, count, sizeof(std::int32_t));
  std::vector<std::string> paths;
  for (int i = 0; ok && i < count; ++i) {
    std::string path;
    ok = ReadText(in, path);
    paths.push_back(std::move(path));
  }
  ok = ok && ReadCount(in, count, kPerTypeFixedBytes + 2 * sizeof(std::int32_t));
  for (int i = 0; ok && i < count; ++i) {
    PerTypeDefaults item;
    ok = ReadPerType(in, item);
    if (ok && i < kPerTypeRecords) fresh.perType[i] = item;  // records beyond the last type are skipped
  }
  std::string editor;
  char marker[kMarkerField] = {};
  ok = ok && ReadText(in, editor) && ReadText(in, marker, sizeof marker) &&
       in.Bytes(fresh.menuPlacement, sizeof fresh.menuPlacement);
  // Every writer starts the file with its version: a file without it (zeros over a whole file) is
  // no configuration, however its lengths happen to read.
  if (!ok || std::memcmp(version, kVersion, sizeof kVersion) != 0) {
    SetDefaults();
    return false;
  }
  if (editor.find(kEditorProgram) == std::string::npos) editor = kEditorProgram;
  SetField(fresh.editorProgram, editor);
  lastElementType = fresh.lastElementType;
  record = fresh.record;
  std::copy(std::begin(fresh.perType), std::end(fresh.perType), std::begin(perType));
  std::memcpy(editorProgram, fresh.editorProgram, sizeof editorProgram);
  std::memcpy(menuPlacement, fresh.menuPlacement, sizeof menuPlacement);
  // What the file names in an installation is found in this one: the next write names it.
  FollowInstallation(record.attrLibrary);
  FollowInstallation(record.styleLibrary);
  FollowInstallation(editorProgram);
  FollowInstallation(record.project.projectsFolder);
  FollowInstallation(record.project.database, kDatabaseExtension);
  for (const std::string& path : paths) {
    if (path.size() > kMinDatabasePath) databases.Add(platform::InThisInstallation(path, kDatabaseExtension));
  }
  return true;
}

std::vector<std::uint8_t> VentConfig::Write() {
  ByteWriter out;
  const ConfigRecord& r = record;
  ProjectSettings& p = record.project;
  out.Bytes(kVersion, sizeof kVersion);
  out.Put(lastElementType);
  WriteText(out, r.attrLibrary, sizeof r.attrLibrary);
  WriteText(out, r.styleLibrary, sizeof r.styleLibrary);
  out.Bytes(r.settings, sizeof r.settings);
  out.Bytes(r.sections, sizeof r.sections);
  out.Put(r.specStyle);
  out.Put(r.secondStyle);
  out.Put(r.userSpecStyle);
  out.Put(r.newPositionOnEdit);
  out.Put(r.followHostEdits);
  out.Put(r.fourthSwitch);
  out.Put(r.leaderFont);
  out.Put(r.leaderLength);
  out.Put(r.thirdSize);
  out.Bytes(r.switches, sizeof r.switches);
  for (int i = 0; i < 7; ++i) WriteText(out, ProjectTexts(p)[i], kTextField);
  const std::int32_t stage = p.stage;
  out.Put(stage);
  WriteText(out, p.organisation, kTextField);
  for (int i = 0; i < kSignaturePairs * 2; ++i) WriteText(out, p.signatures[i], kTextField);
  const std::string projectBase(p.database, strnlen(p.database, kTextField));
  if (databases.IndexOfPath(projectBase) < 0) databases.Add(projectBase);
  const auto count = static_cast<std::int32_t>(databases.Count());
  out.Put(count);
  for (int i = count - 1; i >= 0; --i) WriteText(out, databases.ValidPath(i));
  out.Put(static_cast<std::int32_t>(kPerTypeWritten));
  for (int i = 0; i < kPerTypeWritten; ++i) WritePerType(out, perType[i]);
  WriteText(out, editorProgram, sizeof editorProgram);
  WriteText(out, kMarker);
  out.Bytes(menuPlacement, sizeof menuPlacement);
  return std::move(out.Data());
}

void VentConfig::Load(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (path.empty() || !Host().FileExists(path) || !platform::ReadFile(path, bytes)) {
    SetDefaults();
    return;
  }
  if (!Read(bytes)) {
    // The user is told which file was replaced, so settings that vanish are never a mystery.
    Host().Error(textOf_(ids::kDamagedConfig) + " " + path);
    Save(path);
    return;
  }
  savedPath_ = path;
  savedBytes_ = std::move(bytes);
}

bool VentConfig::Save(const std::string& path) {
  if (path.empty()) return false;
  std::vector<std::uint8_t> bytes = Write();
  // Every command ends with a save: the file is replaced (and synced) only when it would change.
  if (path == savedPath_ && bytes == savedBytes_ && platform::FileExists(path)) return true;
  if (!platform::EnsureFolder(platform::ExtractFileDir(path)) || !platform::WriteFileAtomic(path, bytes)) return false;
  savedPath_ = path;
  savedBytes_ = std::move(bytes);
  return true;
}

bool VentConfig::GetBaseName(std::string& name) const {
  const std::string path(record.project.database, strnlen(record.project.database, kTextField));
  if (path.empty()) return false;
  name = FileNamePart(path);
  if (name.size() >= kBaseNameField) {
    Host().Error(textOf_(ids::kDatabaseNameTooLong));
    return false;
  }
  return true;
}

}  // namespace vent
