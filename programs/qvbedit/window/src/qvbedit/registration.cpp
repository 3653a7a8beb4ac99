#include "qvbedit/registration.h"

#include "platform/registry.h"
#include "qvbedit/window_texts.h"

namespace qvbedit {

bool SetRegistryString(std::string_view key, std::string_view name, std::string_view text) {
  return platform::RegSetString(key, name, text.empty() ? std::string_view(" ") : text);
}

std::string GetRegistryString(std::string_view key, std::string_view name) {
  std::string value = platform::RegGetString(key, name).value_or("");
  // A string ends at its first NUL.
  if (const auto nul = value.find('\0'); nul != std::string::npos) value.resize(nul);
  return value;
}

bool RegisterFileType(std::string_view openCommand) {
  const std::string root = std::string(kClassesRoot) + "\\";
  if (GetRegistryString(root + ".qvb", "") == kFileClass) return false;
  const std::string cls = root + kFileClass;
  SetRegistryString(root + ".qvb", "", kFileClass);
  SetRegistryString(cls, "", kFileClassName);
  SetRegistryString(cls + "\\shell", "", kOpenVerb);
  SetRegistryString(cls + "\\shell\\Open", "", kOpenVerbName);
  SetRegistryString(cls + "\\shell\\Open\\command", "", openCommand);
  return true;
}

}  // namespace qvbedit
