#include "utilnet/settings/tree_editing.h"

#include <algorithm>

#include "platform/codepage.h"

namespace utilnet {
namespace {

// The current index after entry `removed` of a list that now has `size` entries.
std::int32_t IndexAfterRemoval(std::int32_t current, int removed, std::size_t size) {
  if (size == 0) return -1;
  if (removed < current) --current;
  return std::clamp<std::int32_t>(current, 0, static_cast<std::int32_t>(size - 1));
}

}  // namespace

bool NameTaken(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return platform::EqualsNoCase(n, name); });
}

std::vector<std::string> SectionNames(const CLibParam& root) {
  std::vector<std::string> names;
  for (const auto& part : root.parts) names.push_back(part.common.name);
  return names;
}

std::vector<std::string> SystemNames(const CPart& part) {
  std::vector<std::string> names;
  for (const auto& system : part.systems) names.push_back(system.common.name);
  return names;
}

ListEdit AddSection(CLibParam& root, const std::string& name) {
  if (name.empty()) return ListEdit::kEmptyName;
  if (NameTaken(SectionNames(root), name)) return ListEdit::kNameTaken;
  root.parts.emplace_back();
  root.parts.back().common.name = name;
  if (root.libProp.curPart < 0) root.libProp.curPart = 0;
  return ListEdit::kDone;
}

ListEdit CopySection(CLibParam& root, const std::string& source, const std::string& name) {
  if (name.empty()) return ListEdit::kEmptyName;
  if (NameTaken(SectionNames(root), name)) return ListEdit::kNameTaken;
  const int from = root.FindPartIndex(source);
  if (from < 0) return ListEdit::kNoSuchEntry;
  const CPart copy = root.parts[static_cast<std::size_t>(from)];
  root.parts.push_back(copy);
  root.parts.back().common.name = name;
  return ListEdit::kDone;
}

ListEdit DeleteSection(CLibParam& root, const std::string& name) {
  const int i = root.FindPartIndex(name);
  if (i < 0) return ListEdit::kNoSuchEntry;
  root.parts.erase(root.parts.begin() + i);
  root.libProp.curPart = IndexAfterRemoval(root.libProp.curPart, i, root.parts.size());
  return ListEdit::kDone;
}

ListEdit AddSystem(CPart& part, const std::string& name) {
  if (name.empty()) return ListEdit::kEmptyName;
  if (NameTaken(SystemNames(part), name)) return ListEdit::kNameTaken;
  part.systems.emplace_back(name);
  if (part.curSystem < 0) part.curSystem = 0;
  return ListEdit::kDone;
}

ListEdit CopySystem(CPart& part, const std::string& source, const std::string& name) {
  if (name.empty()) return ListEdit::kEmptyName;
  if (NameTaken(SystemNames(part), name)) return ListEdit::kNameTaken;
  const int from = part.FindSystem(source);
  if (from < 0) return ListEdit::kNoSuchEntry;
  const CSystemProp copy = part.systems[static_cast<std::size_t>(from)];
  part.systems.push_back(copy);
  part.systems.back().common.name = name;
  return ListEdit::kDone;
}

ListEdit DeleteSystem(CPart& part, const std::string& name) {
  const int i = part.FindSystem(name);
  if (i < 0) return ListEdit::kNoSuchEntry;
  part.systems.erase(part.systems.begin() + i);
  part.curSystem = IndexAfterRemoval(part.curSystem, i, part.systems.size());
  return ListEdit::kDone;
}

bool ChangeLibraryFolder(CLibParam& root, const std::string& folder) {
  if (folder == root.libProp.libFolder) return false;
  root.libProp.libFolder = folder;
  for (auto& part : root.parts) {
    for (std::size_t k = 0; k < part.libs.lists.size(); ++k) {
      std::vector<std::string> entries;
      entries.swap(part.libs.lists[k]);
      for (const auto& entry : entries) CPartLibs::AddIfExists(part.libs.lists[k], folder, entry);
      part.libs.current[k] = static_cast<std::int32_t>(part.libs.lists[k].size()) - 1;
    }
  }
  return true;
}

void ReplaceLibraryList(CPartLibs& libs, int kind, std::vector<std::string> list) {
  const auto slot = static_cast<std::size_t>(KindSlot(kind));
  const auto& old = libs.lists[slot];
  const std::int32_t current = libs.current[slot];
  const std::string chosen =
      current >= 0 && static_cast<std::size_t>(current) < old.size() ? old[static_cast<std::size_t>(current)] : "";
  std::int32_t index = list.empty() ? -1 : 0;
  if (!chosen.empty()) {
    if (const auto it = std::find(list.begin(), list.end(), chosen); it != list.end())
      index = static_cast<std::int32_t>(it - list.begin());
  }
  libs.lists[slot] = std::move(list);
  libs.current[slot] = index;
}

}  // namespace utilnet
