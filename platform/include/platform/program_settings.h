#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// Settings a program keeps for the user: strings in the registry (registry.h) under one fixed
// per-user key, in the sub key <application>\<section>, under the value name <key>.
inline constexpr const char* kProgramSettingsKey = "HKEY_CURRENT_USER\\Software\\Drafton\\Program Settings";

// Creates the sub keys as needed. False for an empty application, section or key, or when the
// registry file cannot be written.
PLATFORM_API bool SaveSetting(std::string_view application, std::string_view section,
                              std::string_view key, std::string_view value);

// Nothing when the value does not exist.
PLATFORM_API std::optional<std::string> GetSetting(std::string_view application,
                                                   std::string_view section, std::string_view key);

// Deletes the value; an empty key deletes the whole section. False when there was nothing to
// delete.
PLATFORM_API bool DeleteSetting(std::string_view application, std::string_view section,
                                std::string_view key);

}  // namespace platform
