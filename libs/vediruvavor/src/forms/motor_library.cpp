#include "forms/motor_library.h"

#include <cstring>

#include "dialog_host.h"
#include "frame.h"
#include "platform/codepage.h"
#include "platform/module.h"
#include "vent_host.h"

namespace vent {
namespace {

constexpr int kLibraryMissingText = 1806, kLibraryFilterText = 1807, kLinkFailedText = 501;
constexpr int kMotorLibsKind = 1;
constexpr const char* kMotorLibrary = "Drivecat\\Drivecat.dtw";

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
  platform::Module module;
  using Entry = int (*)(MotorRecord*);
  const Entry entry = module.Open(path) ? module.Function<Entry>("GetDrivecat") : nullptr;
  if (!entry) {
    Host().Error(dialogs::TheDialogHost().Text(kLinkFailedText));
    return false;
  }
  entry(&record);
  return true;
}

bool ShowMotorInfo(const std::string& motor, const std::string& fanText) {
  std::string path = Host().FullPath(kMotorLibsKind, kMotorLibrary);
  if (!Host().FileExists(path)) {
    Host().Error(dialogs::TheDialogHost().Text(kLibraryMissingText));
    std::string chosen = "Drivecat.dtw";
    if (!Host().OpenFile(kMotorLibsKind, "Drivecat", dialogs::TheDialogHost().Text(kLibraryFilterText), chosen))
      return false;
    path = chosen;
  }
  Frame* frame = LoadedFrame();
  const ProjectSettings project = frame && frame->HasObjects() ? frame->Config().record.project : ProjectSettings{};
  MotorRecord record = MakeMotorRecord(motor, fanText, project);
  return CallMotorLibrary(path, record);
}

}  // namespace vent
