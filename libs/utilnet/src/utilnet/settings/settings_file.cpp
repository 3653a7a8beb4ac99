// Utilnet.cfg: the settings tree streamed whole, read once per process and written back whole.

#include <cstring>

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "utilnet/settings/lib_param.h"
#include "ui/messagebox.h"

namespace utilnet {
namespace {

constexpr const char* kDamagedSuffix = ".bad";
constexpr int kSettingsFolder = 3;

void FileErrorMessage(const std::string& path, const char* cause) {
  LibMessage("Ошибка файла " + path + ": " + cause, ui::MB_ICONERROR);
}

}  // namespace

void CLibParam::ResetRoot() {
  segPanelProp.SetDefaults();
  libProp.SetDefaults();
  parts.clear();
}

std::vector<std::uint8_t> CLibParam::ToBytes() {
  Archive ar;
  Serialize(ar);
  return ar.TakeBytes();
}

void CLibParam::FromBytes(std::span<const std::uint8_t> bytes) {
  Archive ar(bytes);
  Serialize(ar);
}

bool CLibParam::Load() {
  if (loaded) return true;
  cfgPath = GetHostPath(ids::kSettingsFile, kSettingsFolder);
  ResetRoot();
  // A path the record cannot hold leaves it empty: the check below then refuses it with its message.
  std::memset(&lineStyleLib, 0, sizeof lineStyleLib);
  lineStyleLib.fromLibrary = 1;
  FillStyleRecord(lineStyleLib, libProp.lineStyleFile, 0);
  ReadFile();
  ClampCurrent();
  // Kept settings of a moved installation name this one from now on.
  if (FollowInstallation()) Save();
  loaded = CheckLineStyles();
  return loaded;
}

void CLibParam::ReadFile() {
  damagedRead_ = false;
  const std::string real = platform::ResolvePath(cfgPath);
  std::string bytes;
  if (real.empty() || platform::DirectoryExists(real) || !platform::ReadFile(real, bytes)) {
    if (!real.empty()) FileErrorMessage(cfgPath, "файл не открывается для чтения");
    SetDefaults();
    Save();
    return;
  }
  try {
    FromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});  // what follows the tree is ignored
  } catch (const ArchiveError&) {
    // Nothing of a partly read tree stays; the file stays as it is until the next save.
    ResetRoot();
    SetDefaults();
    damagedRead_ = true;
  }
}

void CLibParam::Save() {
  if (savesHeld_ > 0) {
    savePending_ = true;
    return;
  }
  Write();
}

CLibParam::SavesHeld::~SavesHeld() {
  if (--settings_.savesHeld_ > 0 || !settings_.savePending_) return;
  settings_.savePending_ = false;
  settings_.Write();
}

void CLibParam::Write() {
  const std::string path = platform::ResolvePathForWrite(cfgPath);
  if (damagedRead_) {
    // The damaged file is kept beside the new one for whoever wants to look at it.
    platform::CopyFile(path, path + kDamagedSuffix, false);
    damagedRead_ = false;
  }
  const std::vector<std::uint8_t> bytes = ToBytes();
  if (!platform::WriteFileWhenChanged(path, bytes)) FileErrorMessage(cfgPath, "файл не записывается");
}

}  // namespace utilnet
