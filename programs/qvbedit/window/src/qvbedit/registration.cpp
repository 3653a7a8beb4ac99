#include "qvbedit/registration.h"

#include <filesystem>
#include <system_error>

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

namespace {

// The registered command names a program whose folder is gone (an installation moved or removed):
// a double click would start nothing. Another copy still in its folder is left registered.
bool NamesAGoneProgram(const std::string& command) {
  if (command.size() < 2 || command[0] != '"') return false;
  const auto close = command.find('"', 1);
  if (close == std::string::npos) return false;
  const std::string program = command.substr(1, close - 1);
  const auto slash = program.find_last_of("\\/");
  if (slash == std::string::npos || slash == 0) return false;
  std::error_code error;
  return std::filesystem::status(program.substr(0, slash), error).type() == std::filesystem::file_type::not_found;
}

}  // namespace

bool RegisterFileType(std::string_view openCommand) {
  const std::string root = std::string(kClassesRoot) + "\\";
  const std::string cls = root + kFileClass;
  if (GetRegistryString(root + ".qvb", "") == kFileClass &&
      !NamesAGoneProgram(GetRegistryString(cls + "\\shell\\Open\\command", "")))
    return false;
  SetRegistryString(root + ".qvb", "", kFileClass);
  SetRegistryString(cls, "", kFileClassName);
  SetRegistryString(cls + "\\shell", "", kOpenVerb);
  SetRegistryString(cls + "\\shell\\Open", "", kOpenVerbName);
  SetRegistryString(cls + "\\shell\\Open\\command", "", openCommand);
  return true;
}

}  // namespace qvbedit
