// The motor library's stand-in: GetDrivecat takes the record of six texts (motor, object, building,
// organisation, fan, project folder; 255 bytes each, Windows-1251) and shows them: in the session's
// trace and in a log in the session's settings folder.

#include <fstream>
#include <string>

#include "hostapi/export.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

constexpr int kTexts = 6;
constexpr int kTextField = 255;
constexpr const char* kNames[kTexts] = {"motor", "object", "building", "organisation", "fan", "folder"};

}  // namespace

#ifndef DRIVECAT_PARTIAL
DT_LIBRARY_EXPORT int GetDrivecat(const char* record) {
  if (!record) return 0;
  // The log goes only into a settings folder a session set up, never into the installed one.
  const std::string settings = platform::FolderSet(platform::kSysFolder);
  std::ofstream log;
  if (!settings.empty()) log.open(platform::ResolvePathForWrite(platform::JoinPath(settings, "Drivecat.log")), std::ios::app);
  for (int i = 0; i < kTexts; ++i) {
    const std::string text = platform::GetFixedCp1251(record + i * kTextField, kTextField);
    const std::string line = std::string("drivecat ") + kNames[i] + ": " + text;
    ui::TheDriver().Trace(line);
    if (log) log << line << '\n';
  }
  return 1;
}
#endif

// The module is recognised as loaded by this export even without GetDrivecat.
DT_LIBRARY_EXPORT int DrivecatVersion() { return 1; }
