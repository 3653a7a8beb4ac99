/*
 * Keeps the library's one context and does the entry's work on it. The first Init fills the
 * settings with defaults and then lays the settings file over them, so it has to come before
 * anything that reads the settings. SaveSettings writes the same structure back into the same
 * folder. RunElement puts the element of a command into the context and runs it there, where it
 * stays for the cursor callbacks until it is replaced or freed.
 */
#include "roda/frame/vore_app.h"
#include "roda/app/dialog_hooks.h"
#include "roda/app/make_element.h"
#include "roda/elements/draw_element.h"

#include <cerrno>
#include <filesystem>

#include "roda/app/settings_file.h"
#include "roda/browser/browser.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "hostapi/boundary.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace roda {
namespace {

constexpr const char* kLibraryFolder = "Roda";
constexpr int kLibraryFolderKind = 1;
constexpr double kTextHeights[] = {1.8, 2.5, 3.5, 5, 7, 10, 14, 20, 28, 40};

void Trace(const std::string& line) { ui::TheDriver().Trace("Roda: " + line); }

}  // namespace

CVoreApp::CVoreApp() = default;
CVoreApp::~CVoreApp() = default;

CVoreApp& GetVoreApp() {
  static CVoreApp app;
  return app;
}

// Counts each entry but works only on the first, so settings changed during the session are not
// reset by a later command.
void CVoreApp::Init() {
  if (++context.entryCount > 1) return;
  LibrarySettings& s = context.settings;
  s.wallExtension = 1.0;
  s.joinTolerance = 2.0;
  s.rebuildAfterPlacing = 1;
  s.viewScale = 1.0;
  s.rebuildAfterHotPoints = 0;
  s.rebuildAfterWallEditing = 0;
  s.roomDialogX = s.roomDialogY = 100;
  // The run's own copy of the library's folder: what the library writes never goes into the installation.
  if (auto& host = appbase::GetDraftonObject()) s.folder = host->FullPathInFolder(kLibraryFolder, kLibraryFolderKind);
  if (!s.folder.empty() && s.folder.back() != '/') s.folder += '/';
  s.textHeights.assign(std::begin(kTextHeights), std::end(kTextHeights));
  // The name lists are filled only while empty, so names already present are not doubled. The id
  // ranges include their last id.
  if (s.defaultHatchNames.empty()) {
    for (int id = kStrFirstHatch; id <= kStrLastHatch; ++id) s.defaultHatchNames.push_back(LibText(id));
  }
  if (s.hatchNames.empty()) s.hatchNames = s.defaultHatchNames;
  if (s.doorTypeNames.empty()) {
    for (int id = kStrFirstDoorType; id <= kStrLastDoorType; ++id) s.doorTypeNames.push_back(LibText(id));
    s.doorTypeNames.push_back(LibText(kStrLastDoorTypeExtra));
  }
  std::vector<std::uint8_t> bytes;
  // Without a folder or a readable file the defaults set above simply stay, and nothing is
  // reported.
  if (s.folder.empty() || !platform::ReadFile(s.SettingsPath(), bytes)) return;
  const int read = ReadSettings(s, bytes);
  // The result is the number of items read whole: after 3 good items the trace names item 4 as the
  // broken one.
  if (read < kSettingsItems) {
    Trace("the settings file ends inside item " + std::to_string(read + 1) + " of " + std::to_string(kSettingsItems) +
          "; the items from there keep their defaults");
  }
}

void CVoreApp::SaveSettings() {
  LibrarySettings& s = context.settings;
  if (s.folder.empty()) return;
  const std::string path = s.SettingsPath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // A read-only file is kept as it is, as the system refuses to write it (whoever runs the host).
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::exists(status) &&
      (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
    appbase::ShowWarning(LibText(kStrWriteDenied));
    return;
  }
  const std::vector<std::uint8_t> bytes = WriteSettings(s);
  // errno is looked at straight after the failed write, before another call can change it. Only a
  // refused permission is shown to the user; other failures go to the trace.
  if (!platform::WriteFileWhenChanged(path, bytes)) {
    if (errno == EACCES) {
      appbase::ShowWarning(LibText(kStrWriteDenied));
    } else {
      Trace("the settings file could not be written; the old one stays");
    }
  }
}

// Does nothing when no settings dialog is installed, and does not save: writing the file is a
// separate call.
void CVoreApp::RunSettings() {
  if (const auto dialog = Dialogs().settings) dialog(context.settings);
}

void CVoreApp::FreeElement() { context.currentElement.reset(); }

void CVoreApp::RunElement(int command) {
  auto& currentElement = context.currentElement;
  // The old element is destroyed before the new one is made, so the two never exist together. When
  // no element comes back for the command, none is current afterwards.
  currentElement.reset();
  currentElement = MakeElement(context, command);
  if (!currentElement) return;
  // The host presents an object for editing when object 0 has a placement.
  const appbase::DocumentDriver& doc = context.Document();
  double x = 0, y = 0, angle = 0;
  const bool edited = doc && doc->ReadPlacement(0, x, y, angle);
  // What the element draws in place of the edited object lies on that object's layer.
  if (edited) {
    // A negative layer number leaves the document's current layer as it was.
    if (const int layer = doc->LayerNumber(0); layer >= 0) doc->SetCurrentLayer(layer);
  }
  currentElement->Run(command, edited ? kModeEdit : kModeNew);
}

}  // namespace roda
