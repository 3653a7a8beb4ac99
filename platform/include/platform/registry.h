#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

// A small registry kept in one text file, registry.reg in the settings folder (folder kind 3),
// laid out as the Windows registry editor exports it:
//
//   REGEDIT4
//
//   [HKEY_CLASSES_ROOT\.qvb]
//   @="QVBedit.Document"
//   "Count"=dword:0000000a
//
// Strings escape '\\' and '"' (and line breaks as \r and \n); the file is Windows-1251 with CR LF.
// Key paths start with a root (HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
// HKEY_USERS, HKEY_CURRENT_CONFIG or their short forms HKCR, HKCU, HKLM, HKU, HKCC) and
// separate sub keys with '\\'; names match case-insensitively. As in Windows, a key is at most 512
// levels deep and a key name at most 255 characters: a longer path is refused (and skipped in the file). The value name "" is the key's
// default value. Every call reads the file and every change writes it back atomically, so two
// processes see each other's changes.

PLATFORM_API std::string RegistryFilePath();

// Setting a value creates its key and the key's parents. False for a key without a known root
// or when the file cannot be written.
PLATFORM_API bool RegSetString(std::string_view key, std::string_view name, std::string_view value);
PLATFORM_API bool RegSetDword(std::string_view key, std::string_view name, std::uint32_t value);

// Nothing when the key or value is missing or has the other type.
PLATFORM_API std::optional<std::string> RegGetString(std::string_view key, std::string_view name);
PLATFORM_API std::optional<std::uint32_t> RegGetDword(std::string_view key, std::string_view name);

PLATFORM_API bool RegCreateKey(std::string_view key);
PLATFORM_API bool RegKeyExists(std::string_view key);
// Removes the key with its values and every key below it; false when it did not exist.
PLATFORM_API bool RegDeleteKey(std::string_view key);
PLATFORM_API bool RegDeleteValue(std::string_view key, std::string_view name);

// Direct sub keys and value names, in the order they were created.
PLATFORM_API std::vector<std::string> RegSubKeys(std::string_view key);
PLATFORM_API std::vector<std::string> RegValueNames(std::string_view key);

}  // namespace platform
