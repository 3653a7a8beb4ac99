// The joint's stored block and the named sets of joints.

#include <cstring>

#include "boltset/core/config.h"
#include "boltset/core/dialog_hooks.h"
#include "boltset/core/thing_factory.h"
#include "boltset/joint/joint.h"
#include "platform/filefind.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace boltset {
namespace {

constexpr const char* kUnreadableBlock =
    "Ошибка чтения параметров. Возможно вы пытаетесь редактировать составной элемент старой версии!";
constexpr const char* kBadSetName = "Недопустимое имя набора!";
constexpr const char* kSetExtension = ".set";
constexpr const char* kSetFolderName = "load";

void PutInt(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

std::int32_t GetInt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// A set name becomes a file name: nothing that leaves the folder or names a drive.
bool PlainSetName(const std::string& name) {
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  return name.find_first_of("/\\:") == std::string::npos;
}

bool EndsWithSet(const std::string& name) {
  const std::size_t n = std::strlen(kSetExtension);
  if (name.size() <= n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(name[name.size() - n + i])) != kSetExtension[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> TAssmFix::PackJointBlock() {
  std::vector<std::uint8_t> bytes(kJointChildrenAt, 0);
  std::memcpy(bytes.data(), &Common(), sizeof(CommonBlock));
  std::memcpy(bytes.data() + sizeof(CommonBlock), &fields_, sizeof fields_);
  PutInt(bytes, kJointFixedSize, GetCount());
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    TabstractThing* child = GetThing(i);
    const auto* data = static_cast<const std::uint8_t*>(child->GetParamData());
    bytes.insert(bytes.end(), data, data + child->GetParamSize());
  }
  return bytes;
}

bool TAssmFix::UnpackJointBlock(const std::vector<std::uint8_t>& bytes) {
  // Read into new children first: a damaged block leaves the joint as it was.
  bool ok = bytes.size() >= kJointChildrenAt;
  const std::int32_t n = ok ? GetInt(bytes, kJointFixedSize) : 0;
  ok = ok && n >= 0 && static_cast<std::size_t>(n) <= (bytes.size() - kJointChildrenAt) / sizeof(CommonBlock);
  std::vector<std::unique_ptr<TabstractThing>> children;
  std::size_t at = kJointChildrenAt;
  for (std::int32_t i = 0; ok && i < n; ++i) {
    if (bytes.size() - at < sizeof(CommonBlock)) {
      ok = false;
      break;
    }
    CommonBlock common;
    std::memcpy(&common, bytes.data() + at, sizeof common);
    auto child = CreateThing(common.command);
    // A child of a kind not known here has a size not known either: the read ends with it.
    if (!child) break;
    const auto size = static_cast<std::size_t>(child->GetParamSize());
    if (bytes.size() - at < size) {
      ok = false;
      break;
    }
    std::memcpy(child->GetParamData(), bytes.data() + at, size);
    child->Common().x = 0;
    at += size;
    children.push_back(std::move(child));
  }
  if (!ok) {
    ShowModelError(kUnreadableBlock);
    return false;
  }
  std::memcpy(&Common(), bytes.data(), sizeof(CommonBlock));
  std::memcpy(&fields_, bytes.data() + sizeof(CommonBlock), sizeof fields_);
  ClearThings();
  for (auto& child : children) {
    TabstractThing& added = *child;
    const std::int16_t view = added.View();
    AddThing(std::move(child));
    added.Common().view = view;
  }
  if (fields_.baseIndex >= GetCount()) fields_.baseIndex = -1;
  CutHolesToBase();
  Update();
  return true;
}

std::string TAssmFix::SetFolder() {
  // Sets are the user's: they are kept with the library's settings, not in the installation.
  const std::string folder = platform::JoinPath(TConfig::Folder(), kSetFolderName);
  platform::EnsureFolder(folder);
  return folder;
}

std::optional<std::vector<std::uint8_t>> TAssmFix::LoadSet(const std::string& name) {
  if (!PlainSetName(name)) return std::nullopt;
  const std::string path = platform::JoinPath(SetFolder(), name + kSetExtension);
  std::vector<std::uint8_t> file;
  if (!platform::FileExists(path) || !platform::ReadFile(path, file)) return std::nullopt;
  const std::int32_t length = file.size() >= 4 ? GetInt(file, 0) : -1;
  if (length < 0 || static_cast<std::size_t>(length) > file.size() - 4) {
    ShowModelError(kUnreadableBlock);
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(file.begin() + 4, file.begin() + 4 + length);
}

bool TAssmFix::SaveSet(const std::vector<std::uint8_t>& block, const std::string& name) {
  if (!PlainSetName(name)) {
    ShowModelError(kBadSetName);
    return false;
  }
  std::vector<std::uint8_t> file(4);
  PutInt(file, 0, static_cast<std::int32_t>(block.size()));
  file.insert(file.end(), block.begin(), block.end());
  return platform::WriteFileAtomic(platform::JoinPath(SetFolder(), name + kSetExtension), file);
}

bool TAssmFix::DeleteSet(const std::string& name) {
  if (!PlainSetName(name)) {
    ShowModelError(kBadSetName);
    return false;
  }
  return platform::DeleteFile(platform::JoinPath(SetFolder(), name + kSetExtension));
}

std::vector<std::string> TAssmFix::GetSetNames() {
  std::vector<std::string> names;
  for (const std::string& file : platform::FindFiles(SetFolder(), "*.set")) {
    // Only the extension goes: "a.b.set" is the set "a.b".
    if (EndsWithSet(file)) names.push_back(file.substr(0, file.size() - std::strlen(kSetExtension)));
  }
  return names;
}

}  // namespace boltset
