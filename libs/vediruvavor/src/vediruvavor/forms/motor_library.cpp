/*
 * Packs the motor's name, the fan text and the project's title texts into one fixed record and
 * hands it to an external library through its GetDrivecat export. ShowMotorInfo runs the steps in
 * order: locate the library, build the record, make the call. With no document objects loaded, the
 * project texts come from an empty ProjectSettings.
 */
#include "vediruvavor/forms/motor_library.h"

#include <cstring>

#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/outside_library.h"
#include "platform/codepage.h"
#include "platform/module.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

constexpr int kLinkFailedText = 501;
constexpr OutsideLibrary kMotorLibrary{1, "Drivecat\\Drivecat.dtw", "Drivecat", "Drivecat.dtw", 1806, 1807};

// The field is a fixed array that may be full, so strnlen stops at kTextField when it meets no
// terminator.
std::string ProjectField(const char* field) { return std::string(field, strnlen(field, kTextField)); }

}  // namespace

MotorRecord MakeMotorRecord(const std::string& motor, const std::string& fanText, const ProjectSettings& project) {
  MotorRecord record{};
  const std::string texts[kMotorTexts] = {motor, ProjectField(project.object), ProjectField(project.building),
                                          ProjectField(project.organisation), fanText,
                                          ProjectField(project.projectsFolder)};
  for (int i = 0; i < kMotorTexts; ++i) platform::PutFixedCp1251(record.texts[i], kTextField, texts[i]);
  return record;
}

bool CallMotorLibrary(const std::string& path, MotorRecord& record) {
  // The entry pointer leads into this module's code, so the call has to be made while the object
  // is in scope.
  platform::Module module;
  using Entry = int (*)(MotorRecord*);
  const Entry entry = module.Open(path) ? module.Function<Entry>("GetDrivecat") : nullptr;
  if (!entry) {
    Host().Error(dialogs::TheDialogHost().Text(kLinkFailedText));
    return false;
  }
  // The export's return value is dropped: true tells that the call was made, not what came of it.
  entry(&record);
  return true;
}

bool ShowMotorInfo(const std::string& motor, const std::string& fanText) {
  std::string path;
  if (!LocateOutsideLibrary(kMotorLibrary, path)) return false;
  Frame* frame = LoadedFrame();
  const ProjectSettings project = frame && frame->HasObjects() ? frame->Config().record.project : ProjectSettings{};
  MotorRecord record = MakeMotorRecord(motor, fanText, project);
  return CallMotorLibrary(path, record);
}

}  // namespace vent
