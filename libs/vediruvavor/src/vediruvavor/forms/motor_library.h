#pragma once

#include <string>

#include "vediruvavor/base/records.h"

namespace vent {

inline constexpr int kMotorTexts = 6;

// What the outside motor library is handed: six Windows-1251 texts of 255 bytes (motor, object,
// building, organisation, fan text, project folder), each cut to 254 bytes.
struct MotorRecord {
  char texts[kMotorTexts][kTextField];
};
static_assert(sizeof(MotorRecord) == 1530);

MotorRecord MakeMotorRecord(const std::string& motor, const std::string& fanText, const ProjectSettings& project);

// Loads the library at `path`, hands it the record and unloads it; false (message 501) when it
// cannot be loaded or lacks its export.
bool CallMotorLibrary(const std::string& path, MotorRecord& record);

// The fan chart's motor button: finds the library (message 1806 and a file dialog when it is not in
// the libraries folder) and calls it.
bool ShowMotorInfo(const std::string& motor, const std::string& fanText);

}  // namespace vent
