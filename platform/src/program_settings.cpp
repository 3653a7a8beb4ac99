#include "platform/program_settings.h"

#include "platform/registry.h"

namespace platform {
namespace {

std::string SectionKey(std::string_view application, std::string_view section) {
  std::string key = kProgramSettingsKey;
  key += '\\';
  key += application;
  key += '\\';
  key += section;
  return key;
}

bool Named(std::string_view application, std::string_view section) {
  // A separator inside a name would reach another key.
  for (std::string_view part : {application, section}) {
    if (part.empty() || part.find('\\') != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

bool SaveSetting(std::string_view application, std::string_view section, std::string_view key,
                 std::string_view value) {
  if (!Named(application, section) || key.empty()) return false;
  return RegSetString(SectionKey(application, section), key, value);
}

std::optional<std::string> GetSetting(std::string_view application, std::string_view section,
                                      std::string_view key) {
  if (!Named(application, section) || key.empty()) return std::nullopt;
  return RegGetString(SectionKey(application, section), key);
}

bool DeleteSetting(std::string_view application, std::string_view section, std::string_view key) {
  if (!Named(application, section)) return false;
  if (key.empty()) return RegDeleteKey(SectionKey(application, section));
  return RegDeleteValue(SectionKey(application, section), key);
}

}  // namespace platform
